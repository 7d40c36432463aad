#pragma once
// The desktop front end (SDL2 + SDL2_ttf) and off-screen rendering. This
// header is free of SDL so that its users stay window-library agnostic.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"

namespace eng {
class World;
}

namespace app::window {

// Opens the portrait window and runs the game in real time until the window
// is closed (or --seconds pass); returns the exit code.
int RunWindow(const Options& options, std::ostream& out, std::ostream& err);

// Runs fixed 1/60 s frames to --at, renders that frame off-screen and writes
// it as PNG to --screenshot, then quits; returns the exit code.
int RunScreenshot(const Options& options, std::ostream& out, std::ostream& err);

// Draws frames into a memory surface with SDL's software renderer; needs no
// display.
class OffscreenRenderer {
 public:
  // Null with a reason when the font or the surface cannot be had.
  static std::unique_ptr<OffscreenRenderer> Create(int width, int height, std::string* error);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  void Render(const eng::World& world);
  // The last frame: RGBA8, top row first, opaque.
  std::vector<std::uint8_t> Pixels() const;
  int width() const;
  int height() const;

 private:
  struct Impl;
  explicit OffscreenRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace app::window
