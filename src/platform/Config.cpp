/*
 * Reads a flat JSON object of strings into a map that callers query by key. Load handles the file
 * and the logging, and leaves the content checks to Parse.
 */
#include "platform/Config.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace eng {

Config Config::Load(const std::filesystem::path& file, bool* damaged) {
  if (damaged != nullptr) *damaged = false;
  auto fail = [&](const char* why) {
    if (damaged != nullptr) *damaged = true;
    Debug::Log("config file " + file.string() + " ignored: " + why);
    return Config{};
  };
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) {
    std::error_code ec;
    // A missing file is normal and not logged; if even the probe fails, the file counts as
    // damaged.
    if (!std::filesystem::exists(file, ec) && !ec) return Config{};
    return fail("cannot be read");
  }
  const char* why = nullptr;
  std::optional<Config> config = Parse(*bytes, &why);
  if (!config) return fail(why);
  return std::move(*config);
}

std::optional<Config> Config::Parse(std::string_view json, const char** why) {
  // The reasons are fixed texts: parser messages quote the content.
  auto damaged = [&](const char* reason) {
    // Points at a string literal, so it stays valid after the return.
    if (why != nullptr) *why = reason;
    return std::nullopt;
  };
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return damaged("not valid JSON");
  if (!doc.is_object()) return damaged("not a JSON object");
  Config config;
  for (const auto& [key, value] : doc.items()) {
    // One wrong value rejects everything: {"a":"x","b":1} gives no config rather than half of one.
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
