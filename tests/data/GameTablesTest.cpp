/*
 * Pins the content of the game's built-in tables and first-run lists, then the repair of loaded
 * lists that are incomplete. Expected values come from the parallel arrays at the top, from inline
 * JSON, or from the first-run functions themselves. Records sit in vectors of shared pointers, so
 * the tests compare pointers to prove identity and ToJson output to compare contents. Repair
 * functions work in place and return whether they changed something; the repair tests call them a
 * second time to show that a mended list is stable.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "data/GameTables.h"
#include "data/RecordJson.h"

namespace {

using nlohmann::json;

// Parallel to kGemValues: index i names the gem and gives its value, so index 2 pairs 生命宝石 with
// 200. The order is the expected table order, so both arrays must be edited together.
const char* const kGemKinds[] = {"攻击宝石", "防御宝石", "生命宝石", "暴击宝石", "命中宝石",
                                 "破击宝石", "抗暴宝石", "闪避宝石", "格挡宝石"};
const int32_t kGemValues[] = {40, 20, 200, 50, 50, 50, 40, 10, 10};
// The index is the worn slot and is shared with kEquipBaseNames: slot 2 is "Armor" and 护甲.
// Reordering one array without the other breaks the template tests.
const char* const kEquipTypes[] = {"Sword", "Glove", "Armor", "Shield", "Helmet", "Boot"};
const char* const kEquipBaseNames[] = {"双刃剑", "护手", "护甲", "盾", "头盔", "鞋子"};

TEST(GameTablesTest, GemAttributeTableKeepsInsertionOrder) {
  const auto tables = BuildGameTables();
  // An assertion rather than an expectation, because the loop below indexes nine-element arrays
  // with a counter that follows the table's size.
  ASSERT_EQ(tables.dicGemAttribute.size(), 9u);
  std::size_t i = 0;
  for (const auto& [kind, value] : tables.dicGemAttribute) {
    EXPECT_EQ(kind, kGemKinds[i]);
    EXPECT_EQ(value, kGemValues[i]);
    // Lookup by key must agree with iteration, so a table that keeps order and index separately
    // cannot drift apart unnoticed.
    EXPECT_EQ(tables.dicGemAttribute.at(kind), value);
    EXPECT_EQ(tables.dicGemAttribute.count(kind), 1u);
    ++i;
  }
  // Keys match in full: 攻击 without its 宝石 suffix is not found by count, and at throws instead of
  // adding an entry as a map's operator[] would.
  EXPECT_EQ(tables.dicGemAttribute.count("攻击"), 0u);
  EXPECT_THROW((void)tables.dicGemAttribute.at("攻击"), std::out_of_range);

  // An order that is not sorted by name stays as added; a repeated kind is refused.
  GemAttributeTable table;
  EXPECT_TRUE(table.Add("b", 1));
  EXPECT_TRUE(table.Add("a", 2));
  EXPECT_FALSE(table.Add("b", 3));
  ASSERT_EQ(table.size(), 2u);
  // "b" was added first and sorts after "a", so a container sorted by key would fail here.
  EXPECT_EQ(table.begin()->first, "b");
  // The refused Add("b", 3) must leave the first value in place, so the result is 1 and not 3.
  EXPECT_EQ(table.at("b"), 1);
}

TEST(GameTablesTest, GemDropTemplatesFollowTheTableInShortForm) {
  const auto tables = BuildGameTables();
  // The same 500 must reappear below as the money of the nine gem templates.
  EXPECT_EQ(tables.gem售价, 500);
  ASSERT_EQ(tables.list掉落宝石.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(kGemKinds[i]);
    // List position i is tied to the attribute table's order: entry 3 must be 暴击宝石 with attribute
    // 50.
    const auto& gem = *tables.list掉落宝石[i];
    EXPECT_EQ(gem.type, "Gem");
    EXPECT_EQ(gem.name, kGemKinds[i]);
    EXPECT_EQ(gem.money, 500);
    EXPECT_EQ(gem.level, 1);
    EXPECT_EQ(gem.attribute, kGemValues[i]);
    EXPECT_FALSE(gem.isLock);
    EXPECT_FALSE(gem.is鉴定);
    // From here on the checks test that optionals hold no value. An optional holding an empty text
    // or list would convert to true and fail.
    EXPECT_FALSE(gem.equip品质);
    EXPECT_FALSE(gem.listGem);
    EXPECT_FALSE(gem.list附加属性);
    EXPECT_FALSE(gem.listAttribute);
    EXPECT_FALSE(gem.equip出处);
  }
}

TEST(GameTablesTest, EquipmentTemplatesPerLevelInWornSlotOrder) {
  const auto tables = BuildGameTables();
  // Pointers into the local tables object, which lets one loop cover the six level lists. Index l
  // stands for level (l + 1) * 10, so l = 3 is listLevel_40.
  const DataGoodList* byLevel[] = {&tables.listLevel_10, &tables.listLevel_20,
                                   &tables.listLevel_30, &tables.listLevel_40,
                                   &tables.listLevel_50, &tables.listLevel_60};
  // Collects addresses across all six levels. A template object used in two places would make
  // insert report false, and a change to one would then show in the other.
  std::set<const DataGood*> seen;
  for (int32_t l = 0; l < 6; ++l) {
    const int32_t level = (l + 1) * 10;
    ASSERT_EQ(byLevel[l]->size(), 6u);
    for (std::size_t slot = 0; slot < 6; ++slot) {
      const auto& piece = *(*byLevel[l])[slot];
      SCOPED_TRACE(*piece.name);
      EXPECT_TRUE(seen.insert(&piece).second);
      EXPECT_EQ(piece.type, kEquipTypes[slot]);
      // Rebuilds the name from its parts: slot 2 at level 40 gives 护甲 + "_" + "40" + 级, that is
      // 护甲_40级.
      EXPECT_EQ(piece.name,
                std::string(kEquipBaseNames[slot]) + "_" + std::to_string(level) + "级");
      EXPECT_EQ(piece.level, level);
      EXPECT_EQ(piece.money, 0);
      EXPECT_EQ(piece.attribute, 0);
      EXPECT_FALSE(piece.is鉴定);
      EXPECT_FALSE(piece.isLock);
      // Comparing an optional with an empty list passes when the list is present and empty. The
      // stat list further down must instead be absent, and the two states are saved differently.
      EXPECT_EQ(piece.listGem, DataGemList{});
      EXPECT_EQ(piece.list附加属性, Data附加属性List{});
      EXPECT_FALSE(piece.listAttribute);
      EXPECT_FALSE(piece.equip品质);
      EXPECT_EQ(piece.equip出处, "正常掉落");
    }
  }

  // Spot checks with literal names, independent of the string building in the loop, so that a
  // mistake shared by both sides of that comparison would still show.
  const auto& armor = *tables.listLevel_40[2];
  EXPECT_EQ(armor.type, "Armor");
  EXPECT_EQ(armor.name, "护甲_40级");
  EXPECT_EQ(armor.level, 40);
  EXPECT_FALSE(armor.listAttribute);  // absent, not empty
  EXPECT_EQ(tables.listLevel_30[1]->name, "护手_30级");
  EXPECT_EQ(tables.listLevel_60[5]->name, "鞋子_60级");
}

TEST(GameTablesTest, StarterPiecesAreLevelTenPiecesOfTheirOwn) {
  const auto tables = BuildGameTables();
  const auto starters = FirstRunEquip();
  ASSERT_EQ(starters.size(), 6u);
  for (std::size_t slot = 0; slot < 6; ++slot) {
    const auto& piece = *starters[slot];
    // Starter and drop are matched by slot, so both lists must use the same slot order. They agree
    // in type, name and level but differ in origin and in the stat list, which a drop template
    // lacks.
    const auto& drop = *tables.listLevel_10[slot];
    EXPECT_EQ(piece.type, drop.type);
    EXPECT_EQ(piece.name, drop.name);
    EXPECT_EQ(piece.level, 10);
    EXPECT_EQ(piece.money, 0);
    EXPECT_EQ(piece.attribute, 0);
    EXPECT_FALSE(piece.is鉴定);
    EXPECT_FALSE(piece.equip品质);
    EXPECT_EQ(piece.equip出处, "新手装");
    EXPECT_EQ(drop.equip出处, "正常掉落");
    EXPECT_EQ(piece.listAttribute, std::vector<int32_t>{});  // present and empty
    EXPECT_EQ(piece.listGem, DataGemList{});
    EXPECT_EQ(piece.list附加属性, Data附加属性List{});
  }

  // Inlaying into one starter piece leaves every other piece, and a later first run, alone.
  starters[0]->listGem->push_back(std::make_shared<DataGem>("攻击宝石", 1, 40, false));
  starters[0]->listAttribute->push_back(1);
  // Slot 0 is skipped because it was just changed. If the pieces shared one gem or stat list, the
  // additions would show up in these five.
  for (std::size_t slot = 1; slot < 6; ++slot) {
    EXPECT_TRUE(starters[slot]->listGem->empty());
    EXPECT_TRUE(starters[slot]->listAttribute->empty());
  }
  const auto again = FirstRunEquip();
  // Different pointers show that a call builds new objects, so changes made during play cannot
  // leak into a later first run.
  EXPECT_NE(again[0], starters[0]);
  EXPECT_TRUE(again[0]->listGem->empty());
}

TEST(GameTablesTest, FirstRunContentOfEachSavedList) {
  const auto players = FirstRunPlayers();
  ASSERT_EQ(players.size(), 1u);
  // Compares contents through JSON, since the pointers differ. By constructor position the nonzero
  // values are level 1, HpSelf 20, AtSelf 4, DfSelf 2 and money 500.
  EXPECT_EQ(ToJson(*players[0]),
            ToJson(DataPlayer(1, 0, 0, 0, 0, 0, 20, 4, 2, 0, 0, 0, 0, 0, 0, 500, 0)));

  // DataGoodList(6) is six null pointers: the worn list has its slots from the start, with nothing
  // in them. The gem list, by contrast, starts with no entries.
  EXPECT_EQ(FirstRunCharacterEquip(), DataGoodList(6));
  EXPECT_TRUE(FirstRunGem().empty());

  // Array order is part of the comparison, while the order of keys inside an object is not. 8.0
  // and 1.5 are exact in binary, so float fields equal the parsed doubles.
  EXPECT_EQ(ListToJson(FirstRun招式()), json::parse(R"([
      {"type": "挥剑式", "level": 1, "attribute": 4, "先机值": 8.0, "skillSpeed": 1.5, "skillLock": "否"},
      {"type": "劈剑式", "level": 1, "attribute": 2, "先机值": 8.0, "skillSpeed": 1.5, "skillLock": "否"},
      {"type": "撩剑式", "level": 1, "attribute": 20, "先机值": 8.0, "skillSpeed": 1.5, "skillLock": "否"},
      {"type": "破剑式", "level": 1, "attribute": 2, "先机值": 8.0, "skillSpeed": 1.5, "skillLock": "否"}])"));
  EXPECT_EQ(ListToJson(FirstRun心法()), json::parse(R"([
      {"type": "暴击心法", "level": 1, "attribute": 3}, {"type": "命中心法", "level": 1, "attribute": 5},
      {"type": "破击心法", "level": 1, "attribute": 5}, {"type": "抗暴心法", "level": 1, "attribute": 4},
      {"type": "闪避心法", "level": 1, "attribute": 1}, {"type": "格挡心法", "level": 1, "attribute": 1}])"));
  EXPECT_EQ(ListToJson(FirstRun修炼()), json::parse(R"([
      {"type": "攻击修炼", "level": 0, "修练上限": 0, "Exp": 0},
      {"type": "防御修炼", "level": 0, "修练上限": 0, "Exp": 0}])"));
  EXPECT_EQ(ListToJson(FirstRunBoss()), json::parse(R"([
      {"level": 10, "isLock": false, "is通关": false}, {"level": 20, "isLock": false, "is通关": false},
      {"level": 30, "isLock": false, "is通关": false}, {"level": 40, "isLock": false, "is通关": false},
      {"level": 50, "isLock": false, "is通关": false}, {"level": 60, "isLock": false, "is通关": false}])"));
}

TEST(GameTablesTest, SpriteNamesCoverEveryItemAndGemOnce) {
  const auto names = ItemSpriteNames();
  // 45 is 6 levels times 6 slots, plus 9 gems.
  ASSERT_EQ(names.size(), 45u);
  // A set drops duplicates, so it keeps 45 entries only if no name is repeated.
  const std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), 45u);

  const auto tables = BuildGameTables();
  std::set<std::string> wanted;
  for (const auto* list :
       {&tables.list掉落宝石, &tables.listLevel_10, &tables.listLevel_20, &tables.listLevel_30,
        &tables.listLevel_40, &tables.listLevel_50, &tables.listLevel_60}) {
    // The dereference applies to the optional name, not to the item, so every template must have a
    // name.
    for (const auto& item : *list) wanted.insert(*item.get()->name);
  }
  // Set equality works both ways: a template without a sprite name fails, and so does a sprite
  // name that no template uses.
  EXPECT_EQ(unique, wanted);
  EXPECT_EQ(names.front(), "双刃剑_10级");
  EXPECT_EQ(names.back(), "格挡宝石");
}

// Repair of the lists that pad with first-run entries: one fixture per list kind.
struct PlayersList {
  // A typed test is parameterised by types, not functions, so this struct and the four after it
  // wrap their list's two functions under the same names.
  static DataPlayerList FirstRun() { return FirstRunPlayers(); }
  static bool Repair(DataPlayerList& l) { return RepairPlayers(l); }
};
struct MovesList {
  static Data招式List FirstRun() { return FirstRun招式(); }
  static bool Repair(Data招式List& l) { return Repair招式(l); }
};
struct ArtsList {
  static Data心法List FirstRun() { return FirstRun心法(); }
  static bool Repair(Data心法List& l) { return Repair心法(l); }
};
struct TracksList {
  static Data修炼List FirstRun() { return FirstRun修炼(); }
  static bool Repair(Data修炼List& l) { return Repair修炼(l); }
};
struct BossList {
  static DataBossList FirstRun() { return FirstRunBoss(); }
  static bool Repair(DataBossList& l) { return RepairBoss(l); }
};

// The fixture holds no state; the tests reach the adapter through TypeParam.
template <class L>
class PaddedListRepairTest : public ::testing::Test {};
using PaddedLists = ::testing::Types<PlayersList, MovesList, ArtsList, TracksList, BossList>;
// Must come before the TYPED_TEST below, which is instantiated once for each of the five adapters.
TYPED_TEST_SUITE(PaddedListRepairTest, PaddedLists);

TYPED_TEST(PaddedListRepairTest, PadsAndFillsAbsentEntriesWithoutTouchingStoredOnes) {
  const auto firstRun = TypeParam::FirstRun();
  // The required length depends on the list kind: 1 for players, 4 for moves, 6 for arts, 2 for
  // tracks and 6 for bosses.
  const std::size_t n = firstRun.size();
  using List = decltype(TypeParam::FirstRun());

  // An entry that differs from every first-run entry, to see that it is kept.
  auto changedEntry = [&](std::size_t i) {
    // element_type is the record behind the shared pointer. Copying the record gives a separate
    // object, so setting its level leaves firstRun intact as the reference.
    auto entry = std::make_shared<typename List::value_type::element_type>(*firstRun[i]);
    // All five record kinds have a level, and first-run levels lie between 0 and 60, so 99 marks
    // an entry as stored.
    entry->level = 99;
    return entry;
  };

  struct Case {
    const char* label;
    List stored;
    bool changes;
  };
  List complete;
  for (std::size_t i = 0; i < n; ++i) complete.push_back(changedEntry(i));
  List longer = complete;
  // Entries past the first n are outside what repair fills: this null at index n must stay null
  // and must not count as a change.
  longer.push_back(nullptr);
  longer.push_back(changedEntry(0));
  List firstAbsent = complete;
  firstAbsent[0] = nullptr;
  List lastAbsent = complete;
  lastAbsent[n - 1] = nullptr;
  // Keeps one entry. For players n is 1, so this equals the complete list, which is why its
  // expected result is n > 1 and not simply true.
  List truncated(complete.begin(), complete.begin() + 1);
  // One null entry, not an empty list: repair has to fill the hole and, where n is above 1, also
  // pad the rest.
  List onlyAbsent{nullptr};

  const Case cases[] = {
      {"complete", complete, false},
      {"longer than needed", longer, false},
      {"empty", List{}, true},
      {"first entry absent", firstAbsent, true},
      {"last entry absent", lastAbsent, true},
      {"truncated", truncated, n > 1},
      {"one absent entry", onlyAbsent, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The copy is shallow: c.stored keeps the original pointers, which allows the identity check
    // below.
    List list = c.stored;
    EXPECT_EQ(TypeParam::Repair(list), c.changes);
    // Repair may lengthen a list but not shorten it. For bosses, an empty list grows to 6 and the
    // longer one stays at 8.
    ASSERT_EQ(list.size(), std::max(n, c.stored.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
      // True when the case supplied a real record at i. Such records must survive as the same
      // object; a hole below n must take the first-run entry of the same position.
      const bool stored = i < c.stored.size() && c.stored[i];
      if (stored || i >= n) {
        EXPECT_EQ(list[i], i < c.stored.size() ? c.stored[i] : nullptr) << i;  // the same object
      } else {
        ASSERT_NE(list[i], nullptr) << i;
        EXPECT_EQ(ToJson(*list[i]), ToJson(*firstRun[i])) << i;
      }
    }
    EXPECT_FALSE(TypeParam::Repair(list));  // a mended list needs nothing more
  }
}

DataGoodPtr PieceWithAbsentLists() {
  return std::make_shared<DataGood>("Sword", "双刃剑_10级", 0, 0, 10, false, false, std::nullopt,
                                    std::nullopt, std::nullopt, std::nullopt, "新手装");
}

TEST(GameTablesTest, RepairGivesPiecesEmptyListsAndPadsWornSlots) {
  auto gem = std::make_shared<DataGem>("攻击宝石", 1, 40, true);
  // Has gems and nine stats but no 附加属性 list, so the repair has exactly one thing to mend in this
  // piece.
  auto worn =
      std::make_shared<DataGood>("Glove", "护手_10级", 0, 9, 10, true, false, DataGemList{gem},
                                 "普通", std::nullopt, std::vector<int32_t>(9, 1), "新手装");
  struct Case {
    const char* label;
    DataGoodList stored;
    bool changes;
  };
  const auto absent = PieceWithAbsentLists();
  // A null slot is valid here and means nothing is worn, unlike in the padded lists above. Six or
  // seven nulls therefore need no change, while fewer than six slots are padded with nulls.
  const Case cases[] = {
      {"empty", {}, true},
      {"three slots", {nullptr, worn, nullptr}, true},
      {"six empty slots", DataGoodList(6), false},
      {"seven slots kept", DataGoodList(7), false},
      {"worn piece without lists", {absent, nullptr, nullptr, nullptr, nullptr, nullptr}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Copies the pointers, not the pieces, so repair alters the very objects that absent and worn
    // refer to. A piece reused in a later case would arrive already mended.
    auto list = c.stored;
    EXPECT_EQ(RepairCharacterEquip(list), c.changes);
    ASSERT_EQ(list.size(), std::max<std::size_t>(6, c.stored.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Pieces are mended in place: the pointer stays the same, and added slots are null.
      EXPECT_EQ(list[i], i < c.stored.size() ? c.stored[i] : nullptr);
      if (!list[i]) continue;
      EXPECT_TRUE(list[i]->listGem && list[i]->list附加属性 && list[i]->listAttribute);
    }
    EXPECT_FALSE(RepairCharacterEquip(list));
  }
  // Present lists keep their entries; only the absent one became empty.
  EXPECT_EQ(worn->listGem, DataGemList{gem});
  EXPECT_EQ(worn->listAttribute, std::vector<int32_t>(9, 1));
  // The absent list became present and empty, while the nine stats checked above kept their
  // values.
  EXPECT_EQ(worn->list附加属性, Data附加属性List{});

  // The bag: only a piece's own absent lists are mended; nothing is added or removed.
  const auto complete = FirstRunEquip();
  DataGoodList bag = complete;
  EXPECT_FALSE(RepairEquip(bag));
  // Vector equality compares the pointers, so this also proves that no piece was replaced by a
  // copy.
  EXPECT_EQ(bag, complete);
  DataGoodList empty;
  // The bag has no fixed number of slots, so an empty one is complete and is not padded as the
  // worn list is.
  EXPECT_FALSE(RepairEquip(empty));
  EXPECT_TRUE(empty.empty());

  const auto broken = PieceWithAbsentLists();
  broken->listAttribute = std::vector<int32_t>{};
  // A null between two pieces must neither stop the repair nor be removed. One mended piece is
  // enough for the call to return true.
  DataGoodList mixed{broken, nullptr, complete[0]};
  EXPECT_TRUE(RepairEquip(mixed));
  EXPECT_EQ(mixed, (DataGoodList{broken, nullptr, complete[0]}));
  EXPECT_EQ(broken->listGem, DataGemList{});
  EXPECT_EQ(broken->list附加属性, Data附加属性List{});
  EXPECT_FALSE(broken->equip品质);  // other absent fields stay absent
}

TEST(GameTablesTest, RepairPadsStatVectorsOfAppraisedPiecesToNine) {
  auto piece = [](bool appraised, std::optional<std::vector<int32_t>> stats) {
    return std::make_shared<DataGood>("Sword", "双刃剑_10级", 0, 9, 10, appraised, false,
                                      DataGemList{}, std::nullopt, Data附加属性List{},
                                      std::move(stats), "正常掉落");
  };
  const std::vector<int32_t> nine(9, 3);
  const std::vector<int32_t> longer(11, 3);
  // stored is optional so that a case can tell an absent list from an empty one; expected is
  // always a present list.
  struct Case {
    const char* label;
    bool worn;
    bool appraised;
    std::optional<std::vector<int32_t>> stored;
    std::vector<int32_t> expected;
  };
  // An appraised piece needs nine stats: {5, 6} keeps its values and gains seven zeros, and an
  // absent list becomes nine zeros. An unappraised piece gets an empty list, and eleven stats are
  // not cut.
  const Case cases[] = {
      {"worn, short", true, true, std::vector<int32_t>{5, 6}, {5, 6, 0, 0, 0, 0, 0, 0, 0}},
      {"worn, absent", true, true, std::nullopt, std::vector<int32_t>(9, 0)},
      {"worn, unappraised, absent", true, false, std::nullopt, {}},
      {"worn, unappraised, empty", true, false, std::vector<int32_t>{}, {}},
      {"worn, nine", true, true, nine, nine},
      {"worn, longer kept", true, true, longer, longer},
      {"bag, appraised, short", false, true, std::vector<int32_t>{7}, {7, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"bag, unappraised, empty", false, false, std::vector<int32_t>{}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    DataGoodList list{piece(c.appraised, c.stored)};
    // Brings the worn list to its six slots beforehand, so that a reported change can come only
    // from the stats and not from slot padding.
    if (c.worn) list.resize(6);
    const bool changed = c.worn ? RepairCharacterEquip(list) : RepairEquip(list);
    // The expected result is derived: an absent optional differs from an empty vector, so "worn,
    // unappraised, absent" must report a change and "worn, unappraised, empty" must not.
    EXPECT_EQ(changed, c.stored != c.expected);
    EXPECT_EQ(list[0]->listAttribute, c.expected);
    EXPECT_FALSE(c.worn ? RepairCharacterEquip(list) : RepairEquip(list));
  }
}

}  // namespace
