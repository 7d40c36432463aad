#include "platform/Config.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace eng {

Config Config::Load(const std::filesystem::path& file) {
  Config config;
  // The reasons below are fixed texts: parser messages quote the file's content.
  auto damaged = [&](const char* why) {
    Debug::Log("config file " + file.string() + " ignored: " + why);
    return Config{};
  };
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) return config;
    return damaged("cannot be read");
  }
  nlohmann::json doc = nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return damaged("not valid JSON");
  if (!doc.is_object()) return damaged("not a JSON object");
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_string()) return damaged("a value is not a string");
    config.values_.emplace(key, value.get<std::string>());
  }
  return config;
}

std::optional<std::string> Config::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

}  // namespace eng
