// Per-frame cost of the main scene: the engine frame alone (headless), and the
// frame with its off-screen drawing when the window library is built in.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "battle/信息显示Panel.h"
#include "needle/Needle_Game_Ctr.h"
#include "needle/Needle_Start_Ctr.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#if defined(SWORDSMAN_HAS_WINDOW)
#include "app/window/WindowApp.h"
#endif

namespace {

// A booted game in a data folder of its own, warmed up past its first frames.
class BenchGame {
 public:
  BenchGame() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "swordsman-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) != nullptr) dir_ = tmpl;
    eng::Debug::SetMuted(true);
    game_ = std::make_unique<GameApp>(GameAppOptions{dir_, 1, true});
    game_->world().audio = &audio_;
    ok_ = game_->Boot(&error_);
    for (int i = 0; ok_ && i < 120; ++i) Frame();
  }
  ~BenchGame() {
    if (ok_) game_->Quit();
    game_.reset();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  eng::World& world() { return game_->world(); }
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

// The home screen's message log, grown to `lines` lines as after hours of
// play (the new lines are created at the next frame). False without a log.
bool GrowLog(BenchGame& game, int64_t lines) {
  eng::GameObject* logObject = game.world().FindPath("Canvas/首页Panel/信息显示Panel");
  信息显示Panel* log = logObject ? logObject->GetComponent<信息显示Panel>() : nullptr;
  if (log == nullptr) return false;
  for (int64_t i = 0; i < lines; ++i) log->RefreshUI("5", "经验");
  game.Frame();
  return true;
}

// The engine frame alone with a log of state.range(0) lines: a frame must cost
// the same with 10 lines as with 10,000.
void BM_MainSceneFrameHeadless(benchmark::State& state) {
  BenchGame game;
  if (!game.ok()) {
    state.SkipWithError(game.error().c_str());
    return;
  }
  if (!GrowLog(game, state.range(0))) {
    state.SkipWithError("no message log in the main scene");
    return;
  }
  for (auto _ : state) game.Frame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainSceneFrameHeadless)->Arg(10)->Arg(10000);

// The needle mini-game open over the main scene in the practice mode (which
// never ends by a contact), with a full ring of needles stuck to the turning
// circle: each frame turns them and checks every pair of heads.
bool FillNeedleRing(BenchGame& game, std::string* error) {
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

void BM_NeedleFullRingFrameHeadless(benchmark::State& state) {
  BenchGame game;
  std::string error = game.error();
  if (!game.ok() || !FillNeedleRing(game, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) game.Frame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NeedleFullRingFrameHeadless);

#if defined(SWORDSMAN_HAS_WINDOW)
void BM_MainSceneFrameDrawnOffscreen(benchmark::State& state) {
  BenchGame game;
  std::string error;
  auto renderer = app::window::OffscreenRenderer::Create(1080, 1920, &error);
  if (!game.ok() || !renderer) {
    state.SkipWithError((game.ok() ? error : game.error()).c_str());
    return;
  }
  for (auto _ : state) {
    game.Frame();
    renderer->Render(game.world());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainSceneFrameDrawnOffscreen)->Unit(benchmark::kMicrosecond);

void BM_NeedleFullRingFrameDrawnOffscreen(benchmark::State& state) {
  BenchGame game;
  std::string error = game.error();
  auto renderer = app::window::OffscreenRenderer::Create(1080, 1920, &error);
  if (!game.ok() || !renderer || !FillNeedleRing(game, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    game.Frame();
    renderer->Render(game.world());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NeedleFullRingFrameDrawnOffscreen)->Unit(benchmark::kMicrosecond);

// The same with a message log grown to state.range(0) lines: the log must
// cost what it shows, not what it holds.
void BM_MainSceneFrameDrawnOffscreenLongLog(benchmark::State& state) {
  BenchGame game;
  std::string error;
  auto renderer = app::window::OffscreenRenderer::Create(1080, 1920, &error);
  if (!game.ok() || !renderer) {
    state.SkipWithError((game.ok() ? error : game.error()).c_str());
    return;
  }
  if (!GrowLog(game, state.range(0))) {
    state.SkipWithError("no message log in the main scene");
    return;
  }
  for (auto _ : state) {
    game.Frame();
    renderer->Render(game.world());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainSceneFrameDrawnOffscreenLongLog)
    ->Arg(10)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
