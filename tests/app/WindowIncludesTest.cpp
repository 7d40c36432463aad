// The window front end draws engine components only: no file of it includes
// a header of the game, directly or through an app header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SWORDSMAN_SOURCE_DIR "/src";

std::vector<std::string> QuotedIncludes(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, include)) out.push_back(m[1]);
  return out;
}

// Follows app/ and platform/ headers; anything else is outside the engine and the app shell.
void CollectForeign(const std::string& header, std::set<std::string>& seen,
                    std::vector<std::string>& foreign, const std::string& from) {
  if (!seen.insert(header).second) return;
  if (!header.starts_with("platform/") && !header.starts_with("app/")) {
    foreign.push_back(header + " (from " + from + ")");
    return;
  }
  const fs::path file = kSource / header;
  if (!fs::exists(file)) return;
  for (const std::string& inc : QuotedIncludes(file)) CollectForeign(inc, seen, foreign, header);
}

TEST(WindowIncludes, NoGameHeaderReachesTheWindowFrontEnd) {
  const fs::path dir = kSource / "app" / "window";
  ASSERT_TRUE(fs::is_directory(dir)) << dir;
  std::set<std::string> seen;
  std::vector<std::string> foreign;
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const fs::path& p = entry.path();
    if (p.extension() != ".h" && p.extension() != ".cpp") continue;
    ++files;
    const std::string self = "app/window/" + p.filename().string();
    for (const std::string& inc : QuotedIncludes(p)) CollectForeign(inc, seen, foreign, self);
  }
  EXPECT_GT(files, 0u);
  for (const std::string& f : foreign) ADD_FAILURE() << "game header in the window: " << f;
}

}  // namespace
