#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {

namespace fs = std::filesystem;
using eng::Resources;
using SpriteList = std::vector<std::shared_ptr<const eng::Sprite>>;

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A file that must not load: its content (none = no file) and a fragment of the reason.
struct FailureCase {
  const char* what;
  std::optional<std::string> content;
  const char* reason;
};

void ExpectOneLineWith(const eng::LogCapture& log, const FailureCase& c) {
  const std::vector<std::string> lines = log.Lines();
  EXPECT_EQ(lines.size(), 1u) << c.what;
  EXPECT_TRUE(log.Contains(c.reason)) << c.what << ": " << testing::PrintToString(lines);
}

std::vector<std::string> Names(const SpriteList& sprites) {
  std::vector<std::string> names;
  for (const auto& s : sprites) names.push_back(s->name);
  return names;
}

bool ByteLess(const std::string& a, const std::string& b) {
  const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  return c != 0 ? c < 0 : a.size() < b.size();
}

struct Rgb {
  int r, g, b;
};

Rgb Pixel(const eng::Sprite& s, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * s.width + x) * 4;
  return {s.rgba[i], s.rgba[i + 1], s.rgba[i + 2]};
}

int Alpha(const eng::Sprite& s, int x, int y) {
  return s.rgba[(static_cast<std::size_t>(y) * s.width + x) * 4 + 3];
}

// The colour that covers the most opaque pixels.
Rgb MainColour(const eng::Sprite& s) {
  std::map<std::tuple<int, int, int>, int> counts;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      if (Alpha(s, x, y) == 255) {
        const Rgb p = Pixel(s, x, y);
        ++counts[{p.r, p.g, p.b}];
      }
    }
  }
  const auto best =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  if (best == counts.end()) return {0, 0, 0};
  return {std::get<0>(best->first), std::get<1>(best->first), std::get<2>(best->first)};
}

std::vector<std::string> ItemIconNames() {
  std::vector<std::string> names;
  for (const char* kind : {"双刃剑", "护手", "护甲", "盾", "头盔", "鞋子"}) {
    for (int level = 10; level <= 60; level += 10) {
      names.push_back(std::string(kind) + "_" + std::to_string(level) + "级");
    }
  }
  for (const char* gem : {"攻击宝石", "防御宝石", "生命宝石", "暴击宝石", "命中宝石", "破击宝石",
                          "抗暴宝石", "闪避宝石", "格挡宝石"}) {
    names.emplace_back(gem);
  }
  return names;
}

TEST(ResourcesTest, AssetDirFollowsTheEnvironment) {
  {
    ScopedEnv env("SWORDSMAN_ASSETS", nullptr);
    EXPECT_EQ(Resources::AssetDir(), fs::path(SWORDSMAN_ASSET_DIR));
  }
  {
    ScopedEnv env("SWORDSMAN_ASSETS", "");
    EXPECT_EQ(Resources::AssetDir(), fs::path(SWORDSMAN_ASSET_DIR));
  }
  ScopedEnv env("SWORDSMAN_ASSETS", "/some/where");
  EXPECT_EQ(Resources::AssetDir(), fs::path("/some/where"));
}

TEST(ResourcesTest, ItemFolderHoldsEachIconNameExactlyOnce) {
  const SpriteList sprites = Resources::LoadAllSprites("Sprite");
  const std::vector<std::string> expected = ItemIconNames();
  ASSERT_EQ(expected.size(), 45u);
  EXPECT_EQ(sprites.size(), expected.size());
  const std::vector<std::string> names = Names(sprites);
  for (const std::string& name : expected) {
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
  }
  for (const auto& s : sprites) {
    EXPECT_GT(s->width, 0);
    EXPECT_GT(s->height, 0);
    EXPECT_EQ(s->rgba.size(), static_cast<std::size_t>(s->width) * s->height * 4) << s->name;
  }
}

TEST(ResourcesTest, EveryIconLooksDifferent) {
  const SpriteList sprites = Resources::LoadAllSprites("Sprite");
  ASSERT_FALSE(sprites.empty());
  std::set<std::vector<std::uint8_t>> images;
  for (const auto& s : sprites) images.insert(s->rgba);
  EXPECT_EQ(images.size(), sprites.size());
}

TEST(ResourcesTest, DigitFolderHoldsTwoColouredSetsOfTen) {
  const SpriteList sprites = Resources::LoadAllSprites("Digits");
  std::map<std::string, std::shared_ptr<const eng::Sprite>> byName;
  for (const auto& s : sprites) byName.emplace(s->name, s);
  ASSERT_EQ(sprites.size(), 20u);
  ASSERT_EQ(byName.size(), 20u);

  for (const std::string set : {"普通", "暴击"}) {
    std::set<std::vector<std::uint8_t>> glyphs;
    for (int d = 0; d <= 9; ++d) {
      const auto it = byName.find(set + std::to_string(d));
      ASSERT_NE(it, byName.end()) << set << d;
      const eng::Sprite& digit = *it->second;
      glyphs.insert(digit.rgba);
      const Rgb main = MainColour(digit);
      if (set == "普通") {  // white-ish
        EXPECT_GE(std::min({main.r, main.g, main.b}), 200) << digit.name;
      } else {  // red
        EXPECT_GE(main.r, 180) << digit.name;
        EXPECT_GT(main.r - std::max(main.g, main.b), 100) << digit.name;
      }
      // A seven-segment 8 lights every pixel that any other digit lights.
      const eng::Sprite& eight = *byName.at(set + "8");
      ASSERT_EQ(digit.width, eight.width);
      ASSERT_EQ(digit.height, eight.height);
      for (int y = 0; y < digit.height; ++y) {
        for (int x = 0; x < digit.width; ++x) {
          if (Alpha(digit, x, y) != 0) {
            EXPECT_NE(Alpha(eight, x, y), 0) << digit.name;
          }
        }
      }
    }
    EXPECT_EQ(glyphs.size(), 10u) << set;
  }
}

TEST(ResourcesTest, FoldersListInByteOrderAndRepeatExactly) {
  for (const char* folder : {"Sprite", "Digits"}) {
    const SpriteList first = Resources::LoadAllSprites(folder);
    const SpriteList second = Resources::LoadAllSprites(folder);
    ASSERT_FALSE(first.empty()) << folder;
    const std::vector<std::string> names = Names(first);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), ByteLess)) << folder;
    ASSERT_EQ(Names(second), names) << folder;
    for (std::size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(first[i]->rgba, second[i]->rgba) << first[i]->name;
    }
  }
}

TEST(ResourcesTest, ManifestIsDrawnAsWrittenAndSortedStably) {
  TempDir dir;
  ScopedEnv env("SWORDSMAN_ASSETS", dir.path().c_str());
  // "b" comes first in the file; the two "a" sprites must keep their file order.
  WriteFile(dir.path() / "Test" / "manifest.json", R"({
    "patterns": { "half": ["#."], "dot": ["..", ".+"] },
    "sprites": [
      { "name": "b", "width": 4, "height": 2,
        "layers": [ { "pattern": "half", "colors": { "#": "#ff0000" } } ] },
      { "name": "a", "width": 8, "height": 12,
        "layers": [ { "segments": "a", "color": "#00ff00", "thickness": 2, "inset": 1 } ] },
      { "name": "a", "width": 2, "height": 2,
        "layers": [ { "pattern": "half", "colors": { "#": "#0000ff" } },
                    { "pattern": "dot", "colors": { "+": "#ffffff80" } } ] }
    ] })");
  eng::LogCapture log;
  const SpriteList sprites = Resources::LoadAllSprites("Test");
  EXPECT_TRUE(log.Lines().empty());
  ASSERT_EQ(Names(sprites), (std::vector<std::string>{"a", "a", "b"}));

  // The pattern cell grid is stretched over the sprite.
  const eng::Sprite& half = *sprites[2];
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(Alpha(half, x, y), x < 2 ? 255 : 0) << x << "," << y;
      if (x < 2) {
        EXPECT_EQ(Pixel(half, x, y).r, 255);
      }
    }
  }
  // Segment "a": a bar of the given thickness along the top, inside the inset.
  const eng::Sprite& bar = *sprites[0];
  ASSERT_EQ(bar.width, 8);
  for (int y = 0; y < bar.height; ++y) {
    for (int x = 0; x < bar.width; ++x) {
      const bool lit = y >= 1 && y < 3 && x >= 1 && x < 7;
      EXPECT_EQ(Alpha(bar, x, y), lit ? 255 : 0) << x << "," << y;
    }
  }
  // Layers blend in order: half-transparent white over blue and over nothing.
  const eng::Sprite& blended = *sprites[1];
  EXPECT_EQ(Alpha(blended, 0, 0), 255);
  EXPECT_EQ(Pixel(blended, 0, 0).b, 255);
  EXPECT_EQ(Alpha(blended, 1, 1), 128);
  EXPECT_EQ(Pixel(blended, 1, 1).r, 255);
}

TEST(ResourcesTest, UnusableFolderLogsOneLineAndGivesNothing) {
  for (const char* folder : {"NoSuchFolder", "", "../assets", "Sprite/../Sprite", "/etc"}) {
    eng::LogCapture log;
    EXPECT_TRUE(Resources::LoadAllSprites(folder).empty()) << folder;
    EXPECT_EQ(log.Lines().size(), 1u) << folder;
  }
}

TEST(ResourcesTest, BadManifestLogsOneLineAndGivesNothing) {
  auto one = [](const std::string& sprite) {
    return R"({ "patterns": { "p": ["#."] }, "sprites": [ )" + sprite + " ] }";
  };
  auto withLayer = [&](const std::string& layer) {
    return one(R"({ "name": "x", "width": 4, "height": 4, "layers": [ )" + layer + " ] }");
  };
  const std::string size = R"("width": 4, "height": 4)";
  std::string bigSprites;  // 70 sprites at the size limit: 70 Mi pixels
  for (int i = 0; i < 70; ++i)
    bigSprites += std::string(i ? ", " : "") + R"({ "name": "s", "width": 1024, "height": 1024,)" +
                  R"( "layers": [] })";
  const std::vector<FailureCase> cases = {
      {"a colour nested 50000 deep",
       withLayer(R"({ "pattern": "p", "colors": { "#": )" + std::string(50000, '[') +
                 std::string(50000, ']') + " } }"),
       "nested deeper than 64"},
      {"sprites beyond the pixel budget", one(bigSprites), "pixels together"},
      {"no manifest", std::nullopt, "no such file"},
      {"not JSON", "{ \"sprites\": [", "parse error"},
      {"not an object", "[]", "not an object"},
      {"no sprite list", R"({ "patterns": {} })", "missing \"sprites\""},
      {"sprite list not a list", R"({ "sprites": 3 })", "\"sprites\" is not a list"},
      {"sprite not an object", one("\"x\""), "entry is not an object"},
      {"no name", one("{ " + size + R"(, "layers": [] })"), "missing \"name\""},
      {"empty name", one(R"({ "name": "", )" + size + R"(, "layers": [] })"), "\"name\""},
      {"zero width", one(R"({ "name": "x", "width": 0, "height": 4, "layers": [] })"), "\"width\""},
      {"huge height", one(R"({ "name": "x", "width": 4, "height": 100000, "layers": [] })"),
       "\"height\""},
      {"fractional width", one(R"({ "name": "x", "width": 4.5, "height": 4, "layers": [] })"),
       "\"width\""},
      {"no layers", one(R"({ "name": "x", )" + size + " }"), "missing \"layers\""},
      {"unknown pattern", withLayer(R"({ "pattern": "q", "colors": { "#": "#102030" } })"),
       "unknown pattern"},
      {"cell without colour", withLayer(R"({ "pattern": "p", "colors": { "+": "#102030" } })"),
       "has no colour"},
      {"bad colour", withLayer(R"({ "pattern": "p", "colors": { "#": "#10203" } })"), "bad colour"},
      {"uneven pattern", R"({ "patterns": { "u": ["##", "#"] }, "sprites": [] })", "of one length"},
      {"unknown segment", withLayer(R"({ "segments": "ah", "color": "#102030" })"),
       "unknown segment"},
      {"pattern and segments",
       withLayer(R"({ "pattern": "p", "segments": "a", "color": "#102030" })"), "exactly one"},
      {"one bad sprite after a good one",
       one(R"({ "name": "ok", )" + size +
           R"(, "layers": [{ "pattern": "p", "colors": { "#": "#102030" } }] }, )" +
           R"({ "name": "x", )" + size + R"(, "layers": [{ "segments": "a" }] })"),
       "sprite 1 \"x\": missing \"color\""},
  };
  for (const FailureCase& c : cases) {
    TempDir dir;
    ScopedEnv env("SWORDSMAN_ASSETS", dir.path().c_str());
    fs::create_directories(dir.path() / "Bad");
    if (c.content) WriteFile(dir.path() / "Bad" / "manifest.json", *c.content);
    eng::LogCapture log;
    EXPECT_TRUE(Resources::LoadAllSprites("Bad").empty()) << c.what;
    ExpectOneLineWith(log, c);
  }
}

TEST(ResourcesTest, EverySoundClipLoads) {
  for (const char* name :
       {"ui_chose", "ui_error", "ui_gemup", "ui_appraise", "ui_wear", "ui_upgrade", "ui_sell",
        "epic", "weapon_dodge", "weapon_defense", "weapon_hit", "weapon_crit"}) {
    eng::LogCapture log;
    const auto clip = eng::LoadWav(Resources::AssetDir() / "Audio" / (std::string(name) + ".wav"));
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_TRUE(log.Lines().empty()) << name;
    EXPECT_EQ(clip->name, name);
    EXPECT_EQ(clip->sampleRate, 22050) << name;
    const double seconds = static_cast<double>(clip->samples.size()) / clip->sampleRate;
    EXPECT_GE(seconds, 0.1) << name;
    EXPECT_LE(seconds, 0.6) << name;
    int peak = 0;
    for (std::int16_t s : clip->samples) peak = std::max(peak, s < 0 ? -s : static_cast<int>(s));
    EXPECT_GT(peak, 8000) << name;
  }
}

TEST(ResourcesTest, BrokenSoundFileLogsOneLineAndGivesNothing) {
  const std::string good = ReadBytes(Resources::AssetDir() / "Audio" / "ui_chose.wav");
  ASSERT_GT(good.size(), 1000u);
  auto patched = [&](std::size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  const std::vector<FailureCase> cases = {
      {"missing", std::nullopt, "no such file"},
      {"empty", std::string(), "not a RIFF/WAVE file"},
      {"riff header only", good.substr(0, 12), "no format chunk"},
      {"cut inside the format chunk", good.substr(0, 30), "truncated"},
      {"cut after the data header", good.substr(0, 44), "truncated"},
      {"cut inside the samples", good.substr(0, good.size() / 2), "truncated"},
      {"one byte short", good.substr(0, good.size() - 1), "truncated"},
      {"not a wave file", "hello, this is text and not sound", "not a RIFF/WAVE file"},
      {"stereo", patched(22, 2), "2 channels"},
      {"8-bit", patched(34, 8), "8 bits"},
  };
  for (const FailureCase& c : cases) {
    TempDir dir;
    const fs::path path = dir.path() / "clip.wav";
    if (c.content) WriteFile(path, *c.content);
    eng::LogCapture log;
    EXPECT_EQ(eng::LoadWav(path), nullptr) << c.what;
    ExpectOneLineWith(log, c);
  }
  // The untouched bytes, written the same way, load.
  TempDir dir;
  WriteFile(dir.path() / "clip.wav", good);
  EXPECT_NE(eng::LoadWav(dir.path() / "clip.wav"), nullptr);
}

}  // namespace
