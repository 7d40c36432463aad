/*
 * Feeds script text to the run script parser and checks the actions or the error that come back.
 * ParseRunScript takes text in memory and LoadRunScript takes a path; both give a RunScript, whose
 * ok() is checked before its actions are indexed. Failures are matched by a fragment of the error,
 * so the rest of the wording may change. The tests share no state, and the loading test alone
 * writes to disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/RunScript.h"

namespace {

using app::ParseRunScript;
using Kind = app::ScriptAction::Kind;

TEST(RunScript, ParsesEveryAction) {
  const app::RunScript s = ParseRunScript(
      "# a comment\n"
      "\n"
      "0 click Canvas/顶部控制Panel/银两\n"
      "  1.5\tclick   Canvas/Some Panel/按钮 A  \r\n"
      "2 key D\n"
      "2.25 pause\n"
      "   # indented comment\n"
      "3 resume\n"
      ".5 quit\n"
      "4 show  Canvas/Bag Panel/Grid/#3 ");
  ASSERT_TRUE(s.ok()) << s.error;
  // The ASSERT ends the test on a wrong count, since indexing past the end of the vector below
  // would be undefined.
  ASSERT_EQ(s.actions.size(), 7u);
  EXPECT_EQ(s.actions[6].kind, Kind::Show);
  // A # inside a path belongs to the path; the comment lines above have it as their first
  // non-blank character.
  EXPECT_EQ(s.actions[6].path, "Canvas/Bag Panel/Grid/#3");
  EXPECT_EQ(s.actions[0].kind, Kind::Click);
  EXPECT_EQ(s.actions[0].path, "Canvas/顶部控制Panel/银两");
  EXPECT_EQ(s.actions[0].line, 3);
  EXPECT_DOUBLE_EQ(s.actions[1].at, 1.5);
  // Blanks around the path and the carriage return are dropped, while the single blanks inside it
  // stay, so object names may contain spaces.
  EXPECT_EQ(s.actions[1].path, "Canvas/Some Panel/按钮 A");
  EXPECT_EQ(s.actions[1].line, 4);
  EXPECT_EQ(s.actions[2].kind, Kind::Key);
  // The script has a capital D; the parser stores the key in lower case.
  EXPECT_EQ(s.actions[2].key, 'd');
  EXPECT_EQ(s.actions[3].kind, Kind::Pause);
  EXPECT_DOUBLE_EQ(s.actions[3].at, 2.25);
  EXPECT_EQ(s.actions[4].kind, Kind::Resume);
  EXPECT_EQ(s.actions[4].line, 8);
  EXPECT_EQ(s.actions[5].kind, Kind::Quit);
  // Actions keep the order of the text, not of their times: .5 quit comes after 3 resume and stays
  // at index 5.
  EXPECT_DOUBLE_EQ(s.actions[5].at, 0.5);
}

// With no numbers the point is half of 1080 x 1920, so 540, 960. The edges belong to the canvas: 0
// and 1920 pass here, while 1921 is refused among the malformed lines.
TEST(RunScript, ATapIsAtItsPointOrAtTheCanvasCentre) {
  const app::RunScript s = ParseRunScript("1 tap\n2 tap 0 1920\n3 tap  12.5\t300 \n");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.actions.size(), 3u);
  for (const auto& a : s.actions) EXPECT_EQ(a.kind, Kind::Tap);
  EXPECT_EQ(s.actions[0].x, 540.f);
  EXPECT_EQ(s.actions[0].y, 960.f);
  EXPECT_EQ(s.actions[1].x, 0.f);
  EXPECT_EQ(s.actions[1].y, 1920.f);
  EXPECT_EQ(s.actions[2].x, 12.5f);
  EXPECT_EQ(s.actions[2].y, 300.f);
}

// The last word is the number and what lies between it and the action is the path, so a path with
// spaces needs no quotes. The sign is kept, and fractions are allowed.
TEST(RunScript, AScrollTakesAPathThenItsWheelNotches) {
  const app::RunScript s =
      ParseRunScript("1 scroll Canvas/Log Panel/Layout 3\n2 scroll  Canvas/L\t-1.5 \n");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.actions.size(), 2u);
  EXPECT_EQ(s.actions[0].kind, Kind::Scroll);
  EXPECT_EQ(s.actions[0].path, "Canvas/Log Panel/Layout");
  EXPECT_EQ(s.actions[0].notches, 3.f);
  EXPECT_EQ(s.actions[1].path, "Canvas/L");
  EXPECT_EQ(s.actions[1].notches, -1.5f);
}

TEST(RunScript, ALeadingByteOrderMarkIsNotPartOfTheFirstLine) {
  // The mark is a literal of its own because a hex escape takes in all the hex digits that follow:
  // joined to the next literal, \xBF would swallow the 1.
  const app::RunScript s = ParseRunScript(
      "\xEF\xBB\xBF"
      "1 key d\n");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.actions.size(), 1u);
  EXPECT_EQ(s.actions[0].key, 'd');
}

// An empty text, blank lines alone and a comment with a whitespace line are all valid scripts, not
// errors.
TEST(RunScript, EmptyScriptHasNoActions) {
  for (const char* text : {"", "\n\n", "# only\n  \t\n"}) {
    const app::RunScript s = ParseRunScript(text);
    EXPECT_TRUE(s.ok()) << s.error;
    EXPECT_TRUE(s.actions.empty());
  }
}

TEST(RunScript, MalformedLinesNameTheirLine) {
  struct Case {
    std::string text;
    std::string fragment;
  };
  // Numbers are plain decimals, so exponents, nan, inf and a decimal comma are refused. The last
  // text is given its length, 18 bytes, because a string built from the bare literal would end at
  // the NUL and lose the b.
  const Case cases[] = {
      {"click Canvas/A", "line 1: expected a time"},
      {"1 quit\n-1 quit", "line 2: expected a time"},
      {"1 quit\n\n# c\nabc pause", "line 4: expected a time"},
      {"1e2 quit", "line 1: expected a time"},
      {"nan quit", "line 1: expected a time"},
      {"1,5 quit", "line 1: expected a time"},
      {"2", "line 1: missing action"},
      {"2 jump", "line 1: unknown action 'jump'"},
      {"2 Click Canvas", "line 1: unknown action 'Click'"},
      {"1 pause\n2 click", "line 2: click needs an object path"},
      {"2 click   \t", "line 1: click needs an object path"},
      {"2 show", "line 1: show needs an object path"},
      {"2 tap 10", "line 1: tap takes nothing or two decimal numbers X Y, got '10'"},
      {"2 tap 1 2 3", "line 1: tap takes nothing or two"},
      {"2 tap x 5", "line 1: tap takes nothing or two"},
      {"2 tap 1e2 5", "line 1: tap takes nothing or two"},
      {"2 tap nan 5", "line 1: tap takes nothing or two"},
      {"2 tap -1 5", "line 1: tap point '-1 5' is off the 1080 x 1920 canvas"},
      {"2 tap 1080.5 5", "line 1: tap point '1080.5 5' is off"},
      {"2 tap 5 1921", "line 1: tap point '5 1921' is off"},
      {"2 scroll", "line 1: scroll needs an object path and a non-zero number of wheel notches"},
      {"2 scroll 3", "line 1: scroll needs an object path"},
      {"2 scroll Canvas/L", "line 1: scroll needs an object path"},
      {"2 scroll Canvas/L 0", "line 1: scroll needs an object path"},
      {"2 scroll Canvas/L 1e3", "line 1: scroll needs an object path"},
      {"2 scroll Canvas/L inf", "line 1: scroll needs an object path"},
      {"2 key", "line 1: key needs a single letter"},
      {"2 key ab", "line 1: key needs a single letter, got 'ab'"},
      {"2 key 1", "line 1: key needs a single letter"},
      {"2 key é", "line 1: key needs a single letter"},
      {"2 quit now", "line 1: quit takes no argument"},
      {"2 pause 1", "line 1: pause takes no argument"},
      {"2 resume x", "line 1: resume takes no argument"},
      {"1 click Canvas/\xff\xfe", "line 1: not valid UTF-8"},
      {std::string("1 click Canvas/a\0b", 18), "line 1: not valid UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const app::RunScript s = ParseRunScript(c.text);
    EXPECT_FALSE(s.ok());
    // One bad line discards the whole script: in "1 pause\n2 click" the valid pause is not kept
    // either.
    EXPECT_TRUE(s.actions.empty());
    EXPECT_NE(s.error.find(c.fragment), std::string::npos) << s.error;
  }
}

TEST(RunScript, LoadNamesTheFile) {
  // The process id in the folder name keeps test processes running at the same time out of each
  // other's files.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("runscript-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "s.txt";
  { std::ofstream(file) << "1 quit\n2 fly\n"; }
  // The stream that wrote the file was a temporary, already closed and flushed by now, so the
  // loader sees the full text.
  app::RunScript bad = app::LoadRunScript(file);
  EXPECT_NE(bad.error.find(file.string() + ": line 2: unknown action 'fly'"), std::string::npos)
      << bad.error;

  { std::ofstream(file, std::ios::trunc) << ""; }
  EXPECT_TRUE(app::LoadRunScript(file).ok());

  // The folder itself is tried too: on Linux a folder can be opened for reading and fail only at
  // the read, so a check of the open alone could take it for an empty script, which is valid.
  for (const auto& missing : {dir / "none.txt", dir}) {
    app::RunScript r = app::LoadRunScript(missing);
    EXPECT_NE(r.error.find("cannot read"), std::string::npos) << r.error;
  }
  // An endless source ends in an error, not in exhausted memory.
  const app::RunScript endless = app::LoadRunScript("/dev/zero");
  EXPECT_NE(endless.error.find("/dev/zero: the script file is larger than"), std::string::npos)
      << endless.error;
  // The checks above are EXPECTs, which let the test go on after a failure, so the folder is still
  // removed.
  std::filesystem::remove_all(dir);
}

// The path follows the same trimming as for click, and its inner space survives.
TEST(RunScript, WaitTakesAPath) {
  const app::RunScript s = ParseRunScript("5 wait  Canvas/Start Panel \n");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.actions.size(), 1u);
  EXPECT_EQ(s.actions[0].kind, Kind::Wait);
  EXPECT_EQ(s.actions[0].path, "Canvas/Start Panel");
  const app::RunScript bad = ParseRunScript("1 wait\n");
  EXPECT_NE(bad.error.find("line 1: wait needs an object path"), std::string::npos) << bad.error;
}

}  // namespace
