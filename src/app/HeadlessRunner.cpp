/*
 * Runs the game without a window by turning script actions into input and ticking the world in
 * fixed steps. RunHeadless loads the script, boots the game, hands both to RunFixedFrames and ends
 * a booted game through QuitSaving. In each frame ScriptPlayer first queues what is due, then the
 * world ticks, then LogEcho prints the new log lines. Script loading and the frame loop share one
 * stop flag, so a single request ends either.
 */
#include "app/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <ostream>

#include "app/GameApp.h"
#include "battle/信息显示Panel.h"
#include "platform/Audio.h"
#include "platform/Excerpt.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace app {

namespace {

// A signal handler may write only a lock-free atomic or a volatile sig_atomic_t, hence this type.
// Nothing sets it back to 0, so after a stop request every later run in the process ends before
// its first frame.
volatile std::sig_atomic_t stopRequested = 0;

// Frames between two searches for the log while the scene has none.
constexpr uint64_t kSearchInterval = 30;

// Takes the first Text found in the line's object or its children. Line breaks become blanks so
// that one log entry stays one line of output.
std::string LineText(const eng::GameObject& line) {
  std::vector<eng::Text*> texts;
  line.GetComponentsInChildren(texts);
  if (texts.empty()) return {};
  std::string s = texts.front()->text;
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

// The first widget type found decides, in the order button, toggle, slider. An object with none of
// them counts as not interactable.
bool Interactable(const eng::GameObject& o) {
  if (const auto* b = o.GetComponent<eng::Button>()) return b->interactable;
  if (const auto* t = o.GetComponent<eng::Toggle>()) return t->interactable;
  if (const auto* s = o.GetComponent<eng::Slider>()) return s->interactable;
  return false;
}

}  // namespace

bool LogEcho::Locate(eng::World& world) {
  if (panel_) return true;
  if (world.frameCount() < nextSearch_) return false;
  // Set before the search, so a failed one is not repeated each frame: a miss in frame 0 leads to
  // the next search in frame 30.
  nextSearch_ = world.frameCount() + kSearchInterval;
  for (const auto& root : world.roots()) {
    std::vector<信息显示Panel*> found;
    root->GetComponentsInChildren(found);
    if (!found.empty()) {
      panel_ = eng::RefOf(found.front());
      // A newly found panel has had nothing printed yet; forgetting the old position makes Poll
      // print it from its first line.
      last_.reset();
      lastSize_ = 0;
      return true;
    }
  }
  return false;
}

void LogEcho::Poll(eng::World& world, std::ostream& out) {
  if (!Locate(world)) return;
  const auto& lines = panel_->lines();
  // The size alone is not enough: if 5 lines are cleared and 5 others written between two polls,
  // it is 5 both times, but the newest line differs. Then `last_` is not found below and all 5 are
  // printed.
  if (lines.size() == lastSize_ && (lines.empty() || lines.back().life() == last_)) return;
  // Lines after the newest one printed are new; when it is gone (cleared) all are.
  size_t first = 0;
  if (last_) {
    for (size_t i = lines.size(); i-- > 0;) {
      if (lines[i].life() == last_) {
        first = i + 1;
        break;
      }
    }
  }
  // An entry whose object is gone is skipped, though it still counts in `lastSize_`.
  for (size_t i = first; i < lines.size(); ++i)
    if (const eng::GameObject* line = lines[i].get()) out << LineText(*line) << '\n';
  out.flush();
  lastSize_ = lines.size();
  last_ = lines.empty() ? nullptr : lines.back().life();
}

bool QueueClick(eng::World& world, const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot click '" + eng::Excerpt(path) + "': " + why;
    return false;
  };
  // The checks go from the coarsest reason to the finest, so the error names the first real
  // obstacle. Nothing is queued until all of them pass.
  eng::GameObject* o = world.FindPath(path);
  if (o == nullptr) return fail("no such object");
  if (!o->activeInHierarchy()) return fail("it is hidden");
  if (!o->GetComponent<eng::Button>() && !o->GetComponent<eng::Toggle>() &&
      !o->GetComponent<eng::Slider>())
    return fail("it is not a button, toggle or slider");
  if (!Interactable(*o)) return fail("it is not interactable");
  const std::optional<eng::Rect> rect = eng::UiSystem::ScreenRect(*o);
  if (!rect) return fail("it is not on a screen canvas");
  const eng::Vec2 c = rect->center();
  eng::GameObject* hit = eng::UiSystem::HitTest(world, c);
  // The hit must be the widget itself. Anything else on top at the centre would take the press, so
  // the script fails here instead of clicking the wrong object.
  if (hit != o)
    return fail(hit ? "it is covered by '" + hit->Path() + "'" : "nothing takes a click there");
  world.input().QueuePointer({eng::PointerEvent::Kind::Down, c});
  world.input().QueuePointer({eng::PointerEvent::Kind::Up, c});
  return true;
}

bool ShowObject(eng::World& world, const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot show '" + eng::Excerpt(path) + "': " + why;
    return false;
  };
  eng::GameObject* o = world.FindPath(path);
  if (o == nullptr) return fail("no such object");
  // This sets only the object's own flag; a hidden parent still hides it, which the next check
  // reports. The object stays activated even then.
  o->SetActive(true);
  if (!o->activeInHierarchy()) return fail("it is still hidden under a hidden parent");
  return true;
}

bool QueueScroll(eng::World& world, const std::string& path, float notches, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot scroll '" + eng::Excerpt(path) + "': " + why;
    return false;
  };
  eng::GameObject* o = world.FindPath(path);
  if (o == nullptr) return fail("no such object");
  if (!o->activeInHierarchy()) return fail("it is hidden");
  if (!o->GetComponent<eng::ScrollView>()) return fail("it is not a scroll view");
  const std::optional<eng::Rect> rect = eng::UiSystem::ScreenRect(*o);
  if (!rect) return fail("it is not on a screen canvas");
  const eng::Vec2 c = rect->center();
  if (eng::UiSystem::ScrollViewAt(world, c) != o) return fail("something else is on top of it");
  world.input().QueueWheel({c, notches});
  return true;
}

// Actions run strictly in file order, not sorted by time: with "10 click A" before "5 click B", B
// runs right after A at 10 s. One call runs as many actions as are due.
ScriptPlayer::Result ScriptPlayer::RunDue(eng::World& world, double t, std::string* error) {
  constexpr double kSlack = 1e-9;  // 0.1 must be due in the frame ending at 6/60
  while (next_ < actions_.size() && actions_[next_].at <= t + kSlack) {
    const ScriptAction& a = actions_[next_];
    // "FILE: line N: why", or "script line N: why" without a file name.
    auto lineError = [&](const std::string& why) {
      return (source_.empty() ? std::string("script") : source_ + ":") + " line " +
             std::to_string(a.line) + ": " + why;
    };
    if (a.kind == ScriptAction::Kind::Wait) {
      const eng::GameObject* o = world.FindPath(a.path);
      if (o == nullptr || !o->activeInHierarchy()) {
        // The limit counts from the first call that found the object hidden, not from the action's
        // own time. A wait due at 2 s but held back until 9 s by an earlier one therefore fails at
        // about 39 s.
        if (!waitingSince_) waitingSince_ = t;
        if (t - *waitingSince_ < kWaitLimit) return Result::Continue;
        if (error)
          *error = lineError("'" + a.path + "' was not shown within " +
                             std::to_string(static_cast<int>(kWaitLimit)) + " s");
        return Result::Failed;
      }
      // Cleared so that the next wait gets its own full limit. The loop goes on in the same call,
      // so actions that fell due during the wait run at once.
      waitingSince_.reset();
      ++next_;
      continue;
    }
    // Advanced before the action runs, so no action is tried twice. `a` still refers to the
    // current one, which keeps the line number in errors right.
    ++next_;
    switch (a.kind) {
      case ScriptAction::Kind::Click:
      case ScriptAction::Kind::Show:
      case ScriptAction::Kind::Scroll: {
        std::string why;
        const bool done = a.kind == ScriptAction::Kind::Click ? QueueClick(world, a.path, &why)
                          : a.kind == ScriptAction::Kind::Show
                              ? ShowObject(world, a.path, &why)
                              : QueueScroll(world, a.path, a.notches, &why);
        if (!done) {
          if (error) *error = lineError(why);
          return Result::Failed;
        }
        break;
      }
      case ScriptAction::Kind::Tap:
        // Pressed in this frame; the input rule holds the release for the next.
        world.input().QueuePointer({eng::PointerEvent::Kind::Down, {a.x, a.y}});
        world.input().QueuePointer({eng::PointerEvent::Kind::Up, {a.x, a.y}});
        break;
      case ScriptAction::Kind::Key:
        world.input().QueueKeyDown(a.key);
        break;
      case ScriptAction::Kind::Pause:
        world.Pause(true);
        break;
      case ScriptAction::Kind::Resume:
        world.Pause(false);
        break;
      case ScriptAction::Kind::Quit:
        return Result::Quit;
      case ScriptAction::Kind::Wait:
        break;  // handled above
    }
  }
  return Result::Continue;
}

void RequestStop() { stopRequested = 1; }
bool StopRequested() { return stopRequested != 0; }

// The length is rounded to whole frames: 60 s gives 3600, 0.02 s gives 1 and 0.005 s none. Script
// actions due after the last frame are not run.
FixedRunResult RunFixedFrames(eng::World& world, ScriptPlayer& script, double seconds,
                              std::ostream& out) {
  FixedRunResult r;
  LogEcho echo;
  echo.Poll(world, out);  // lines written while the scene was created
  // Bounded so that an absurd length cannot overflow the frame count.
  const long long frames = std::llround(std::min(seconds / kFrameStep, 1e18));
  for (long long k = 0; k < frames && !world.hasQuit(); ++k) {
    if (StopRequested()) {
      r.end = FixedRunResult::End::Stopped;
      return r;
    }
    // Frame k covers the real time (k/60, (k+1)/60]; actions due by its end
    // are queued before it so that its input step sees them.
    const double end = static_cast<double>(k + 1) * kFrameStep;
    switch (script.RunDue(world, end, &r.error)) {
      case ScriptPlayer::Result::Continue:
        break;
      case ScriptPlayer::Result::Quit:
        r.end = FixedRunResult::End::QuitAction;
        // Actions run in the same call before the quit may have written to the log; no tick
        // follows that would echo it.
        echo.Poll(world, out);
        return r;
      case ScriptPlayer::Result::Failed:
        r.end = FixedRunResult::End::ScriptError;
        return r;
    }
    world.Tick(static_cast<float>(kFrameStep));
    r.realTime = end;
    echo.Poll(world, out);
  }
  return r;
}

int LoadScript(const Options& options, RunScript& script, std::ostream& err) {
  if (options.script.empty()) return kExitOk;
  script = LoadRunScript(options.script, &StopRequested);
  if (script.ok()) return kExitOk;
  err << "swordsman: " << script.error << '\n';
  // Callers pass this on as the exit code: 1 when a stop request ended the read, 2 when the script
  // is bad or unreadable.
  return script.stopped ? kExitFailure : kExitUsage;
}

// A failed save outranks `code`: a run that ended with a script error (3) returns 1 if the save
// fails as well.
int QuitSaving(GameApp& game, int code, std::ostream& err) {
  std::string error;
  if (game.Quit(&error)) return code;
  err << "swordsman: could not save the game at the quit: " << error << '\n';
  return kExitFailure;
}

int RunHeadless(const Options& options, std::ostream& out, std::ostream& err) {
  RunScript script;
  // Loaded before the game exists, so a bad script ends the run without creating a data folder or
  // writing a save.
  if (const int code = LoadScript(options, script, err); code != kExitOk) return code;
  eng::RecordingAudioBackend audio;  // outlives the game that points at it
  GameApp game(
      GameAppOptions{options.dataDir, options.seed, options.mainScene, options.configFile});
  game.world().audio = &audio;
  std::string error;
  if (!game.Boot(&error)) {
    err << "swordsman: cannot start the game: " << error << '\n';
    return kExitFailure;
  }
  ScriptPlayer player(std::move(script.actions), options.script.string());
  const FixedRunResult r =
      RunFixedFrames(game.world(), player, options.seconds.value_or(kDefaultHeadlessSeconds), out);
  out.flush();
  int code = kExitOk;
  if (r.end == FixedRunResult::End::ScriptError) {
    err << "swordsman: " << r.error << '\n';
    code = kExitScript;
  }
  // Reached after a script error or a stop request too, so progress up to that moment is saved.
  return QuitSaving(game, code, err);
}

}  // namespace app
