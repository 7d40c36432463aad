#pragma once
// The headless runner: fixed 1/60 s frames as fast as possible, an input
// script on the runner's real-time clock, and the message log echoed to a
// stream line by line.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RunScript.h"
#include "platform/Object.h"

class 信息显示Panel;
class GameApp;

namespace eng {
class World;
}

namespace app {

inline constexpr double kFrameStep = 1.0 / 60.0;

// Prints each new line of the home screen's message log, found by component
// search so that its path may move. Lines removed by the log's clear button
// are not printed again.
class LogEcho {
 public:
  void Poll(eng::World& world, std::ostream& out);

 private:
  bool Locate(eng::World& world);
  eng::Ref<信息显示Panel> panel_;
  eng::LifeToken last_;  // the newest line printed
  size_t lastSize_ = 0;
  uint64_t nextSearch_ = 0;  // frame of the next search while no log is found
};

// Carries out the script's actions as their times come, in file order.
class ScriptPlayer {
 public:
  static constexpr double kWaitLimit = 30.0;  // real seconds

  // `source` names the script file in errors ("FILE: line N: ..."), as the
  // parse errors do; without one they say "script line N: ...".
  explicit ScriptPlayer(std::vector<ScriptAction> actions, std::string source = {})
      : actions_(std::move(actions)), source_(std::move(source)) {}
  enum class Result { Continue, Quit, Failed };
  // Runs every action due at real time `t` (AT <= t) not yet run. A wait holds
  // back the actions after it until its object is shown (active in
  // hierarchy). A click that cannot reach its widget, a show that leaves its
  // object hidden, or a wait not met within kWaitLimit seconds gives Failed
  // with `error` set.
  Result RunDue(eng::World& world, double t, std::string* error);
  bool done() const { return next_ >= actions_.size(); }

 private:
  std::vector<ScriptAction> actions_;
  std::string source_;
  size_t next_ = 0;
  std::optional<double> waitingSince_;  // real time the current wait began
};

// Queues a pointer press and release at the centre of the widget at `path`,
// the way a mouse click arrives. Fails (with a reason) when the widget is
// absent, hidden, not clickable, not interactable or covered by another.
bool QueueClick(eng::World& world, const std::string& path, std::string* error);

// Activates the object at `path` the way a scene control does. Fails (with a
// reason) when it is absent or stays hidden under a hidden parent.
bool ShowObject(eng::World& world, const std::string& path, std::string* error);

// Queues `notches` turns of the mouse wheel at the centre of the scroll view
// at `path` (positive: away from the player, back to earlier content), the
// way the mouse wheel arrives. Fails (with a reason) when the object is
// absent, hidden, no scroll view, or another scroll view or widget is on top
// at its centre.
bool QueueScroll(eng::World& world, const std::string& path, float notches, std::string* error);

// Asks a running RunFixedFrames to end before its next frame. Safe to call
// from a signal handler (Ctrl-C), so that such a stop still quits the game
// through its quit steps and the save is written.
void RequestStop();
bool StopRequested();

// Runs fixed frames from real time 0 up to `seconds` (or a quit action, or a
// RequestStop), echoing the log to `out`. `realTime` receives the time reached.
struct FixedRunResult {
  enum class End { Finished, QuitAction, ScriptError, Stopped } end = End::Finished;
  std::string error;
  double realTime = 0.0;
};
FixedRunResult RunFixedFrames(eng::World& world, ScriptPlayer& script, double seconds,
                              std::ostream& out);

// Loads the --script file of `options` into `script` (nothing without one).
// kExitOk, else the exit code, with the reason written to `err`: a bad
// script is a usage error, a read ended by a stop request a failure.
int LoadScript(const Options& options, RunScript& script, std::ostream& err);

// The game's quit steps; returns `code`, or kExitFailure (the reason written
// to `err`) when the save at the quit failed.
int QuitSaving(GameApp& game, int code, std::ostream& err);

// The whole headless front end; returns the exit code.
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
