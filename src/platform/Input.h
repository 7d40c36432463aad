#pragma once
// Per-frame input edges. Front ends queue events; the frame makes them the
// current frame's edges (frame step 2). Pointer positions are in canvas
// pixels (origin bottom-left, y up). A press and its release never land in
// one frame: a release queued after a press of the same frame waits for the
// next one, so a click presses in one frame and fires in the next.
#include <mutex>
#include <set>
#include <vector>

#include "platform/Math.h"

namespace eng {

namespace Key {
inline constexpr int D = 'd';
inline constexpr int Escape = 27;
inline constexpr int Space = ' ';
}  // namespace Key

struct PointerEvent {
  enum class Kind { Down, Up, Move } kind;
  Vec2 position;
};

// A mouse wheel turn at a pointer position; notches > 0 turn away from the
// player (scroll back to earlier content).
struct WheelEvent {
  Vec2 position;
  float notches = 0.f;
};

class Input {
 public:
  // Queries for the current frame.
  bool GetKeyDown(int key) const { return keysDown_.count(key) != 0; }
  bool GetMouseButtonDown(int button = 0) const { return button == 0 && pointerDown_; }
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && pointerUp_; }
  bool GetMouseButton(int button = 0) const { return button == 0 && pointerHeld_; }
  Vec2 mousePosition() const { return pointer_; }
  const std::vector<PointerEvent>& pointerEvents() const { return frameEvents_; }
  const std::vector<WheelEvent>& wheelEvents() const { return frameWheel_; }

  // Front ends (any thread).
  void QueueKeyDown(int key);
  void QueuePointer(PointerEvent e);
  void QueueWheel(WheelEvent e);

  // Frame step 2: queued events become this frame's edges.
  void BeginFrame();

 private:
  std::mutex mutex_;
  std::vector<int> queuedKeys_;
  std::vector<PointerEvent> queuedPointer_;
  std::set<int> keysDown_;
  std::vector<PointerEvent> frameEvents_;
  std::vector<WheelEvent> queuedWheel_, frameWheel_;
  bool pointerDown_ = false, pointerUp_ = false, pointerHeld_ = false;
  Vec2 pointer_{};
};

}  // namespace eng
