// The swordsman executable: parses the options and starts a front end.
#include <signal.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#if defined(SWORDSMAN_HAS_WINDOW)
#include "app/window/WindowApp.h"
#endif

namespace {

bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return true;
  }
  return false;
}

// Ctrl-C, SIGTERM and SIGHUP (the terminal closed) end a run, headless or in
// the window, through the quit steps, so the save is written. Blocking calls
// are not restarted after them, so that a wait (on a script FIFO with no
// writer) ends too. A closed stdout (a pipe into `head`) must not kill the
// game before it saves: output then just fails.
void InstallSignalHandlers() {
  std::signal(SIGPIPE, SIG_IGN);
  struct sigaction stop {};
  stop.sa_handler = [](int) { app::RequestStop(); };
  sigemptyset(&stop.sa_mask);
  stop.sa_flags = 0;  // no SA_RESTART
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &stop, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const app::ParsedOptions parsed = app::ParseOptions(args);
  switch (parsed.status) {
    case app::ParsedOptions::Status::Help:
      std::cout << app::Usage();
      return app::kExitOk;
    case app::ParsedOptions::Status::Error:
      std::cerr << "swordsman: " << parsed.error << "\n" << app::Usage();
      return app::kExitUsage;
    case app::ParsedOptions::Status::Run:
      break;
  }
  const app::Options& o = parsed.options;
  std::ios::sync_with_stdio(false);
  InstallSignalHandlers();

#if defined(SWORDSMAN_HAS_WINDOW)
  if (!o.screenshot.empty()) return app::window::RunScreenshot(o, std::cout, std::cerr);
  if (o.headless) return app::RunHeadless(o, std::cout, std::cerr);
  if (!HaveDisplay()) {
    std::cerr << "swordsman: no display to open a window on (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set); run with --headless\n";
    return app::kExitFailure;
  }
  return app::window::RunWindow(o, std::cout, std::cerr);
#else
  if (!o.screenshot.empty()) {
    std::cerr << "swordsman: this build has no window front end, so no screenshots\n";
    return app::kExitFailure;
  }
  if (o.headless) return app::RunHeadless(o, std::cout, std::cerr);
  std::cerr << (HaveDisplay() ? "swordsman: this build has no window front end"
                              : "swordsman: no display to open a window on (neither DISPLAY "
                                "nor WAYLAND_DISPLAY is set)")
            << "; run with --headless\n";
  return app::kExitFailure;
#endif
}
