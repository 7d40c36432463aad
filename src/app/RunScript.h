#pragma once
// Input scripts of the runner: one timed action a line.
//
//   # comment
//   1.5 click Canvas/顶部控制Panel/银两
//   2 show Canvas/Some Panel
//   2.5 tap 540 300
//   2 wait Canvas/Other Panel
//   2.2 scroll Canvas/Some Panel/Layout 3
//   3 key d
//   4 pause
//   5 resume
//   9.25 quit
//
// The time is in seconds of real time. A click's, show's or wait's path is the
// rest of the line, trimmed; a scroll's is the rest before its last word, the
// wheel notches. Blank lines and lines whose first non-blank character is '#' are
// ignored.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptAction {
  enum class Kind { Click, Show, Wait, Scroll, Tap, Key, Pause, Resume, Quit };
  Kind kind = Kind::Quit;
  double at = 0.0;         // real seconds
  std::string path;        // Click, Show, Wait, Scroll: object path
  int key = 0;             // Key: lower-case letter code
  float x = 0.f, y = 0.f;  // Tap: reference pixels, origin bottom-left, y up
  float notches = 0.f;     // Scroll: wheel turns, > 0 away (back to earlier content)
  int line = 0;            // 1-based line in the script
};

struct RunScript {
  std::vector<ScriptAction> actions;  // in file order
  std::string error;                  // empty when the script is good
  bool stopped = false;               // the read ended by a stop request
  bool ok() const { return error.empty(); }
};

// Parses a script text; the error names the first bad line ("line N: ...").
RunScript ParseRunScript(std::string_view text);
// Largest script file read.
inline constexpr size_t kMaxScriptBytes = size_t{16} << 20;

// Reads and parses a file; errors start with the file name, and quote at most
// 80 characters of a bad line with control characters escaped. While the read
// waits (a FIFO with no writer), a signal that makes `stop` true ends it with
// `stopped` set.
RunScript LoadRunScript(const std::filesystem::path& file,
                        const std::function<bool()>& stop = nullptr);

}  // namespace app
