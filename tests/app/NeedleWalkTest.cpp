// The walk tests/walks/needle/script.txt through the executable: practice and
// its exit, a competitive game tapped until lost, then a lower second game;
// the settings then hold the first game's count.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "RunnerTestSupport.h"

namespace {

using runner_test::ExpectStoppedAtLine;
using runner_test::WalkFixture;

TEST(NeedleWalk, ACompetitiveLossStoresItsCountAndALowerGameLeavesIt) {
  const WalkFixture walk("needle");
  const auto r = walk.Run();
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto settings = walk.Settings();
  EXPECT_EQ(settings["见缝插针历史最高分"]["type"], "int");
  EXPECT_EQ(settings["见缝插针历史最高分"]["value"], 8);
}

TEST(NeedleWalk, BadTapsAreScriptErrors) {
  const WalkFixture walk;
  for (const char* line : {"1 tap 540", "1 tap 2000 100", "1 tap 10 -5"}) {
    SCOPED_TRACE(line);
    const auto r = walk.RunText(std::string("0.5 show Canvas/NeedlePanel\n") + line);
    ExpectStoppedAtLine(r, 2, 2, "");
  }
}

}  // namespace
