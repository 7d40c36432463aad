// The data manager: first-run content, the save file round trip, damaged and
// partial saves, padding, the save moments and the single instance.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "data/DataManager.h"
#include "data/RecordJson.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The top-level keys of the save file, one for each list the manager stores.
const char* const kSaveKeys[] = {"listPlayer", "listCharacterEquip", "list招式", "list心法",
                                 "list修炼",   "listEquip",          "listGem",  "listBoss"};

class DataManagerTest : public GameFixture {
 protected:
  // Reads the file directly, so a test sees what was written and not what the loader would make of
  // it. json::parse throws on text that is not valid JSON.
  json ReadSaveJson() const { return json::parse(ReadFile(savePath())); }

  // The copies that SetAside made of the save file.
  std::vector<fs::path> SetAsideCopies() const {
    std::vector<fs::path> copies;
    // The order of directory entries is unspecified, so callers may rely on the number of copies
    // but not on which comes first.
    for (const auto& entry : fs::directory_iterator(dataDir())) {
      if (entry.path().filename().string().starts_with("save.json.bad-"))
        copies.push_back(entry.path());
    }
    return copies;
  }

  // SetAside made exactly one copy of the save file, holding `bytes`.
  void ExpectOneSetAsideCopyOf(const std::string& bytes) const {
    const auto copies = SetAsideCopies();
    // A fatal failure leaves only this helper. Callers that must stop as well wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), bytes);
  }

  // A save file holding the first-run content, edited by `edit`.
  void WriteEditedFirstRunSave(const std::function<void(json&)>& edit) {
    AddDataManager();
    Restart();  // writes the first-run save, then opens a fresh world
    json saved = json::parse(ReadFile(savePath()));
    edit(saved);
    // No manager has been added to the fresh world yet, so the edit is in place before the test's
    // own AddDataManager() call loads the file.
    WriteFile(savePath(), saved.dump());
  }
};

// The starting values of a new player, also expected after a damaged save and wherever padding has
// to supply the player.
void ExpectFirstRunPlayer(const DataPlayer& p) {
  EXPECT_EQ(p.level, 1);
  EXPECT_EQ(p.Exp, 0);
  EXPECT_EQ(p.money, 500);
  EXPECT_EQ(p.gem, 0);
  EXPECT_EQ(p.HpSelf, 20);
  EXPECT_EQ(p.AtSelf, 4);
  EXPECT_EQ(p.DfSelf, 2);
  EXPECT_EQ(p.HpAmount, 0);
  EXPECT_EQ(p.AtAmount, 0);
  EXPECT_EQ(p.格挡率, 0);
}

TEST_F(DataManagerTest, FirstRunBuildsTablesAndDefaultLists) {
  DataManager& data = AddDataManager();
  // Instance is already set when AddDataManager() returns; no test code ticks the world in
  // between.
  ASSERT_EQ(DataManager::Instance.get(), &data);

  EXPECT_EQ(data.gem售价, 500);
  EXPECT_EQ(data.dicGemAttribute.size(), 9u);
  ASSERT_EQ(data.list掉落宝石.size(), 9u);
  EXPECT_EQ(data.list掉落宝石[0]->money, 500);
  for (const auto* list : {&data.listLevel_10, &data.listLevel_20, &data.listLevel_30,
                           &data.listLevel_40, &data.listLevel_50, &data.listLevel_60})
    EXPECT_EQ(list->size(), 6u);
  EXPECT_EQ(*data.listLevel_40[2]->name, "护甲_40级");

  ASSERT_EQ(data.listPlayer.size(), 1u);
  ExpectFirstRunPlayer(*data.listPlayer[0]);
  ASSERT_EQ(data.listCharacterEquip.size(), 6u);
  // The character has six slots from the start, and an empty one is a null entry, so an index
  // always means the same slot.
  for (const auto& slot : data.listCharacterEquip) EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(data.list招式.size(), 4u);
  EXPECT_EQ(data.list心法.size(), 6u);
  EXPECT_EQ(data.list修炼.size(), 2u);
  ASSERT_EQ(data.listEquip.size(), 6u);
  EXPECT_EQ(*data.listEquip[0]->name, "双刃剑_10级");
  EXPECT_EQ(*data.listEquip[0]->equip出处, "新手装");
  EXPECT_TRUE(data.listGem.empty());
  ASSERT_EQ(data.listBoss.size(), 6u);
  EXPECT_FALSE(data.listBoss[5]->isLock);

  // Nothing is written before a save moment.
  EXPECT_FALSE(fs::exists(savePath()));
}

TEST_F(DataManagerTest, QuitWritesAllEightKeysWithFieldsByName) {
  AddDataManager();
  world().Quit();

  const json saved = ReadSaveJson();
  ASSERT_TRUE(saved.is_object());
  // Exactly eight entries, together with the key check below, also rules out any extra key.
  EXPECT_EQ(saved.size(), 8u);
  for (const char* key : kSaveKeys) EXPECT_TRUE(saved.contains(key)) << key;

  const json& player = saved["listPlayer"].at(0);
  EXPECT_EQ(player.at("level"), 1);
  EXPECT_EQ(player.at("money"), 500);
  EXPECT_EQ(player.at("暴击率"), 0);
  // Empty slots are written as null, which keeps the pieces after them at their index.
  EXPECT_EQ(saved["listCharacterEquip"], json::parse("[null,null,null,null,null,null]"));
  const json& sword = saved["listEquip"].at(0);
  EXPECT_EQ(sword.at("name"), "双刃剑_10级");
  // A field without a value is written as null, while a list that exists but is empty is written
  // as [], so the two stay distinct in the file.
  EXPECT_TRUE(sword.at("equip品质").is_null());
  EXPECT_EQ(sword.at("listAttribute"), json::array());
  EXPECT_EQ(sword.at("listGem"), json::array());
  EXPECT_EQ(sword.at("equip出处"), "新手装");
  EXPECT_EQ(saved["list招式"].at(0).at("先机值"), 8.0);
  EXPECT_EQ(saved["list招式"].at(0).at("skillLock"), "否");
  EXPECT_EQ(saved["listGem"], json::array());
  EXPECT_EQ(saved["listBoss"].at(1).at("level"), 20);
}

TEST_F(DataManagerTest, SecondBootLoadsTheSaveAndWritesItBackByteIdentical) {
  DataManager& first = AddDataManager();
  first.listPlayer[0]->money = 777;
  first.listEquip[1]->listGem->push_back(std::make_shared<DataGem>("攻击宝石", 1, 40, true));
  // The slot takes the piece before the bag drops it. The other way round, index 0 would already
  // be the next piece.
  first.listCharacterEquip[0] = first.listEquip[0];
  first.listEquip.erase(first.listEquip.begin());
  first.list招式[3]->先机值 = 0.1f;  // not exact in decimal: must round-trip bit for bit
  Restart();
  // Read after Restart(), which has made the first manager write its save.
  const std::string before = ReadFile(savePath());

  DataManager& second = AddDataManager();
  EXPECT_EQ(second.listPlayer[0]->money, 777);
  ASSERT_NE(second.listCharacterEquip[0], nullptr);
  EXPECT_EQ(*second.listCharacterEquip[0]->name, "双刃剑_10级");
  EXPECT_EQ(second.listCharacterEquip[1], nullptr);
  EXPECT_EQ(second.listEquip.size(), 5u);
  // The gem went to bag index 1, and erasing index 0 moved that piece to the front, so it is
  // looked for at 0.
  ASSERT_EQ(second.listEquip[0]->listGem->size(), 1u);
  EXPECT_TRUE(second.listEquip[0]->listGem->at(0)->isAddAttribute);
  EXPECT_EQ(second.list招式[3]->先机值, 0.1f);
  world().Quit();

  // Nothing changed between load and save, so a difference in any byte means that loading lost or
  // altered something.
  EXPECT_EQ(ReadFile(savePath()), before);
}

TEST_F(DataManagerTest, DamagedSaveIsSetAsideByteForByteAndTheGameStartsFresh) {
  // The explicit length of 18 is needed because the text begins with a zero byte, at which a plain
  // C string would end. The bytes 0xff and 0x80 also make it invalid UTF-8, so the copy has to be
  // made from raw bytes and not from parsed text.
  const std::string garbage = std::string("\x00\xff{\"listPlayer\": [", 18) + "\x80garbage";
  WriteFile(savePath(), garbage);

  eng::LogCapture log;
  DataManager& data = AddDataManager();

  // Checked before any save: the damaged bytes are already put aside when loading ends.
  ASSERT_NO_FATAL_FAILURE(ExpectOneSetAsideCopyOf(garbage));
  EXPECT_FALSE(log.Lines().empty());
  ExpectFirstRunPlayer(*data.listPlayer[0]);
  EXPECT_EQ(data.listEquip.size(), 6u);

  // Quitting writes a fresh file under the normal name while the copy beside it keeps the old
  // bytes.
  world().Quit();
  EXPECT_EQ(ReadSaveJson()["listPlayer"].at(0).at("money"), 500);
  ExpectOneSetAsideCopyOf(garbage);  // the copy is never overwritten
}

TEST_F(DataManagerTest, SaveWithOnlyPlayerAndBagKeepsThemAndFillsTheRest) {
  DataPlayer stored(7, 123, 0, 0, 0, 0, 140, 28, 14, 0, 0, 0, 0, 0, 0, 4321, 9);
  DataGoodList bag{std::make_shared<DataGood>("Gem", "攻击宝石", 500, 40, 1, false)};
  bag[0]->type = "Boot";
  // The optional lists are given values here, since a piece stored with null lists is padded on
  // load.
  bag[0]->listGem.emplace();
  bag[0]->list附加属性.emplace();
  bag[0]->listAttribute = std::vector<int32_t>{0, 0, 5, 0, 0, 0, 0, 0, 0};
  // Only two of the eight keys are written, so the other six have to come from the first-run
  // content.
  json file = json::object();
  file["listPlayer"] = ListToJson(DataPlayerList{std::make_shared<DataPlayer>(stored)});
  file["listEquip"] = ListToJson(bag);
  WriteFile(savePath(), file.dump());

  DataManager& data = AddDataManager();

  ASSERT_EQ(data.listPlayer.size(), 1u);
  EXPECT_EQ(data.listPlayer[0]->level, 7);
  EXPECT_EQ(data.listPlayer[0]->money, 4321);
  ASSERT_EQ(data.listEquip.size(), 1u);
  EXPECT_EQ(*data.listEquip[0]->type, "Boot");
  EXPECT_EQ(data.listCharacterEquip.size(), 6u);
  EXPECT_EQ(data.list招式.size(), 4u);
  EXPECT_EQ(data.list心法.size(), 6u);
  EXPECT_EQ(data.list修炼.size(), 2u);
  EXPECT_TRUE(data.listGem.empty());
  EXPECT_EQ(data.listBoss.size(), 6u);
  // A missing key is filled in without being treated as damage, so no copy of the file is made.
  EXPECT_TRUE(SetAsideCopies().empty());
}

// An empty list can be a valid state: a player may own no gems or pieces. Only lists that need a
// fixed content, such as the player or the bosses, are filled up when they are short.
TEST_F(DataManagerTest, StoredEmptyGemBagIsUsedAsStored) {
  WriteEditedFirstRunSave([](json& saved) {
    saved["listGem"] = json::array();
    saved["listEquip"] = json::array();
  });
  DataManager& data = AddDataManager();
  EXPECT_TRUE(data.listGem.empty());
  EXPECT_TRUE(data.listEquip.empty());  // an empty bag is not the first-run bag
}

TEST_F(DataManagerTest, UnreadableKeyIsSetAsideOnceAndGetsFirstRunContent) {
  WriteEditedFirstRunSave([](json& saved) {
    saved["listPlayer"][0]["money"] = 99;
    // Two kinds of damage: a value that is no list at all, and a list with one entry that is no
    // record.
    saved["list心法"] = "not a list";
    saved["list招式"].push_back(7);  // an entry that is no record
  });
  // Kept before the manager loads the file, for the comparison with the copy.
  const std::string damaged = ReadFile(savePath());

  eng::LogCapture log;
  DataManager& data = AddDataManager();

  EXPECT_EQ(data.listPlayer[0]->money, 99);  // the readable keys are kept
  // The damaged keys get first-run content each on its own, while the player's 99 money survives
  // from the same file.
  ASSERT_EQ(data.list心法.size(), 6u);
  EXPECT_EQ(*data.list心法[0]->type, "暴击心法");
  ASSERT_EQ(data.list招式.size(), 4u);
  // Two keys are damaged, yet one copy is expected, because the whole file is set aside and not
  // the single key.
  ASSERT_NO_FATAL_FAILURE(ExpectOneSetAsideCopyOf(damaged));
  EXPECT_TRUE(log.Contains("list心法"));
  EXPECT_TRUE(log.Contains("list招式"));
}

// One bad field of one gem no longer empties the bag: that field takes the
// record's default, the bag keeps every gem, and the file is set aside once.
TEST_F(DataManagerTest, ARecordWithABadFieldKeepsItsList) {
  WriteEditedFirstRunSave([](json& saved) {
    saved["listGem"] = json::array();
    for (int i = 0; i < 3; ++i) {
      // Starts from a complete stored piece so that every field of the record is present; the only
      // faults are then the two made below.
      json gem = saved["listEquip"][0];
      gem["type"] = "Gem";
      gem["name"] = "攻击宝石";
      gem["level"] = i + 1;
      saved["listGem"].push_back(gem);
    }
    // One field is absent and another has the wrong type; both must fall back to the default of
    // that field alone.
    saved["listGem"][1].erase("level");
    saved["listBoss"][2]["level"] = "thirty";
  });
  const std::string damaged = ReadFile(savePath());
  eng::LogCapture log;
  DataManager& data = AddDataManager();

  ASSERT_EQ(data.listGem.size(), 3u);
  EXPECT_EQ(data.listGem[0]->level, 1);
  EXPECT_EQ(data.listGem[1]->level, 0);  // DataGood's default
  EXPECT_EQ(*data.listGem[1]->name, "攻击宝石");
  // The gem after the damaged one keeps its place and its level, so the levels read 1, 0, 3.
  EXPECT_EQ(data.listGem[2]->level, 3);
  ASSERT_EQ(data.listBoss.size(), 6u);
  EXPECT_EQ(data.listBoss[2]->level, 0);
  EXPECT_EQ(data.listBoss[3]->level, 40);
  ASSERT_NO_FATAL_FAILURE(ExpectOneSetAsideCopyOf(damaged));
  // The message gives the number of bad fields and the path of the first, as index and field name:
  // [1].level is the second gem's level.
  EXPECT_TRUE(log.Contains("\"listGem\" has 1 unreadable field(s), first [1].level: missing"));
  EXPECT_TRUE(log.Contains("listBoss"));
}

// A newer version's data is not dropped by this one: keys it does not know are
// written back as they were, beside the eight lists.
TEST_F(DataManagerTest, KeysItDoesNotKnowAreWrittenBackUnchanged) {
  // Mixes text, whole and fractional numbers, null and nested lists, so that writing back has to
  // preserve each of these types.
  const json pets = json::parse(R"([{"name": "白鹤", "level": 3, "skills": [1, 2.5, null]}])");
  WriteEditedFirstRunSave([&](json& saved) {
    saved["listPet"] = pets;
    saved["version"] = 7;
  });
  DataManager& data = AddDataManager();
  // Changes a known value as well, so the save must be built from the live data and not be a plain
  // copy of the old file.
  data.listPlayer[0]->money = 77;
  world().Quit();
  const json back = ReadSaveJson();
  EXPECT_EQ(back["listPet"], pets);
  EXPECT_EQ(back["version"], 7);
  EXPECT_EQ(back["listPlayer"][0]["money"], 77);
}

// One broken save: edit damages the first-run JSON before loading, and check looks at the manager
// afterwards. The name becomes part of the test's name, so it must be unique and limited to
// characters gtest accepts there.
struct PaddingCase {
  const char* name;
  std::function<void(json&)> edit;
  std::function<void(const DataManager&)> check;
};
// Test output names the case, not its bytes.
void PrintTo(const PaddingCase& c, std::ostream* os) { *os << c.name; }

// TEST_P needs both bases: the fixture with its save helpers and the interface that supplies
// GetParam().
class DataManagerPaddingTest : public DataManagerTest,
                               public ::testing::WithParamInterface<PaddingCase> {};

TEST_P(DataManagerPaddingTest, BrokenStoredListIsPaddedAndLogged) {
  WriteEditedFirstRunSave(GetParam().edit);
  // Set up before the manager is added, because the padding is logged while the save loads.
  eng::LogCapture log;
  const DataManager& data = AddDataManager();
  GetParam().check(data);
  EXPECT_TRUE(log.Contains("padded"));
  // A list that is readable but short is repaired in memory and, unlike an unreadable one, causes
  // no copy of the file.
  EXPECT_TRUE(SetAsideCopies().empty());
}

// Where a case leaves part of a list, it also marks or picks a stored record, and its check looks
// for both that record and the filled-up end. A repair that replaced the whole list would
// therefore fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataManagerPaddingTest,
    ::testing::Values(PaddingCase{"NoPlayer", [](json& s) { s["listPlayer"] = json::array(); },
                                  [](const DataManager& d) {
                                    ASSERT_EQ(d.listPlayer.size(), 1u);
                                    ExpectFirstRunPlayer(*d.listPlayer[0]);
                                  }},
                      PaddingCase{"NullPlayer",
                                  [](json& s) { s["listPlayer"] = json::parse("[null]"); },
                                  [](const DataManager& d) {
                                    // at() throws if the list is empty, so a null player that was
                                    // dropped and not replaced is reported instead of read out of
                                    // bounds.
                                    ASSERT_NE(d.listPlayer.at(0), nullptr);
                                    ExpectFirstRunPlayer(*d.listPlayer[0]);
                                  }},
                      PaddingCase{"FourSlots",
                                  [](json& s) {
                                    s["listCharacterEquip"] = json::array();
                                    // One worn piece and three nulls make four slots; loading has
                                    // to add two empty ones behind them without moving the piece.
                                    s["listCharacterEquip"].push_back(s["listEquip"][0]);
                                    for (int i = 0; i < 3; ++i)
                                      s["listCharacterEquip"].push_back(nullptr);
                                  },
                                  [](const DataManager& d) {
                                    ASSERT_EQ(d.listCharacterEquip.size(), 6u);
                                    ASSERT_NE(d.listCharacterEquip[0], nullptr);
                                    EXPECT_EQ(*d.listCharacterEquip[0]->type, "Sword");
                                    EXPECT_EQ(d.listCharacterEquip[5], nullptr);
                                  }},
                      PaddingCase{"TwoMoves",
                                  [](json& s) {
                                    // Erased from the back, as removing index 2 first would leave
                                    // no index 3 to erase.
                                    s["list招式"].erase(3);
                                    s["list招式"].erase(2);
                                    s["list招式"][0]["level"] = 5;
                                  },
                                  [](const DataManager& d) {
                                    ASSERT_EQ(d.list招式.size(), 4u);
                                    EXPECT_EQ(d.list招式[0]->level, 5);
                                    // The added entries are the defaults for their own positions:
                                    // index 3 gets the fourth move, not a repeat of the first.
                                    EXPECT_EQ(*d.list招式[3]->type, "破剑式");
                                  }},
                      PaddingCase{"NoTraining", [](json& s) { s["list修炼"] = json::array(); },
                                  [](const DataManager& d) {
                                    ASSERT_EQ(d.list修炼.size(), 2u);
                                    EXPECT_EQ(*d.list修炼[1]->type, "防御修炼");
                                  }},
                      PaddingCase{"ThreeBosses",
                                  [](json& s) {
                                    s["listBoss"].erase(5);
                                    s["listBoss"].erase(4);
                                    s["listBoss"].erase(3);
                                    // Marks a surviving record, so the check can tell the stored
                                    // boss from a new default one.
                                    s["listBoss"][0]["is通关"] = true;
                                  },
                                  [](const DataManager& d) {
                                    ASSERT_EQ(d.listBoss.size(), 6u);
                                    EXPECT_TRUE(d.listBoss[0]->is通关);
                                    // Three bosses were left, and the last one added has level 60,
                                    // the default of index 5.
                                    EXPECT_EQ(d.listBoss[5]->level, 60);
                                  }},
                      PaddingCase{"PieceWithoutLists",
                                  [](json& s) {
                                    s["listEquip"][2]["listGem"] = nullptr;
                                    s["listEquip"][2]["listAttribute"] = nullptr;
                                  },
                                  [](const DataManager& d) {
                                    // Both lists were stored as null and must exist after loading.
                                    // The assertion comes first because reading through an empty
                                    // optional is undefined.
                                    ASSERT_TRUE(d.listEquip[2]->listGem.has_value());
                                    EXPECT_TRUE(d.listEquip[2]->listGem->empty());
                                    EXPECT_TRUE(d.listEquip[2]->listAttribute.has_value());
                                  }}),
    [](const ::testing::TestParamInfo<PaddingCase>& c) { return c.param.name; });

TEST_F(DataManagerTest, PauseSavesAndResumeDoesNot) {
  DataManager& data = AddDataManager();
  data.listPlayer[0]->money = 42;
  world().Pause(true);
  EXPECT_EQ(ReadSaveJson()["listPlayer"][0]["money"], 42);

  // With the file gone, any write on resume would show by its mere existence.
  fs::remove(savePath());
  data.listPlayer[0]->money = 43;
  world().Pause(false);
  EXPECT_FALSE(fs::exists(savePath()));
}

// The copy is marked dead at once but freed only by the next tick, which is why its members can
// still be read below.
TEST_F(DataManagerTest, SecondDataManagerRemovesItselfAndNeverSaves) {
  DataManager& live = AddDataManager();
  eng::GameObject& copyObject = world().CreateObject("DataManager");
  DataManager& copy = copyObject.AddComponent<DataManager>();

  EXPECT_FALSE(copyObject.alive());
  EXPECT_EQ(DataManager::Instance.get(), &live);
  EXPECT_TRUE(copy.listPlayer.empty());  // the copy builds and loads nothing
  EXPECT_TRUE(copy.list掉落宝石.empty());
  EXPECT_EQ(live.listEquip.size(), 6u);

  // Calls the save and destroy callbacks directly on the rejected copy. None of them may write a
  // file, and OnDestroy must not clear Instance, which belongs to the first manager.
  copy.OnApplicationPause(true);
  copy.OnApplicationQuit();
  copy.OnDestroy();
  world().Tick(0.f);  // frees the copy
  EXPECT_FALSE(fs::exists(savePath()));
  EXPECT_EQ(DataManager::Instance.get(), &live);
}

TEST_F(DataManagerTest, FailedWriteLogsOneLineAndDoesNotThrow) {
  AddDataManager();
  // Removed only after the manager has started, so that the write alone fails and not the loading.
  fs::remove_all(dataDir());  // nowhere to write
  eng::LogCapture log;
  world().Pause(true);
  // Exactly one line: the failure is reported, but not repeated for each list.
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_FALSE(fs::exists(savePath()));
}

TEST(SaturatingAddTest, HoldsAtTheInt32Limits) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(AddSaturating(kMax - 1, 5), kMax);
  EXPECT_EQ(AddSaturating(kMin + 1, -5), kMin);
  EXPECT_EQ(AddSaturating(0, std::numeric_limits<int64_t>::max()), kMax);
  // The sum would not fit even in int64_t, so the limit has to be found without first adding the
  // two in 64 bits.
  EXPECT_EQ(AddSaturating(-1, std::numeric_limits<int64_t>::min()), kMin);
  EXPECT_EQ(AddSaturating(30, -100), -70);
  DataPlayer p;
  p.Exp = kMax - 10;
  // 100 is added where only 10 are left before the maximum, so the experience stops there instead
  // of wrapping to a negative value.
  AddExpSaturating(p, 100);
  EXPECT_EQ(p.Exp, kMax);
}

}  // namespace
