// The runner on the real main scene: the message log echo, clicks on widgets
// found in the scene at test time, and the executable's exit codes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "battle/信息显示Panel.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace {

using runner_test::NoDisplay;
using runner_test::ProcessResult;
using runner_test::RunSwordsman;
using runner_test::TempDir;

// A booted main scene in a temporary data folder.
class BootedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Debug::SetMuted(true);
    ResetGameSingletons();
    game_ = std::make_unique<GameApp>(GameAppOptions{dir_.path() / "data", 1, true});
    game_->world().audio = &audio_;
    std::string error;
    ASSERT_TRUE(game_->Boot(&error)) << error;
  }
  void TearDown() override {
    game_->Quit();
    game_.reset();
    ResetGameSingletons();
    eng::Debug::SetMuted(false);
  }
  eng::World& world() { return game_->world(); }
  信息显示Panel* Log() {
    for (const auto& root : world().roots()) {
      std::vector<信息显示Panel*> found;
      root->GetComponentsInChildren(found);
      if (!found.empty()) return found.front();
    }
    return nullptr;
  }
  // Every button or toggle under the screen canvases, hidden ones included.
  std::vector<eng::GameObject*> Controls() {
    std::vector<eng::GameObject*> out;
    for (const auto& root : world().roots()) {
      if (!eng::UiSystem::ScreenCanvasRoot(*root)) continue;
      std::vector<eng::Button*> buttons;
      root->GetComponentsInChildren(buttons);
      for (auto* b : buttons) out.push_back(&b->gameObject());
    }
    return out;
  }

  TempDir dir_;
  eng::RecordingAudioBackend audio_;
  std::unique_ptr<GameApp> game_;
};

TEST_F(BootedGame, LogEchoPrintsEachNewLineOnceAndNotAgainAfterTheClear) {
  信息显示Panel* log = Log();
  ASSERT_NE(log, nullptr) << "the scene has no message log";
  ASSERT_TRUE(log->bt清空);
  std::ostringstream out;
  app::LogEcho echo;
  echo.Poll(world(), out);
  const std::string before = out.str();  // whatever the scene logged at its start

  log->RefreshUI("7", "银两");
  log->RefreshUI("9", "经验");
  echo.Poll(world(), out);
  echo.Poll(world(), out);  // nothing new: nothing printed
  std::vector<std::string> texts;
  for (const auto& line : log->lines()) texts.push_back(line->GetComponent<eng::Text>()->text);
  ASSERT_GE(texts.size(), 2u);
  const std::string two = texts[texts.size() - 2] + "\n" + texts.back() + "\n";
  EXPECT_EQ(out.str(), before + two);

  // The clear button, clicked through the pointer path.
  std::string error;
  ASSERT_TRUE(app::QueueClick(world(), log->bt清空->gameObject().Path(), &error)) << error;
  world().Tick(1.f / 60.f);  // the press
  world().Tick(1.f / 60.f);  // the release: the click
  EXPECT_TRUE(log->lines().empty());
  echo.Poll(world(), out);
  EXPECT_EQ(out.str(), before + two);

  log->RefreshUI("3", "银两");
  echo.Poll(world(), out);
  EXPECT_EQ(out.str(), before + two + log->lines().back()->GetComponent<eng::Text>()->text + "\n");
}

TEST_F(BootedGame, HeadlessRunClicksAVisibleButtonAndRefusesAHiddenOne) {
  // A visible, interactable button that takes a click at its centre.
  std::string visible, hidden;
  for (eng::GameObject* o : Controls()) {
    const auto rect = eng::UiSystem::ScreenRect(*o);
    if (o->activeInHierarchy()) {
      if (visible.empty() && o->GetComponent<eng::Button>()->interactable && rect &&
          eng::UiSystem::HitTest(world(), rect->center()) == o)
        visible = o->Path();
    } else if (hidden.empty()) {
      hidden = o->Path();
    }
  }
  ASSERT_FALSE(visible.empty()) << "no clickable button in the scene";

  TempDir run;
  const auto data = (run.path() / "data").string();
  const auto good =
      run.Write("good.txt", "# click\n0.5 click " + visible + "\n1 pause\n1.2 resume\n");
  ProcessResult r = RunSwordsman({"--headless", "--main-scene", "--data-dir", data, "--seconds",
                                  "2", "--script", good.string()},
                                 NoDisplay());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(run.path() / "data" / "save.json"));

  std::vector<std::pair<std::string, std::string>> refused = {
      {"Canvas/没有这个按钮", "no such object"}};
  if (!hidden.empty()) refused.push_back({hidden, "hidden"});
  for (const auto& [path, why] : refused) {
    SCOPED_TRACE(path);
    const auto bad = run.Write("bad.txt", "0.1 key d\n\n0.5 click " + path + "\n");
    r = RunSwordsman({"--headless", "--main-scene", "--data-dir", data, "--seconds", "2",
                      "--script", bad.string()},
                     NoDisplay());
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("'" + path + "'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(why), std::string::npos) << r.err;
  }
}

// The runner counts script time in real seconds; game time runs at the time
// scale, which the home screen's speed toggles set.
TEST_F(BootedGame, AfterTheFastestSpeedToggleGameTimeRunsAtOnePointEightTimesRealTime) {
  app::ScriptPlayer script(
      app::ParseRunScript("0.5 click Canvas/首页Panel/游戏速度/1.8\n").actions);
  std::ostringstream out;
  ASSERT_EQ(app::RunFixedFrames(world(), script, 1.0, out).end, app::FixedRunResult::End::Finished);
  ASSERT_FLOAT_EQ(world().timeScale, 1.8f);
  const double start = world().time();
  app::ScriptPlayer idle({});
  const app::FixedRunResult r = app::RunFixedFrames(world(), idle, 2.0, out);
  EXPECT_NEAR(r.realTime, 2.0, 1e-9);
  EXPECT_NEAR(world().time() - start, 1.8 * r.realTime, 1e-4);
}

TEST(RunnerExecutable, ExitCodesAndWhereTheUsageGoes) {
  TempDir dir;
  const std::string data = (dir.path() / "data").string();
  const auto malformed = dir.Write("m.txt", "1 pause\n# ok\n2 dance\n");
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string outPart, errPart;
  };
  const std::vector<Case> cases = {
      {{"--help"}, 0, "usage: swordsman", ""},
      {{"--headless", "--main-scene", "--data-dir", data, "--seconds", "0.5"}, 0, "", ""},
      {{"--data-dir", data}, 1, "", "--headless"},
      {{"--bogus"}, 2, "", "usage: swordsman"},
      {{"--headless", "--seconds", "-2"}, 2, "", "usage: swordsman"},
      {{"--headless", "--seed"}, 2, "", "--seed needs a value"},
      {{"--headless", "--data-dir", data, "--script", malformed.string()}, 2, "", "line 3"},
      {{"--headless", "--data-dir", data, "--script", (dir.path() / "none").string()},
       2,
       "",
       "cannot read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(runner_test::CommandLine(c.args));
    const ProcessResult r = RunSwordsman(c.args, NoDisplay());
    EXPECT_EQ(r.exitCode, c.code) << r.err;
    EXPECT_NE(r.out.find(c.outPart), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    if (c.code == 0 && c.args[0] == "--help") {
      EXPECT_TRUE(r.err.empty()) << r.err;
    }
  }
}

// Ctrl-C, SIGTERM or SIGHUP (the terminal closed), also after stdout has been
// closed (a pipe into `head`), ends a long headless run through the quit
// steps: exit 0, the save written.
TEST(RunnerExecutable, AStopSignalStillSavesTheGame) {
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = runner_test::SpawnQuiet({SWORDSMAN_BINARY, "--headless", "--main-scene",
                                               "--data-dir", data.string(), "--seconds", "1000000"},
                                              fds[1], fds[0]);
    ::close(fds[1]);
    ASSERT_GT(pid, 0);
    // The first kill's log line shows the game is running; then the reader goes.
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') {
    }
    ::close(fds[0]);
    ::kill(pid, sig);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(runner_test::ReadAll(data / "save.json").find("listPlayer"), std::string::npos);
  }
}

// A save that fails at the quit (here save.json is a folder, which no replace
// can overwrite) makes the run fail with a clear message.
TEST(RunnerExecutable, AFailedQuitSaveExitsOne) {
  TempDir dir;
  const auto data = dir.path() / "data";
  std::filesystem::create_directories(data / "save.json");
  const ProcessResult r = RunSwordsman(
      {"--headless", "--main-scene", "--data-dir", data.string(), "--seconds", "0.5"}, NoDisplay());
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("could not save the game"), std::string::npos) << r.err;
}

// A display variable naming no server is the no-display error, not a run
// drawn nowhere.
TEST(RunnerExecutable, AStaleDisplayIsTheNoDisplayError) {
  TempDir dir;
  const std::string data = (dir.path() / "data").string();
  const std::vector<std::map<std::string, std::optional<std::string>>> envs = {
      {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", "swordsman-no-such-display"}},
      {{"DISPLAY", ":987"}, {"WAYLAND_DISPLAY", std::nullopt}},
  };
  for (auto env : envs) {
    env["XDG_RUNTIME_DIR"] = dir.path().string();
    env["ASAN_OPTIONS"] = "detect_leaks=0";
    const ProcessResult r =
        RunSwordsman({"--main-scene", "--data-dir", data, "--seconds", "2"}, env);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  }
}

// Ctrl-C ends a run that waits on a script FIFO nobody writes to.
TEST(RunnerExecutable, CtrlCEndsTheWaitOnAScriptFifo) {
  TempDir dir;
  const auto fifo = dir.path() / "script";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const pid_t pid =
      runner_test::SpawnQuiet({SWORDSMAN_BINARY, "--headless", "--main-scene", "--data-dir",
                               (dir.path() / "data").string(), "--script", fifo.string()},
                              -1, -1);
  ASSERT_GT(pid, 0);
  ::usleep(1500 * 1000);  // the run now waits in the open of the FIFO
  ::kill(pid, SIGINT);
  int status = 0;
  pid_t done = 0;
  for (int i = 0; i < 200 && done == 0; ++i) {
    done = ::waitpid(pid, &status, WNOHANG);
    if (done == 0) ::usleep(50 * 1000);
  }
  if (done == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    FAIL() << "still waiting 10 s after Ctrl-C";
  }
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
