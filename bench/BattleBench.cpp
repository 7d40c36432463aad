// Speed of the endless battle run headless: game seconds simulated per wall
// second, fixed 1/60 s frames of a first run from its first fight on.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/GameApp.h"
#include "platform/Audio.h"
#include "platform/Log.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kFramesPerIteration = 600;  // 10 s of real time, 12 s of game time at 1.2

void BM_HeadlessBattle(benchmark::State& state) {
  std::string folder =
      (std::filesystem::temp_directory_path() / "swordsman-battle-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary data folder");
    return;
  }
  eng::Debug::SetMuted(true);
  ResetGameSingletons();
  double gameSeconds = 0.0;
  {
    eng::RecordingAudioBackend audio;
    GameApp game(GameAppOptions{folder, 1, true});
    game.world().audio = &audio;
    std::string error;
    if (!game.Boot(&error)) {
      state.SkipWithError(error.c_str());
    } else {
      for (auto _ : state) {
        const double start = game.world().time();
        for (int i = 0; i < kFramesPerIteration; ++i) game.world().Tick(kFrame);
        gameSeconds += game.world().time() - start;
        audio.Clear();  // keeps the recording from growing over a long run
      }
      game.Quit();
    }
  }
  ResetGameSingletons();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessBattle)->Unit(benchmark::kMillisecond);

}  // namespace
