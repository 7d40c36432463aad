// The walk tests/walks/bag/script.txt through the executable: a dropped piece
// appraised and worn, a starter sold, a gem sold; then what the save holds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "RunnerTestSupport.h"

namespace {

using runner_test::ExpectStoppedAtLine;
using runner_test::WalkFixture;

TEST(BagWalk, AppraisesWearsAndSellsAPieceAndSellsTheGem) {
  const WalkFixture walk("bag");
  const auto before = walk.Save();
  const auto r = walk.Run();
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto& save = r.save;
  const auto& sword = save["listCharacterEquip"][0];
  ASSERT_TRUE(sword.is_object()) << save["listCharacterEquip"].dump();
  EXPECT_EQ(sword["equip出处"], "正常掉落");
  EXPECT_EQ(sword["is鉴定"], true);
  EXPECT_TRUE(sword["equip品质"].is_string());
  EXPECT_EQ(sword["listAttribute"].size(), 9u);
  EXPECT_GE(sword["listAttribute"][0].get<int>(), 10);  // at least the lowest base
  EXPECT_EQ(save["listEquip"].size(), before["listEquip"].size() - 2);
  EXPECT_EQ(save["listEquip"][0]["name"], "护手_10级");  // the starter sword was sold
  EXPECT_TRUE(save["listGem"].empty());
  // The fee of 100, the starter's price of 0, the gem's 500; the walk ends
  // before the first kill pays anything.
  EXPECT_EQ(r.out.find("获得银两"), std::string::npos) << r.out;
  EXPECT_EQ(save["listPlayer"][0]["money"],
            before["listPlayer"][0]["money"].get<int>() - 100 + 500);
}

TEST(BagWalk, TheWearButtonRefusesAClickBeforeTheAppraisal) {
  const WalkFixture walk("bag");
  const auto r = walk.RunText(
      "0.3 show Canvas/中部显示Panel/KnapsackPanel\n"
      "0.6 click Canvas/中部显示Panel/KnapsackPanel/Grid/#0\n"
      "0.9 click Canvas/中部显示Panel/KnapsackPanel/未穿戴Panel/穿戴\n");
  ExpectStoppedAtLine(r, 3, 3, "hidden");
  EXPECT_TRUE(r.save["listCharacterEquip"][0].is_null());
}

}  // namespace
