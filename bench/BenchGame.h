#pragma once
// A booted game for the benchmarks: its own temporary data folder, muted log,
// recorded sound, fixed 1/60 s frames; everything removed at the end.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/World.h"

class BenchGame {
 public:
  // Boots the main scene and runs `warmUpFrames` frames.
  explicit BenchGame(int warmUpFrames = 0) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "swordsman-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) {
      error_ = "no temporary data folder";
      return;
    }
    dir_ = tmpl;
    eng::Debug::SetMuted(true);
    ResetGameSingletons();
    game_ = std::make_unique<GameApp>(GameAppOptions{dir_, 1, true});
    game_->world().audio = &audio_;
    ok_ = game_->Boot(&error_);
    for (int i = 0; ok_ && i < warmUpFrames; ++i) Frame();
  }
  ~BenchGame() {
    if (ok_) game_->Quit();
    game_.reset();
    ResetGameSingletons();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  eng::World& world() { return game_->world(); }
  eng::RecordingAudioBackend& audio() { return audio_; }
  const std::filesystem::path& dataDir() const { return dir_; }
  void Frame() {
    world().Tick(static_cast<float>(app::kFrameStep));
    audio_.Clear();  // keep the recording from growing over millions of frames
  }

 private:
  std::filesystem::path dir_;
  eng::RecordingAudioBackend audio_;
  std::unique_ptr<GameApp> game_;
  bool ok_ = false;
  std::string error_;
};
