// The walk tests/walks/needle/script.txt through the executable: practice and
// its exit, a competitive game tapped until lost, then a lower second game;
// the settings then hold the first game's count.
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

const fs::path kWalk = fs::path(SWORDSMAN_SOURCE_DIR) / "tests" / "walks" / "needle";

TEST(NeedleWalk, ACompetitiveLossStoresItsCountAndALowerGameLeavesIt) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  fs::create_directories(data);
  fs::copy_file(kWalk / "save.json", data / "save.json");
  const auto r = RunSwordsman({"--headless", "--main-scene", "--data-dir", data.string(),
                               "--script", (kWalk / "script.txt").string()},
                              NoDisplay());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto settings = nlohmann::json::parse(ReadAll(data / "settings.json"));
  EXPECT_EQ(settings["见缝插针历史最高分"]["type"], "int");
  EXPECT_EQ(settings["见缝插针历史最高分"]["value"], 8);
}

TEST(NeedleWalk, BadTapsAreScriptErrors) {
  TempDir dir;
  for (const char* line : {"1 tap 540", "1 tap 2000 100", "1 tap 10 -5"}) {
    SCOPED_TRACE(line);
    const auto script = dir.Write("bad.txt", std::string("0.5 show Canvas/NeedlePanel\n") + line);
    const auto r = RunSwordsman({"--headless", "--main-scene", "--data-dir",
                                 (dir.path() / "data").string(), "--script", script.string()},
                                NoDisplay());
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
  }
}

}  // namespace
