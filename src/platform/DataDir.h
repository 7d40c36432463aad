#pragma once
// Where the settings, the saved game and the configuration live.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The data folder: `flag` (the --data-dir value) when given; else
// $XDG_DATA_HOME/<app> when XDG_DATA_HOME is set, non-empty and absolute; else
// $HOME/.local/share/<app> when HOME is set and non-empty; else ./<app>-data.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& flag,
                                     std::string_view app);

// The configuration file: `flag` (the --config value) when given; else
// $XDG_CONFIG_HOME/<app>/config.json when XDG_CONFIG_HOME is set, non-empty and
// absolute; else $HOME/.config/<app>/config.json when HOME is set and
// non-empty; else nullopt.
std::optional<std::filesystem::path> ResolveConfigFile(
    const std::optional<std::filesystem::path>& flag, std::string_view app);

// Creates `dir` with its parents if needed; every folder it creates is
// private to the user (0700), as the data folder keeps the sign-in token.
// False (with a short reason in `*error`, if given) when it cannot be
// created or exists but is not a folder.
bool EnsureDir(const std::filesystem::path& dir, std::string* error = nullptr);

}  // namespace eng
