// A window whose X server goes away mid-run: the game notices the broken
// connection, goes through the quit steps (save.json rewritten) and exits 1
// with a message, instead of being ended by the X library without a save.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "RunnerTestSupport.h"

namespace {

namespace fs = std::filesystem;

// When `file` was last written, or nothing when it is not there.
std::optional<fs::file_time_type> WrittenAt(const fs::path& file) {
  std::error_code ec;
  const fs::file_time_type t = fs::last_write_time(file, ec);
  if (ec) return std::nullopt;
  return t;
}

TEST(WindowDisplayLoss, AKilledXServerEndsTheRunThroughTheQuitSave) {
  runner_test::XvfbServer x;
  if (x.display().empty()) GTEST_SKIP() << "Xvfb is not available";
  runner_test::TempDir dir;
  const fs::path data = dir.path() / "data";
  const fs::path save = data / "save.json";
  const std::map<std::string, std::optional<std::string>> env = {
      {"DISPLAY", x.display()},
      {"WAYLAND_DISPLAY", std::nullopt},
      {"SDL_AUDIODRIVER", "dummy"},
      {"ASAN_OPTIONS", "detect_leaks=0"}};  // the system's X and GL libraries keep memory
  runner_test::ProcessResult r;
  // --seconds bounds the run should the loss go unnoticed (it would then exit 0).
  std::thread run([&] {
    r = runner_test::RunSwordsman({"--main-scene", "--data-dir", data.string(), "--seconds", "40"},
                                  env);
  });
  // The boot writes the first save once the window is open; let frames run, then end the server.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!WrittenAt(save) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const std::optional<fs::file_time_type> before = WrittenAt(save);
  x.Stop();
  run.join();

  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("the connection to the display was lost"), std::string::npos) << r.err;
  ASSERT_TRUE(before) << "no save before the server ended: " << r.err;
  const std::optional<fs::file_time_type> after = WrittenAt(save);
  ASSERT_TRUE(after);
  EXPECT_GT(*after, *before) << "save.json was not written again at the quit";
}

}  // namespace
