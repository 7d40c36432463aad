#pragma once
// The saved game: one JSON file holding a JSON object of keys to values. This
// class only stores JSON; turning values into records is the data layer's job.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/AtomicFile.h"

namespace eng {

class SaveFile {
 public:
  // Nothing is read until Load().
  explicit SaveFile(std::filesystem::path file);

  // Reads the file, after removing temporary files an interrupted write left.
  // A missing file has no keys. A file that cannot be read or
  // does not hold a JSON object is set aside (eng::SetAside) and has no keys.
  void Load();

  bool Exists(std::string_view key) const;
  // The stored value, or nullptr when the key is missing. Valid until the next
  // Load() or successful Write().
  const nlohmann::json* Get(std::string_view key) const;
  // Every key and value read (or last written): always a JSON object.
  const nlohmann::json& content() const { return object_; }

  // Copies the current file aside (eng::SetAside) with `reason`, e.g. when one
  // key's value cannot be turned into records. Once a copy has been made (here
  // or by Load() for a damaged file), further calls until the next Load() do
  // nothing. A damaged file of which no copy could be made is never replaced:
  // Write() retries the copy and fails while there is none.
  void SetAside(std::string_view reason);

  // Replaces the whole file with `object` (pretty-printed, 2-space indent, UTF-8
  // unescaped) in one atomic replace. `object` must be a JSON object with valid
  // UTF-8 strings. On failure logs one line (file and reason), returns false and
  // leaves the old file and the loaded content as they were, with the file and
  // the reason in `*error` (if given). After success, Get/Exists reflect `object`.
  bool Write(const nlohmann::json& object, std::string* error = nullptr);

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  nlohmann::json object_ = nlohmann::json::object();
  DamageGuard guard_;
};

}  // namespace eng
