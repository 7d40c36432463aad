#pragma once
// Pins the process's local time zone (TZ) for one test, restoring it after.
#include <ctime>

#include "ScopedEnv.h"

class ScopedTimeZone {
 public:
  // A POSIX zone such as "UTC0" or "CST-8" (8 hours east of GMT).
  explicit ScopedTimeZone(const char* zone) : tz_("TZ", zone) { ::tzset(); }

 private:
  // Members go in reverse order: TZ is restored first, then re-read.
  struct Reread {
    ~Reread() { ::tzset(); }
  } reread_;
  ScopedEnv tz_;
};
