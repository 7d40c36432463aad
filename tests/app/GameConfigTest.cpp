/*
 * Checks how the game's configuration is located, loaded and validated. The path comes from a flag
 * or the environment, the loader turns the file into a config and logs what is wrong with it, and
 * a separate check lists the keys whose values are absent or malformed. Temporary folders and
 * scoped environment variables decide which file is found, and captured log lines show what was
 * reported. One valid JSON text is the base: it is loaded whole in one case and gets a single
 * value replaced in each malformed one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "ScopedEnv.h"
#include "app/GameConfig.h"
#include "platform/DataDir.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;
using runner_test::ReadAll;
using runner_test::TempDir;

// Has to stay valid in every key: MalformedValuesAreNamed replaces one value at a time and expects
// exactly that key back, so a second bad value here would fail its cases. The region must be a
// value the check accepts and therefore carries no marker.
constexpr const char* kValid = R"({
  "platform.clientId": "mark3rc1ient0000ab",
  "platform.clientToken": "MARKERtoken0000000000000000000000000000x",
  "platform.serverUrl": "https://marker-server.example",
  "platform.region": "mainland",
  "ads.rewardId": "MARKER-reward",
  "ads.fullId": "MARKER-full",
  "netdate.url": "https://marker-date.example/",
  "standin.kit.policy": "MARKER-user=1030"
})";

// Logs must never carry a value: every marker value contains "ARKER" or "ark".
void ExpectNoValueIn(const eng::LogCapture& log) {
  // The search is case-sensitive, so the upper-case markers, the client id with its digits and the
  // lower-case host names each need a pattern of their own.
  for (const std::string& line : log.Lines()) {
    EXPECT_EQ(line.find("ARKER"), std::string::npos) << line;
    EXPECT_EQ(line.find("mark3r"), std::string::npos) << line;
    EXPECT_EQ(line.find("marker-"), std::string::npos) << line;
  }
}

TEST(GameConfigTest, ResolvesTheFlagThenXdgThenHome) {
  struct Case {
    const char* flag;
    const char* xdg;
    const char* home;
    const char* expected;  // nullptr: none
  };
  // The rows go down the order of precedence: the flag wins, then an absolute XDG_CONFIG_HOME,
  // then .config under HOME. An empty or relative XDG value counts as not set, and with no usable
  // HOME either there is no path at all.
  const Case cases[] = {
      {"my.json", "/xdg", "/home/u", "my.json"},
      {nullptr, "/xdg", "/home/u", "/xdg/swordsman/config.json"},
      {nullptr, "", "/home/u", "/home/u/.config/swordsman/config.json"},
      {nullptr, "relative", "/home/u", "/home/u/.config/swordsman/config.json"},
      {nullptr, nullptr, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("xdg=") + (c.xdg ? c.xdg : "-") + " home=" + (c.home ? c.home : "-"));
    ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    std::optional<fs::path> flag;
    // Assigned only when the row has a flag, since a path cannot be built from a null pointer.
    // Otherwise the optional stays empty, which means that no flag was given.
    if (c.flag) flag = c.flag;
    const auto got = eng::ResolveConfigFile(flag, "swordsman");
    if (c.expected == nullptr) {
      EXPECT_FALSE(got.has_value());
    } else {
      EXPECT_EQ(got, fs::path(c.expected));
    }
  }
}

TEST(GameConfigTest, TheBuiltInValuesAreTheSampleFileAndPassTheCheck) {
  const fs::path sample = fs::path(SWORDSMAN_ASSET_DIR).parent_path() / "config.sample.json";
  // The built-in text and config.sample.json are compared in full, so a change to one has to be
  // made in the other too.
  EXPECT_EQ(app::SampleConfigText(), ReadAll(sample));
  const auto config = eng::Config::Parse(app::SampleConfigText());
  ASSERT_TRUE(config.has_value());
  EXPECT_TRUE(app::BadConfigKeys(*config).empty());
}

TEST(GameConfigTest, NoFileAtAllGivesTheSampleValuesAndOneLine) {
  TempDir dir;
  // Points the lookup at an empty folder, so a configuration file in the home folder of whoever
  // runs the test is not picked up.
  ScopedEnv xdg("XDG_CONFIG_HOME", dir.path().c_str());
  eng::LogCapture log;
  const eng::Config config = app::LoadGameConfig(std::nullopt);
  EXPECT_EQ(config.Get("platform.region"), "mainland");
  EXPECT_EQ(config.Get("platform.clientId"), "sampleclient000001");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("built-in sample values")) << log.Lines()[0];
  EXPECT_EQ(log.Lines()[0].find("sampleclient"), std::string::npos);
}

TEST(GameConfigTest, FilesGoodBadAndMissing) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;   // nullopt: no file, but named by --config
    std::vector<std::string> logParts;  // empty: no line at all
    bool empty;                         // the resulting config has no values
  };
  // A file that parses but has bad keys keeps its good values. One that is not JSON, holds a
  // non-string or cannot be read gives a config with no values, not the sample ones. The expected
  // key list is matched as one piece of text, so the order in which the keys are reported counts
  // as well.
  const std::vector<Case> cases = {
      {"valid", kValid, {}, false},
      {"keys missing",
       R"({"platform.clientId": "MARKER", "ads.fullId": "MARKER-full", "standin.kit.delaySeconds": "-1"})",
       {"missing or malformed keys: platform.clientId, platform.clientToken, platform.serverUrl, "
        "platform.region, ads.rewardId, netdate.url, standin.kit.delaySeconds"},
       false},
      {"not JSON", R"({"platform.clientToken": "MARKER)", {"not valid JSON"}, true},
      {"not strings", R"({"platform.clientToken": "MARKER", "n": 3})", {"not a string"}, true},
      {"named but absent", std::nullopt, {"cannot be read"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "config.json";
    if (c.bytes) dir.Write("config.json", *c.bytes);
    eng::LogCapture log;
    const eng::Config config = app::LoadGameConfig(file);
    if (c.logParts.empty()) {
      // The streamed Lines()[0] is evaluated only if the expectation fails, that is, when there is
      // a line to show.
      EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    } else {
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_TRUE(log.Contains(file.string())) << log.Lines()[0];
      for (const std::string& part : c.logParts) EXPECT_TRUE(log.Contains(part)) << log.Lines()[0];
    }
    ExpectNoValueIn(log);
    // Both files that parse as string values contain ads.fullId, so its presence tells a kept
    // config from an emptied one.
    EXPECT_EQ(config.Get("ads.fullId").has_value(), !c.empty);
    if (c.bytes) {
      EXPECT_EQ(ReadAll(file), *c.bytes);  // never written
    } else {
      EXPECT_FALSE(fs::exists(file));
    }
  }
}

TEST(GameConfigTest, MalformedValuesAreNamed) {
  struct Case {
    const char* key;
    const char* value;
  };
  // Each row breaks one rule of one key. The server address, for example, is tried without https,
  // without a host and with a space in it; the policy is tried without a number and then with a
  // word in its place.
  const Case cases[] = {
      {"platform.clientId", "Mark3rc1ient0000ab"},  // upper case
      {"platform.clientId", "mark3rc1ient0000a"},   // 17
      {"platform.clientToken", "MARKERtoken000000000000000000000000000-x"},
      {"platform.serverUrl", "http://marker.example"},
      {"platform.serverUrl", "https://"},
      {"platform.serverUrl", "https://marker example"},
      {"platform.region", "MARKER"},
      {"ads.rewardId", ""},
      {"netdate.url", "ftp://marker"},
      {"standin.kit.policy", "MARKER-user"},
      {"standin.kit.policy", "MARKER=x"},
      {"standin.kit.delaySeconds", "MARKER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    auto json = nlohmann::json::parse(kValid);
    json[c.key] = c.value;
    const auto config = eng::Config::Parse(json.dump());
    ASSERT_TRUE(config.has_value());
    // Comparing with a one-element list checks both that the bad key is named and that no good key
    // is reported beside it.
    EXPECT_EQ(app::BadConfigKeys(*config), std::vector<std::string>{c.key});
  }
}

}  // namespace
