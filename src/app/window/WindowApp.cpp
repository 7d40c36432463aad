/*
 * Runs the game with real drawing, either into an off-screen surface saved as one PNG or live in
 * an SDL window. Both entry points load the script first, then get a font and a renderer, boot the
 * game, run frames and hand their exit code to QuitSaving. The screenshot path advances in fixed
 * frames up to a given time, while the window path measures real time and turns SDL events into
 * world input. In both, a SceneRenderer does the drawing, and locals are declared so that whatever
 * is pointed at outlives its user.
 */
#include "app/window/WindowApp.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string_view>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "app/PeriodicSave.h"
#include "app/window/DisplayLoss.h"
#include "app/window/Fonts.h"
#include "app/window/Letterbox.h"
#include "app/window/Png.h"
#include "app/window/SceneRenderer.h"
#include "app/window/SdlAudio.h"
#include "platform/Audio.h"
#include "platform/NumberText.h"
#include "platform/World.h"

namespace app::window {

namespace {

// Keeps SDL_ttf initialised while it lives.
class TtfSession {
 public:
  TtfSession() : ok_(TTF_Init() == 0) {}
  ~TtfSession() {
    if (ok_) TTF_Quit();
  }
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

// The font file, checked to open. Empty with a reason when there is none.
std::filesystem::path UsableFont(std::string* error) {
  const std::optional<std::filesystem::path> font = FindCjkFont(error);
  if (!font) return {};
  // The size 16 serves this trial only; the font is closed again and callers get just the path.
  TTF_Font* f = TTF_OpenFont(font->c_str(), 16);
  if (!f) {
    if (error) *error = "cannot open the font " + font->string() + ": " + TTF_GetError();
    return {};
  }
  TTF_CloseFont(f);
  return *font;
}

// Maps an SDL key to the code the world's input takes. Letters pass through unchanged because SDL
// numbers them by their lower-case ASCII value, so the A key gives 97. Zero means the key has no
// use here, and the event loop drops it.
int KeyCode(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<int>(k);  // lower-case letters
  if (k == SDLK_SPACE) return eng::Key::Space;
  if (k == SDLK_ESCAPE) return eng::Key::Escape;
  return 0;
}

}  // namespace

// ---- Off-screen rendering ---------------------------------------------------

struct OffscreenRenderer::Impl {
  // Declared first so that it is destroyed last: SDL_ttf must stay up until the scene, which was
  // built with the font, is gone.
  TtfSession ttf;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneRenderer> scene;
  // Goes from user to used: the scene holds textures of the renderer, and the renderer draws into
  // the surface. The null checks let a half-built Impl from a failed Create clean up after itself.
  ~Impl() {
    scene.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, because the unique_ptr needs that to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

// Returns null on the first step that fails, with the reason in error if the caller passed one.
// What was already acquired is released by Impl's destructor.
std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height,
                                                             std::string* error) {
  auto impl = std::make_unique<Impl>();
  if (!impl->ttf.ok()) {
    if (error) *error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  const std::filesystem::path font = UsableFont(error);
  if (font.empty()) return nullptr;
  // Sizes below 1 are raised to 1. RGBA32 means the bytes lie in memory as R, G, B, A on any byte
  // order, which Pixels relies on.
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                 SDL_PIXELFORMAT_RGBA32);
  // Without a surface the renderer stays null too, so the one check below covers both failures.
  if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
  if (!impl->renderer) {
    if (error) *error = std::string("cannot create an off-screen renderer: ") + SDL_GetError();
    return nullptr;
  }
  impl->scene = std::make_unique<SceneRenderer>(impl->renderer, font);
  return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(impl)));
}

void OffscreenRenderer::Render(const eng::World& world) {
  impl_->scene->Draw(world, impl_->surface->w, impl_->surface->h);
  // SDL may hold draw commands in a batch. Flushing carries them out, so that Pixels reads the
  // finished frame from the surface.
  SDL_RenderFlush(impl_->renderer);
}

// Returns tightly packed RGBA rows, top row first. The surface's pitch may be larger than width *
// 4, so rows are copied one at a time: at width 3, row 2 starts at byte 24 of the result but at 2
// * pitch in the surface.
std::vector<std::uint8_t> OffscreenRenderer::Pixels() const {
  const SDL_Surface* s = impl_->surface;
  std::vector<std::uint8_t> out(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
  const auto* src = static_cast<const std::uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    const std::uint8_t* row = src + static_cast<ptrdiff_t>(y) * s->pitch;
    std::copy(row, row + static_cast<ptrdiff_t>(s->w) * 4,
              out.begin() + static_cast<ptrdiff_t>(y) * s->w * 4);
  }
  // Alpha is every fourth byte (3, 7, 11 and so on). It is forced to opaque so that blending done
  // while drawing cannot leave see-through pixels in the image.
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  return out;
}

int OffscreenRenderer::width() const { return impl_->surface->w; }
int OffscreenRenderer::height() const { return impl_->surface->h; }

// ---- Screenshot -------------------------------------------------------------

int RunScreenshot(const Options& options, std::ostream& out, std::ostream& err) {
  RunScript script;
  if (const int code = LoadScript(options, script, err); code != kExitOk) return code;
  std::string error;
  // Made before the game boots, so a missing font or renderer ends the run with no game started
  // and nothing to save.
  std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::Create(
      static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), &error);
  if (!renderer) {
    err << "swordsman: " << error << '\n';
    return kExitFailure;
  }
  // Declared before the game, which keeps a pointer to it and is destroyed first.
  eng::RecordingAudioBackend audio;
  GameApp game(
      GameAppOptions{options.dataDir, options.seed, options.mainScene, options.configFile});
  // Set before Boot so that sounds started while booting already have a backend.
  game.world().audio = &audio;
  if (!game.Boot(&error)) {
    err << "swordsman: cannot start the game: " << error << '\n';
    return kExitFailure;
  }
  ScriptPlayer player(std::move(script.actions), options.script.string());
  // Advances the world to options.at. Ending early, by a script error, a quit action or a stop
  // request, means that no picture is drawn.
  const FixedRunResult r = RunFixedFrames(game.world(), player, options.at, out);
  int code = kExitOk;
  if (r.end == FixedRunResult::End::ScriptError) {
    err << "swordsman: " << r.error << '\n';
    code = kExitScript;
  } else if (r.end == FixedRunResult::End::QuitAction || r.end == FixedRunResult::End::Stopped) {
    err << "swordsman: " << (r.end == FixedRunResult::End::Stopped ? "stopped" : "the script quit")
        << " at " << eng::ShortestText(r.realTime) << " s, before the screenshot at "
        << eng::ShortestText(options.at) << " s; no screenshot written\n";
    code = kExitFailure;
  } else {
    renderer->Render(game.world());
    if (!WritePng(options.screenshot, renderer->width(), renderer->height(), renderer->Pixels(),
                  &error)) {
      err << "swordsman: " << error << '\n';
      code = kExitFailure;
    }
  }
  // Reached by every outcome once Boot has succeeded, including a failed script or PNG write; code
  // carries that outcome along.
  return QuitSaving(game, code, err);
}

// ---- The window -------------------------------------------------------------

namespace {

// SDL video and the window with its renderer, released in order.
struct WindowSession {
  // Kept apart from window because video can be up when creating the window fails, and it must
  // then still be shut down.
  bool videoUp = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~WindowSession() {
    // On a broken display connection nothing is released: each release would
    // talk to a server that is gone, and the process ends anyway.
    if (DisplayConnectionLost()) return;
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoUp) SDL_Quit();
  }
  // Acquires video, window and renderer in that order and stops at the first failure, leaving the
  // destructor to release what was reached. error is written without a check, so it must not be
  // null.
  bool Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      *error = std::string("cannot start SDL video: ") + SDL_GetError();
      return false;
    }
    videoUp = true;
    // Without a display SDL may fall back to a driver that draws nowhere; a
    // window nobody sees is no window (a stale WAYLAND_DISPLAY, a dead X server).
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy") {
      *error =
          "cannot open the display named by DISPLAY or WAYLAND_DISPLAY (no display server "
          "answers there)";
      return false;
    }
    // Portrait, as tall as the desktop allows, at most the reference height.
    int h = static_cast<int>(kCanvasHeight);
    SDL_Rect usable{};
    // Leaves 60 units of the usable height free: 768 allows a window at most 708 high. If the
    // bounds are unknown or 200 or less, the reference height stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200)
      h = std::min(h, usable.h - 60);
    // Width follows from the height just chosen, so the window opens with the canvas's proportions
    // and needs next to no letterbox bars.
    const int w = static_cast<int>(std::lround(h * kCanvasWidth / kCanvasHeight));
    window = SDL_CreateWindow("剑客", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
      *error = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    WatchDisplayConnection(window);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to drawing on the CPU when no accelerated renderer with vsync can be made.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
      *error = std::string("cannot create a renderer: ") + SDL_GetError();
      return false;
    }
    return true;
  }
  // Window coordinates -> canvas pixels, through the letterbox of the output.
  eng::Vec2 ToCanvas(int x, int y) const {
    // On a high-DPI display the output has more pixels than the window has units. With a window
    // 400 wide and an output 800 wide, sx is 2 and x = 100 becomes output pixel 200 before the
    // letterbox is undone. Starting at 1 keeps the ratios defined if a size query writes nothing.
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.f;
    const float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.f;
    return Letterbox::Fit(static_cast<float>(ow), static_cast<float>(oh))
        .ToCanvas({static_cast<float>(x) * sx, static_cast<float>(y) * sy});
  }
};

}  // namespace

int RunWindow(const Options& options, std::ostream& /*out*/, std::ostream& err) {
  RunScript script;
  if (const int code = LoadScript(options, script, err); code != kExitOk) return code;
  // Declared ahead of the window and the scene, so SDL_ttf is shut down after both.
  TtfSession ttf;
  std::string error;
  if (!ttf.ok()) {
    err << "swordsman: cannot start SDL_ttf: " << TTF_GetError() << '\n';
    return kExitFailure;
  }
  const std::filesystem::path font = UsableFont(&error);
  if (font.empty()) {
    err << "swordsman: " << error << '\n';
    return kExitFailure;
  }
  WindowSession win;
  if (!win.Open(&error)) {
    err << "swordsman: " << error << "; run with --headless\n";
    return kExitFailure;
  }
  // Released before the window, except when the display is gone (see WindowSession).
  auto scene = std::make_unique<SceneRenderer>(win.renderer, font);

  SdlAudio sound;  // outlives the game that points at it
  GameApp game(
      GameAppOptions{options.dataDir, options.seed, options.mainScene, options.configFile});
  // A missing audio device is reported but does not end the run.
  if (sound.ok()) {
    game.world().audio = &sound;
  } else {
    err << "swordsman: no sound: " << sound.error() << '\n';
  }
  if (!game.Boot(&error)) {
    err << "swordsman: cannot start the game: " << error << '\n';
    return kExitFailure;
  }

  eng::World& world = game.world();
  ScriptPlayer player(std::move(script.actions), options.script.string());
  const Uint64 freq = SDL_GetPerformanceFrequency();
  // Taken after Boot, so loading time counts neither towards elapsed nor towards the first frame's
  // step.
  const Uint64 start = SDL_GetPerformanceCounter();
  Uint64 last = start;
  bool running = true;
  bool pointerHeld = false;
  PeriodicSave periodic;
  int code = kExitOk;
  // Calls Pause only on a real change, since several window events can report the same state in a
  // row, such as restored after shown.
  auto pause = [&](bool p) {
    if (p != world.paused()) world.Pause(p);
  };

  while (running && !world.hasQuit() && !StopRequested() && !DisplayConnectionLost()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          // Only marks the end: the queue is still drained, then the check after it leaves before
          // another tick.
          running = false;
          break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            // Minimised or hidden is the background; focus loss alone is not.
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
              pause(true);
              break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
              pause(false);
              break;
            case SDL_WINDOWEVENT_CLOSE:
              running = false;
              break;
            default:
              break;
          }
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          pause(true);
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          pause(false);
          break;
        // Touch arrives as the primary pointer through SDL's mouse emulation.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT) {
            // Remembered between events so that motion is queued only during a left-button drag,
            // not while the pointer merely hovers.
            pointerHeld = e.type == SDL_MOUSEBUTTONDOWN;
            world.input().QueuePointer(
                {pointerHeld ? eng::PointerEvent::Kind::Down : eng::PointerEvent::Kind::Up,
                 win.ToCanvas(e.button.x, e.button.y)});
          }
          break;
        case SDL_MOUSEMOTION:
          if (pointerHeld)
            world.input().QueuePointer(
                {eng::PointerEvent::Kind::Move, win.ToCanvas(e.motion.x, e.motion.y)});
          break;
        case SDL_MOUSEWHEEL: {
          int x = 0, y = 0;
          // The pointer position comes from the current mouse state, in window coordinates like
          // those of button events.
          SDL_GetMouseState(&x, &y);
          const float turn = static_cast<float>(e.wheel.y);
          // With flipped (natural) scrolling SDL reports the opposite sign, so a y of 1 is queued
          // as -1 and the direction stays the same for the world.
          world.input().QueueWheel(
              {win.ToCanvas(x, y), e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -turn : turn});
          break;
        }
        case SDL_KEYDOWN:
          // Auto-repeat is ignored, so holding a key queues a single key-down.
          if (e.key.repeat == 0)
            if (const int k = KeyCode(e.key.keysym.sym)) world.input().QueueKeyDown(k);
          break;
        default:
          break;
      }
    }
    if (!running || DisplayConnectionLost()) break;

    // One clock reading serves both values: elapsed, since the start, drives the time limit, the
    // periodic save and the script, while dt, since the previous frame, drives the world.
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - start) / static_cast<double>(freq);
    const double dt = static_cast<double>(now - last) / static_cast<double>(freq);
    last = now;
    if (options.seconds && elapsed >= *options.seconds) break;
    // Due is asked on every frame, paused or not; only the save itself is held back during a
    // pause.
    if (periodic.Due(elapsed) && !world.paused()) game.SaveGame();
    // Script actions run before the tick, so what they do is in place for this frame's update and
    // drawing.
    const ScriptPlayer::Result sr = player.RunDue(world, elapsed, &error);
    if (sr == ScriptPlayer::Result::Quit) break;
    if (sr == ScriptPlayer::Result::Failed) {
      err << "swordsman: " << error << '\n';
      code = kExitScript;
      break;
    }
    world.Tick(static_cast<float>(dt));

    int ow = 0, oh = 0;
    // Asked anew each frame, so a resized window is fitted from the next drawing on.
    SDL_GetRendererOutputSize(win.renderer, &ow, &oh);
    scene->Draw(world, ow, oh);
    SDL_RenderPresent(win.renderer);
    // Pace to about 60 frames a second where vsync does not (no vsync, or a
    // minimised window whose present returns at once).
    const double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
    // With a step near 16.7 ms, a frame that took 4 ms sleeps 12 ms, as the cast drops the
    // fraction.
    if (spent < kFrameStep) SDL_Delay(static_cast<Uint32>((kFrameStep - spent) * 1000.0));
  }
  if (DisplayConnectionLost()) {
    err << "swordsman: the connection to the display was lost; saving and quitting\n";
    // Replaces whatever code the loop left, so a lost display reports failure even if the run was
    // ending normally.
    code = kExitFailure;
    (void)scene.release();  // its textures belong to the dead connection
  }
  // Every way out of the loop leads here, the lost display included, because the game does not
  // need the window to be saved.
  return QuitSaving(game, code, err);
}

}  // namespace app::window
