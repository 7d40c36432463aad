#pragma once
// Command-line options of the swordsman executable.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct Options {
  bool headless = false;
  std::filesystem::path dataDir;  // empty: the default data folder
  uint64_t seed = 1;
  std::optional<double> seconds;  // run length in real seconds
  std::filesystem::path script;   // empty: no input script
  std::filesystem::path screenshot;
  double at = 0.0;                   // moment of the screenshot, real seconds
  bool mainScene = false;            // boot straight into the main scene
  std::filesystem::path configFile;  // empty: the default configuration file
};

// Default run length of a headless run without --seconds.
inline constexpr double kDefaultHeadlessSeconds = 60.0;

struct ParsedOptions {
  enum class Status { Run, Help, Error } status = Status::Run;
  Options options;
  std::string error;  // for Status::Error: what was wrong
};

// Parses the arguments after the program name.
ParsedOptions ParseOptions(std::span<const std::string_view> args);

// Usage text, ending with a newline.
std::string Usage();

// Exit codes of the executable.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // no display, no font, boot or write failure
inline constexpr int kExitUsage = 2;    // bad command line or malformed script
inline constexpr int kExitScript = 3;   // a script action could not be carried out

}  // namespace app
