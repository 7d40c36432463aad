/*
 * Turns a fixed-column HTTP date into a UTC time point and, separately, a time point into a local
 * two-digit day. ParseHttpDate checks length and separators first, reads each field at its known
 * offset, then lets std::chrono judge whether the day exists.
 */
#include "platform/HttpDate.h"

#include <array>
#include <ctime>

namespace eng {
namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"Mon", "Tue", "Wed", "Thu",
                                                       "Fri", "Sat", "Sun"};
// Order matters: ParseHttpDate adds one to the index, so Nov at index 10 becomes month 11.
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads exactly `digits` decimal digits at `pos`.
std::optional<int> Digits(std::string_view s, size_t pos, size_t digits) {
  if (pos + digits > s.size()) return std::nullopt;
  int v = 0;
  for (size_t i = pos; i < pos + digits; ++i) {
    // Signs and blanks fail too, so a day must be written "06", not " 6".
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

template <size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view s) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == s) return static_cast<int>(i);
  return std::nullopt;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text) {
  // "Sun, 06 Nov 1994 08:49:37 GMT": fixed columns, 29 characters.
  const std::string_view s = Trim(text);
  // The fixed offsets below, up to s.substr(25), rely on this length.
  if (s.size() != 29) return std::nullopt;
  if (!IndexOf(kWeekdays, s.substr(0, 3))) return std::nullopt;
  if (s.substr(3, 2) != ", " || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' || s[19] != ':' ||
      s[22] != ':' || s.substr(25) != " GMT")
    return std::nullopt;
  const auto day = Digits(s, 5, 2);
  const auto month = IndexOf(kMonths, s.substr(8, 3));
  const auto year = Digits(s, 12, 4);
  const auto hour = Digits(s, 17, 2);
  const auto minute = Digits(s, 20, 2);
  const auto second = Digits(s, 23, 2);
  if (!day || !month || !year || !hour || !minute || !second) return std::nullopt;
  // 60 is a leap second, which the time point folds into the next minute.
  if (*hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{*year},
                            std::chrono::month{static_cast<unsigned>(*month + 1)},
                            std::chrono::day{static_cast<unsigned>(*day)}};
  // year_month_day can hold impossible dates; this rejects day 00, 31 Apr or 29 Feb of a common
  // year.
  if (!date.ok()) return std::nullopt;
  return sys_days{date} + hours{*hour} + minutes{*minute} + seconds{*second};
}

std::string LocalDayOfMonth(std::chrono::sys_seconds t) {
  // Both types count seconds from the 1970 epoch in UTC, so the number carries over unchanged.
  const std::time_t raw = static_cast<std::time_t>(t.time_since_epoch().count());
  std::tm local{};
  // The _r form fills the caller's struct instead of a shared static one, so concurrent calls do
  // not overwrite each other.
  if (::localtime_r(&raw, &local) == nullptr) return {};
  // A day of 6 gives '0' and '6'; tm_mday never exceeds 31, so two digits suffice.
  char out[3] = {static_cast<char>('0' + local.tm_mday / 10),
                 static_cast<char>('0' + local.tm_mday % 10), '\0'};
  return out;
}

}  // namespace eng
