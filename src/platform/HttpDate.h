#pragma once
// HTTP dates (the "Date" header): the RFC 1123 form, always in GMT,
//   Sun, 06 Nov 1994 08:49:37 GMT
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The time point of an RFC 1123 date, or nothing when the text is not one
// (a wrong field, an impossible day such as 31 Feb, a zone other than GMT).
// Blanks around the text are ignored; names are matched case-sensitively, as
// the form is fixed.
std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text);

// The day of the month of `t` in the device's local time zone (TZ), as two
// digits with a leading zero ("01" … "31"); empty when it cannot be converted.
std::string LocalDayOfMonth(std::chrono::sys_seconds t);

}  // namespace eng
