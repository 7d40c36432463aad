// Gem inlay: slot and gem presses with their cues and texts, the stage rule
// and the nearest gem, each slot's kinds into their entries, the marks that
// keep a value added once, the log, the listeners' captures, the hint line's
// timer, and the confirm's checks of what changed since the gem press.
#include <array>
#include <string>
#include <vector>

#include "BagFixture.h"
#include "equipment/装备提示.h"
#include "equipment/镶嵌Panel.h"
#include "platform/Log.h"

namespace {

// Drives the inlay screen through its buttons and reads back texts, markers, cues and the data
// manager's lists. A run has a fixed order: a slot press picks a worn piece and opens the gem
// choice, a gem press looks for a gem of the next stage and opens the confirm, and the confirm
// moves the gem from the bag into the piece and raises a stat entry. Some tests change the shared
// lists between the presses, to show that the confirm looks at them again.
class InlayTest : public BagScreenFixture {
 protected:
  InlayTest() : BagScreenFixture("镶嵌", "镶嵌Panel") {}
  // Wears an appraised piece of `type` and `level` with a nine-entry vector.
  DataGoodPtr Wear(int slot, const std::string& type, int level, int32_t base = 45) {
    // The slots go in pairs that share a main stat, so slot / 2 gives the entry to fill: slot 1
    // gives entry 0, slot 3 gives entry 1 and slot 5 gives entry 2.
    DataGoodPtr piece = Appraised(type, level, "普通", base);
    (*piece->listAttribute)[static_cast<size_t>(std::min(slot, 5) / 2)] = base;
    data().listCharacterEquip[static_cast<size_t>(slot)] = piece;
    return piece;
  }
  // Runs slot, gem and confirm in one go on a screen that is already open. It checks nothing
  // itself, so a refused step shows only in the caller's expectations.
  void Inlay(const char* slot, const char* gem) {
    Press(S(slot));
    Press(S(std::string("宝石选择Panel/") + gem));
    Press(S("最终镶嵌Panel/镶嵌"));
  }
  装备提示& Hint() { return *Object(S("装备提示")).GetComponent<装备提示>(); }
};

TEST_F(InlayTest, OpeningShowsTheScreenAsAfterInitUI) {
  Open();
  EXPECT_TRUE(Shown(screen));
  for (const char* hidden : {"最终镶嵌Panel", "镶嵌成功Panel", "宝石选择Panel", "装备提示",
                             "已镶嵌", "应镶嵌", "宝石提示"})
    EXPECT_FALSE(Shown(S(hidden))) << hidden;
  for (const char* slot : {"Sword", "Glove", "Armor", "Shield", "Helmet", "Boot"}) {
    EXPECT_FALSE(Marked(slot)) << slot;
    EXPECT_NE(Object(S(slot) + "/Icon").GetComponent<eng::Image>()->sprite, nullptr) << slot;
  }
  Press(S("关闭"));
  EXPECT_FALSE(Shown(screen));
}

TEST_F(InlayTest, SlotPressesEmptyTwiceThenWornThenFullThenTheSameAgain) {
  Open();
  // An empty slot does not count as chosen, so the second press gives the hint and the error cue
  // again, unlike a second press on a worn slot.
  for (int i = 0; i < 2; ++i) {
    Press(S("Helmet"));
    EXPECT_EQ(TextAt(S("装备提示")), "未装备");
    EXPECT_EQ(ColorAt(S("装备提示")), equipment::kRed);
    EXPECT_TRUE(Shown(S("装备提示")));
    // isHide starts the hint's timer. It is set for "未装备" and stays off for "可镶嵌", which remains
    // on screen.
    EXPECT_TRUE(Hint().isHide);
    EXPECT_FALSE(Shown(S("宝石选择Panel")));
    EXPECT_FALSE(Shown(S("已镶嵌")));
  }
  EXPECT_EQ(Cues(), (std::vector<std::string>{"ui_error", "ui_error"}));

  Wear(0, "Sword", 20);
  // Drops the two error cues, so that the next check sees only the presses on worn slots.
  audio.Clear();
  Press(S("Sword"));
  EXPECT_EQ(TextAt(S("装备提示")), "可镶嵌");
  EXPECT_EQ(ColorAt(S("装备提示")), equipment::kGreen);
  EXPECT_FALSE(Hint().isHide);
  EXPECT_TRUE(Shown(S("宝石选择Panel")));
  EXPECT_EQ(TextAt(S("已镶嵌")), "已镶嵌0段宝石");
  EXPECT_EQ(TextAt(S("应镶嵌")), "应镶嵌1段宝石");
  EXPECT_FALSE(Shown(S("宝石提示")));
  EXPECT_TRUE(Marked("Sword"));
  // The two gem buttons take their pictures from the chosen slot's kinds; for the sword these are
  // attack and critical gems.
  EXPECT_EQ(Object(S("宝石选择Panel/1号宝石/Icon")).GetComponent<eng::Image>()->sprite->name,
            "攻击宝石");
  EXPECT_EQ(Object(S("宝石选择Panel/2号宝石/Icon")).GetComponent<eng::Image>()->sprite->name,
            "暴击宝石");
  Press(S("Sword"));  // chosen already: nothing, not even a cue
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_chose"});

  // A level 10 piece is full with a single gem, while the empty level 20 sword above still had
  // room.
  DataGoodPtr full = Wear(1, "Glove", 10);
  full->listGem = DataGemList{std::make_shared<DataGem>("攻击宝石", 1, 40, true)};
  Press(S("Glove"));
  EXPECT_EQ(TextAt(S("装备提示")), "已满级");
  EXPECT_FALSE(Shown(S("宝石选择Panel")));
  EXPECT_FALSE(Shown(S("已镶嵌")));
  // The marker moves to the glove even though a full piece cannot take a gem.
  EXPECT_FALSE(Marked("Sword"));
  EXPECT_TRUE(Marked("Glove"));
  EXPECT_EQ(Cues(),
            (std::vector<std::string>{"ui_chose", "ui_chose"}));  // a worn slot, full or not
}

TEST_F(InlayTest, TheNextStageTakesAGemOfExactlyItsLevelTheNearestFirst) {
  // One gem is already in the sword, so stage 2 is next. Of the bag's levels 1, 3, 2, 2 only the
  // last two gems fit, and the one at index 2 must be taken.
  DataGoodPtr sword = Wear(0, "Sword", 30);
  sword->listGem = DataGemList{std::make_shared<DataGem>("攻击宝石", 1, 40, true)};
  data().listGem = {Gem("攻击宝石", 1, 40, 500), Gem("攻击宝石", 3, 40, 1500),
                    Gem("攻击宝石", 2, 40, 1000), Gem("攻击宝石", 2, 40, 1000)};
  // The two level 2 gems have equal values, so the pointer is kept to tell later which of them was
  // used.
  const DataGoodPtr nearest = data().listGem[2];
  Open();
  Press(S("Sword"));
  Press(S("宝石选择Panel/2号宝石"));  // no 暴击宝石 at all
  EXPECT_EQ(TextAt(S("宝石提示")), "宝石不够");
  EXPECT_EQ(ColorAt(S("宝石提示")), equipment::kRed);
  EXPECT_FALSE(Shown(S("最终镶嵌Panel")));
  // The pressed gem button is marked even when no fitting gem is found.
  EXPECT_TRUE(Marked("宝石选择Panel/2号宝石"));
  audio.Clear();
  Press(S("宝石选择Panel/1号宝石"));
  EXPECT_EQ(TextAt(S("宝石提示")), "宝石足够");
  EXPECT_EQ(ColorAt(S("宝石提示")), equipment::kGreen);
  ASSERT_TRUE(Shown(S("最终镶嵌Panel")));
  EXPECT_EQ(TextAt(S("最终镶嵌Panel/GemLevel")), "2");
  EXPECT_EQ(Object(S("最终镶嵌Panel/GemIcon")).GetComponent<eng::Image>()->sprite->name,
            "攻击宝石");
  EXPECT_EQ(Object(S("最终镶嵌Panel/EquipIcon")).GetComponent<eng::Image>()->sprite->name,
            "双刃剑_10级");
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_chose"});
  audio.Clear();
  Press(S("最终镶嵌Panel/镶嵌"));
  EXPECT_EQ(equipment::IndexOf(data().listGem, nearest), std::nullopt);
  EXPECT_EQ(data().listGem.size(), 3u);
  ASSERT_EQ(sword->listGem->size(), 2u);
  EXPECT_EQ((*sword->listGem)[1]->level, 2);
  // The sword's base of 45 plus the gem's 40 gives 85 in entry 0.
  EXPECT_EQ((*sword->listAttribute)[0], 85);
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_gemup"});
  EXPECT_TRUE(Shown(S("镶嵌成功Panel")));
  EXPECT_FALSE(Shown(S("最终镶嵌Panel")));
  EXPECT_FALSE(Shown(S("宝石选择Panel")));
  // Success also clears the slot choice.
  EXPECT_FALSE(Marked("Sword"));
  Press(S("镶嵌成功Panel/确定"));
  EXPECT_FALSE(Shown(S("镶嵌成功Panel")));
}

TEST_F(InlayTest, EachSlotsTwoKindsRaiseTheirOwnEntries) {
  struct Slot {
    const char* button;
    const char* type;
    std::array<const char*, 2> kinds;
    // Positions in the nine-entry stat vector that the two kinds raise, in the same order as
    // kinds. Slots of a pair share the first one: Sword and Glove both raise entry 0.
    std::array<size_t, 2> entries;
  };
  const Slot slots[] = {{"Sword", "Sword", {"攻击宝石", "暴击宝石"}, {0, 3}},
                        {"Glove", "Glove", {"攻击宝石", "命中宝石"}, {0, 4}},
                        {"Armor", "Armor", {"防御宝石", "抗暴宝石"}, {1, 6}},
                        {"Shield", "Shield", {"防御宝石", "格挡宝石"}, {1, 8}},
                        {"Helmet", "Helmet", {"生命宝石", "破击宝石"}, {2, 5}},
                        {"Boot", "Boot", {"生命宝石", "闪避宝石"}, {2, 7}}};
  for (size_t s = 0; s < 6; ++s) {
    for (int g = 0; g < 2; ++g) {
      const Slot& slot = slots[s];
      SCOPED_TRACE(std::string(slot.button) + " " + slot.kinds[static_cast<size_t>(g)]);
      // A level 10 piece is full after one gem, so each round wears a fresh one.
      DataGoodPtr piece = Wear(static_cast<int>(s), slot.type, 10, 7);
      const std::vector<int32_t> before = *piece->listAttribute;
      data().listGem = {Gem(slot.kinds[static_cast<size_t>(g)], 1, 33, 500)};
      Open();
      Inlay(slot.button, g == 0 ? "1号宝石" : "2号宝石");
      // The whole vector is compared, so a change to a wrong entry fails as well. For the sword's
      // first kind, entry 0 goes from 7 to 40 and the rest stay as they were.
      std::vector<int32_t> want = before;
      want[slot.entries[static_cast<size_t>(g)]] += 33;
      EXPECT_EQ(*piece->listAttribute, want);
      EXPECT_TRUE(data().listGem.empty());
      ASSERT_EQ(piece->listGem->size(), 1u);
      EXPECT_EQ((*piece->listGem)[0]->type, slot.kinds[static_cast<size_t>(g)]);
      EXPECT_TRUE((*piece->listGem)[0]->isAddAttribute);
    }
  }
}

TEST_F(InlayTest, AGemIsAddedOnceAcrossSaveAndLoadAndOtherTypesAreOnlyMarked) {
  DataGoodPtr sword = Wear(0, "Sword", 30);
  // This gem has a kind that belongs to no stat, and its value is not marked as added. The next
  // confirm must set the mark without adding the 99 anywhere.
  sword->listGem = DataGemList{std::make_shared<DataGem>("奇怪", 1, 99, false)};
  data().listGem = {Gem("攻击宝石", 2, 40, 1000), Gem("攻击宝石", 3, 40, 1500)};
  Open();
  eng::LogCapture log;
  Inlay("Sword", "1号宝石");
  // Entry 0 is 45 + 40 = 85, and the other eight entries are still zero.
  EXPECT_EQ(*sword->listAttribute, (std::vector<int32_t>{85, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE((*sword->listGem)[0]->isAddAttribute);
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"攻击力__85", "防御力__0", "生命力__0", "暴击率0", "命中率0",
                                      "破击率0", "抗暴率0", "闪避率0", "格挡率0"}));
  // After the restart the world needs its audio and its main scene registered again before that
  // scene can be loaded.
  Restart();
  world().audio = &audio;
  world().RegisterScene(kMainSceneIndex, &BuildMainScene);
  world().LoadSceneNow(kMainSceneIndex);
  OpenBag();
  Open();
  // The sword now holds two gems, so stage 3 is next and takes the level 3 gem left in the bag.
  Inlay("Sword", "1号宝石");
  // The piece is fetched again, because the pointer from before the restart does not refer to the
  // loaded record.
  const DataGoodPtr loaded = data().listCharacterEquip[0];
  ASSERT_EQ(loaded->listGem->size(), 3u);
  EXPECT_EQ((*loaded->listAttribute)[0], 125);  // 45 + 40 + 40, each once
}

TEST_F(InlayTest, ListenersKeepTheIndexAndNameTheyWereBoundWith) {
  Wear(0, "Sword", 10);
  data().listGem = {Gem("攻击宝石", 1, 40, 500)};
  Open();
  // The names change after Open() has bound the listeners. A listener that read the object's name
  // at press time would find no slot called "Renamed" and no gem button called "Other".
  Object(S("Sword")).name = "Renamed";
  Object(S("宝石选择Panel/1号宝石")).name = "Other";
  Press(S("Renamed"));
  EXPECT_EQ(TextAt(S("装备提示")), "可镶嵌");
  Press(S("宝石选择Panel/Other"));
  EXPECT_EQ(TextAt(S("宝石提示")), "宝石足够");
}

TEST_F(InlayTest, TheHintHidesAfterOneSecondOfGameTimeAndItsCountCarriesOver) {
  for (const float speed : {1.2f, 1.8f}) {
    SCOPED_TRACE(speed);
    world().timeScale = speed;
    Open();
    Press(S("Boot"));
    int frames = 0;
    // The limit of 600 frames ends the loop if the hint never hides; the check below then fails
    // instead of the test hanging.
    while (Shown(S("装备提示")) && frames < 600) {
      Frame();
      ++frames;
    }
    // At 60 frames a second, one second of game time takes 60 / speed frames: 50 at speed 1.2 and
    // about 33 at 1.8. The margin covers whole frames and float sums.
    EXPECT_NEAR(frames, 60.0 / speed, 1.5);
    // Hiding sets the count back to zero, so the next hint gets its full second.
    EXPECT_FLOAT_EQ(Hint().counted(), 0.f);
  }
  // Stopped halfway by a worn slot, the count goes on at the next "未装备".
  world().timeScale = 1.f;
  Wear(0, "Sword", 10);
  Open();
  Press(S("Boot"));
  // Thirty frames use up half of the second.
  for (int i = 0; i < 30; ++i) Frame();
  Press(S("Sword"));
  // The worn slot's hint does not count, so even two seconds later it still shows and the half
  // second already counted is kept.
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_TRUE(Shown(S("装备提示")));
  Press(S("Boot"));
  int frames = 0;
  while (Shown(S("装备提示")) && frames < 600) {
    Frame();
    ++frames;
  }
  // Only the remaining half second is left to count, so it takes 30 frames and not 60.
  EXPECT_NEAR(frames, 30, 1.5);
}

TEST_F(InlayTest, TheConfirmRefusesASlotThatChangedAndShowsItAgain) {
  struct Case {
    const char* what;
    // Runs between the gem press and the confirm; the lambdas capture nothing, so they convert to
    // plain function pointers.
    void (*change)(DataManager&);
    const char* hint;
  };
  const Case cases[] = {
      {"worn off", [](DataManager& d) { d.listCharacterEquip[0] = nullptr; }, "未装备"},
      {"filled meanwhile",
       [](DataManager& d) {
         // This takes the only gem place of the level 10 piece.
         d.listCharacterEquip[0]->listGem->push_back(
             std::make_shared<DataGem>("攻击宝石", 1, 40, true));
       },
       "已满级"},
      {"swapped for a piece at another stage",
       [](DataManager& d) {
         // The original record stays as it was, since only the copy is changed. With one gem at
         // level 30 the copy asks for stage 2, so the level 1 gem chosen before no longer fits
         // although the slot could still take a gem.
         auto other = std::make_shared<DataGood>(*d.listCharacterEquip[0]);
         other->level = 30;
         other->listGem = DataGemList{std::make_shared<DataGem>("攻击宝石", 1, 40, true)};
         d.listCharacterEquip[0] = other;
       },
       "可镶嵌"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wear(0, "Sword", 10);
    data().listGem = {Gem("攻击宝石", 1, 40, 500)};
    Open();
    Press(S("Sword"));
    Press(S("宝石选择Panel/1号宝石"));
    c.change(data());
    const DataGoodPtr worn = data().listCharacterEquip[0];
    // Counted after the change, so the comparison below shows that the confirm itself added
    // nothing. The piece is null in the first case.
    const size_t gems = worn && worn->listGem ? worn->listGem->size() : 0;
    audio.Clear();
    Press(S("最终镶嵌Panel/镶嵌"));
    // A refusal must leave the gem in the bag.
    EXPECT_EQ(data().listGem.size(), 1u);
    if (worn) {
      EXPECT_EQ(worn->listGem->size(), gems);
    }
    EXPECT_FALSE(Shown(S("最终镶嵌Panel")));
    EXPECT_FALSE(Shown(S("镶嵌成功Panel")));
    // The hint comes from the slot's new state, not from the state at the time of the slot press.
    EXPECT_EQ(TextAt(S("装备提示")), c.hint);
    EXPECT_EQ(Cues(), std::vector<std::string>{"ui_error"});
  }
}

TEST_F(InlayTest, TheConfirmFindsItsGemAgainOrRefusesWhenNoneIsLeft) {
  DataGoodPtr sword = Wear(0, "Sword", 10);
  DataGoodPtr gem = Gem("攻击宝石", 1, 40, 500);
  // The gem is at index 1 when it is pressed and at index 0 when it is confirmed, so an index kept
  // from the press would point past the end of the list.
  data().listGem = {Gem("防御宝石", 1, 20, 500), gem};
  Open();
  Press(S("Sword"));
  Press(S("宝石选择Panel/1号宝石"));
  data().listGem.erase(data().listGem.begin());  // sold meanwhile: the gem moved up
  Press(S("最终镶嵌Panel/镶嵌"));
  EXPECT_TRUE(data().listGem.empty());
  EXPECT_EQ(sword->listGem->size(), 1u);

  DataGoodPtr glove = Wear(1, "Glove", 10);
  data().listGem = {Gem("攻击宝石", 1, 40, 500)};
  Press(S("Glove"));
  Press(S("宝石选择Panel/1号宝石"));
  data().listGem.clear();
  audio.Clear();
  Press(S("最终镶嵌Panel/镶嵌"));
  // Nothing may be added to the glove once the bag has no fitting gem.
  EXPECT_TRUE(glove->listGem->empty());
  EXPECT_EQ(TextAt(S("宝石提示")), "宝石不够");
  EXPECT_EQ(ColorAt(S("宝石提示")), equipment::kRed);
  EXPECT_FALSE(Shown(S("最终镶嵌Panel")));
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_error"});
}

TEST_F(InlayTest, AShortVectorTakesOnlyItsEntriesAndAnAbsentGemListIsCreated) {
  DataGoodPtr shield = Wear(3, "Shield", 20);
  // Only entries 0 and 1 exist, while a 格挡宝石 raises entry 8.
  shield->listAttribute = std::vector<int32_t>{1, 2};
  // The list is now absent, which is not the same as empty; the confirm has to create it before it
  // can add the gem.
  shield->listGem.reset();
  data().listGem = {Gem("格挡宝石", 1, 10, 500), Gem("防御宝石", 2, 20, 1000)};
  Open();
  Inlay("Shield", "2号宝石");
  // The gem goes into the piece even though its entry is missing, and the vector is not made
  // longer for it.
  EXPECT_EQ(*shield->listAttribute, (std::vector<int32_t>{1, 2}));
  ASSERT_TRUE(shield->listGem);
  EXPECT_EQ(shield->listGem->size(), 1u);
  Open();
  Inlay("Shield", "1号宝石");
  // The second gem is a 防御宝石 for entry 1, which does exist: 2 + 20 = 22.
  EXPECT_EQ(*shield->listAttribute, (std::vector<int32_t>{1, 22}));
}

TEST_F(InlayTest, TheBagIsRefreshedOnlyWhenItShowsTheGemList) {
  Wear(0, "Sword", 20);
  data().listGem = {Gem("攻击宝石", 1, 40, 500), Gem("攻击宝石", 2, 40, 1000)};
  // The click on the tab puts the bag on the gem list, whose two gems fill slots 0 and 1.
  Object(std::string(kBag) + "/宝石").GetComponent<eng::Toggle>()->OnUserClick();
  ASSERT_TRUE(Slot(1).activeSelf());
  Open();
  Inlay("Sword", "1号宝石");
  // One gem is left, so slot 1 going off proves that the confirm redrew the bag.
  EXPECT_FALSE(Slot(1).activeSelf());
  Object(std::string(kBag) + "/装备").GetComponent<eng::Toggle>()->OnUserClick();
  EXPECT_TRUE(Slot(5).activeSelf());
  Open();
  Inlay("Sword", "1号宝石");  // stage 2 takes the level-2 gem
  EXPECT_TRUE(data().listGem.empty());
  // The gem list is empty by now, so a redraw from it would have switched slot 5 off.
  EXPECT_TRUE(Slot(5).activeSelf());  // still the equipment list
}

}  // namespace
