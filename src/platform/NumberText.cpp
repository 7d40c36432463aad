/*
 * Formats numbers with std::to_chars in stack buffers; requested digit counts are clamped first,
 * so the output size stays bounded.
 */
#include "platform/NumberText.h"

#include <algorithm>
#include <charconv>

namespace eng {

std::string GeneralText(double value, int significant) {
  char buf[64];
  const int precision = std::clamp(significant, 1, 17);
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
  return std::string(buf, r.ptr);
}

std::string FixedText(double value, int decimals) {
  char buf[400];  // the longest double in fixed form fits
  // The worst case is a sign, 309 integer digits, the point and 17 decimals: 328 characters.
  const int precision = std::clamp(decimals, 0, 17);
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}

namespace {
// Keeps the argument's own type: 0.3f widened to double would print as 0.30000001192092896.
template <class T>
std::string Shortest(T value) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}
}  // namespace

std::string ShortestText(double value) { return Shortest(value); }
std::string ShortestText(float value) { return Shortest(value); }

}  // namespace eng
