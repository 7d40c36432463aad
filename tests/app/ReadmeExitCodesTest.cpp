// The README's table of exit codes matches what the runner does: every code
// it lists is one the runner gives, and a run of each kind the table names
// ends with the code of its row.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"

namespace {

using runner_test::NoDisplay;
using runner_test::ProcessResult;
using runner_test::RunSwordsman;
using runner_test::TempDir;

// Code -> meaning, from the rows of the table under "### Exit codes".
std::map<int, std::string> ExitCodeTable() {
  std::ifstream in(SWORDSMAN_SOURCE_DIR "/README.md");
  std::map<int, std::string> rows;
  bool inSection = false;
  const std::regex row(R"re(^\|\s*(\d+)\s*\|\s*(.*)\|\s*$)re");
  std::smatch m;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("#")) inSection = line == "### Exit codes";
    if (inSection && std::regex_match(line, m, row)) rows[std::stoi(m[1])] = m[2];
  }
  return rows;
}

TEST(ReadmeExitCodes, TheTableListsWhatTheRunnerDoes) {
  const std::map<int, std::string> table = ExitCodeTable();
  ASSERT_EQ(table.size(), 4u) << "expected the rows 0 to 3";
  for (int code = 0; code <= 3; ++code) ASSERT_EQ(table.count(code), 1u) << code;

  TempDir dir;
  const std::string data = (dir.path() / "data").string();
  const auto malformed = dir.Write("m.txt", "1 pause\n2 dance\n");
  const auto refused = dir.Write("r.txt", "0.2 click Canvas/没有这个按钮\n");
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string rowPart;  // what the README's row for the code says of this run
    std::string errPart;
  };
  const std::vector<Case> cases = {
      {{"--headless", "--main-scene", "--data-dir", data, "--seconds", "0.2"}, 0, "normally", ""},
      {{"--data-dir", data}, 1, "no display", "--headless"},
      {{"--bogus"}, 2, "bad command line", "usage: swordsman"},
      {{"--headless", "--data-dir", data, "--script", malformed.string()},
       2,
       "malformed script line",
       malformed.string() + ": line 2"},
      {{"--headless", "--data-dir", data, "--script", (dir.path() / "none.txt").string()},
       2,
       "missing script file",
       "none.txt"},
      {{"--headless", "--main-scene", "--data-dir", data, "--seconds", "1", "--script",
        refused.string()},
       3,
       "click could not be done",
       refused.string() + ": line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(runner_test::CommandLine(c.args));
    const ProcessResult r = RunSwordsman(c.args, NoDisplay());
    EXPECT_EQ(r.exitCode, c.code) << r.err;
    EXPECT_NE(table.at(c.code).find(c.rowPart), std::string::npos) << table.at(c.code);
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
  }
}

}  // namespace
