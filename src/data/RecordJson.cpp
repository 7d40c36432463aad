/*
 * Converts the saved records to JSON objects and back through one field walk per record type:
 * ToJson passes a Writer to Fields, FromJson passes a Reader. A field that is itself a list of
 * records goes through ListToJson or ListFromJson, which start the same walk again for the
 * entries. Faults travel back up that path, and each level puts its own field name or index in
 * front. Reads are built in local objects and moved to the caller's only at the end, so a failed
 * call leaves the target as it was.
 */
#include "data/RecordJson.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

using nlohmann::json;

// Dropping const lets one Fields body accept the const record that ToJson passes and the mutable
// one that FromJson passes; the visitor then gets field references of the same constness.
template <class R, class T>
concept Is = std::same_as<std::remove_const_t<R>, T>;

// Each record's fields in declared order, handed to a visitor as (name, field).
// The writer and the reader both walk these, so the two never disagree.

template <Is<DataPlayer> R, class V>
void Fields(R& r, V& v) {
  // These strings are the keys of the stored JSON. Data written under an old key reads as missing
  // once the string here changes, and the field then takes its default.
  v("level", r.level);
  v("Exp", r.Exp);
  v("HpAmount", r.HpAmount);
  v("HpCurrent", r.HpCurrent);
  v("AtAmount", r.AtAmount);
  v("DfAmount", r.DfAmount);
  v("HpSelf", r.HpSelf);
  v("AtSelf", r.AtSelf);
  v("DfSelf", r.DfSelf);
  v("暴击率", r.暴击率);
  v("命中率", r.命中率);
  v("破击率", r.破击率);
  v("抗暴率", r.抗暴率);
  v("闪避率", r.闪避率);
  v("格挡率", r.格挡率);
  v("money", r.money);
  v("gem", r.gem);
}

template <Is<DataGood> R, class V>
void Fields(R& r, V& v) {
  v("type", r.type);
  v("name", r.name);
  v("money", r.money);
  v("level", r.level);
  v("attribute", r.attribute);
  v("isLock", r.isLock);
  v("is鉴定", r.is鉴定);
  v("equip品质", r.equip品质);
  // A list of records: the visitor's shared_ptr overload takes it, and each gem present is walked
  // by its own Fields.
  v("listGem", r.listGem);
  v("list附加属性", r.list附加属性);
  v("listAttribute", r.listAttribute);
  v("equip出处", r.equip出处);
}

template <Is<DataGem> R, class V>
void Fields(R& r, V& v) {
  v("type", r.type);
  v("level", r.level);
  v("attribute", r.attribute);
  v("isAddAttribute", r.isAddAttribute);
}

template <Is<Data附加属性> R, class V>
void Fields(R& r, V& v) {
  v("type", r.type);
  v("attribute", r.attribute);
}

template <Is<Data招式> R, class V>
void Fields(R& r, V& v) {
  v("type", r.type);
  v("level", r.level);
  v("attribute", r.attribute);
  v("先机值", r.先机值);
  v("skillSpeed", r.skillSpeed);
  v("skillLock", r.skillLock);
}

template <Is<Data心法> R, class V>
void Fields(R& r, V& v) {
  v("type", r.type);
  v("level", r.level);
  v("attribute", r.attribute);
}

template <Is<Data修炼> R, class V>
void Fields(R& r, V& v) {
  v("type", r.type);
  v("level", r.level);
  v("修练上限", r.修练上限);
  v("Exp", r.Exp);
}

template <Is<DataBoss> R, class V>
void Fields(R& r, V& v) {
  v("level", r.level);
  v("isLock", r.isLock);
  v("is通关", r.is通关);
}

// The visitor for writing. The type of the visited field selects the overload and with it the JSON
// form, so Fields needs no type information of its own.
class Writer {
 public:
  void operator()(const char* name, int32_t value) { out_[name] = value; }
  // A double holds every float exactly and is printed with enough digits to
  // read back the same double, hence the same float.
  void operator()(const char* name, float value) { out_[name] = static_cast<double>(value); }
  void operator()(const char* name, bool value) { out_[name] = value; }
  void operator()(const char* name, const std::optional<std::string>& value) {
    // Both arms are made json because a conditional needs one common type. Null marks an absent
    // string, which keeps it distinct from an empty one.
    out_[name] = value ? json(*value) : json(nullptr);
  }
  void operator()(const char* name, const std::optional<std::vector<int32_t>>& value) {
    out_[name] = value ? json(*value) : json(nullptr);
  }
  template <class T>
  void operator()(const char* name, const std::optional<std::vector<std::shared_ptr<T>>>& value) {
    // Recurses: ListToJson calls ToJson, which runs a new Writer for each entry present.
    out_[name] = value ? ListToJson(*value) : json(nullptr);
  }

  // Moves the object out, so this is called once, after the field walk.
  json Take() { return std::move(out_); }

 private:
  json out_ = json::object();
};

// Each Read* returns an empty text on success, else what was wrong.

std::string Index(std::size_t i) { return "[" + std::to_string(i) + "]"; }

// The library treats unsigned numbers as integers too, so the unsigned test has to come first.
// Values are fetched as 64 bits and compared before narrowing: 2147483647 is taken, while
// 2147483648 falls through to the error instead of wrapping. A number stored as floating point,
// such as 3.0, is refused.
std::string ReadValue(const json& in, int32_t& out) {
  constexpr auto kMin = std::numeric_limits<int32_t>::min();
  constexpr auto kMax = std::numeric_limits<int32_t>::max();
  if (in.is_number_unsigned()) {
    const auto v = in.get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(kMax)) {
      out = static_cast<int32_t>(v);
      return {};
    }
  } else if (in.is_number_integer()) {
    // Negative values arrive here: -2147483648 still passes, -2147483649 does not.
    const auto v = in.get<std::int64_t>();
    if (v >= kMin && v <= kMax) {
      out = static_cast<int32_t>(v);
      return {};
    }
  }
  return "expected a 32-bit integer";
}

std::string ReadValue(const json& in, float& out) {
  // Integers are numbers as well, so 5 reads as 5.0f.
  if (in.is_number()) {
    const auto v = in.get<double>();
    // Must precede the cast, since converting a double beyond float's range is undefined
    // behaviour: 1e39 is refused, 3.4e38 fits.
    if (std::isfinite(v) && std::fabs(v) <= static_cast<double>(FLT_MAX)) {
      out = static_cast<float>(v);
      return {};
    }
  }
  return "expected a finite float";
}

std::string ReadValue(const json& in, bool& out) {
  // No conversion from numbers or text: 0, 1 and "true" all count as the wrong type.
  if (!in.is_boolean()) return "expected true or false";
  out = in.get<bool>();
  return {};
}

std::string ReadValue(const json& in, std::optional<std::string>& out) {
  // An explicit null is a valid absent string and adds no fault, unlike a missing key, which
  // Reader reports.
  if (in.is_null()) {
    out.reset();
  } else if (in.is_string()) {
    out = in.get<std::string>();
  } else {
    return "expected a string or null";
  }
  return {};
}

std::string ReadValue(const json& in, std::optional<std::vector<int32_t>>& out) {
  if (in.is_null()) {
    out.reset();
    return {};
  }
  if (!in.is_array()) return "expected an array or null";
  // Filled locally so that one bad entry refuses the whole list and leaves out untouched: [1, "x"]
  // gives "[1]: expected a 32-bit integer".
  std::vector<int32_t> values(in.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (auto why = ReadValue(in[i], values[i]); !why.empty()) return Index(i) + ": " + why;
  }
  out = std::move(values);
  return {};
}

// Faults of fields that took their default, each naming its field.
using Faults = std::vector<std::string>;

// Has two channels for trouble. The returned text means the list as a whole was refused; nested
// collects faults of single fields inside records that were still accepted.
template <class T>
std::string ReadValue(const json& in, std::optional<std::vector<std::shared_ptr<T>>>& out,
                      Faults& nested) {
  if (in.is_null()) {
    out.reset();
    return {};
  }
  if (!in.is_array()) return "expected an array or null";
  std::vector<std::shared_ptr<T>> list;
  std::string why;
  if (!ListFromJson(in, list, &why, &nested)) return why;
  out = std::move(list);
  return {};
}

// Gives the simpler types the same three-argument call, so Reader needs only one form. For a list
// of records the overload above is more specialized and is chosen instead.
template <class T>
std::string ReadValue(const json& in, T& out, Faults& /*nested*/) {
  return ReadValue(in, out);
}

// Reads the visited fields out of one JSON object. A field that is missing
// or holds a value of the wrong type keeps the value the record was
// constructed with, and the fault is noted.
class Reader {
 public:
  explicit Reader(const json& in) : in_(in) {}

  template <class T>
  void operator()(const char* name, T& field) {
    const auto it = in_.find(name);
    if (it == in_.end()) {
      faults_.push_back(std::string(name) + ": missing");
      return;
    }
    Faults nested;
    // Reading goes into a copy, so the field changes only once its whole value has been accepted.
    T read = field;
    if (auto why = ReadValue(*it, read, nested); !why.empty()) {
      // Faults inside a nested list already start with their index.
      faults_.push_back(std::string(name) + (why.front() == '[' ? "" : ": ") + why);
      return;
    }
    field = std::move(read);
    // The list was accepted, but fields inside it may have taken defaults. A nested "[0].level:
    // missing" under listGem becomes "listGem[0].level: missing".
    for (std::string& f : nested) faults_.push_back(std::string(name) + f);
  }

  Faults& faults() { return faults_; }

 private:
  // Held by reference, so the JSON must outlive the reader; FromJson keeps both within one call.
  const json& in_;
  Faults faults_;
};

// Returns false so that callers can store the reason and leave in one statement; a null error
// drops the text.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

template <SavedRecord T>
nlohmann::json ToJson(const T& record) {
  Writer writer;
  Fields(record, writer);
  return writer.Take();
}

template <SavedRecord T>
bool FromJson(const nlohmann::json& json, T& record, std::string* error,
              std::vector<std::string>* defaulted) {
  if (!json.is_object()) return Fail(error, "expected an object");
  // Starts from a fresh record, so an unreadable field gets the constructor's value and not what
  // the caller's record held before.
  T read;
  Reader reader(json);
  Fields(read, reader);
  record = std::move(read);
  // Faults are appended to what the vector already holds, and they do not change the result, which
  // is still true.
  if (defaulted)
    for (std::string& f : reader.faults()) defaulted->push_back(std::move(f));
  return true;
}

template <SavedRecord T>
nlohmann::json ListToJson(const std::vector<std::shared_ptr<T>>& list) {
  auto out = nlohmann::json::array();
  // A null entry is written rather than skipped, so the entries after it keep their index when
  // read back.
  for (const auto& entry : list) out.push_back(entry ? ToJson(*entry) : nlohmann::json(nullptr));
  return out;
}

template <SavedRecord T>
bool ListFromJson(const nlohmann::json& json, std::vector<std::shared_ptr<T>>& list,
                  std::string* error, std::vector<std::string>* defaulted) {
  if (!json.is_array()) return Fail(error, "expected an array");
  std::vector<std::shared_ptr<T>> read;
  // Kept apart until every entry has been read, so a failed call adds nothing to defaulted.
  Faults faults;
  read.reserve(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    const auto& entry = json[i];
    if (entry.is_null()) {
      read.push_back(nullptr);
      continue;
    }
    if (!entry.is_object()) return Fail(error, Index(i) + ": expected an object or null");
    auto record = std::make_shared<T>();
    Faults recordFaults;
    // The entry is known to be an object here, and anything else is FromJson's only reason to
    // fail, so its result and error text are not needed.
    FromJson(entry, *record, nullptr, &recordFaults);
    // Adds the position: "level: missing" from entry 2 becomes "[2].level: missing".
    for (const std::string& f : recordFaults) faults.push_back(Index(i) + "." + f);
    read.push_back(std::move(record));
  }
  list = std::move(read);
  if (defaulted)
    for (std::string& f : faults) defaulted->push_back(std::move(f));
  return true;
}

// The template bodies are visible only in this source file, so calls from other files link against
// these explicit instantiations. A type added to SavedRecord needs a Fields overload and a line
// below.
#define SWORDSMAN_INSTANTIATE_RECORD_JSON(T)                                                     \
  template nlohmann::json ToJson<T>(const T&);                                                   \
  template bool FromJson<T>(const nlohmann::json&, T&, std::string*, std::vector<std::string>*); \
  template nlohmann::json ListToJson<T>(const std::vector<std::shared_ptr<T>>&);                 \
  template bool ListFromJson<T>(const nlohmann::json&, std::vector<std::shared_ptr<T>>&,         \
                                std::string*, std::vector<std::string>*);

SWORDSMAN_INSTANTIATE_RECORD_JSON(DataPlayer)
SWORDSMAN_INSTANTIATE_RECORD_JSON(DataGood)
SWORDSMAN_INSTANTIATE_RECORD_JSON(DataGem)
SWORDSMAN_INSTANTIATE_RECORD_JSON(Data附加属性)
SWORDSMAN_INSTANTIATE_RECORD_JSON(Data招式)
SWORDSMAN_INSTANTIATE_RECORD_JSON(Data心法)
SWORDSMAN_INSTANTIATE_RECORD_JSON(Data修炼)
SWORDSMAN_INSTANTIATE_RECORD_JSON(DataBoss)

#undef SWORDSMAN_INSTANTIATE_RECORD_JSON
