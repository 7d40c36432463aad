#include "platform/PlatformSdk.h"

#include <algorithm>

namespace eng {

namespace {

bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsLetterOrDigit(char c) { return IsLowerOrDigit(c) || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool IsPlatformClientId(std::string_view v) {
  return v.size() == 18 && std::all_of(v.begin(), v.end(), IsLowerOrDigit);
}

bool IsPlatformClientToken(std::string_view v) {
  return v.size() == 40 && std::all_of(v.begin(), v.end(), IsLetterOrDigit);
}

bool IsHttpsUrl(std::string_view v) {
  constexpr std::string_view kScheme = "https://";
  if (v.substr(0, kScheme.size()) != kScheme || v.size() == kScheme.size()) return false;
  if (v[kScheme.size()] == '/') return false;  // no host
  return std::none_of(v.begin(), v.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool IsPlatformRegion(std::string_view v) { return v == "mainland" || v == "overseas"; }

}  // namespace eng
