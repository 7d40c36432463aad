// The gem exchange: steppers, confirms, refusals and the 32-bit limits.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ProgressionFixture.h"
#include "progression/兑换Panel.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class 兑换PanelTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    Open<兑换Panel>("兑换Panel").InitData();
  }
  void Tap(const std::string& side, const std::string& button) {
    Press("兑换Panel/" + side + "/" + button);
  }
  void TapTimes(const std::string& side, const std::string& button, int n) {
    for (int i = 0; i < n; ++i) Tap(side, button);
  }
  std::string Gems(const std::string& side) {
    return TextOf("兑换Panel/" + side + "/消耗宝石/Value");
  }
  std::string Yield(const std::string& side) { return TextOf("兑换Panel/" + side + "/获得/Value"); }
};

TEST_F(兑换PanelTest, StepsStopAtTheGemsAndAtZeroAndAlwaysPlayTheCue) {
  for (const char* side : {"银两", "经验"}) {
    EXPECT_EQ(Gems(side), "0");
    EXPECT_EQ(Yield(side), "0");
  }
  Tap("银两", "加");  // 0 gems: the count stays 0
  Tap("银两", "减");  // 0 stays 0
  EXPECT_EQ(Gems("银两"), "0");
  EXPECT_EQ(Cues(), (std::vector<std::string>{"ui_chose", "ui_chose"}));

  record().gem = 2;  // gems that arrive raise the limit at once
  TapTimes("银两", "加", 3);
  EXPECT_EQ(Gems("银两"), "2");
  EXPECT_EQ(Yield("银两"), "10000");
  Tap("银两", "减");
  EXPECT_EQ(Gems("银两"), "1");
  EXPECT_EQ(Gems("经验"), "0");  // the sides are independent
  EXPECT_EQ(record().gem, 2);    // stepping spends nothing
}

TEST_F(兑换PanelTest, ConfirmTradesThroughTheAccountsAndExperienceDirectly) {
  record().gem = 5;
  TapTimes("银两", "加", 2);
  audio.Clear();
  Tap("银两", "确认");
  EXPECT_EQ(record().gem, 3);
  EXPECT_EQ(record().money, 500 + 10000);
  EXPECT_EQ(At("Canvas/顶部控制Panel/银两/Text").GetComponent<eng::Text>()->text, "10500");
  EXPECT_EQ(At("Canvas/顶部控制Panel/宝石/Text").GetComponent<eng::Text>()->text, "3");
  EXPECT_EQ(Gems("银两"), "0");
  EXPECT_EQ(Yield("银两"), "0");

  TapTimes("经验", "加", 3);
  Tap("经验", "确认");
  EXPECT_EQ(record().Exp, 15000);
  EXPECT_EQ(record().gem, 0);
  EXPECT_EQ(record().level, 1);  // no level-up here
  EXPECT_EQ(Cues().back(), "ui_chose");

  audio.Clear();
  Tap("银两", "确认");  // a count of 0 is accepted
  EXPECT_EQ(record().money, 10500);
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_chose"});
}

TEST_F(兑换PanelTest, TheSecondOfTwoSidesSteppedToAllTheGemsIsRefused) {
  record().gem = 4;
  TapTimes("银两", "加", 4);
  TapTimes("经验", "加", 4);
  Tap("银两", "确认");
  audio.Clear();
  Tap("经验", "确认");
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_error"});
  EXPECT_EQ(Gems("经验"), "4");
  EXPECT_EQ(Yield("经验"), "20000");
  EXPECT_EQ(record().gem, 0);
  EXPECT_EQ(record().Exp, 0);
}

// The yield never passes the 32-bit limit: the stepper stops at the largest
// count that fits, and a confirm whose gain would pass the limit is refused.
TEST_F(兑换PanelTest, CountsAndGainsStayInsideThirtyTwoBits) {
  record().gem = kMax;
  constexpr int32_t kLargest = kMax / 5000;
  TapTimes("银两", "加", kLargest + 2);
  EXPECT_EQ(Gems("银两"), std::to_string(kLargest));
  EXPECT_EQ(Yield("银两"), std::to_string(int64_t{kLargest} * 5000));

  record().money = kMax - kLargest * 5000 + 1;
  audio.Clear();
  Tap("银两", "确认");
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_error"});
  EXPECT_EQ(record().gem, kMax);
  EXPECT_EQ(record().money, kMax - kLargest * 5000 + 1);
  EXPECT_EQ(Gems("银两"), std::to_string(kLargest));

  record().money -= 1;  // now it fits exactly
  Tap("银两", "确认");
  EXPECT_EQ(record().money, kMax);
  EXPECT_EQ(record().gem, kMax - kLargest);

  record().Exp = kMax - 4999;
  Tap("经验", "加");
  audio.Clear();
  Tap("经验", "确认");
  EXPECT_EQ(Cues(), std::vector<std::string>{"ui_error"});
  EXPECT_EQ(record().Exp, kMax - 4999);
}

}  // namespace
