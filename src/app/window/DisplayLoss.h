#pragma once
// Notices when the window's connection to its display server breaks while the
// game runs (the X server ended or was killed), so that the run can still end
// through the quit steps and save, instead of the X library ending the process.
struct SDL_Window;

namespace app::window {

// Watches the display connection of `window`. Returns false when there is
// nothing to watch this way: a Wayland window (SDL turns a lost compositor
// into a quit event itself) or a build without X11.
bool WatchDisplayConnection(SDL_Window* window);

// True once the watched connection broke. After that no call may be made on
// the window, its renderer or its textures.
bool DisplayConnectionLost();

}  // namespace app::window
