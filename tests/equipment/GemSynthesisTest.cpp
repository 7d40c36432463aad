// Gem synthesis: kind and level presses with their prompts and markers, the
// confirm over mixed gem bags, the new gem through save and load, level names
// of any length, and the confirm's count of the gems it takes.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BagFixture.h"
#include "equipment/合成Panel.h"
#include "platform/Log.h"

namespace {

// Drives the synthesis screen through its buttons and checks the gems left in the bag. A kind
// press marks a gem kind and opens the level choice, a level press looks for two gems of that kind
// one level lower and opens the confirm, and the confirm looks again, removes the two and appends
// one gem of the chosen level. Level 3, for example, uses up two level 2 gems. The presses share
// data().listGem, which some tests change between the level press and the confirm.
class SynthesisTest : public BagScreenFixture {
 protected:
  SynthesisTest() : BagScreenFixture("合成", "合成Panel") {}
  std::string Prompt() { return TextAt(S("提示Panel/TextContent")); }
  eng::Color PromptColor() { return ColorAt(S("提示Panel/TextContent")); }
  // Stops before the confirm, so that a test can check the prompt or change the bag first. The
  // kind goes first, because the level press depends on it.
  void Synthesize(const char* kind, const char* level) {
    Press(S(std::string("宝石选择/") + kind));
    Press(S(std::string("级别选择Panel/") + level));
  }
  // Turns a gem into its name followed by its level, such as "攻击宝石2", so that a whole bag compares
  // as one list in order. The gems must have a name.
  static std::vector<std::string> Names(const DataGoodList& gems) {
    std::vector<std::string> out;
    for (const auto& g : gems) out.push_back(*g->name + std::to_string(g->level));
    return out;
  }
};

TEST_F(SynthesisTest, TheSceneNamesTheNineKindsAndTheLevelsTwoToSix) {
  // The lists are read while the screen is still closed, so they hold what the scene put there and
  // not what opening it adds.
  合成Panel& panel = *Object(screen).GetComponent<合成Panel>();
  std::vector<std::string> kinds, levels;
  for (const auto& b : panel.list宝石选择) kinds.push_back(b->gameObject().name);
  for (const auto& b : panel.list级别选择) levels.push_back(b->gameObject().name);
  EXPECT_EQ(kinds,
            (std::vector<std::string>{"攻击宝石", "防御宝石", "生命宝石", "暴击宝石", "命中宝石",
                                      "破击宝石", "抗暴宝石", "闪避宝石", "格挡宝石"}));
  EXPECT_EQ(levels, (std::vector<std::string>{"2", "3", "4", "5", "6"}));
  // A press shows or hides this child as the button's marker, so a button has to have one.
  for (const auto& b : panel.list宝石选择) EXPECT_NE(b->gameObject().Find("Select"), nullptr);
  for (const auto& b : panel.list级别选择) EXPECT_NE(b->gameObject().Find("Select"), nullptr);
}

TEST_F(SynthesisTest, OpeningHidesThePopupsAndShowsTheScreenAsAfterInitUI) {
  // The detail popup is opened first, so that its being hidden after Open() is a real change.
  Tap(0);
  ASSERT_TRUE(Shown(kDetail));
  Open();
  EXPECT_TRUE(Shown(screen));
  EXPECT_FALSE(Shown(kDetail));
  EXPECT_FALSE(Shown(S("最终合成Panel")));
  EXPECT_FALSE(Shown(S("合成成功Panel")));
  EXPECT_FALSE(Shown(S("级别选择Panel")));
  EXPECT_EQ(Prompt(), "选择宝石");
  Press(S("关闭"));
  EXPECT_FALSE(Shown(screen));
}

TEST_F(SynthesisTest, AKindPressMarksItAndOpensTheLevelChoice) {
  Open();
  // The first press is there to be replaced: the marker must leave this kind when the next one is
  // pressed.
  Press(S("宝石选择/防御宝石"));
  Press(S("宝石选择/攻击宝石"));
  EXPECT_TRUE(Marked("宝石选择/攻击宝石"));
  EXPECT_FALSE(Marked("宝石选择/防御宝石"));
  EXPECT_TRUE(Shown(S("级别选择Panel")));
  EXPECT_EQ(Cues(), (std::vector<std::string>{"ui_chose", "ui_chose"}));
}

TEST_F(SynthesisTest, ALevelPressWithoutTwoGemsIsRefusedAndClearsTheMarkers) {
  // Before any kind press even a gem without a name is no match.
  DataGoodPtr nameless = Gem("攻击宝石", 1, 40, 500);
  // With no kind chosen there is no name to look for, and a record without a name must not be
  // taken as equal to that. Two of them are needed, since a single gem would be refused anyway.
  nameless->name.reset();
  data().listGem = {nameless, nameless};
  Open();
  // The level choice normally opens after a kind press; it is switched on by hand to reach a level
  // press without one.
  Object(S("级别选择Panel")).SetActive(true);
  Press(S("级别选择Panel/2"));
  EXPECT_EQ(Prompt(), "宝石不够");
  EXPECT_EQ(PromptColor(), equipment::kRed);
  EXPECT_FALSE(Shown(S("级别选择Panel")));
  EXPECT_FALSE(Marked("级别选择Panel/2"));
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_error"});

  // One gem of the kind at the level below, another at another level.
  data().listGem = {Gem("攻击宝石", 1, 40, 500), Gem("攻击宝石", 2, 40, 1000)};
  audio.Clear();
  // Level 2 needs two gems of level 1. The bag has one of them, and the level 2 gem does not
  // count.
  Synthesize("攻击宝石", "2");
  EXPECT_EQ(Prompt(), "宝石不够");
  EXPECT_FALSE(Marked("宝石选择/攻击宝石"));
  EXPECT_FALSE(Shown(S("最终合成Panel")));
  EXPECT_EQ(Cues(), (std::vector<std::string>{"ui_chose", "ui_error"}));
  // A refusal takes nothing from the bag.
  EXPECT_EQ(data().listGem.size(), 2u);
}

TEST_F(SynthesisTest, TwoGemsOpenTheConfirmWithTheirIconsAndLevels) {
  data().listGem = {Gem("闪避宝石", 2, 10, 1000), Gem("闪避宝石", 2, 10, 1000)};
  Open();
  Synthesize("闪避宝石", "3");
  EXPECT_EQ(Prompt(), "可以合成");
  EXPECT_EQ(PromptColor(), equipment::kGreen);
  ASSERT_TRUE(Shown(S("最终合成Panel")));
  EXPECT_TRUE(Marked("宝石选择/闪避宝石"));
  EXPECT_TRUE(Marked("级别选择Panel/3"));
  EXPECT_EQ(TextAt(S("最终合成Panel/合成费用")), "合成费用:还没确定下来");
  for (const char* place : {"1号位置", "2号位置", "最终结果"}) {
    const auto* icon =
        Object(S(std::string("最终合成Panel/") + place + "/Icon")).GetComponent<eng::Image>();
    ASSERT_NE(icon->sprite, nullptr) << place;
    EXPECT_EQ(icon->sprite->name, "闪避宝石");
  }
  // The two places show the level that is used up, one below the result's 3.
  EXPECT_EQ(TextAt(S("最终合成Panel/1号位置/Level")), "2");
  EXPECT_EQ(TextAt(S("最终合成Panel/2号位置/Level")), "2");
  EXPECT_EQ(TextAt(S("最终合成Panel/最终结果/Level")), "3");
  EXPECT_EQ(Cues(), (std::vector<std::string>{"ui_chose", "ui_chose"}));
}

TEST_F(SynthesisTest, TheConfirmTakesTheFirstTwoMatchesAndAppendsTheNewGem) {
  struct Case {
    const char* what;
    DataGoodList bag;
    std::vector<std::string> after;
  };
  // Makes a new record at each call, so the gems in a bag are separate objects with equal values.
  const auto A1 = [] { return Gem("攻击宝石", 1, 40, 500); };
  const Case cases[] = {
      {"adjacent",
       {Gem("防御宝石", 1, 20, 500), A1(), A1(), Gem("攻击宝石", 2, 40, 1000)},
       {"防御宝石1", "攻击宝石2", "攻击宝石2"}},
      {"apart",
       {A1(), Gem("生命宝石", 1, 200, 500), Gem("攻击宝石", 3, 40, 1500), A1()},
       {"生命宝石1", "攻击宝石3", "攻击宝石2"}},
      {"three", {A1(), A1(), A1()}, {"攻击宝石1", "攻击宝石2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This copies the list of pointers, so gems removed by the confirm stay in the case table.
    data().listGem = c.bag;
    // Puts the bag on the equipment list first, so that the later check for the gem list sees a
    // real change.
    OpenBag().RefreshUI(data().listEquip);  // the bag on its equipment list
    Open();
    Synthesize("攻击宝石", "2");
    audio.Clear();
    Press(S("最终合成Panel/Button合成"));
    // In "apart" the matches are at 0 and 3: both go, the gems between them keep their order and
    // the new one comes last. In "three" only the first two are used.
    EXPECT_EQ(Names(data().listGem), c.after);
    const DataGood& made = *data().listGem.back();
    EXPECT_EQ(made.type, "Gem");
    // The price is 500 for each level, so 1000 at level 2, while the value of 40 is the same as at
    // level 1.
    EXPECT_EQ(made.money, 1000);
    EXPECT_EQ(made.attribute, 40);
    EXPECT_FALSE(made.is鉴定 || made.isLock);
    // The optional fields must be absent and not just empty, because the two are saved
    // differently.
    EXPECT_FALSE(made.equip品质 || made.listGem || made.list附加属性 || made.listAttribute ||
                 made.equip出处);
    EXPECT_FALSE(Shown(S("最终合成Panel")));
    EXPECT_TRUE(Shown(S("合成成功Panel")));
    EXPECT_EQ(Prompt(), "选择宝石");
    EXPECT_EQ(PromptColor(), equipment::kGreen);  // InitUI keeps the colour
    EXPECT_FALSE(Marked("宝石选择/攻击宝石"));
    EXPECT_FALSE(Shown(S("级别选择Panel")));
    EXPECT_EQ(Cues(), std::vector<std::string>{"ui_gemup"});
    // The bag shows the gem list, even under the equipment tab.
    EXPECT_EQ(OpenBag().shownList(), &data().listGem);
    Press(S("合成成功Panel/确定"));
    EXPECT_FALSE(Shown(S("合成成功Panel")));
  }
}

TEST_F(SynthesisTest, TheNewGemKeepsItsAbsentFieldsThroughSaveAndLoad) {
  data().listGem = {Gem("暴击宝石", 2, 50, 1000), Gem("暴击宝石", 2, 50, 1000)};
  Open();
  Synthesize("暴击宝石", "3");
  Press(S("最终合成Panel/Button合成"));
  Restart();
  // The file is read before a data manager is added again, so it holds what the first run left
  // behind.
  const auto save = nlohmann::json::parse(ReadFile(savePath()));
  // An absent field is stored as null, not as an empty text or list, which lets the load bring it
  // back as absent.
  for (const char* field : {"equip品质", "listGem", "list附加属性", "listAttribute", "equip出处"})
    EXPECT_TRUE(save["listGem"][0][field].is_null()) << field;
  AddDataManager();
  ASSERT_EQ(data().listGem.size(), 1u);
  const DataGood& made = *data().listGem[0];
  EXPECT_EQ(made.name, "暴击宝石");
  EXPECT_EQ(made.level, 3);
  // Three levels at 500 each.
  EXPECT_EQ(made.money, 1500);
  EXPECT_EQ(made.attribute, 50);
  EXPECT_FALSE(made.listGem || made.list附加属性 || made.listAttribute || made.equip出处);
}

TEST_F(SynthesisTest, LevelNamesReadAsDecimalsOfAnyLengthAndOthersAreRefusedWithALogLine) {
  合成Panel& panel = *Object(screen).GetComponent<合成Panel>();
  eng::GameObject& levels = Object(S("级别选择Panel"));
  for (const char* name : {"12", "x2"}) {
    eng::GameObject& button = world().CreateObject(name, &levels);
    // An added button needs the same parts as the scene's own, with the "Select" child for its
    // marker.
    button.AddComponent<eng::RectTransform>();
    world().CreateObject("Select", &button);
    panel.list级别选择.push_back(eng::RefOf(&button.AddComponent<eng::Button>()));
  }
  // Level 12 needs two gems of level 11. Reading just the first digit of the name would look for
  // level 0 instead.
  data().listGem = {Gem("命中宝石", 11, 50, 5500), Gem("命中宝石", 11, 50, 5500)};
  Open();  // the screen's creation step binds the buttons as they are now
  Synthesize("命中宝石", "12");
  ASSERT_TRUE(Shown(S("最终合成Panel")));
  EXPECT_EQ(TextAt(S("最终合成Panel/1号位置/Level")), "11");
  Object(S("级别选择Panel")).SetActive(true);
  eng::LogCapture log;
  Press(S("级别选择Panel/x2"));
  // A name that is no number is refused with the same prompt as missing gems; the single log line
  // with the name is what tells them apart.
  EXPECT_EQ(Prompt(), "宝石不够");
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("x2"));
}

TEST_F(SynthesisTest, TheConfirmRefusesWhenTheGemsAreGoneOrTheKindHasNoValue) {
  data().listGem = {Gem("攻击宝石", 1, 40, 500), Gem("攻击宝石", 1, 40, 500)};
  Open();
  Synthesize("攻击宝石", "2");
  data().listGem.pop_back();  // sold meanwhile
  // The copy is taken after the sale, so it holds the one gem left, and the confirm must not touch
  // that gem either.
  const DataGoodList before = data().listGem;
  audio.Clear();
  Press(S("最终合成Panel/Button合成"));
  EXPECT_EQ(data().listGem, before);
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_error"});
  EXPECT_FALSE(Shown(S("最终合成Panel")));
  EXPECT_FALSE(Shown(S("合成成功Panel")));
  EXPECT_EQ(Prompt(), "宝石不够");
  EXPECT_EQ(PromptColor(), equipment::kRed);
  EXPECT_TRUE(Marked("宝石选择/攻击宝石"));  // no InitUI
}

TEST_F(SynthesisTest, TheConfirmRefusesAKindTheValueTableLacksAndKeepsTheGems) {
  合成Panel& panel = *Object(screen).GetComponent<合成Panel>();
  eng::GameObject& button = world().CreateObject("奇异宝石", &Object(S("宝石选择")));
  button.AddComponent<eng::RectTransform>();
  world().CreateObject("Select", &button);
  // The button has to be in the list before Open(), as the listeners are bound to the buttons
  // found there at that time.
  panel.list宝石选择.push_back(eng::RefOf(&button.AddComponent<eng::Button>()));
  Open();
  data().listGem = {Gem("奇异宝石", 1, 1, 500), Gem("奇异宝石", 1, 1, 500)};
  const DataGoodList odd = data().listGem;
  // The level press compares only name and level, so an unknown kind gets as far as the confirm,
  // and the missing value matters only there.
  Synthesize("奇异宝石", "2");
  ASSERT_TRUE(Shown(S("最终合成Panel")));
  Press(S("最终合成Panel/Button合成"));
  // The same two records are still in place, so the value has to be looked up before the gems are
  // removed.
  EXPECT_EQ(data().listGem, odd);
  EXPECT_FALSE(Shown(S("合成成功Panel")));
}

}  // namespace
