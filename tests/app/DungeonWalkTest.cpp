// The walk tests/walks/dungeon/script.txt through the executable: the speed,
// the level-up that unlocks the tabs, a dungeon mode, a boss challenge and the
// fight, then what the save and the settings hold.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "RunnerTestSupport.h"

namespace {

using runner_test::ExpectStoppedAtLine;
using runner_test::WalkFixture;

TEST(DungeonWalk, UnlocksChoosesAModeAndClearsTheFirstBoss) {
  const WalkFixture walk("dungeon");
  const auto r = walk.Run();
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The level-9 kill first, then the 缉盗 enemy's 5 x 10, then the boss's 3000.
  const size_t first = r.out.find("获得经验   +9\n");
  const size_t mode = r.out.find("获得经验   +50\n");
  const size_t boss = r.out.find("获得经验   +3000\n");
  ASSERT_NE(first, std::string::npos) << r.out;
  ASSERT_NE(mode, std::string::npos) << r.out;
  ASSERT_NE(boss, std::string::npos) << r.out;
  EXPECT_LT(first, mode);
  EXPECT_LT(mode, boss);

  const auto& save = r.save;
  EXPECT_EQ(save["listPlayer"][0]["level"], 10);
  EXPECT_EQ(save["listBoss"][0]["isLock"], true);
  EXPECT_EQ(save["listBoss"][0]["is通关"], true);
  for (size_t i = 1; i < 6; ++i) EXPECT_EQ(save["listBoss"][i]["isLock"], false) << i;
  EXPECT_EQ(walk.Settings()["按钮是否解锁"]["value"], "是");
}

TEST(DungeonWalk, TheBossTabRefusesAClickBeforeTheLevelUp) {
  const WalkFixture walk("dungeon");
  const auto r = walk.RunText(
      "0.5 click Canvas/底部控制Panel/副本\n"
      "1 click Canvas/底部控制Panel/挑战\n");
  ExpectStoppedAtLine(r, 3, 2, "not interactable");
}

}  // namespace
