#pragma once
// CommaLocale: switches the process's C locale to one whose decimal point is
// a comma while it lives, and back to "C" afterwards. It takes an installed
// locale when there is one; else it compiles de_DE.UTF-8 with localedef into
// a temporary folder (LOCPATH). ok() is false when neither works; tests then
// skip.
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class CommaLocale {
 public:
  CommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
      if (Use(name)) return;
    if (std::system("command -v localedef >/dev/null 2>&1") != 0) return;
    dir_ =
        std::filesystem::temp_directory_path() / ("swordsman-locale-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    const std::string cmd =
        "localedef -i de_DE -f UTF-8 '" + (dir_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // localedef warns (exit 1) on some sources yet writes a usable locale.
    (void)std::system(cmd.c_str());
    ::setenv("LOCPATH", dir_.c_str(), 1);
    if (!Use("de_DE.UTF-8")) ::unsetenv("LOCPATH");
  }
  ~CommaLocale() {
    std::setlocale(LC_ALL, "C");
    if (!dir_.empty()) {
      ::unsetenv("LOCPATH");
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool ok() const { return ok_; }

 private:
  bool Use(const char* name) {
    if (std::setlocale(LC_ALL, name) == nullptr) return false;
    ok_ = std::localeconv()->decimal_point[0] == ',';
    if (!ok_) std::setlocale(LC_ALL, "C");
    return ok_;
  }
  std::filesystem::path dir_;
  bool ok_ = false;
};
