// The window front end's pure parts (letterbox, PNG, poses) and off-screen
// rendering, in-process and through the executable's --screenshot.
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "app/window/Letterbox.h"
#include "app/window/Png.h"
#include "app/window/SceneRenderer.h"
#include "app/window/WindowApp.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/FieldArt.h"
#include "platform/Figure.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace {

using app::window::Letterbox;

// Pixels lie row by row from the top, four bytes each (red, green, blue, alpha), so y grows
// downwards here while canvas y grows upwards. A failed decode gives 0 x 0 with no bytes.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // There is no bounds check: x must be below w and y below h. In a 1080-wide picture (340, 660)
  // starts at byte (660 * 1080 + 340) * 4 = 2852560.
  std::array<uint8_t, 4> At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  // Counts exact RGBA values in a half-open rectangle, x1 and y1 excluded. Two shades that differ
  // by one step count as two, so smoothed edges raise the number.
  size_t DistinctColours(int x0, int y0, int x1, int y1) const {
    std::set<std::array<uint8_t, 4>> seen;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) seen.insert(At(x, y));
    return seen.size();
  }
};

// Decodes a PNG file's bytes through libpng as 8-bit RGBA; fails the test
// when they are no PNG.
Image DecodePng(const std::string& png) {
  png_image image{};
  // libpng's simplified reader wants the structure zeroed and its version set before the first
  // call, and refuses it otherwise.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    // ASSERT_* needs a function returning void, so the failure is recorded with ADD_FAILURE and an
    // empty image goes back to the caller.
    ADD_FAILURE() << "not a PNG: " << image.message;
    return {};
  }
  // The format has to be chosen between the two read calls: PNG_IMAGE_SIZE takes the bytes per
  // pixel from it, and the second call converts to it whatever the file holds.
  image.format = PNG_FORMAT_RGBA;
  Image img;
  img.w = static_cast<int>(image.width);
  img.h = static_cast<int>(image.height);
  img.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, top row first, which is the layout At() indexes.
  if (!png_image_finish_read(&image, nullptr, img.rgba.data(), 0, nullptr)) {
    ADD_FAILURE() << "cannot decode the PNG: " << image.message;
    png_image_free(&image);
    return {};
  }
  return img;
}

TEST(WindowLetterbox, FitsThePortraitCanvasAndMapsPointsBothWays) {
  struct Case {
    float outW, outH, scale, offX, offY;
  };
  // The scale is the smaller of outW / 1080 and outH / 1920, and the room left over is split
  // evenly. For 1080 x 1080 that is 0.5625, a canvas 607.5 wide and (1080 - 607.5) / 2 = 236.25 on
  // each side. An output of no size must give scale 0.
  const Case cases[] = {
      {1080, 1920, 1.f, 0, 0},           {540, 960, 0.5f, 0, 0},
      {2160, 1920, 1.f, 540, 0},         {1080, 2880, 1.f, 0, 480},
      {1080, 1080, 0.5625f, 236.25f, 0}, {0, 0, 0.f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outW) + "x" + std::to_string(c.outH));
    const Letterbox lb = Letterbox::Fit(c.outW, c.outH);
    EXPECT_FLOAT_EQ(lb.scale, c.scale);
    EXPECT_FLOAT_EQ(lb.offsetX, c.offX);
    EXPECT_FLOAT_EQ(lb.offsetY, c.offY);
    // A scale of 0 cannot be inverted, so the point checks are left out for the empty output.
    if (lb.scale == 0.f) continue;
    // Top-left of the output is the canvas' top-left (y up: y = 1920).
    const eng::Vec2 tl = lb.ToCanvas({c.offX, c.offY});
    EXPECT_NEAR(tl.x, 0.f, 1e-3);
    EXPECT_NEAR(tl.y, 1920.f, 1e-3);
    const eng::Vec2 p{123.f, 456.f};
    const eng::Vec2 back = lb.ToCanvas(lb.ToOutput(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  // A canvas rectangle is anchored at its bottom edge, an output one at its top. The top edge at
  // canvas y 50 lands at 1920 - 50 = 1870, and x moves by the 540 side bar.
  const eng::Rect r = Letterbox::Fit(2160, 1920).ToOutput(eng::Rect{0, 0, 100, 50});
  EXPECT_FLOAT_EQ(r.x, 540.f);
  EXPECT_FLOAT_EQ(r.y, 1870.f);
  EXPECT_FLOAT_EQ(r.w, 100.f);
  EXPECT_FLOAT_EQ(r.h, 50.f);
}

TEST(WindowPng, EncodesPixelsThatDecodeBackAndCompressesFlatAreas) {
  const int w = 301, h = 97;
  std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
  // The cast wraps at 256, so byte 40 is 280 + 8 = 288, stored as 32. Alpha varies as well, which
  // shows that translucent pixels come back unchanged.
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 + i / 5);
  std::vector<uint8_t> png = app::window::EncodePng(w, h, rgba);
  Image img = DecodePng(std::string(png.begin(), png.end()));
  EXPECT_EQ(img.w, w);
  EXPECT_EQ(img.h, h);
  EXPECT_EQ(img.rgba, rgba);
  // One colour: a small fraction of the raw size.
  std::vector<uint8_t> flat(rgba.size(), 200);
  png = app::window::EncodePng(w, h, flat);
  // The raw size is 301 * 97 * 4 = 116788 bytes, so the file has to stay under 5839.
  EXPECT_LT(png.size(), flat.size() / 20);
  EXPECT_EQ(DecodePng(std::string(png.begin(), png.end())).rgba, flat);
}

TEST(WindowPng, RefusesABadSizeOrTooFewPixels) {
  std::string error;
  EXPECT_TRUE(app::window::EncodePng(0, 5, {}, &error).empty());
  EXPECT_FALSE(error.empty());
  error.clear();
  // 2 x 2 pixels need 16 bytes; 15 is the nearest size that must be refused.
  EXPECT_TRUE(app::window::EncodePng(2, 2, std::vector<uint8_t>(15), &error).empty());
  EXPECT_NE(error.find("fewer pixels"), std::string::npos) << error;
}

TEST(WindowPng, WriteReportsAnUnwritablePath) {
  runner_test::TempDir dir;
  std::string error;
  // The picture itself is a valid single pixel, so the missing parent folders are the only reason
  // to fail.
  EXPECT_FALSE(
      app::window::WritePng(dir.path() / "no" / "such" / "dir.png", 1, 1, {0, 0, 0, 255}, &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

// A small world: a camera, an actor on one ground tile, and widgets.
struct DrawWorld {
  eng::World world;
  // Points at the bar's component inside the world and does not own it; Build() sets it.
  eng::Image* fillImage = nullptr;
  DrawWorld() {
    // The callback captures this, so a DrawWorld must stay at its address: in a copy or a moved
    // object it would still build into the old one.
    world.RegisterScene(0, [this](eng::World&) { Build(); });
    world.LoadSceneNow(0);
  }
  void Build() {
    eng::GameObject& cam = world.CreateObject("Main Camera");
    cam.localPosition = {0.f, 1.f, -10.f};
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.aspect = eng::kReferenceWidth / eng::kReferenceHeight;
    camera.isMain = true;

    eng::GameObject& ground = world.CreateObject("Ground");
    eng::GameObject& tile = world.CreateObject("0", &ground);
    tile.localPosition = {0.f, -0.5f, 0.f};
    tile.AddComponent<eng::FieldArt>().color = {0.53f, 0.39f, 0.25f, 1.f};
    eng::GameObject& actor = world.CreateObject("Player");
    actor.AddComponent<eng::Animator>();
    actor.AddComponent<eng::Figure>().robe = {0.2f, 0.4f, 0.8f, 1.f};

    eng::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    // Positions count from the canvas centre with y up, so a widget at (x, y) has its centre at
    // output pixel (540 + x, 960 - y). The pixel tests rely on this: the bar at (200, 460) is
    // centred on (740, 500).
    auto widget = [&](const char* name, eng::Vec2 pos, eng::Vec2 size) -> eng::GameObject& {
      eng::GameObject& o = world.CreateObject(name, &canvas);
      auto& rt = o.AddComponent<eng::RectTransform>();
      rt.anchoredPosition = pos;
      rt.sizeDelta = size;
      return o;
    };
    // Red square centred at canvas (340, 1260): output pixel (340, 660).
    widget("Red", {-200.f, 300.f}, {100.f, 100.f}).AddComponent<eng::Image>().color = {1, 0, 0, 1};
    // A two-pixel sprite (green | blue) stretched over 100 x 50 at the centre top.
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = "icon";
    sprite->width = 2;
    sprite->height = 1;
    // One row of two RGBA pixels; the length must match width * height * 4 = 8.
    sprite->rgba = {0, 255, 0, 255, 0, 0, 255, 255};
    widget("Icon", {0.f, 500.f}, {100.f, 50.f}).AddComponent<eng::Image>().sprite = sprite;
    // Half-filled yellow bar at canvas y 1420, x 640..840.
    fillImage = &widget("Bar", {200.f, 460.f}, {200.f, 40.f}).AddComponent<eng::Image>();
    fillImage->color = {1, 1, 0, 1};
    fillImage->filled = true;
    // Half of the 200 pixels leaves x 640 to 740 painted, so the drawing test looks at 680 for the
    // yellow and at 800 for its absence.
    fillImage->SetFillAmount(0.5f);
    auto& text = widget("Label", {0.f, -500.f}, {400.f, 80.f}).AddComponent<eng::Text>();
    text.text = "剑客 123";
    text.fontSize = 48;
    text.color = {1, 1, 1, 1};
  }
};

TEST(WindowOffscreen, DrawsWidgetsAndTheFieldIntoPixels) {
  std::string error;
  auto renderer = app::window::OffscreenRenderer::Create(1080, 1920, &error);
  ASSERT_NE(renderer, nullptr) << error;
  DrawWorld w;
  for (int i = 0; i < 3; ++i) w.world.Tick(1.f / 60.f);
  renderer->Render(w.world);
  const Image img{renderer->width(), renderer->height(), renderer->Pixels()};
  using Px = std::array<uint8_t, 4>;
  EXPECT_EQ(img.At(340, 660), (Px{255, 0, 0, 255}));
  // The icon spans x 490 to 590 with its colours meeting at 540. The samples at 515 and 565 sit in
  // the middle of each half, away from any blending at the seam.
  EXPECT_EQ(img.At(515, 460), (Px{0, 255, 0, 255}));
  EXPECT_EQ(img.At(565, 460), (Px{0, 0, 255, 255}));
  EXPECT_EQ(img.At(680, 500), (Px{255, 255, 0, 255}));  // filled half
  EXPECT_NE(img.At(800, 500), (Px{255, 255, 0, 255}));  // empty half
  // The rectangle is the label's own box: centre (540, 1460), 400 x 80. Counting colours proves
  // that glyphs were drawn without tying the test to the shapes of a font.
  EXPECT_GT(img.DistinctColours(340, 1420, 740, 1500), 2u) << "the text left no mark";
  // The field: the tile and the actor around the camera's view centre.
  EXPECT_GT(img.DistinctColours(450, 750, 630, 1200), 3u) << "no actor or ground drawn";
  // Under the tile (it ends at output y 1344) lies soil down to the bottom, not sky.
  const Px sky = img.At(540, 30);
  for (const int y : {1380, 1650, 1919})
    EXPECT_NE(img.At(540, y), sky) << "sky under the ground at y " << y;
}

// World-space canvases (damage popups) lie over the field but under every
// screen widget: a popup covering the whole view leaves the red square red.
TEST(WindowOffscreen, WorldCanvasesDrawUnderTheScreenUi) {
  std::string error;
  auto renderer = app::window::OffscreenRenderer::Create(1080, 1920, &error);
  ASSERT_NE(renderer, nullptr) << error;
  DrawWorld w;
  eng::GameObject& popupCanvas = w.world.CreateObject("PopupCanvas");
  // Level with the camera, so the popup is centred in the view. At 0.01 units per pixel its 10000
  // pixels make 100 units, far more than the view shows.
  popupCanvas.localPosition = {0.f, 1.f, 0.f};
  auto& canvas = popupCanvas.AddComponent<eng::Canvas>();
  canvas.worldSpace = true;
  canvas.unitsPerPixel = 0.01f;
  eng::GameObject& popup = w.world.CreateObject("Popup", &popupCanvas);
  popup.AddComponent<eng::RectTransform>().sizeDelta = {10000.f, 10000.f};
  popup.AddComponent<eng::Image>().color = {1, 0, 1, 1};
  for (int i = 0; i < 3; ++i) w.world.Tick(1.f / 60.f);
  renderer->Render(w.world);
  const Image img{renderer->width(), renderer->height(), renderer->Pixels()};
  using Px = std::array<uint8_t, 4>;
  // This check gives the next one its meaning: a popup that was never drawn would leave the red
  // square red too.
  EXPECT_EQ(img.At(540, 30), (Px{255, 0, 255, 255})) << "the popup is not drawn over the field";
  EXPECT_EQ(img.At(340, 660), (Px{255, 0, 0, 255})) << "the popup covers a screen widget";
}

TEST(WindowOffscreen, ScreenshotOfTheGameIsAPictureAndTheRunQuits) {
  runner_test::TempDir dir;
  const auto file = dir.path() / "shot.png";
  const runner_test::ProcessResult r =
      runner_test::RunSwordsman({"--main-scene", "--data-dir", (dir.path() / "data").string(),
                                 "--screenshot", file.string(), "--at", "3"},
                                runner_test::NoDisplay());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string bytes = runner_test::ReadAll(file);
  // The limit is an eighth of the raw pixels, 8294400 / 8 = 1036800 bytes.
  EXPECT_LT(bytes.size(), size_t{1080} * 1920 * 4 / 8) << "the screenshot is not compressed";
  const Image img = DecodePng(bytes);
  // The size checks must stop the test, since the colour count below reads 1080 x 1920 pixels
  // whatever the picture's real size is.
  ASSERT_EQ(img.w, 1080);
  ASSERT_EQ(img.h, 1920);
  EXPECT_GT(img.DistinctColours(0, 0, 1080, 1920), 20u);
  // The quit steps ran: the game left its save in the data folder.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "save.json"));
}

TEST(WindowOffscreen, ScreenshotRefusesABadScriptBeforeRunning) {
  runner_test::TempDir dir;
  // The bad line is due at 2 s, after both the quit and the screenshot at 1 s. A run that checked
  // lines only when they fall due would never reach it.
  const auto script = dir.Write("s.txt", "1 quit\n2 fly away\n");
  const auto file = dir.path() / "shot.png";
  const runner_test::ProcessResult r = runner_test::RunSwordsman(
      {"--main-scene", "--data-dir", (dir.path() / "data").string(), "--script", script.string(),
       "--screenshot", file.string(), "--at", "1"},
      runner_test::NoDisplay());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(WindowRun, OpensOnADisplayRunsTheScriptAndQuitsWithTheSave) {
  runner_test::XvfbServer x;
  if (x.display().empty()) GTEST_SKIP() << "Xvfb is not available";
  runner_test::TempDir dir;
  const auto data = dir.path() / "data";
  // The script has no quit of its own; --seconds 1 ends this run after the last line has been
  // played.
  const auto script = dir.Write("s.txt", "0.3 key d\n0.5 pause\n0.6 resume\n");
  // The system's X11, D-Bus and GL libraries that SDL video loads keep memory
  // past exit, so a sanitizer build's leak check is off for this child; SDL's
  // software renderer keeps the GL driver out of the run.
  const std::map<std::string, std::optional<std::string>> env = {
      {"DISPLAY", x.display()},
      {"WAYLAND_DISPLAY", std::nullopt},
      {"SDL_AUDIODRIVER", "dummy"},
      {"SDL_RENDER_DRIVER", "software"},
      {"ASAN_OPTIONS", "detect_leaks=0"}};
  runner_test::ProcessResult r = runner_test::RunSwordsman(
      {"--main-scene", "--data-dir", data.string(), "--seconds", "1", "--script", script.string()},
      env);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(data / "save.json"));

  // A refused click ends the windowed run too, through the quit steps.
  std::filesystem::remove(data / "save.json");
  // This script is well formed and fails only when the click is played, hence exit code 3 and not
  // the 2 of a script refused up front. With the first run's save removed, the file found below
  // must come from this run.
  const auto bad = dir.Write("bad.txt", "0.2 click Canvas/没有\n");
  r = runner_test::RunSwordsman(
      {"--main-scene", "--data-dir", data.string(), "--seconds", "5", "--script", bad.string()},
      env);
  EXPECT_EQ(r.exitCode, 3) << r.err;
  EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(data / "save.json"));
}

}  // namespace
