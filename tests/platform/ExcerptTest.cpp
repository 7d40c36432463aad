// Outside text quoted in error messages, and the JSON nesting guard.
#include <gtest/gtest.h>

#include <string>

#include "platform/Excerpt.h"
#include "platform/JsonDepth.h"

namespace {

TEST(Excerpt, BoundsTheTextAndEscapesWhatATerminalWouldObey) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"click Canvas/首页Panel", "click Canvas/首页Panel"},
      {"a\x1b[31mred", "a\\x1b[31mred"},
      {"tab\there\r\n", "tab\\there\\r\\n"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"del\x7f", "del\\x7f"},
      {"c1 \xc2\x9b"
       "2J",
       "c1 \\xc2\\x9b2J"},  // a C1 escape
      {"bad \xff\xfe utf8", "bad \\xff\\xfe utf8"},
      {"cut \xe4\xb8", "cut \\xe4\\xb8"},  // a character cut short
      {"back\\slash", "back\\\\slash"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::Excerpt(c.in), c.out) << c.out;

  const std::string longLine(500, 'x');
  EXPECT_EQ(eng::Excerpt(longLine), std::string(80, 'x') + "…");
  EXPECT_EQ(eng::Excerpt(std::string(80, 'y')), std::string(80, 'y'));  // exactly 80: whole
  std::string wide;
  for (int i = 0; i < 100; ++i) wide += "剑";
  std::string first80;
  for (int i = 0; i < 80; ++i) first80 += "剑";
  EXPECT_EQ(eng::Excerpt(wide), first80 + "…");  // characters, not bytes
  EXPECT_EQ(eng::Excerpt("abcdef", 3), "abc…");
}

TEST(JsonDepth, CountsNestingOutsideStringsAndStopsPastTheLimit) {
  EXPECT_EQ(eng::JsonNestingDepth("3", 64), 0u);
  EXPECT_EQ(eng::JsonNestingDepth(R"({"a": [1, {"b": []}]})", 64), 4u);
  EXPECT_EQ(eng::JsonNestingDepth(R"({"a": "[[[[{{{\"[["})", 64), 1u);
  EXPECT_EQ(eng::JsonNestingDepth("[][][]", 64), 1u);
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(eng::JsonNestingDepth(deep, 64), 65u);
}

}  // namespace
