// Atomic file helpers, the settings store, the save file, the data folder and
// the configuration file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Config.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// A fresh folder per test, removed afterwards.
class StoresTest : public ::testing::Test {
 protected:
  // Declared before dir_, whose initialiser calls temp_.path(): members are built in declaration
  // order, so swapping the two would read a TempDir not yet constructed.
  TempDir temp_;
  const fs::path dir_ = temp_.path();

  // Writes straight to the path, without WriteFileAtomic, so a test can plant damaged content.
  // Binary mode and the explicit length let zero bytes and invalid UTF-8 through unchanged.
  static void WriteRaw(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Empties the folder and leaves one file `name` holding `bytes`.
  fs::path OnlyFile(const std::string& name, std::string_view bytes) {
    // Clearing the folder also drops set-aside copies from an earlier round, which is why loops
    // over damaged inputs can expect exactly one copy each time.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteRaw(dir_ / name, bytes);
    return dir_ / name;
  }
  // A path that ReadFile cannot read gives "<missing>", so a comparison fails with readable text
  // and stays distinct from an empty file, which gives "".
  static std::string ReadRaw(const fs::path& p) { return ReadFile(p).value_or("<missing>"); }

  // Names in the folder other than `keep`.
  std::vector<std::string> OtherNames(const std::string& keep) const {
    // Hidden names are listed too, so leftover temporary files, which start with a dot, show up
    // here. Passing "" as `keep` lists everything, since no entry has an empty name.
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename() != keep) out.push_back(e.path().filename().string());
    // directory_iterator promises no order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<fs::path> SetAsideCopies(const std::string& name) const {
    // The rfind call with position 0 is a starts-with test. The result is in name order, which
    // need not be the order the copies were made in, so tests with several copies must not rely on
    // it.
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind(name + ".bad-", 0) == 0) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
  }
  // A path whose own name is legal but leaves no room for a temporary name
  // beside it, so an atomic write to it fails before touching it.
  fs::path NoRoomForTemp() const { return dir_ / std::string(240, 'x'); }
  // A path whose parent is a regular file.
  fs::path UnderRegularFile() const {
    // Creates the regular file on every call, so even this const helper changes the folder; a test
    // that checks for leftovers afterwards has to allow for "plain".
    WriteRaw(dir_ / "plain", "x");
    return dir_ / "plain" / "store.json";
  }
};

// Floats are compared as bit patterns because == cannot tell 0.0 from -0.0 and finds a NaN unequal
// even to itself.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// `<file>.bad-YYYYMMDDTHHMMSSZ`, optionally followed by `-<n>`.
bool IsSetAsideName(const std::string& name, const std::string& file) {
  const std::string prefix = file + ".bad-";
  if (name.rfind(prefix, 0) != 0) return false;
  const std::string rest = name.substr(prefix.size());
  // D stands for any digit; T and Z must match literally. The shape is 16 characters: 8 digits, T,
  // 6 digits, Z.
  const std::string shape = "DDDDDDDDTDDDDDDZ";
  // Must come before the loop and the later substr, both of which rely on `rest` having at least
  // 16 characters.
  if (rest.size() < shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    // The cast matters: isdigit is undefined for negative values, which a plain char holding a
    // non-ASCII byte can be.
    const bool ok = shape[i] == 'D' ? std::isdigit(static_cast<unsigned char>(rest[i])) != 0
                                    : rest[i] == shape[i];
    if (!ok) return false;
  }
  const std::string suffix = rest.substr(shape.size());
  if (suffix.empty()) return true;
  // At least one digit must follow the dash: "-2" passes, a lone "-" does not.
  return suffix.size() > 1 && suffix[0] == '-' &&
         std::all_of(suffix.begin() + 1, suffix.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// ---------------------------------------------------------------------------
// WriteFileAtomic / ReadFile / SetAside

TEST_F(StoresTest, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
  const fs::path file = dir_ / "a.json";
  // The length is given because a plain literal would end at the embedded zero: 3 letters, the
  // zero, 3 letters and 0xff make 8 bytes.
  const std::string binary("one\0two\xff", 8);
  ASSERT_TRUE(WriteFileAtomic(file, "first"));
  ASSERT_TRUE(WriteFileAtomic(file, binary));
  EXPECT_EQ(ReadRaw(file), binary);
  // Writing nothing must still replace the 8 bytes with an empty file, not be skipped as having no
  // work to do.
  ASSERT_TRUE(WriteFileAtomic(file, ""));
  EXPECT_EQ(ReadRaw(file), "");
  EXPECT_TRUE(OtherNames("a.json").empty());
}

TEST_F(StoresTest, FailedAtomicWriteKeepsOldFileAndRemovesTemporary) {
  {  // The temporary file cannot be created: the old file is untouched.
    // The 240-character name fits the usual limit of 255 bytes, but the temporary name adds a dot,
    // ".tmp-" and three numbers with their dashes to it.
    const fs::path file = NoRoomForTemp();
    WriteRaw(file, "old content");
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(file, "new content", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadRaw(file), "old content");
    EXPECT_TRUE(OtherNames(file.filename().string()).empty());
  }
  {  // The parent is a regular file.
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(UnderRegularFile(), "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadRaw(dir_ / "plain"), "x");
  }
  {  // The rename fails (the target is a non-empty folder): the temporary file goes.
    // Starts from an empty folder so that "plain" from the block above does not appear among the
    // other names checked below.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "target" / "inside");
    std::string error;
    // A regular file cannot be renamed over a folder, so this failure comes after the temporary
    // file was written, and the clean-up of that file is what is tested.
    EXPECT_FALSE(WriteFileAtomic(dir_ / "target", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(dir_ / "target" / "inside"));
    EXPECT_TRUE(OtherNames("target").empty());
  }
}

TEST_F(StoresTest, ReadFileMissingOrFolderIsNullopt) {
  EXPECT_FALSE(ReadFile(dir_ / "none").has_value());
  // On Linux a folder can be opened for reading, and only the read itself fails, so a successful
  // open is not enough to count as a file.
  EXPECT_FALSE(ReadFile(dir_).has_value());
}

// The two calls usually fall within the same second and so share a time stamp; the optional "-<n>"
// ending is what keeps the names apart. Both forms pass IsSetAsideName.
TEST_F(StoresTest, SetAsideCopiesBytesAndNeverOverwritesAnEarlierCopy) {
  const fs::path file = dir_ / "save.json";
  const std::string first("{broken\0\xfe", 9);
  WriteRaw(file, first);
  LogCapture log;
  auto copy1 = SetAside(file, "first reason");
  WriteRaw(file, "second");
  auto copy2 = SetAside(file, "second reason");
  // Stops the test here if either copy failed, since the lines below dereference both optionals.
  ASSERT_TRUE(copy1 && copy2);
  EXPECT_NE(*copy1, *copy2);
  EXPECT_EQ(ReadRaw(*copy1), first);
  EXPECT_EQ(ReadRaw(*copy2), "second");
  // The original is still in place: setting aside copies the file and does not move it.
  EXPECT_EQ(ReadRaw(file), "second");
  EXPECT_EQ(copy1->parent_path(), dir_);
  EXPECT_TRUE(IsSetAsideName(copy1->filename().string(), "save.json")) << *copy1;
  EXPECT_TRUE(IsSetAsideName(copy2->filename().string(), "save.json")) << *copy2;

  // One line per copy, naming the file, the copy and the reason, so a user can find the saved
  // bytes from the log alone.
  ASSERT_EQ(log.Lines().size(), 2u);
  const std::string line = log.Lines()[0];
  EXPECT_NE(line.find(file.string()), std::string::npos) << line;
  EXPECT_NE(line.find(copy1->string()), std::string::npos) << line;
  EXPECT_NE(line.find("first reason"), std::string::npos) << line;
}

TEST_F(StoresTest, SetAsideOfMissingFileFailsWithLogLine) {
  LogCapture log;
  EXPECT_FALSE(SetAside(dir_ / "none.json", "why").has_value());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("none.json"));
  // A failed copy must not leave an empty or partial file behind either.
  EXPECT_TRUE(OtherNames("").empty());
}

// ---------------------------------------------------------------------------
// SettingsStore

TEST_F(StoresTest, SettingsRoundTripUtf8KeysAndAllTypes) {
  const fs::path file = dir_ / "settings.json";
  {
    // The inner scope ends this store before the second one loads, so the values checked below can
    // only have come through the file.
    SettingsStore s(file);
    s.SetFloat("音量", 0.5f);
    s.SetInt("按钮是否解锁", 1);
    s.SetInt("reward次数", std::numeric_limits<int>::min());
    s.SetInt("见缝插针历史最高分", std::numeric_limits<int>::max());
    s.SetString("day", "07");
    // The quote, the backslash and the newline each need escaping in JSON, so this checks both
    // writing and reading of escapes.
    s.SetString("文本", "引号\"反斜杠\\换行\n");
    s.SetString("empty", "");
    ASSERT_TRUE(s.Save());
  }
  SettingsStore s(file);
  s.Load();
  EXPECT_EQ(s.GetFloat("音量"), 0.5f);
  EXPECT_EQ(s.GetInt("按钮是否解锁"), 1);
  EXPECT_EQ(s.GetInt("reward次数"), std::numeric_limits<int>::min());
  EXPECT_EQ(s.GetInt("见缝插针历史最高分"), std::numeric_limits<int>::max());
  EXPECT_EQ(s.GetString("day"), "07");
  EXPECT_EQ(s.GetString("文本"), "引号\"反斜杠\\换行\n");
  // HasKey is what tells a stored empty string from a missing key; the "def" fallback on the next
  // read would appear if the key were lost.
  EXPECT_TRUE(s.HasKey("empty"));
  EXPECT_EQ(s.GetString("empty", "def"), "");

  // The documented file shape, readable by hand.
  json doc = json::parse(ReadRaw(file));
  EXPECT_EQ(doc["音量"], (json{{"type", "float"}, {"value", 0.5}}));
  EXPECT_EQ(doc["按钮是否解锁"], (json{{"type", "int"}, {"value", 1}}));
  EXPECT_EQ(doc["day"], (json{{"type", "string"}, {"value", "07"}}));
  EXPECT_NE(ReadRaw(file).find("见缝插针历史最高分"), std::string::npos);  // not \u-escaped
}

TEST_F(StoresTest, SettingsFloatsRoundTripBitExactly) {
  // Covers both zeros, the smallest denormal, the ends of the finite range, infinities and NaNs.
  // JSON numbers cannot express the last two groups, and converting a NaN through text would
  // normally lose its payload and sign.
  const std::vector<std::uint32_t> patterns = {
      Bits(0.5f),
      Bits(0.1f),
      Bits(1.0f / 3.0f),
      Bits(0.0f),
      Bits(-0.0f),
      Bits(std::numeric_limits<float>::denorm_min()),
      Bits(std::numeric_limits<float>::min()),
      Bits(std::numeric_limits<float>::max()),
      Bits(std::numeric_limits<float>::lowest()),
      Bits(std::numeric_limits<float>::infinity()),
      Bits(-std::numeric_limits<float>::infinity()),
      0x7fc00000u,  // quiet NaN
      0x7fc12345u,  // NaN with payload
      0xffc00001u,  // negative NaN with payload
  };
  const fs::path file = dir_ / "settings.json";
  {
    SettingsStore s(file);
    for (std::size_t i = 0; i < patterns.size(); ++i)
      s.SetFloat("f" + std::to_string(i), std::bit_cast<float>(patterns[i]));
    ASSERT_TRUE(s.Save());
  }
  SettingsStore s(file);
  s.Load();
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const std::string key = "f" + std::to_string(i);
    ASSERT_TRUE(s.HasKey(key)) << key;
    // The fallback 99 matches none of the patterns, so a value that was dropped or refused on load
    // cannot pass by accident.
    EXPECT_EQ(Bits(s.GetFloat(key, 99.f)), patterns[i]) << std::hex << patterns[i];
  }
}

TEST_F(StoresTest, SettingsWrongTypeReadIsLikeMissingKey) {
  SettingsStore s(dir_ / "settings.json");
  s.SetInt("i", 7);
  s.SetFloat("f", 2.5f);
  s.SetString("s", "12");
  // No conversion takes place between types, even where it would be exact: the int 7 read as a
  // float gives the fallback -1, and the text "12" read as an int does too.
  EXPECT_EQ(s.GetFloat("i", -1.f), -1.f);
  EXPECT_EQ(s.GetString("i", "def"), "def");
  EXPECT_EQ(s.GetInt("f", -1), -1);
  EXPECT_EQ(s.GetString("f", "def"), "def");
  EXPECT_EQ(s.GetInt("s", -1), -1);
  EXPECT_EQ(s.GetFloat("s", -1.f), -1.f);
  EXPECT_EQ(s.GetInt("missing", -1), -1);
  EXPECT_EQ(s.GetInt("missing"), 0);
  EXPECT_EQ(s.GetFloat("missing"), 0.f);
  EXPECT_EQ(s.GetString("missing"), "");
  // HasKey ignores the type, so a key can exist while a getter of another type returns its
  // fallback.
  for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(s.HasKey(key)) << key;
  EXPECT_FALSE(s.HasKey("missing"));
  // Setting another type replaces the value.
  s.SetString("i", "now text");
  // A key holds one value of one type: after the text is stored, the earlier int 7 is gone, not
  // hidden beside it.
  EXPECT_EQ(s.GetInt("i", -1), -1);
  EXPECT_EQ(s.GetString("i"), "now text");
}

TEST_F(StoresTest, SettingsChangesStayInMemoryUntilSaveAndDeleteAllClearsFile) {
  const fs::path file = dir_ / "settings.json";
  SettingsStore s(file);
  s.SetInt("a", 1);
  s.SetInt("b", 2);
  EXPECT_FALSE(fs::exists(file));
  ASSERT_TRUE(s.Save());
  s.SetInt("a", 5);
  s.DeleteKey("b");
  // Deleting a key that does not exist is allowed and has no effect.
  s.DeleteKey("never there");
  {
    // A second store on the same file sees the last saved state, a = 1 with b present, not the a =
    // 5 and the deletion that are still in the first store's memory.
    SettingsStore other(file);
    other.Load();
    EXPECT_EQ(other.GetInt("a"), 1);
    EXPECT_TRUE(other.HasKey("b"));
  }
  // Clears memory only; the file follows at the Save below.
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("a"));
  ASSERT_TRUE(s.Save());
  SettingsStore other(file);
  other.SetInt("stale", 1);
  other.Load();  // replaces what was in memory
  EXPECT_FALSE(other.HasKey("a"));
  EXPECT_FALSE(other.HasKey("b"));
  EXPECT_FALSE(other.HasKey("stale"));
}

TEST_F(StoresTest, SettingsMissingFileIsEmptyWithoutSetAside) {
  // A missing file is the normal first start, so it must cause no log line, no copy and no new
  // file.
  LogCapture log;
  SettingsStore s(dir_ / "settings.json");
  s.Load();
  EXPECT_FALSE(s.HasKey("音量"));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(OtherNames("").empty());
}

TEST_F(StoresTest, DamagedSettingsFileIsSetAsideAndReplacedAtOnce) {
  // Two entries need range checks, not just type checks: 4294967296 is 2^32 and would wrap to 0 in
  // a 32-bit int, and 1e300 is far above the largest float, about 3.4e38. In the last entry 0xc3
  // opens a two-byte UTF-8 sequence, but 0x28 cannot continue one.
  const std::vector<std::string> damaged = {
      "",
      "not json",
      "{\"音量\": {\"type\": \"float\", \"value\": 0.5}",  // truncated
      "[1, 2]",
      "{\"a\": 1}",
      "{\"a\": {\"value\": 1}}",
      "{\"a\": {\"type\": \"int\"}}",
      "{\"a\": {\"type\": \"bool\", \"value\": true}}",
      "{\"a\": {\"type\": \"int\", \"value\": 1.5}}",
      "{\"a\": {\"type\": \"int\", \"value\": 4294967296}}",
      "{\"a\": {\"type\": \"int\", \"value\": \"1\"}}",
      "{\"a\": {\"type\": \"float\", \"value\": 1e300}}",
      "{\"a\": {\"type\": \"float\", \"value\": \"0x7fc0\"}}",
      "{\"a\": {\"type\": \"float\", \"value\": \"0x3f800000\"}}",  // finite floats are numbers
      "{\"a\": {\"type\": \"string\", \"value\": 3}}",
      std::string("{\"a\": {\"type\": \"string\", \"value\": \"\xc3\x28\"}}"),  // bad UTF-8
  };
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes);
    const fs::path file = OnlyFile("settings.json", bytes);
    LogCapture log;
    SettingsStore s(file);
    // Shows that a load of a damaged file also discards what was in memory, and does not merge
    // with it.
    s.SetInt("before load", 1);
    s.Load();
    EXPECT_FALSE(s.HasKey("before load"));
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_FALSE(s.HasKey("音量"));
    // Copied aside, then replaced by the current (empty) settings.
    EXPECT_EQ(json::parse(ReadRaw(file)), json::object());
    auto copies = SetAsideCopies("settings.json");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadRaw(copies[0]), bytes);
    EXPECT_TRUE(log.Contains(copies[0].string()));

    // The next explicit save writes a fresh, loadable file; the copy stays.
    s.SetFloat("音量", 0.25f);
    ASSERT_TRUE(s.Save());
    SettingsStore again(file);
    again.Load();
    EXPECT_EQ(again.GetFloat("音量"), 0.25f);
    // Still one copy, because the second store loaded the good file just saved.
    EXPECT_EQ(SetAsideCopies("settings.json").size(), 1u);
    EXPECT_EQ(ReadRaw(copies[0]), bytes);
  }
}

// Each damaged file is copied once: the replace at the load means the next
// start finds good settings, not the same damage again.
TEST_F(StoresTest, ADamagedSettingsFileIsCopiedAsideOnlyOnce) {
  const fs::path file = dir_ / "settings.json";
  WriteRaw(file, "garbage 1");
  // The first load copies "garbage 1" and writes an empty object, so the second finds nothing
  // wrong. The third copies "garbage 2" and repairs the file again, and the new store's load finds
  // it good. Four loads therefore make two copies.
  SettingsStore s(file);
  s.Load();
  s.Load();
  WriteRaw(file, "garbage 2");
  s.Load();
  SettingsStore(file).Load();
  auto copies = SetAsideCopies("settings.json");
  ASSERT_EQ(copies.size(), 2u);
  std::vector<std::string> contents;
  for (const auto& c : copies) contents.push_back(ReadRaw(c));
  // Sorted by content because the name order of two copies made within one second is not something
  // to rely on.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"garbage 1", "garbage 2"}));
}

// New files are the user's alone; a replace keeps the mode the file had; a
// new data folder is private too.
TEST_F(StoresTest, FileModesNewPrivateAndReplacedKept) {
  const auto mode = [](const fs::path& p) {
    return static_cast<unsigned>(fs::status(p).permissions() & fs::perms::mask);
  };
  const fs::path file = dir_ / "save.json";
  ASSERT_TRUE(WriteFileAtomic(file, "one"));
  EXPECT_EQ(mode(file), 0600u);
  // A mode other than the 0600 of new files, so a replace that lost the old mode would be noticed.
  fs::permissions(file, static_cast<fs::perms>(0640));
  ASSERT_TRUE(WriteFileAtomic(file, "two"));
  EXPECT_EQ(mode(file), 0640u);
  EXPECT_EQ(ReadRaw(file), "two");
  const auto copy = SetAside(file, "test");
  ASSERT_TRUE(copy);
  // The copy is private even though its source is now 0640: it counts as a new file and does not
  // inherit the mode.
  EXPECT_EQ(mode(*copy), 0600u);
  ASSERT_TRUE(EnsureDir(dir_ / "new" / "data"));
  // The parent folder made along the way gets the same private mode as the last one.
  EXPECT_EQ(mode(dir_ / "new"), 0700u);
  EXPECT_EQ(mode(dir_ / "new" / "data"), 0700u);
  fs::permissions(dir_ / "new", static_cast<fs::perms>(0755));
  ASSERT_TRUE(EnsureDir(dir_ / "new"));
  EXPECT_EQ(mode(dir_ / "new"), 0755u);  // an existing folder is left as it is
}

// An interrupted write leaves ".<name>.tmp-<pid>-<n>-<stamp>"; the next load
// removes exactly those, not other files nor a running writer's.
TEST_F(StoresTest, LoadRemovesTemporaryFilesOfInterruptedWritesOnly) {
  // These process ids are above the highest one Linux hands out (4194304), so no running process
  // can own the files. One belongs to each store, since a store cleans up only after its own file
  // name.
  const std::vector<std::string> stale = {".save.json.tmp-999999999-0-123",
                                          ".settings.json.tmp-999999998-3-77"};
  // The parent process is certainly alive during the test, so its file must stay. The others each
  // miss the pattern in one way: "1x" is not a number, "9-9" has two numbers instead of three,
  // "9--1" has an empty one, and the rest have another store's name, no leading dot or no likeness
  // at all.
  const std::vector<std::string> kept = {
      ".save.json.tmp-" + std::to_string(::getppid()) + "-0-1",  // its writer still runs
      ".save.json.tmp-1x-0-1",
      ".save.json.tmp-9-9",
      ".other.json.tmp-999999999-0-1",
      "save.json.tmp-999999999-0-1",
      ".save.json.tmp-9--1",
      "notes.txt"};
  for (const auto& n : stale) WriteRaw(dir_ / n, "partial");
  for (const auto& n : kept) WriteRaw(dir_ / n, "keep");
  LogCapture log;
  // Neither store file exists here, so the clean-up has to run even when there is nothing to load.
  SaveFile save(dir_ / "save.json");
  save.Load();
  SettingsStore settings(dir_ / "settings.json");
  settings.Load();
  for (const auto& n : stale) EXPECT_FALSE(fs::exists(dir_ / n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir_ / n)) << n;
  EXPECT_TRUE(log.Contains("interrupted save"));
}

TEST_F(StoresTest, SettingsSaveFailureLogsAndKeepsValues) {
  {
    SettingsStore s(UnderRegularFile());
    s.SetInt("a", 3);
    LogCapture log;
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(log.Lines().size(), 1u);
    // A failed save leaves the values in memory, so they stay readable and a later save can try
    // again.
    EXPECT_EQ(s.GetInt("a"), 3);
  }
  {
    const fs::path file = NoRoomForTemp();
    SettingsStore s(file);
    s.SetInt("a", 1);
    // Makes sure that the save below fails because of the name length and not because the folder
    // is missing.
    ASSERT_TRUE(fs::exists(file.parent_path()));
    WriteRaw(file, "old");
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(ReadRaw(file), "old");
  }
}

TEST_F(StoresTest, SettingsRefuseInvalidUtf8SoSaveStillWorks) {
  const fs::path file = dir_ / "settings.json";
  SettingsStore s(file);
  LogCapture log;
  // The library's dump throws on invalid UTF-8 by default, so one bad string let in here would
  // make every later save fail. The first call has a bad value, the second a bad key; each is
  // refused with its own log line.
  s.SetString("ok", std::string("\xff\xfe"));
  s.SetInt(std::string("\xc3\x28"), 1);
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_FALSE(s.HasKey("ok"));
  s.SetInt("good", 2);
  ASSERT_TRUE(s.Save());
  SettingsStore again(file);
  again.Load();
  EXPECT_EQ(again.GetInt("good"), 2);
}

// ---------------------------------------------------------------------------
// SaveFile

TEST_F(StoresTest, SaveFileWriteThenLoadKeepsJsonAndFormat) {
  const fs::path file = dir_ / "save.json";
  SaveFile save(file);
  save.Load();
  EXPECT_FALSE(save.Exists("listPlayer"));
  EXPECT_EQ(save.Get("listPlayer"), nullptr);

  // The floats are widened to double, as JSON numbers are kept that way. Nulls, nested lists and
  // keys in Chinese are included because each must come back unchanged.
  const json content = {
      {"listPlayer", json::array({{{"level", 1}, {"money", 500}, {"暴击率", 0}}})},
      {"listCharacterEquip", json::array({nullptr, nullptr})},
      {"list招式", json::array({{{"先机值", static_cast<double>(8.0f)},
                                 {"skillSpeed", static_cast<double>(0.1f)},
                                 {"skillLock", "否"}}})},
      {"listEquip",
       json::array(
           {{{"name", "双刃剑_10级"}, {"equip品质", nullptr}, {"listAttribute", json::array()}}})},
  };
  ASSERT_TRUE(save.Write(content));
  EXPECT_TRUE(save.Exists("listPlayer"));
  ASSERT_NE(save.Get("list招式"), nullptr);

  SaveFile again(file);
  again.Load();
  for (const char* key : {"listPlayer", "listCharacterEquip", "list招式", "listEquip"}) {
    ASSERT_NE(again.Get(key), nullptr) << key;
    EXPECT_EQ(*again.Get(key), content[key]) << key;
  }
  EXPECT_FALSE(again.Exists("listGem"));
  // Every float has an exact double, so 0.1f widened, written, read back and narrowed again gives
  // the same bits.
  const float speed = static_cast<float>((*again.Get("list招式"))[0]["skillSpeed"].get<double>());
  EXPECT_EQ(Bits(speed), Bits(0.1f));

  const std::string text = ReadRaw(file);
  // The file is indented by two spaces, keeps non-ASCII text readable and ends with a newline.
  // Comparing whole texts works because nlohmann::json keeps object keys sorted, so the order is
  // fixed.
  EXPECT_EQ(text, content.dump(2, ' ', false) + "\n");
  EXPECT_NE(text.find("双刃剑_10级"), std::string::npos);
  EXPECT_NE(text.find("\n  \"list"), std::string::npos);
}

TEST_F(StoresTest, SaveFileWriteReplacesWholeContent) {
  SaveFile save(dir_ / "save.json");
  save.Load();
  ASSERT_TRUE(save.Write({{"a", 1}, {"b", 2}}));
  // A write replaces the document and does not merge into it: "a" disappears from memory and from
  // the file because the new content lacks it.
  ASSERT_TRUE(save.Write({{"b", 3}}));
  EXPECT_FALSE(save.Exists("a"));
  EXPECT_EQ(*save.Get("b"), 3);
  SaveFile again(dir_ / "save.json");
  again.Load();
  EXPECT_FALSE(again.Exists("a"));
  EXPECT_EQ(*again.Get("b"), 3);
}

TEST_F(StoresTest, DamagedSaveFileIsSetAsideAndWriteStartsFresh) {
  // Several of these are valid JSON, such as the array, the string and null; they count as damaged
  // because the top level must be an object.
  const std::vector<std::string> damaged = {
      "",
      "{\"listPlayer\": [",
      "[{\"level\": 1}]",
      "\"text\"",
      "null",
      std::string("{\"a\": \"\xff\"}"),
  };
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes);
    const fs::path file = OnlyFile("save.json", bytes);
    LogCapture log;
    SaveFile save(file);
    save.Load();
    EXPECT_FALSE(save.Exists("listPlayer"));
    EXPECT_FALSE(save.Exists("a"));
    // Unlike the settings store, the load leaves the damaged file in place; only the Write further
    // down replaces it.
    EXPECT_EQ(ReadRaw(file), bytes);
    auto copies = SetAsideCopies("save.json");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadRaw(copies[0]), bytes);
    EXPECT_TRUE(log.Contains(copies[0].string()));

    // The load has already made its copy, so a further request before the next load adds none.
    save.SetAside("already copied by the load");
    EXPECT_EQ(SetAsideCopies("save.json").size(), 1u);

    ASSERT_TRUE(save.Write({{"listGem", json::array()}}));
    SaveFile again(file);
    again.Load();
    EXPECT_TRUE(again.Exists("listGem"));
    EXPECT_EQ(ReadRaw(copies[0]), bytes);
  }
}

// A damaged store file of which no copy can be made is never replaced; once a
// copy can be made, the next write makes it and goes ahead.
TEST_F(StoresTest, DamagedFileWithoutACopyIsNeverReplaced) {
  for (const std::string name : {"save.json", "settings.json"}) {
    SCOPED_TRACE(name);
    const fs::path file = OnlyFile(name, "{ damaged");
    // Without read permission the bytes cannot be copied, which is the situation under test.
    fs::permissions(file, fs::perms::none);
    // Root can read the file whatever its mode, and the copy would then succeed, so the test
    // cannot run as that user.
    if (ReadFile(file)) GTEST_SKIP() << "permissions do not stop this user from reading";
    // Each call builds a new store, loads and then writes, as a fresh program start would, so
    // nothing remembered from the failed attempt can influence the second one.
    const auto write = [&] {
      if (name == "save.json") {
        SaveFile save(file);
        save.Load();
        return save.Write({{"listGem", json::array()}});
      }
      SettingsStore settings(file);
      settings.Load();
      settings.SetInt("k", 1);
      return settings.Save();
    };
    {
      LogCapture log;
      EXPECT_FALSE(write());
      EXPECT_TRUE(log.Contains("could not set aside"));
      EXPECT_TRUE(SetAsideCopies(name).empty());
    }
    // Reading must be allowed again before the check below, which also proves that the refused
    // write left the bytes alone.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadRaw(file), "{ damaged");
    ASSERT_TRUE(write());
    const auto copies = SetAsideCopies(name);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadRaw(copies[0]), "{ damaged");
    EXPECT_NE(ReadRaw(file), "{ damaged");
  }
}

TEST_F(StoresTest, UnreadableSaveFileHasNoKeys) {
  // The folder holds an entry named "x", so the check below would also notice folder entries being
  // taken for keys.
  fs::create_directories(dir_ / "save.json" / "x");  // a folder where the file should be
  LogCapture log;
  SaveFile save(dir_ / "save.json");
  save.Load();
  EXPECT_FALSE(save.Exists("x"));
  EXPECT_FALSE(log.Lines().empty());
}

TEST_F(StoresTest, SaveFileSetAsideAtMostOncePerLoad) {
  const fs::path file = dir_ / "save.json";
  WriteRaw(file, R"({"listBoss": "not a list"})");
  SaveFile save(file);
  save.Load();
  EXPECT_TRUE(SetAsideCopies("save.json").empty());  // a JSON object is fine here
  LogCapture log;
  // The store checks only that the top level is an object; whoever reads the lists reports an
  // unusable one through this call. The first report makes the copy, and the second neither copies
  // nor logs, because the whole file is already kept.
  save.SetAside("listBoss cannot be read");
  save.SetAside("listGem cannot be read");
  ASSERT_EQ(SetAsideCopies("save.json").size(), 1u);
  EXPECT_TRUE(log.Contains("listBoss cannot be read"));
  EXPECT_FALSE(log.Contains("listGem"));
  EXPECT_TRUE(save.Exists("listBoss"));  // setting aside changes nothing else
  EXPECT_EQ(ReadRaw(file), R"({"listBoss": "not a list"})");

  // A new load allows one more copy, even though the file has not changed, hence two copies with
  // equal content below.
  save.Load();
  save.SetAside("again after a new load");
  auto copies = SetAsideCopies("save.json");
  ASSERT_EQ(copies.size(), 2u);
  for (const auto& c : copies) EXPECT_EQ(ReadRaw(c), R"({"listBoss": "not a list"})");
}

TEST_F(StoresTest, FailedSaveWriteKeepsOldFileAndContent) {
  const fs::path file = NoRoomForTemp();
  const std::string old = "{\n  \"listGem\": []\n}\n";
  WriteRaw(file, old);
  SaveFile save(file);
  save.Load();
  ASSERT_TRUE(save.Exists("listGem"));

  // Starts after the load so that the count below covers the failed write alone.
  LogCapture log;
  EXPECT_FALSE(save.Write({{"listPlayer", json::array()}}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(file.string()));
  EXPECT_EQ(ReadRaw(file), old);
  // Memory must match the file after a failure: the old key is still there and the new one was not
  // taken over.
  EXPECT_TRUE(save.Exists("listGem"));
  EXPECT_FALSE(save.Exists("listPlayer"));
}

TEST_F(StoresTest, SaveWriteRefusesContentThatCannotBeStored) {
  const fs::path file = dir_ / "save.json";
  SaveFile save(file);
  save.Load();
  ASSERT_TRUE(save.Write({{"listGem", json::array()}}));
  const std::string old = ReadRaw(file);
  // The first three are not objects. The last is one, but its text is invalid UTF-8, so it fails
  // only when it is turned into text; the file and the content in memory must survive both kinds
  // of refusal.
  const std::vector<json> bad = {json::array({1, 2}), json(nullptr), json(3),
                                 json{{"text", std::string("\xc3\x28")}}};
  for (const json& content : bad) {
    LogCapture log;
    EXPECT_FALSE(save.Write(content));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(ReadRaw(file), old);
    EXPECT_TRUE(save.Exists("listGem"));
  }
  EXPECT_TRUE(OtherNames("save.json").empty());
}

// ---------------------------------------------------------------------------
// Data folder

TEST(DataDirTest, ResolvePrecedence) {
  struct Case {
    const char* flag;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // The flag wins and is taken as given, even if relative. Next comes XDG_DATA_HOME, but only if
  // it is an absolute path: empty or "relative" falls through to HOME. With no usable HOME the
  // result is a folder under the current directory, which does not include the application name as
  // a subfolder.
  const Case cases[] = {
      {"/custom/dir", "/xdg", "/home/u", "/custom/dir"},
      {"relative/dir", "/xdg", "/home/u", "relative/dir"},
      {nullptr, "/xdg", "/home/u", "/xdg/swordsman"},
      {nullptr, "", "/home/u", "/home/u/.local/share/swordsman"},
      {nullptr, "relative", "/home/u", "/home/u/.local/share/swordsman"},
      {nullptr, nullptr, "/home/u", "/home/u/.local/share/swordsman"},
      {nullptr, nullptr, "", "./swordsman-data"},
      {nullptr, nullptr, nullptr, "./swordsman-data"},
  };
  for (const Case& c : cases) {
    // Null pointers are shown as "-", because appending a null char pointer to a std::string is
    // undefined.
    SCOPED_TRACE(std::string("flag=") + (c.flag ? c.flag : "-") + " xdg=" + (c.xdg ? c.xdg : "-") +
                 " home=" + (c.home ? c.home : "-"));
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    // Stays empty for a null flag; building a path from a null pointer would be undefined too.
    std::optional<fs::path> flag;
    if (c.flag) flag = c.flag;
    EXPECT_EQ(ResolveDataDir(flag, "swordsman"), fs::path(c.expected));
  }
}

TEST_F(StoresTest, EnsureDirCreatesParentsAndRejectsFiles) {
  std::string error;
  EXPECT_TRUE(EnsureDir(dir_ / "a" / "b" / "c", &error)) << error;
  EXPECT_TRUE(fs::is_directory(dir_ / "a" / "b" / "c"));
  EXPECT_TRUE(EnsureDir(dir_ / "a" / "b" / "c", &error));  // already there
  WriteRaw(dir_ / "file", "x");
  EXPECT_FALSE(EnsureDir(dir_ / "file", &error));
  EXPECT_FALSE(error.empty());
  // Cleared so that the text left by the previous failure cannot satisfy the check after the next
  // call.
  error.clear();
  EXPECT_FALSE(EnsureDir(dir_ / "file" / "sub", &error));
  EXPECT_FALSE(error.empty());
}

// ---------------------------------------------------------------------------
// Config

TEST_F(StoresTest, ConfigReadsStringValues) {
  const fs::path file = dir_ / "config.json";
  WriteRaw(file, R"({"platform.appId": "A-1", "广告位": "unit-7", "empty": ""})");
  Config config = Config::Load(file);
  EXPECT_EQ(config.Get("platform.appId"), "A-1");
  EXPECT_EQ(config.Get("广告位"), "unit-7");
  // An empty value is present and differs from a missing key, which gives no value at all.
  EXPECT_EQ(config.Get("empty"), "");
  EXPECT_FALSE(config.Get("missing").has_value());
  // A missing file gives an empty configuration, just like a default-constructed one, so callers
  // need no separate check.
  EXPECT_FALSE(Config::Load(dir_ / "none.json").Get("platform.appId").has_value());
  EXPECT_FALSE(Config().Get("x").has_value());
}

TEST_F(StoresTest, DamagedConfigIsEmptyAndLogsNoContent) {
  // One value of the wrong type rejects the whole file: in the last entry "token" is a proper
  // string, yet it is not returned because "n" is a number.
  const std::vector<std::string> damaged = {
      R"({"token": "SECRET-TOKEN-1234")",           // truncated: parser would quote it
      R"(SECRET-TOKEN-1234)",                       // not JSON at all
      R"(["SECRET-TOKEN-1234"])",                   // not an object
      R"({"token": "SECRET-TOKEN-1234", "n": 5})",  // a value is not a string
  };
  const fs::path file = dir_ / "config.json";
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes);
    WriteRaw(file, bytes);
    LogCapture log;
    Config config = Config::Load(file);
    EXPECT_FALSE(config.Get("token").has_value());
    // The single line names the file but neither its values nor its keys, so the parser's own
    // message, which can quote the input, must not be passed on to the log.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_FALSE(log.Contains("SECRET")) << log.Lines()[0];
    EXPECT_FALSE(log.Contains("token")) << log.Lines()[0];
    EXPECT_EQ(ReadRaw(file), bytes);  // read-only
  }
}

}  // namespace
}  // namespace eng
