#pragma once
// Key-value settings: int, float and string values under UTF-8 keys, kept in
// memory and written as a whole only by an explicit Save().
//
// File format: one JSON object,
//   { "音量": {"type": "float", "value": 0.5}, "day": {"type": "string", "value": "07"} }
// "int" values are JSON integers in the 32-bit range; "string" values are JSON
// strings. "float" values are JSON numbers when finite (the float widened to
// double, printed in the shortest form that reads back to the same double, so
// the float round-trips bit for bit, -0.0 included); NaN and ±infinity are
// stored as a string holding the 32-bit pattern in hex, e.g. "0x7fc00000", so
// they also round-trip bit for bit (NaN payload included).
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/AtomicFile.h"

namespace eng {

class SettingsStore {
 public:
  // An empty store for `file`; nothing is read until Load().
  explicit SettingsStore(std::filesystem::path file);

  // Replaces the store's content with the file's, after removing temporary
  // files an interrupted save left. A missing file gives an empty store. A
  // damaged file (unreadable, not JSON, or any entry of the wrong shape) is
  // set aside (see eng::SetAside), the store starts empty and the file is
  // replaced at once by the empty store, so it is copied only once; a file of
  // which no copy could be made is never replaced (Save() retries the copy
  // and fails until one exists).
  void Load();

  // A missing key or a key holding another type gives `def`.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0.f) const;
  std::string GetString(std::string_view key, std::string def = "") const;

  // In memory only, until Save(). A key or string value that is not valid UTF-8
  // cannot be written to the file; it is refused with a debug-log line.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // True for a key of any type.
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the whole store with WriteFileAtomic. On failure logs one line and
  // returns false; the in-memory values are kept and the old file stays.
  bool Save();

  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  bool Put(std::string_view key, Value value);
  const Value* Find(std::string_view key) const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  DamageGuard guard_;
};

}  // namespace eng
