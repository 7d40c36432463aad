// Per-frame cost of the main scene: the engine frame alone (headless), and the
// frame with its off-screen drawing when the window library is built in.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "BenchGame.h"
#include "battle/信息显示Panel.h"
#include "needle/Needle_Game_Ctr.h"
#include "needle/Needle_Start_Ctr.h"
#if defined(SWORDSMAN_HAS_WINDOW)
#include "app/window/WindowApp.h"
#endif

namespace {

constexpr int kWarmUpFrames = 120;  // past the main scene's first frames

// Readies a booted, warmed-up game for the measured frames; false (with the
// reason in `error`) skips the benchmark.
using Prepare = bool (*)(BenchGame& game, const benchmark::State& state, std::string* error);

bool AsBooted(BenchGame&, const benchmark::State&, std::string*) { return true; }

// The home screen's message log, grown to state.range(0) lines as after hours
// of play (the new lines are created at the next frame).
bool GrowLog(BenchGame& game, const benchmark::State& state, std::string* error) {
  eng::GameObject* logObject = game.world().FindPath("Canvas/首页Panel/信息显示Panel");
  信息显示Panel* log = logObject ? logObject->GetComponent<信息显示Panel>() : nullptr;
  if (log == nullptr) {
    *error = "no message log in the main scene";
    return false;
  }
  for (int64_t i = 0; i < state.range(0); ++i) log->RefreshUI("5", "经验");
  game.Frame();
  return true;
}

// The needle mini-game open over the main scene in the practice mode (which
// never ends by a contact), with a full ring of needles stuck to the turning
// circle: each frame turns them and checks every pair of heads.
bool FillNeedleRing(BenchGame& game, const benchmark::State&, std::string* error) {
  eng::GameObject* panel = game.world().FindPath("Canvas/NeedlePanel");
  eng::GameObject* start = game.world().FindPath("Canvas/NeedlePanel/StartPanel");
  if (panel == nullptr || start == nullptr) {
    *error = "no needle mini-game in the main scene";
    return false;
  }
  panel->SetActive(true);
  start->GetComponent<Needle_Start_Ctr>()->OnButtonClick("练习模式");
  // A tap every 6 frames: about 10 degrees apart at the circle's speed, a
  // ring of 36 needles around it.
  for (int i = 0; i < 36 * 6 + 60; ++i) {
    if (i % 6 == 0 && i < 36 * 6) {
      game.world().input().QueuePointer({eng::PointerEvent::Kind::Down, {540.f, 1400.f}});
      game.world().input().QueuePointer({eng::PointerEvent::Kind::Up, {540.f, 1400.f}});
    }
    game.Frame();
  }
  const Needle_Game_Ctr* ctr = Needle_Game_Ctr::Find(game.world()).get();
  if (ctr == nullptr || ctr->score < 36) {
    *error = "the ring did not fill";
    return false;
  }
  return true;
}

// The engine frame alone of a game readied by `prepare`.
void FramesHeadless(benchmark::State& state, Prepare prepare) {
  BenchGame game(kWarmUpFrames);
  std::string error = game.error();
  if (!game.ok() || !prepare(game, state, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) game.Frame();
  state.SetItemsProcessed(state.iterations());
}

// The engine frame alone with a log of state.range(0) lines: a frame must cost
// the same with 10 lines as with 10,000.
void BM_MainSceneFrameHeadless(benchmark::State& state) { FramesHeadless(state, GrowLog); }
BENCHMARK(BM_MainSceneFrameHeadless)->Arg(10)->Arg(10000);

void BM_NeedleFullRingFrameHeadless(benchmark::State& state) {
  FramesHeadless(state, FillNeedleRing);
}
BENCHMARK(BM_NeedleFullRingFrameHeadless);

#if defined(SWORDSMAN_HAS_WINDOW)
// The frame with its drawing on an off-screen canvas, of a game readied by
// `prepare`.
void FramesDrawnOffscreen(benchmark::State& state, Prepare prepare) {
  BenchGame game(kWarmUpFrames);
  std::string error = game.error();
  auto renderer = app::window::OffscreenRenderer::Create(1080, 1920, &error);
  if (!game.ok() || !renderer || !prepare(game, state, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    game.Frame();
    renderer->Render(game.world());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_MainSceneFrameDrawnOffscreen(benchmark::State& state) {
  FramesDrawnOffscreen(state, AsBooted);
}
BENCHMARK(BM_MainSceneFrameDrawnOffscreen)->Unit(benchmark::kMicrosecond);

void BM_NeedleFullRingFrameDrawnOffscreen(benchmark::State& state) {
  FramesDrawnOffscreen(state, FillNeedleRing);
}
BENCHMARK(BM_NeedleFullRingFrameDrawnOffscreen)->Unit(benchmark::kMicrosecond);

// The same with a message log grown to state.range(0) lines: the log must
// cost what it shows, not what it holds.
void BM_MainSceneFrameDrawnOffscreenLongLog(benchmark::State& state) {
  FramesDrawnOffscreen(state, GrowLog);
}
BENCHMARK(BM_MainSceneFrameDrawnOffscreenLongLog)
    ->Arg(10)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
