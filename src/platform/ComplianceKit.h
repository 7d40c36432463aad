#pragma once
// The platform's anti-addiction compliance kit as this machine has it: a
// local stand-in that answers each user start-up with a code from a policy
// table, after a delay of game time, through the main-thread queue.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// "user-2=1030,user-9=9002": user identifier to code; nullopt when malformed.
// An empty text is an empty table.
std::optional<std::map<std::string, int, std::less<>>> ParseKitPolicy(std::string_view text);

// A finite, non-negative decimal number of seconds; nullopt otherwise.
std::optional<float> ParseKitDelay(std::string_view text);

}  // namespace eng
