#pragma once
// The game-platform SDK as this machine has it: a local stand-in that runs the
// sign-in flow for real (start-up, login, a remembered token, the profile)
// with completions through the main-thread queue, and that tests can steer.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The four values the SDK is started with (all from the configuration).
struct PlatformSdkConfig {
  std::string clientId;     // 18 lower-case letters and digits
  std::string clientToken;  // 40 letters and digits; a secret
  std::string serverUrl;    // https://…
  std::string region;       // "mainland" or "overseas"
};

// The configuration keys of the four values, in the order above.
inline constexpr const char* kPlatformConfigKeys[] = {"platform.clientId", "platform.clientToken",
                                                      "platform.serverUrl", "platform.region"};

// Form checks of the four values.
bool IsPlatformClientId(std::string_view v);
bool IsPlatformClientToken(std::string_view v);
bool IsHttpsUrl(std::string_view v);
bool IsPlatformRegion(std::string_view v);

}  // namespace eng
