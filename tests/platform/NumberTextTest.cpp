// Numbers written as text keep '.' as the decimal point under any locale.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "CommaLocale.h"
#include "platform/AtomicFile.h"
#include "platform/NumberText.h"
#include "platform/Settings.h"

namespace {

TEST(NumberText, GeneralAndShortestForms) {
  struct Case {
    double value;
    int digits;
    const char* general;
  };
  for (const Case& c : {Case{1000.0, 7, "1000"}, Case{992.1f, 7, "992.1"}, Case{-8.0, 7, "-8"},
                        Case{1e7, 7, "1e+07"}, Case{0.125, 2, "0.12"}, Case{2.5, 0, "2"}}) {
    SCOPED_TRACE(c.general);
    EXPECT_EQ(eng::GeneralText(c.value, c.digits), c.general);
  }
  EXPECT_EQ(eng::FixedText(7.9f, 1), "7.9");
  EXPECT_EQ(eng::FixedText(1.52f, 2), "1.52");
  EXPECT_EQ(eng::FixedText(8.0, 1), "8.0");
  EXPECT_EQ(eng::FixedText(-0.25, 0), "-0");
  EXPECT_EQ(eng::FixedText(-1e300, 2).size(),
            1u + 301u + 1u + 2u);  // sign, digits, point, decimals
  EXPECT_EQ(eng::ShortestText(0.1), "0.1");
  EXPECT_EQ(eng::ShortestText(0.3f), "0.3");
  EXPECT_EQ(eng::ShortestText(1.0 / 60.0), "0.016666666666666666");
}

TEST(NumberText, ADecimalCommaLocaleChangesNoWrittenNumber) {
  CommaLocale locale;
  if (!locale.ok()) GTEST_SKIP() << "no locale with a decimal comma can be had here";
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.1f", 2.5);
  ASSERT_STREQ(printed, "2,5");  // the locale is really in force
  EXPECT_EQ(eng::GeneralText(992.1f, 7), "992.1");
  EXPECT_EQ(eng::ShortestText(2.5f), "2.5");
  EXPECT_EQ(eng::FixedText(1.5f, 2), "1.50");

  // The settings file's numbers read back the same, as written.
  const auto dir = std::filesystem::temp_directory_path() / "swordsman-comma-settings";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    eng::SettingsStore store(dir / "settings.json");
    store.SetFloat("音量", 0.75f);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_NE(eng::ReadFile(dir / "settings.json")->find("0.75"), std::string::npos);
  eng::SettingsStore again(dir / "settings.json");
  again.Load();
  EXPECT_EQ(again.GetFloat("音量"), 0.75f);
  std::filesystem::remove_all(dir);
}

}  // namespace
