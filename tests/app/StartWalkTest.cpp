// The start walk tests/walks/start through the executable: sign in, be
// admitted, press start, in a fresh data folder with the built-in sample
// configuration; a second run that needs no login; a refused user; and a whole
// run that shows no configuration value, token or profile data anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"

namespace {

namespace fs = std::filesystem;
using runner_test::ExpectStoppedAtLine;
using runner_test::ProcessResult;
using runner_test::ReadAll;
using runner_test::WalkFixture;
using runner_test::WalkOptions;

// A run from the start scene. The walk has no save: the data folder starts
// empty.
ProcessResult Walk(const WalkFixture& walk, const fs::path& script,
                   std::vector<std::string> more = {}) {
  WalkOptions options;
  options.mainScene = false;
  options.more = std::move(more);
  return walk.Run(script, options);
}

TEST(StartWalk, SignInAdmissionAndStartThenASecondRunWithoutLogin) {
  const WalkFixture walk("start");
  ProcessResult r = Walk(walk, walk.Script());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("built-in sample values"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::exists(walk.data() / "save.json"));
  EXPECT_TRUE(fs::exists(walk.data() / "platform-token"));

  fs::remove(walk.data() / "save.json");
  r = Walk(walk, walk.Script("again.txt"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(fs::exists(walk.data() / "save.json"));

  // The settings wipe (key D in the main scene) keeps the sign-in.
  const auto wipe = walk.dir().Write("wipe.txt",
                                     "0.2 wait Canvas/GameStar\n0.2 click Canvas/GameStar\n"
                                     "0.2 wait Canvas/顶部控制Panel\n0.5 key d\n1 quit\n");
  ASSERT_EQ(Walk(walk, wipe).exitCode, 0);
  r = Walk(walk, walk.Script("again.txt"));
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(StartWalk, ARefusedUserNeverSeesStart) {
  const WalkFixture walk("start");
  const auto sample = ReadAll(fs::path(SWORDSMAN_SOURCE_DIR) / "config.sample.json");
  std::string refused = sample;
  const std::string from = "\"test-union-0001\"";
  refused.replace(refused.find(from), from.size(), "\"user-2\"");  // the sample's policy: 1030
  const auto config = walk.dir().Write("refused.json", refused);
  const ProcessResult r = Walk(walk, walk.Script(), {"--config", config.string()});
  ExpectStoppedAtLine(r, 3, 10, "'Canvas/GameStar' was not shown within 30 s");
  EXPECT_TRUE(fs::exists(walk.data() / "platform-token"));  // signed in, not admitted
}

TEST(StartWalk, NoConfigurationValueTokenOrProfileDataReachesTheOutput) {
  const WalkFixture walk("start");
  const auto config = walk.dir().Write("marked.json", R"({
    "platform.clientId": "mark3rc1ient0000ab",
    "platform.clientToken": "MARKERtoken0000000000000000000000000000x",
    "platform.serverUrl": "https://MARKER.example",
    "platform.region": "mainland",
    "ads.rewardId": "MARKER-reward",
    "ads.fullId": "MARKER-full",
    "netdate.url": "https://MARKER-date.example/",
    "standin.platform.unionid": "MARKER-UNION",
    "standin.kit.policy": "MARKER-OTHER=1030"
  })");
  // A first run that signs in, a second that finds the sign-in; both start.
  ProcessResult first = Walk(walk, walk.Script(), {"--config", config.string()});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ProcessResult second = Walk(walk, walk.Script("again.txt"), {"--config", config.string()});
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const std::string token = ReadAll(walk.data() / "platform-token");
  ASSERT_EQ(token.size(), 40u);
  for (const ProcessResult* r : {&first, &second}) {
    for (const std::string* text : {&r->out, &r->err}) {
      EXPECT_EQ(text->find("MARKER"), std::string::npos) << *text;
      EXPECT_EQ(text->find("mark3r"), std::string::npos) << *text;
      EXPECT_EQ(text->find("unionid"), std::string::npos) << *text;
      EXPECT_EQ(text->find(token), std::string::npos) << *text;
    }
  }
}

}  // namespace
