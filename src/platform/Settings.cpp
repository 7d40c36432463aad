/*
 * Holds typed values in a sorted map and converts them to and from a JSON object of type and value
 * pairs. Load treats one bad entry as damage to the whole file. The setters go through Put and
 * change memory only, and Save writes the complete map. Put's UTF-8 check is what lets Save dump
 * the text without catching exceptions, and the damage guard, reset by Load, decides whether Save
 * may replace the file.
 */
#include "platform/Settings.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace eng {
namespace {

using json = nlohmann::json;

bool IsValidUtf8(std::string_view s) {
  // Dumping with the strict handler throws on ill-formed UTF-8; that is the
  // exact rule the file writer applies, so use it as the test.
  try {
    (void)json(std::string(s)).dump();
    return true;
  } catch (const json::exception&) {
    return false;
  }
}

// JSON has no NaN or infinity, so these become their bit pattern in hex: positive infinity gives
// "0x7f800000". Eight chars are enough for 32 bits because to_chars adds no terminator.
json FloatToJson(float f) {
  if (std::isfinite(f)) return static_cast<double>(f);
  char digits[8];
  const auto r = std::to_chars(digits, digits + sizeof digits, std::bit_cast<std::uint32_t>(f), 16);
  const std::string hex(digits, r.ptr);
  return "0x" + std::string(8 - hex.size(), '0') + hex;
}

// Reverses FloatToJson. Integers such as 1 are accepted as numbers too. The range is checked on
// the double before narrowing, since converting a value outside the float range is undefined.
std::optional<float> FloatFromJson(const json& v) {
  if (v.is_number()) {
    const double d = v.get<double>();
    // Finite floats are written as numbers; anything beyond float range is not ours.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
  }
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    // Two characters of prefix plus exactly eight digits. The loop below takes lowercase digits
    // only, as to_chars writes them.
    if (s.size() != 10 || s.compare(0, 2, "0x") != 0) return std::nullopt;
    std::uint32_t bits = 0;
    for (char c : s.substr(2)) {
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else {
        return std::nullopt;
      }
      // Each digit moves the earlier ones up four bits, so "0xff800000" ends as the pattern of
      // negative infinity. "0x3f800000" also parses, but it is 1.0 and the finite test below
      // refuses it.
      bits = (bits << 4) | static_cast<std::uint32_t>(digit);
    }
    const float f = std::bit_cast<float>(bits);
    if (std::isfinite(f)) return std::nullopt;  // finite floats are never written this way
    return f;
  }
  return std::nullopt;
}

std::optional<int> IntFromJson(const json& v) {
  if (v.is_number_integer()) {  // true for signed and unsigned integers, not for floats
    // Unsigned values are compared as 64-bit unsigned first. Read as signed, 18446744073709551615
    // would turn into -1 and pass the range test.
    if (v.is_number_unsigned()) {
      auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
      return static_cast<int>(u);
    }
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

void SettingsStore::Load() {
  values_.clear();
  guard_.Reset();
  RemoveStaleTempFiles(file_);
  StoreObject read = ReadStoreObject(file_, "damaged settings file", guard_);
  // A damaged file once copied aside is replaced at once by the current
  // (empty) settings, so that the next start does not copy it again.
  if (read.damaged) {
    if (guard_.setAside()) Save();
    return;
  }
  // Entries ahead of the bad one are already in the map, so it is cleared before Save runs; a file
  // is loaded in full or not at all. Callers return straight after this, which ends the loop.
  auto damaged = [&](std::string_view why) {
    values_.clear();
    guard_.Damaged(file_, "damaged settings file: " + std::string(why));
    if (guard_.setAside()) Save();
  };
  const json& doc = read.object;
  for (const auto& [key, entry] : doc.items()) {
    if (!entry.is_object()) return damaged("entry \"" + key + "\" is not an object");
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string())
      return damaged("entry \"" + key + "\" lacks type or value");
    const std::string& t = type->get_ref<const std::string&>();
    if (t == "int") {
      auto i = IntFromJson(*value);
      if (!i) return damaged("entry \"" + key + "\" is not a 32-bit int");
      values_.insert_or_assign(key, *i);
    } else if (t == "float") {
      auto f = FloatFromJson(*value);
      if (!f) return damaged("entry \"" + key + "\" is not a float");
      values_.insert_or_assign(key, *f);
    } else if (t == "string") {
      if (!value->is_string()) return damaged("entry \"" + key + "\" is not a string");
      values_.insert_or_assign(key, value->get<std::string>());
    } else {
      return damaged("entry \"" + key + "\" has an unknown type");
    }
  }
}

// The map's transparent comparator lets a string_view be looked up without building a std::string.
// The pointer refers into the map, so it must not be kept across a deletion or a Load.
const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int SettingsStore::GetInt(std::string_view key, int def) const {
  const Value* v = Find(key);
  // get_if matches the stored type exactly and converts nothing: a key set with SetInt gives the
  // default from GetFloat, even though HasKey is true.
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : def;
}

float SettingsStore::GetFloat(std::string_view key, float def) const {
  const Value* v = Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : def;
}

std::string SettingsStore::GetString(std::string_view key, std::string def) const {
  const Value* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : def;
}

// A refused value leaves an earlier one under the same key untouched. An accepted one replaces the
// whole variant, so a key can change its type.
bool SettingsStore::Put(std::string_view key, Value value) {
  const std::string* s = std::get_if<std::string>(&value);
  if (!IsValidUtf8(key) || (s && !IsValidUtf8(*s))) {
    Debug::Log("settings: refused a key or value that is not valid UTF-8 (" + file_.string() + ")");
    return false;
  }
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  return true;
}

void SettingsStore::SetInt(std::string_view key, int value) { Put(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

// Looks the key up first because erasing by string_view needs C++23; a missing key is simply
// ignored.
void SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void SettingsStore::DeleteAll() { values_.clear(); }

bool SettingsStore::Save() {
  json doc = json::object();
  for (const auto& [key, value] : values_) {
    json entry;
    if (const int* i = std::get_if<int>(&value)) {
      // A braced list of pairs that each begin with a string becomes a JSON object rather than an
      // array.
      entry = {{"type", "int"}, {"value", *i}};
    } else if (const float* f = std::get_if<float>(&value)) {
      entry = {{"type", "float"}, {"value", FloatToJson(*f)}};
    } else {
      entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    doc[key] = std::move(entry);
  }
  // Asked before writing, because the atomic replace would otherwise destroy the only copy of a
  // damaged file.
  if (!guard_.MayReplace(file_)) {
    Debug::Log("settings: could not save " + file_.string() +
               ": the damaged file could not be set aside");
    return false;
  }
  std::string error;
  // Keys and strings were checked at Set time, so dumping cannot throw.
  if (!WriteFileAtomic(file_, doc.dump(2, ' ', false) + "\n", &error)) {
    Debug::Log("settings: could not save " + file_.string() + ": " + error);
    return false;
  }
  return true;
}

}  // namespace eng
