/*
 * Checks how the runner's command line becomes options, a request for help or an error. Each
 * command line goes through Parse to app::ParseOptions, and the status is looked at first: options
 * are read after Run, and the message after Error. Nothing is started and no named file has to
 * exist, as the tests look at the parsed values alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"

namespace {

using app::ParsedOptions;
using Status = ParsedOptions::Status;

// Taking a vector by value lets a test pass a braced list. The views point at string literals,
// which outlive the call.
ParsedOptions Parse(std::vector<std::string_view> args) { return app::ParseOptions(args); }

TEST(RunnerOptions, FullCommandLine) {
  const ParsedOptions p = Parse({"--headless", "--data-dir", "/tmp/d 1", "--seed", "42",
                                 "--seconds", "2.5", "--script", "s.txt", "--screenshot", "out.png",
                                 "--at", "1.25", "--main-scene", "--config", "c.json"});
  ASSERT_EQ(p.status, Status::Run) << p.error;
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.dataDir, "/tmp/d 1");
  EXPECT_EQ(p.options.seed, 42u);
  // Must hold before the next line, as dereferencing an empty optional is undefined.
  ASSERT_TRUE(p.options.seconds.has_value());
  EXPECT_DOUBLE_EQ(*p.options.seconds, 2.5);
  EXPECT_EQ(p.options.script, "s.txt");
  EXPECT_EQ(p.options.screenshot, "out.png");
  EXPECT_DOUBLE_EQ(p.options.at, 1.25);
  EXPECT_TRUE(p.options.mainScene);
  EXPECT_EQ(p.options.configFile, "c.json");
}

TEST(RunnerOptions, Defaults) {
  const ParsedOptions p = Parse({});
  ASSERT_EQ(p.status, Status::Run);
  EXPECT_FALSE(p.options.headless);
  EXPECT_TRUE(p.options.dataDir.empty());
  EXPECT_EQ(p.options.seed, 1u);
  // No --seconds leaves the optional empty, which differs from the accepted value 0.
  EXPECT_FALSE(p.options.seconds.has_value());
  EXPECT_TRUE(p.options.screenshot.empty());
  EXPECT_FALSE(p.options.mainScene);
  EXPECT_TRUE(p.options.configFile.empty());
}

// One command line and its expected outcome; errorPart is compared only when the status is Error.
struct Case {
  std::vector<std::string_view> args;
  Status status;
  std::string_view errorPart;  // for errors: a fragment of the message
};

TEST(RunnerOptions, GoodAndBadCommandLines) {
  // Help wins even with an unknown flag after it. The seed's limit is tested on both sides:
  // 18446744073709551615, which is 2^64 - 1, passes and one more is an error. --screenshot and
  // --at need each other, and the error for one alone names the absent one.
  const std::vector<Case> cases = {
      {{"--help"}, Status::Help, ""},
      {{"--headless", "--help", "--bogus"}, Status::Help, ""},
      {{"-h"}, Status::Help, ""},
      {{"--headless", "--seconds", "0"}, Status::Run, ""},
      {{"--seed", "18446744073709551615"}, Status::Run, ""},
      {{"--bogus"}, Status::Error, "--bogus"},
      {{"headless"}, Status::Error, "headless"},
      {{"--seconds"}, Status::Error, "needs a value"},
      {{"--seconds", "abc"}, Status::Error, "abc"},
      {{"--seconds", "-1"}, Status::Error, "-1"},
      {{"--seconds", "1e3"}, Status::Error, "1e3"},
      {{"--seconds", "inf"}, Status::Error, "inf"},
      {{"--seconds", "nan"}, Status::Error, "nan"},
      {{"--seconds", "3s"}, Status::Error, "3s"},
      {{"--seconds", ""}, Status::Error, "--seconds"},
      {{"--seed", "-3"}, Status::Error, "-3"},
      {{"--seed", "1.5"}, Status::Error, "1.5"},
      {{"--seed", "18446744073709551616"}, Status::Error, "--seed"},
      {{"--data-dir"}, Status::Error, "--data-dir"},
      {{"--data-dir", ""}, Status::Error, "--data-dir"},
      {{"--script"}, Status::Error, "--script"},
      {{"--config"}, Status::Error, "--config"},
      {{"--config", ""}, Status::Error, "--config"},
      {{"--screenshot", "a.png"}, Status::Error, "--at"},
      {{"--at", "1"}, Status::Error, "--screenshot"},
      {{"--screenshot", "a.png", "--at", "x"}, Status::Error, "x"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Joins the arguments so that a failure shows which command line it belongs to.
    for (auto a : c.args) shown += std::string(a) + " ";
    SCOPED_TRACE(shown);
    const ParsedOptions p = Parse(c.args);
    EXPECT_EQ(p.status, c.status) << p.error;
    if (c.status == Status::Error) {
      EXPECT_NE(p.error.find(c.errorPart), std::string::npos) << p.error;
    }
  }
}

// The search is for plain substrings of the usage text. The list is kept by hand, so a new flag
// goes unchecked until it is added here.
TEST(RunnerOptions, UsageNamesEveryFlag) {
  const std::string u = app::Usage();
  for (const char* flag : {"--headless", "--data-dir", "--seed", "--seconds", "--script",
                           "--screenshot", "--at", "--main-scene", "--config", "--help"})
    EXPECT_NE(u.find(flag), std::string::npos) << flag;
}

}  // namespace
