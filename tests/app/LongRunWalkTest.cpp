// The walk of long runs and bad days: a saved game with a record missing a
// field and a key of a newer version, and a script that pauses the app. The
// pause freezes game time while the script's clock goes on; the record keeps
// its list, the unknown key is written back, the damaged file is set aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "RunnerTestSupport.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using runner_test::WalkFixture;
using runner_test::WalkResult;

size_t Lines(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The walk's run against the same run without its pause.
TEST(LongRunWalk, ThePauseFreezesGameTimeAndTheSaveKeepsWhatItCannotUse) {
  const WalkFixture walkData("long-runs");
  const WalkResult walk = walkData.Run();
  ASSERT_EQ(walk.exitCode, 0) << walk.err;

  const json& saved = walk.save;
  EXPECT_EQ(saved["listPet"], json::parse(R"([{"name": "白鹤", "level": 3}])"));
  ASSERT_EQ(saved["listGem"].size(), 2u);
  EXPECT_EQ(saved["listGem"][1]["level"], 0);  // the missing field took its default
  EXPECT_EQ(saved["listGem"][1]["name"], "攻击宝石");
  bool setAside = false;
  for (const auto& e : fs::directory_iterator(walkData.data()))
    setAside = setAside || e.path().filename().string().starts_with("save.json.bad-");
  EXPECT_TRUE(setAside);

  // Without the pause the same 400 seconds hold many more kills.
  const WalkFixture other;
  const WalkResult plain = other.RunText("400 quit\n");
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_GE(Lines(plain.out), 2u);
  EXPECT_LT(Lines(walk.out), Lines(plain.out)) << walk.out;
}

}  // namespace
