#pragma once
// JSON form of the saved records: one object per record with every field under
// its own name; absent strings, lists and list entries are null. Floats are
// written as doubles and read back bit-exactly.
//
// Reading never throws. A field that is missing or holds a value of the wrong
// type (an integer outside the 32-bit range, a list with a bad entry …) takes
// the default of the record's own constructor, and the record and its list
// stay; each such field is described in `defaulted` (when given), naming it,
// e.g. "[2].listGem[0].level: expected a 32-bit integer". Only a value that is
// not a list of records fails the read.
#include <concepts>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/DataBoss.h"
#include "data/DataGem.h"
#include "data/DataGood.h"
#include "data/DataPlayer.h"
#include "data/Data修炼.h"
#include "data/Data心法.h"
#include "data/Data招式.h"
#include "data/Data附加属性.h"

template <class T>
concept SavedRecord = std::same_as<T, DataPlayer> || std::same_as<T, DataGood> ||
    std::same_as<T, DataGem> || std::same_as<T, Data附加属性> || std::same_as<T, Data招式> ||
    std::same_as<T, Data心法> || std::same_as<T, Data修炼> || std::same_as<T, DataBoss>;

template <SavedRecord T>
nlohmann::json ToJson(const T& record);

// Fails only when `json` is not an object: returns false, leaves `record` as
// it was and, when `error` is given, stores the reason there.
template <SavedRecord T>
bool FromJson(const nlohmann::json& json, T& record, std::string* error,
              std::vector<std::string>* defaulted = nullptr);

// A list is a JSON array; a nullptr entry is written as null.
template <SavedRecord T>
nlohmann::json ListToJson(const std::vector<std::shared_ptr<T>>& list);

// Null entries become nullptr. Fails when `json` is not an array or an entry
// is neither an object nor null: returns false and leaves `list` as it was.
template <SavedRecord T>
bool ListFromJson(const nlohmann::json& json, std::vector<std::shared_ptr<T>>& list,
                  std::string* error, std::vector<std::string>* defaulted = nullptr);
