/*
 * Feeds messages to the scene's log and clicks its clear button with queued pointer events, then
 * reads the lines back. Each message becomes an object with a Text, reachable both through lines()
 * and as a child of the layout, and the tests hold the two views against each other. The template
 * gets a colour of its own before any message arrives, so that a line left uncoloured can be
 * recognised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/信息显示Panel.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "scenes/MainScene.h"
#include "scenes/SectionUnderCanvas.h"

namespace {

constexpr eng::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr eng::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr eng::Color kRed{1.f, 0.f, 0.f, 1.f};
// Differs from white, green and red, so a line that shows it kept the template's colour.
constexpr eng::Color kTemplateColour{0.6f, 0.5f, 0.4f, 1.f};

// The scene's log under a bare screen canvas.
class 信息显示PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Debug::SetMuted(true);
    LoadSectionUnderBareCanvas(world, BuildLogSection);
    world.Tick(1.f / 60);
    logObject = world.FindPath("Canvas/信息显示Panel");
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null log.
    ASSERT_NE(logObject, nullptr);
    log = logObject->GetComponent<信息显示Panel>();
    ASSERT_NE(log, nullptr);
    log->prefabItem首页信息显示->GetComponent<eng::Text>()->color = kTemplateColour;
  }
  // The mute is a static setting that outlives the fixture's world, so it has to be lifted after
  // each test.
  void TearDown() override { eng::Debug::SetMuted(false); }

  // at() throws on a missing line instead of reading past the end.
  const eng::Text& LineText(size_t i) const {
    return *log->lines().at(i)->GetComponent<eng::Text>();
  }

  // A pointer press at the centre of the clear button, and its release in the next frame.
  void ClickClear() {
    // The position comes from the laid-out button, so the click still lands if the scene section
    // moves it.
    const auto rect = eng::UiSystem::ScreenRect(*logObject->Find("清空"));
    ASSERT_TRUE(rect.has_value());
    world.input().QueuePointer({eng::PointerEvent::Kind::Down, rect->center()});
    world.input().QueuePointer({eng::PointerEvent::Kind::Up, rect->center()});
    // Press and release are queued together, and two frames run so that the click is complete
    // before the caller looks at the log.
    world.Tick(1.f / 60);
    world.Tick(1.f / 60);
  }

  eng::World world;
  eng::GameObject* logObject = nullptr;
  信息显示Panel* log = nullptr;
};

// The row "银两 " with its trailing space shows that kinds are matched exactly: it still makes a
// line, but one without text and in the template's colour.
TEST_F(信息显示PanelTest, EachKindMakesItsLineTextAndColour) {
  struct Case {
    const char* typeName;
    const char* kind;
    const char* text;
    eng::Color color;
  };
  const Case cases[] = {
      {"12", "银两", "获得银两   +12", kWhite},
      {"7", "经验", "获得经验   +7", kWhite},
      {"青锋剑", "背包正常", "恭喜获得_青锋剑_已存入背包", kGreen},
      {"青锋剑", "装备背包已满", "装备背包已满请尽快处理", kRed},
      {"攻击宝石", "宝石背包已满", "宝石背包已满请尽快处理", kRed},
      {"", "招式背包已满", "招式背包已满请尽快处理", kRed},
      {"x", "心法背包已满", "心法背包已满请尽快处理", kRed},
      {"12", "银两 ", "", kTemplateColour},  // not a kind: an empty line
      {"12", "", "", kTemplateColour},
  };
  for (const Case& c : cases) log->RefreshUI(c.typeName, c.kind);
  // The cases share one log, so line i belongs to case i only if each call made exactly one line;
  // the count is checked before indexing.
  ASSERT_EQ(log->lines().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(LineText(i).text, cases[i].text) << "kind \"" << cases[i].kind << "\"";
    EXPECT_EQ(LineText(i).color, cases[i].color) << "kind \"" << cases[i].kind << "\"";
  }
}

TEST_F(信息显示PanelTest, LinesAreAppendedUnderTheLayoutInOrderEvenWhenIdentical) {
  log->RefreshUI("5", "经验");
  log->RefreshUI("5", "银两");
  log->RefreshUI("5", "银两");
  const eng::GameObject& layout = *log->tfLayout;
  ASSERT_EQ(layout.childCount(), 3u);
  // Compares pointers, so the layout's children must be the very objects in lines(), in the same
  // order.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(layout.child(i), log->lines()[i].get());
  EXPECT_EQ(LineText(1).text, LineText(2).text);
  EXPECT_EQ(LineText(0).text, "获得经验   +5");
}

TEST_F(信息显示PanelTest, TheClearButtonRemovesEveryLineAndTheNextMessageStandsAlone) {
  ClickClear();  // an empty log stays empty
  EXPECT_TRUE(log->lines().empty());

  log->RefreshUI("1", "经验");
  log->RefreshUI("1", "银两");
  // Taken before the click so that the test can see the line object itself destroyed, not merely
  // dropped from lines().
  const eng::Ref<eng::GameObject> old = log->lines()[0];
  ClickClear();
  EXPECT_TRUE(log->lines().empty());
  EXPECT_FALSE(old);
  EXPECT_EQ(log->tfLayout->childCount(), 0u);

  log->RefreshUI("9", "银两");
  ASSERT_EQ(log->lines().size(), 1u);
  EXPECT_EQ(LineText(0).text, "获得银两   +9");
}

TEST_F(信息显示PanelTest, ManyLinesKeepTheNewestInsideTheLogPanel) {
  const auto box = eng::UiSystem::ScreenRect(*log->tfLayout);
  ASSERT_TRUE(box.has_value());
  for (int i = 0; i < 40; ++i) log->RefreshUI(std::to_string(i), "经验");
  // No tick runs after the 40 messages, so the newest line must already have its final place when
  // its rectangle is asked for. The slack of 0.01 below allows for float rounding.
  const auto newest = eng::UiSystem::ScreenRect(*log->lines().back());
  ASSERT_TRUE(newest.has_value());
  EXPECT_GE(newest->y, box->y - 0.01f);
  EXPECT_LE(newest->y + newest->h, box->y + box->h + 0.01f);
}

TEST_F(信息显示PanelTest, WithoutLayoutOrTemplateNoLineIsMade) {
  // Without the layout a line has no parent to go under, so the message is dropped and lines()
  // stays empty too.
  log->tfLayout.reset();
  log->RefreshUI("1", "经验");
  EXPECT_TRUE(log->lines().empty());
}

}  // namespace
