/*
 * Passes each debug line to the living captures and, unless muted, to stderr. One mutex guards the
 * capture list, the muted flag and the captures' stored lines, so a capture can be read while
 * other threads log.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {
// Built on first use, so logging also works from static initialisers in other source files.
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> c;
  return c;
}
bool g_muted = false;
}  // namespace

void Debug::Log(std::string_view line) {
  std::lock_guard lock(LogMutex());
  for (LogCapture* c : Captures()) c->lines_.emplace_back(line);
  if (!g_muted) {
    // Written by length, because a string_view need not end in a null character.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
}

void Debug::SetMuted(bool muted) {
  std::lock_guard lock(LogMutex());
  g_muted = muted;
}

LogCapture::LogCapture() {
  std::lock_guard lock(LogMutex());
  // The list keeps this object's address, so the destructor must take it out again.
  Captures().push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(LogMutex());
  auto& c = Captures();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(LogMutex());
  return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(LogMutex());
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

void LogCapture::Clear() {
  std::lock_guard lock(LogMutex());
  lines_.clear();
}

}  // namespace eng
