// The walk tests/walks/ads/script.txt through the executable: from 18 of 20
// rewarded videos, two videos and one interstitial watched to the end; the
// save then holds the gems paid, the settings the day's counts, and the
// rewarded button at its limit refuses a further click.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"

namespace {

namespace fs = std::filesystem;
using runner_test::ReadAll;
using runner_test::WalkFixture;
using runner_test::WalkOptions;
using runner_test::WalkResult;

constexpr const char* kReward = "Canvas/首页Panel/广告Panel/btReward";

// The walk's data folder starts with its save.json and its settings.json; its
// configuration folder is empty (the built-in sample values).
struct AdsWalkData : WalkFixture {
  AdsWalkData() : WalkFixture("ads") {}
  // With `more` arguments.
  WalkResult RunAds(const fs::path& script, std::vector<std::string> more = {}) const {
    WalkOptions options;
    options.more = std::move(more);
    return Run(script, options);
  }
};

int Gems(const WalkResult& r) { return r.save["listPlayer"][0]["gem"].get<int>(); }

TEST(AdsWalk, TwoVideosAndAnInterstitialPayTheirGemsAndCountTheirViews) {
  const AdsWalkData walk;
  const WalkResult r = walk.RunAds(walk.Script());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Gems(r), 30 + 50 + 50 + 20);
  const auto settings = walk.Settings();
  EXPECT_EQ(settings["reward次数"]["value"], 20) << settings.dump();
  EXPECT_EQ(settings["full次数"]["value"], 1) << settings.dump();
  // Without a network date nothing was reset and the day stays as stored.
  EXPECT_EQ(settings["day"]["value"], "15") << settings.dump();
  EXPECT_NE(r.err.find("no network date"), std::string::npos) << r.err;
}

// The same walk with the configuration file given, and a click on the
// rewarded button shown at its limit instead of the quit: refused, while the
// quit steps still save what was paid.
TEST(AdsWalk, TheRewardedButtonAtItsLimitRefusesAClick) {
  const AdsWalkData walk;
  std::string script = ReadAll(walk.Script());
  const std::string quit = "0.2 quit\n";
  const size_t at = script.rfind(quit);
  ASSERT_NE(at, std::string::npos);
  script.replace(at, quit.size(), std::string("0.2 click ") + kReward + "\n");
  const fs::path limited = walk.dir().Write("limit.txt", script);
  const fs::path config = fs::path(SWORDSMAN_SOURCE_DIR) / "config.sample.json";

  const WalkResult r = walk.RunAds(limited, {"--config", config.string()});
  EXPECT_EQ(r.exitCode, 3) << r.err;
  EXPECT_NE(r.err.find(std::string("cannot click '") + kReward + "': it is not interactable"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(Gems(r), 150);
  EXPECT_EQ(walk.Settings()["reward次数"]["value"], 20);
}

}  // namespace
