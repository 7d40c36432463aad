/*
 * Builds the fixed tables and the starting content of the saved lists from a few constant arrays,
 * and mends lists read from a save. BuildGameTables fills the gem table first and derives the gem
 * templates from it. The FirstRun functions make new records at each call, so the Repair functions
 * can put those records straight into a loaded list. Padding matches entries by index, so the
 * order of the arrays must stay in step with stored lists.
 */
#include "data/GameTables.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace {

struct EquipKind {
  const char* type;
  const char* baseName;
};

// Index = worn slot.
constexpr std::array<EquipKind, 6> kEquipKinds{{
    {"Sword", "双刃剑"},
    {"Glove", "护手"},
    {"Armor", "护甲"},
    {"Shield", "盾"},
    {"Helmet", "头盔"},
    {"Boot", "鞋子"},
}};

// baseValue becomes the attribute of the kind's template in list掉落宝石, so the one for "生命宝石" has
// 200.
struct GemKind {
  const char* name;
  int32_t baseValue;
};

// Index = the stat-vector entry the kind raises.
constexpr std::array<GemKind, 9> kGemKinds{{
    {"攻击宝石", 40},
    {"防御宝石", 20},
    {"生命宝石", 200},
    {"暴击宝石", 50},
    {"命中宝石", 50},
    {"破击宝石", 50},
    {"抗暴宝石", 40},
    {"闪避宝石", 10},
    {"格挡宝石", 10},
}};

// Drives the drop templates, the sprite names and the boss rungs together, so a change here
// reaches all three.
constexpr std::array<int32_t, 6> kItemLevels{10, 20, 30, 40, 50, 60};

constexpr int32_t kGemPrice = 500;
constexpr int32_t kPlayerMoney = 500;
constexpr int32_t kPlayerExp = 0;
constexpr int32_t kPlayerGem = 0;

// The glove at level 20 becomes "护手_20级". Pieces and ItemSpriteNames both use this function, which
// keeps item names and icon names equal.
std::string EquipName(const EquipKind& kind, int32_t level) {
  return std::string(kind.baseName) + "_" + std::to_string(level) + "级";
}

// A new, unappraised piece with empty lists of its own.
DataGoodPtr MakePiece(const EquipKind& kind, int32_t level, const char* origin,
                      std::optional<std::vector<int32_t>> listAttribute) {
  // The two zeros are money and attribute; the two false values are is鉴定 and then isLock.
  return std::make_shared<DataGood>(kind.type, EquipName(kind, level), 0, 0, level, false, false,
                                    DataGemList{}, std::nullopt, Data附加属性List{},
                                    std::move(listAttribute), origin);
}

// Fills missing indices, and absent entries at indices the first run fills,
// with the first-run entries; later entries stay as they are.
template <class T>
bool PadWithFirstRun(std::vector<std::shared_ptr<T>>& list,
                     const std::vector<std::shared_ptr<T>>& firstRun) {
  bool changed = false;
  for (std::size_t i = 0; i < firstRun.size(); ++i) {
    // Indices rise one at a time, so an append always lands at index i. With four first-run
    // entries, a list of two whose second is null gets entry 1 replaced and entries 2 and 3
    // appended.
    if (i >= list.size()) {
      list.push_back(firstRun[i]);
      // A null first-run entry replaces nothing, so an empty worn slot stays empty and is not
      // reported as a change.
      changed = true;
    } else if (!list[i] && firstRun[i]) {
      list[i] = firstRun[i];
      changed = true;
    }
  }
  return changed;
}

constexpr std::size_t kStatVectorSize = 9;

// Gives every equipment piece of the list present (possibly empty) lists. An
// appraised piece's stat vector is padded with zeros to its nine entries, as the
// inlay and the totals index it by attribute.
bool MendPieceLists(DataGoodList& list) {
  bool changed = false;
  for (const auto& piece : list) {
    if (!piece) continue;
    if (!piece->listGem) {
      piece->listGem.emplace();
      changed = true;
    }
    if (!piece->list附加属性) {
      piece->list附加属性.emplace();
      changed = true;
    }
    if (!piece->listAttribute) {
      piece->listAttribute.emplace();
      changed = true;
    }
    // Relies on the step above having made listAttribute present. An appraised piece with six
    // entries gets three zeros at the end, while an unappraised one may keep an empty vector.
    if (piece->is鉴定 && piece->listAttribute->size() < kStatVectorSize) {
      piece->listAttribute->resize(kStatVectorSize, 0);
      changed = true;
    }
  }
  return changed;
}

}  // namespace

bool GemAttributeTable::Add(std::string kind, int32_t value) {
  if (count(kind) != 0) return false;
  // The duplicate check has to come first, because kind is moved from here. A repeated kind keeps
  // its first value.
  entries_.emplace_back(std::move(kind), value);
  return true;
}

int32_t GemAttributeTable::at(std::string_view kind) const {
  for (const auto& [name, value] : entries_) {
    if (name == kind) return value;
  }
  throw std::out_of_range("unknown gem kind: " + std::string(kind));
}

std::size_t GemAttributeTable::count(std::string_view kind) const {
  for (const auto& entry : entries_) {
    if (entry.first == kind) return 1;
  }
  return 0;
}

GameTables BuildGameTables() {
  GameTables tables;
  for (const auto& gem : kGemKinds) tables.dicGemAttribute.Add(gem.name, gem.baseValue);

  // Must be set before the loop below, which copies the price into each gem template.
  tables.gem售价 = kGemPrice;
  for (const auto& [kind, value] : tables.dicGemAttribute) {
    tables.list掉落宝石.push_back(
        std::make_shared<DataGood>("Gem", kind, tables.gem售价, value, 1, false));
  }

  // Entry i must be the list for kItemLevels[i]. A level added there without a list here would
  // leave a null pointer that the loop dereferences.
  const std::array<DataGoodList*, kItemLevels.size()> byLevel{
      &tables.listLevel_10, &tables.listLevel_20, &tables.listLevel_30,
      &tables.listLevel_40, &tables.listLevel_50, &tables.listLevel_60};
  for (std::size_t i = 0; i < kItemLevels.size(); ++i) {
    for (const auto& kind : kEquipKinds) {
      byLevel[i]->push_back(MakePiece(kind, kItemLevels[i], "正常掉落", std::nullopt));
    }
  }
  return tables;
}

std::vector<std::string> ItemSpriteNames() {
  std::vector<std::string> names;
  for (const int32_t level : kItemLevels) {
    for (const auto& kind : kEquipKinds) names.push_back(EquipName(kind, level));
  }
  for (const auto& gem : kGemKinds) names.emplace_back(gem.name);
  return names;
}

// The values 20, 4 and 2 are HpSelf, AtSelf and DfSelf; the totals and the six rates start at 0.
// DataManager writes to element 0 of the result, so the list must not be empty.
DataPlayerList FirstRunPlayers() {
  return {std::make_shared<DataPlayer>(1, kPlayerExp, 0, 0, 0, 0, 20, 4, 2, 0, 0, 0, 0, 0, 0,
                                       kPlayerMoney, kPlayerGem)};
}

// The sized constructor gives six null pointers, and null stands for an empty slot.
DataGoodList FirstRunCharacterEquip() { return DataGoodList(kEquipKinds.size()); }

Data招式List FirstRun招式() {
  Data招式List list;
  const std::array<std::pair<const char*, int32_t>, 4> moves{
      {{"挥剑式", 4}, {"劈剑式", 2}, {"撩剑式", 20}, {"破剑式", 2}}};
  for (const auto& [type, attribute] : moves) {
    list.push_back(std::make_shared<Data招式>(type, 1, attribute, 8.0f, 1.5f, "否"));
  }
  return list;
}

Data心法List FirstRun心法() {
  Data心法List list;
  const std::array<std::pair<const char*, int32_t>, 6> arts{{{"暴击心法", 3},
                                                             {"命中心法", 5},
                                                             {"破击心法", 5},
                                                             {"抗暴心法", 4},
                                                             {"闪避心法", 1},
                                                             {"格挡心法", 1}}};
  for (const auto& [type, attribute] : arts) {
    list.push_back(std::make_shared<Data心法>(type, 1, attribute));
  }
  return list;
}

Data修炼List FirstRun修炼() {
  return {std::make_shared<Data修炼>("攻击修炼", 0, 0, 0),
          std::make_shared<Data修炼>("防御修炼", 0, 0, 0)};
}

DataGoodList FirstRunEquip() {
  DataGoodList list;
  for (const auto& kind : kEquipKinds) {
    // The stat vector is present but empty, unlike the absent one of the drop templates, so
    // MendPieceLists finds nothing to change in a starter piece.
    list.push_back(MakePiece(kind, 10, "新手装", std::vector<int32_t>{}));
  }
  return list;
}

DataGoodList FirstRunGem() { return {}; }

DataBossList FirstRunBoss() {
  DataBossList list;
  // The rungs sit at the six item levels.
  for (const int32_t level : kItemLevels)
    list.push_back(std::make_shared<DataBoss>(level, false, false));
  return list;
}

bool RepairPlayers(DataPlayerList& list) { return PadWithFirstRun(list, FirstRunPlayers()); }

bool RepairCharacterEquip(DataGoodList& list) {
  // Both calls are made before the results are combined; joining the calls themselves with ||
  // would skip the mending whenever padding changed something.
  const bool padded = PadWithFirstRun(list, FirstRunCharacterEquip());
  const bool mended = MendPieceLists(list);
  return padded || mended;
}

bool Repair招式(Data招式List& list) { return PadWithFirstRun(list, FirstRun招式()); }

bool Repair心法(Data心法List& list) { return PadWithFirstRun(list, FirstRun心法()); }

bool Repair修炼(Data修炼List& list) { return PadWithFirstRun(list, FirstRun修炼()); }

// The bag has no fixed length, so it is not padded, and null entries stay where they are.
bool RepairEquip(DataGoodList& list) { return MendPieceLists(list); }

// Stored bosses keep their level and flags; a list of four gains the rungs 50 and 60.
bool RepairBoss(DataBossList& list) { return PadWithFirstRun(list, FirstRunBoss()); }
