// The walk tests/walks/gems/script.txt through the executable: two gems
// synthesized into one of level 2, then both stages of a worn sword inlaid.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "RunnerTestSupport.h"

namespace {

namespace fs = std::filesystem;
using runner_test::NoDisplay;
using runner_test::ReadAll;
using runner_test::RunSwordsman;
using runner_test::TempDir;

const fs::path kWalk = runner_test::WalkDir("gems");

TEST(GemWalk, SynthesizesAGemAndInlaysBothStagesOfTheSword) {
  TempDir dir;
  const fs::path data = runner_test::PrepareWalkData(dir, kWalk);
  const auto r = RunSwordsman({"--headless", "--main-scene", "--data-dir", data.string(),
                               "--script", (kWalk / "script.txt").string()},
                              NoDisplay());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto save = nlohmann::json::parse(ReadAll(data / "save.json"));
  EXPECT_TRUE(save["listGem"].empty()) << save["listGem"].dump();
  const auto& sword = save["listCharacterEquip"][0];
  ASSERT_EQ(sword["listGem"].size(), 2u) << sword.dump();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(sword["listGem"][i]["type"], "攻击宝石");
    EXPECT_EQ(sword["listGem"][i]["level"], i + 1);
    EXPECT_EQ(sword["listGem"][i]["isAddAttribute"], true);
  }
  EXPECT_EQ(sword["listAttribute"][0], 90 + 40 + 40);
}

TEST(GemWalk, ALevelButtonRefusesAClickBeforeAKindPress) {
  TempDir dir;
  const fs::path data = runner_test::PrepareWalkData(dir, kWalk);
  const auto script =
      dir.Write("early.txt",
                "0.3 show Canvas/中部显示Panel/KnapsackPanel\n"
                "0.6 click Canvas/中部显示Panel/KnapsackPanel/合成\n"
                "0.9 click Canvas/中部显示Panel/KnapsackPanel/合成Panel/级别选择Panel/2\n");
  const auto r = RunSwordsman(
      {"--headless", "--main-scene", "--data-dir", data.string(), "--script", script.string()},
      NoDisplay());
  EXPECT_EQ(r.exitCode, 3) << r.err;
  EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("hidden"), std::string::npos) << r.err;
}

}  // namespace
