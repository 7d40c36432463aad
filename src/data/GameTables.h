#pragma once
// What the data manager builds without the engine: the fixed tables and drop
// templates, the first-run content of each saved list, and the mending of
// stored lists that break the records' invariants.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataBoss.h"
#include "data/DataGood.h"
#include "data/DataPlayer.h"
#include "data/Data修炼.h"
#include "data/Data心法.h"
#include "data/Data招式.h"

// Gem kind to base value; iterates in insertion order.
class GemAttributeTable {
 public:
  using Entry = std::pair<std::string, int32_t>;
  using const_iterator = std::vector<Entry>::const_iterator;

  // Appends a kind; returns false and changes nothing if the kind is already there.
  bool Add(std::string kind, int32_t value);
  // The base value of a kind; throws std::out_of_range for an unknown kind.
  int32_t at(std::string_view kind) const;
  // 1 if the kind is in the table, else 0.
  std::size_t count(std::string_view kind) const;
  std::size_t size() const { return entries_.size(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

// Tables that are the same at every start and never saved. The templates are
// never handed out themselves: a drop is a copy with lists of its own.
struct GameTables {
  int32_t gem售价 = 0;  // silver value of a level-1 gem
  GemAttributeTable dicGemAttribute;
  DataGoodList list掉落宝石;  // one gem per kind, in the table's order
  DataGoodList listLevel_10;  // six pieces per item level, in worn-slot order
  DataGoodList listLevel_20;
  DataGoodList listLevel_30;
  DataGoodList listLevel_40;
  DataGoodList listLevel_50;
  DataGoodList listLevel_60;
};

GameTables BuildGameTables();

// Every item name that needs an icon sprite: the 36 equipment names (levels 10
// to 60, each in worn-slot order), then the nine gem kinds.
std::vector<std::string> ItemSpriteNames();

// First-run content of each saved list; every call makes new records.
DataPlayerList FirstRunPlayers();       // "listPlayer": one new player
DataGoodList FirstRunCharacterEquip();  // "listCharacterEquip": six empty slots
Data招式List FirstRun招式();            // "list招式": four moves
Data心法List FirstRun心法();            // "list心法": six arts
Data修炼List FirstRun修炼();            // "list修炼": attack and defence training
DataGoodList FirstRunEquip();           // "listEquip": the six starter pieces
DataGoodList FirstRunGem();             // "listGem": empty
DataBossList FirstRunBoss();            // "listBoss": six locked, uncleared bosses

// Mending of a loaded list. Lists are padded, never truncated: missing or
// absent leading entries take the first-run entry of their index, worn slots
// are padded with empty ones, and equipment pieces with an absent listGem,
// list附加属性 or listAttribute get empty ones; the stat vector of an appraised
// piece is padded with zeros to nine entries. Nothing else is touched, and
// the gem bag has nothing to mend. Each returns whether it changed the list.
bool RepairPlayers(DataPlayerList& list);
bool RepairCharacterEquip(DataGoodList& list);
bool Repair招式(Data招式List& list);
bool Repair心法(Data心法List& list);
bool Repair修炼(Data修炼List& list);
bool RepairEquip(DataGoodList& list);
bool RepairBoss(DataBossList& list);
