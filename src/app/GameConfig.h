#pragma once
// The app configuration: which file is read, the built-in sample values used
// when there is none, and the check of the keys the game reads. No value of
// the configuration ever reaches a log line or an error text.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Config.h"

namespace app {

// The app's name: the folder name of its data and of its configuration.
inline constexpr const char* kAppName = "swordsman";

// Keys whose value is missing or malformed, in a fixed order (the optional
// stand-in keys only when present and malformed).
std::vector<std::string> BadConfigKeys(const eng::Config& config);

// The built-in copy of config.sample.json.
std::string_view SampleConfigText();

// Reads the configuration once: the --config file (`flag`) when given, else
// the one under $XDG_CONFIG_HOME or ~/.config. With no file at all (and no
// flag) the built-in sample values, with one log line saying so. A file that
// cannot be read or parsed gives an empty configuration; missing or malformed
// keys are named in one log line with the file. Never writes.
eng::Config LoadGameConfig(const std::optional<std::filesystem::path>& flag);

}  // namespace app
