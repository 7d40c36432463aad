#pragma once
// The read-only configuration issued for the app (platform IDs and token,
// server URLs, ad unit IDs, …): a JSON object of string values. Values are
// secrets: they are never logged and never put in error texts.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Config {
 public:
  Config() = default;  // empty

  // A missing file gives an empty config. A file that cannot be read, is not
  // JSON, or is not an object of string values gives an empty config and one
  // debug-log line naming the file and the kind of damage, none of its content;
  // `*damaged` (if given) tells which.
  static Config Load(const std::filesystem::path& file, bool* damaged = nullptr);

  // The same from JSON text; nullopt, with a fixed reason in `*why` (if
  // given), when it is not an object of string values. Logs nothing.
  static std::optional<Config> Parse(std::string_view json, const char** why = nullptr);

  std::optional<std::string> Get(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace eng
