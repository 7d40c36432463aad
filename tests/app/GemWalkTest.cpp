// The walk tests/walks/gems/script.txt through the executable: two gems
// synthesized into one of level 2, then both stages of a worn sword inlaid.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "RunnerTestSupport.h"

namespace {

using runner_test::ExpectStoppedAtLine;
using runner_test::WalkFixture;

TEST(GemWalk, SynthesizesAGemAndInlaysBothStagesOfTheSword) {
  const WalkFixture walk("gems");
  const auto r = walk.Run();
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto& save = r.save;
  // Nothing is left loose: the gems that went into the sword are found in its own listGem, checked
  // next.
  EXPECT_TRUE(save["listGem"].empty()) << save["listGem"].dump();
  const auto& sword = save["listCharacterEquip"][0];
  ASSERT_EQ(sword["listGem"].size(), 2u) << sword.dump();
  // The order matters: index 0 must hold the level 1 gem and index 1 the level 2 one.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(sword["listGem"][i]["type"], "攻击宝石");
    EXPECT_EQ(sword["listGem"][i]["level"], i + 1);
    EXPECT_EQ(sword["listGem"][i]["isAddAttribute"], true);
  }
  // The total is 170, so a bonus left out or added twice changes it.
  EXPECT_EQ(sword["listAttribute"][0], 90 + 40 + 40);
}

TEST(GemWalk, ALevelButtonRefusesAClickBeforeAKindPress) {
  const WalkFixture walk("gems");
  const auto r = walk.RunText(
      "0.3 show Canvas/中部显示Panel/KnapsackPanel\n"
      "0.6 click Canvas/中部显示Panel/KnapsackPanel/合成\n"
      "0.9 click Canvas/中部显示Panel/KnapsackPanel/合成Panel/级别选择Panel/2\n");
  ExpectStoppedAtLine(r, 3, 3, "hidden");
}

}  // namespace
