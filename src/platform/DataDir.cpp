/*
 * Chooses the data folder and configuration file from a flag, the XDG variable or HOME, in that
 * order, and creates folders. The resolvers only build paths; EnsureDir is the part that touches
 * the disk.
 */
#include "platform/DataDir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;

fs::path ResolveDataDir(const std::optional<fs::path>& flag, std::string_view app) {
  // The flag is taken as it is, even when relative.
  if (flag) return *flag;
  const std::string name(app);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    fs::path base(xdg);
    // Relative values are ignored, as the XDG base-directory rules ask.
    if (base.is_absolute()) return base / name;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / name;
  }
  return fs::path(".") / (name + "-data");
}

std::optional<fs::path> ResolveConfigFile(const std::optional<fs::path>& flag,
                                          std::string_view app) {
  if (flag) return *flag;
  const std::string name(app);
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    fs::path base(xdg);
    if (base.is_absolute()) return base / name / "config.json";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".config" / name / "config.json";
  }
  return std::nullopt;
}

bool EnsureDir(const fs::path& dir, std::string* error) {
  std::error_code ec;
  // Parent first, so that each folder made here is made with mode 0700.
  fs::path made;
  // For "a/b/c" this visits "a", "a/b" and "a/b/c".
  for (const fs::path& part : dir) {
    made /= part;
    std::error_code probe;
    if (made == made.root_path() || fs::exists(made, probe)) continue;
    // Another process may create the folder between the probe and mkdir, so EEXIST is no error.
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      ec.assign(errno, std::generic_category());
      break;
    }
  }
  if (ec) {
    if (error) *error = "cannot create " + dir.string() + ": " + ec.message();
    return false;
  }
  // The loop accepts any existing entry, so a plain file at `dir` is caught here.
  if (!fs::is_directory(dir, ec)) {
    if (error) *error = dir.string() + " is not a folder";
    return false;
  }
  return true;
}

}  // namespace eng
