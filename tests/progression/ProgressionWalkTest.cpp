// A walk through the five screens as their tabs open them, clicking by path
// through the runner's click queue, as a player's pointer would.
#include <gtest/gtest.h>

#include <string>

#include "ProgressionFixture.h"
#include "app/HeadlessRunner.h"
#include "progression/修炼Panel.h"
#include "progression/兑换Panel.h"
#include "progression/心法Panel.h"
#include "progression/招式Panel.h"
#include "progression/角色Panel.h"

namespace {

// Carries one player record through the five screens in a single test, so what an earlier screen
// spends or raises is the starting point of a later one. The level-up to 10 comes first because it
// opens the training cap that the next screen needs. A screen is opened, filled by its refresh,
// toggle or InitData call, given a frame, clicked, and hidden before the next one opens.
class ProgressionWalkTest : public ProgressionFixture {
 protected:
  // Clicks the widget at kMiddle + path and runs the frame that delivers it.
  void Click(const std::string& path) {
    std::string error;
    // A fatal failure here returns from Click only, so the test body still runs its next line.
    ASSERT_TRUE(app::QueueClick(world(), kMiddle + path, &error)) << error;
    Frame();
    Frame();
  }
  bool CanClick(const std::string& path) {
    std::string error;
    // A true result has also queued the click, which the next frame would deliver.
    return app::QueueClick(world(), kMiddle + path, &error);
  }
  void Hide(const std::string& screen) { Screen(screen).SetActive(false); }
};

TEST_F(ProgressionWalkTest, EachScreenOpensLikeItsTabAndTakesClicks) {
  record().level = 9;
  // The level-up takes 810 and leaves 100, which the art upgrade below lowers to 90.
  record().Exp = 810 + 100;
  record().money = 20000;
  record().gem = 3;

  Open<角色Panel>("角色Panel").RefreshUI();
  Frame();
  EXPECT_EQ(TextOf("角色Panel/属性/升级经验/Value"), "810");
  Click("角色Panel/升级");
  EXPECT_EQ(record().level, 10);
  EXPECT_EQ(TextOf("角色Panel/属性/等级/Value"), "10");
  EXPECT_TRUE(settings().HasKey("按钮是否解锁"));
  EXPECT_FALSE(CanClick("角色Panel/升级"));  // hidden now: 100 of 2000
  Click("角色Panel/Glove");                  // an empty slot opens nothing
  Hide("角色Panel");

  Open<修炼Panel>("修炼Panel").RefreshUI();
  Frame();
  Click("修炼Panel/攻击修炼/修炼");
  EXPECT_EQ(data().list修炼[0]->Exp, 10);
  EXPECT_EQ(record().money, 19500);
  EXPECT_EQ(TextOf("修炼Panel/攻击修炼/经验"), "经验:10/100");
  Hide("修炼Panel");

  Open<心法Panel>("心法Panel");
  SelectFirstEntry("心法Panel", "暴击心法");
  Frame();
  Click("心法Panel/命中心法");
  EXPECT_EQ(TextOf("心法Panel/详情/名称"), "命中心法");
  Click("心法Panel/暴击心法");
  Click("心法Panel/升级");
  EXPECT_EQ(data().list心法[0]->level, 2);
  EXPECT_EQ(record().Exp, 100 - 10);
  Hide("心法Panel");

  Open<招式Panel>("招式Panel");
  SelectFirstEntry("招式Panel", "挥剑式");
  Frame();
  Click("招式Panel/破剑式");
  Click("招式Panel/升级");
  EXPECT_EQ(data().list招式[3]->level, 2);
  EXPECT_EQ(TextOf("招式Panel/详情/先机值/Value"), "-7.9");
  Hide("招式Panel");

  Open<兑换Panel>("兑换Panel").InitData();
  Frame();
  Click("兑换Panel/银两/加");
  Click("兑换Panel/银两/加");
  EXPECT_EQ(TextOf("兑换Panel/银两/获得/Value"), "10000");
  // Read after the training and both upgrades have spent silver, so the check needs only the
  // exchange's gain of 2 * 5000.
  const int32_t silver = record().money;
  Click("兑换Panel/银两/确认");
  EXPECT_EQ(record().gem, 1);
  EXPECT_EQ(record().money, silver + 10000);
  Click("兑换Panel/经验/加");
  Click("兑换Panel/经验/确认");
  EXPECT_EQ(record().gem, 0);
}

}  // namespace
