// Speed of the endless battle run headless: game seconds simulated per wall
// second, fixed 1/60 s frames of a first run from its first fight on.
#include <benchmark/benchmark.h>

#include "BenchGame.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kFramesPerIteration = 600;  // 10 s of real time, 12 s of game time at 1.2

void BM_HeadlessBattle(benchmark::State& state) {
  BenchGame game;
  if (!game.ok()) {
    state.SkipWithError(game.error().c_str());
    return;
  }
  double gameSeconds = 0.0;
  for (auto _ : state) {
    const double start = game.world().time();
    for (int i = 0; i < kFramesPerIteration; ++i) game.world().Tick(kFrame);
    gameSeconds += game.world().time() - start;
    game.audio().Clear();  // keeps the recording from growing over a long run
  }
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessBattle)->Unit(benchmark::kMillisecond);

}  // namespace
