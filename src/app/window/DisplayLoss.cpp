#include "app/window/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

#if defined(SWORDSMAN_HAS_X11)
#include <X11/Xlib.h>
#endif

namespace app::window {

namespace {

std::atomic<bool> lost{false};

#if defined(SWORDSMAN_HAS_X11)
// Xlib calls the I/O error handler when the connection breaks, then the exit
// handler, whose default ends the process. Both only note the loss here and
// return: Xlib then marks the connection dead, and every later call on it
// returns at once, so the frame in progress ends and the loop sees the flag.
int OnIoError(Display* /*display*/) {
  lost = true;
  return 0;
}

void OnIoErrorExit(Display* /*display*/, void* /*data*/) { lost = true; }
#endif

}  // namespace

bool WatchDisplayConnection(SDL_Window* window) {
#if defined(SWORDSMAN_HAS_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
      info.info.x11.display == nullptr)
    return false;
  XSetIOErrorHandler(&OnIoError);
  XSetIOErrorExitHandler(info.info.x11.display, &OnIoErrorExit, nullptr);
  return true;
#else
  (void)window;
  return false;
#endif
}

bool DisplayConnectionLost() { return lost; }

}  // namespace app::window
