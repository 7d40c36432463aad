// The progression walk of tests/walks/progression run by the game's
// executable: the level-up to 10, a training press, an art upgrade and a gem
// trade reach the save; the unlock reaches the settings.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "RunnerTestSupport.h"

namespace {

using nlohmann::json;
using runner_test::ExpectStoppedAtLine;
using runner_test::WalkFixture;
using runner_test::WalkOptions;
using runner_test::WalkResult;

WalkOptions ForSeconds(const char* seconds) {
  WalkOptions options;
  options.seconds = seconds;
  return options;
}

TEST(ProgressionWalk, LevelsUpTrainsRaisesAnArtAndTradesGems) {
  const WalkFixture walk("progression");
  const WalkResult r = walk.Run({}, ForSeconds("20"));
  ASSERT_EQ(r.exitCode, 0) << r.err;

  const json& save = r.save;
  const json& player = save["listPlayer"][0];
  EXPECT_EQ(player["level"], 10);
  EXPECT_EQ(player["gem"], 1);
  // 2000 less 500 for training and 10 for the art, plus 5000 for the gem
  // (and whatever the kills paid meanwhile).
  EXPECT_GE(player["money"].get<int>(), 2000 - 500 - 10 + 5000);
  EXPECT_EQ(save["list修炼"][0]["Exp"], 10);
  EXPECT_EQ(save["list修炼"][0]["修练上限"], 1);
  EXPECT_EQ(save["list修炼"][1]["Exp"], 0);
  EXPECT_EQ(save["list心法"][0]["level"], 2);
  EXPECT_EQ(save["list心法"][1]["level"], 1);
  EXPECT_TRUE(save["listBoss"][0]["isLock"]);

  const json settings = walk.Settings();
  EXPECT_TRUE(settings.contains("按钮是否解锁")) << settings.dump();
}

// After the level-up the button hides (190 of 2000 experience): a second
// click finds it hidden and the run exits 3, naming the line.
TEST(ProgressionWalk, ClickingTheHiddenLevelUpButtonExitsThree) {
  const WalkFixture walk("progression");
  const WalkResult r = walk.RunText(
      "0.5 click Canvas/底部控制Panel/角色\n"
      "1 click Canvas/中部显示Panel/角色Panel/升级\n"
      "1.5 click Canvas/中部显示Panel/角色Panel/升级\n",
      ForSeconds("5"));
  ExpectStoppedAtLine(r, 3, 3, "hidden");
}

}  // namespace
