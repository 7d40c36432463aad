#pragma once
// Debug log: thread-safe, one UTF-8 line per call. Lines go to stderr unless
// muted; tests capture them with LogCapture.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Debug {
 public:
  // Writes one line (a trailing newline is added; embedded newlines are kept).
  static void Log(std::string_view line);
  // When muted, lines still reach captures but not stderr.
  static void SetMuted(bool muted);
};

// Collects every debug line written while it lives (nesting allowed).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> Lines() const;
  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  friend class Debug;
  std::vector<std::string> lines_;
};

}  // namespace eng
