/*
 * Draws one frame of the game world through an SDL renderer. Draw fits the reference canvas into
 * the output, then paints from back to front: sky, field, world-space canvases, screen UI.
 * DrawField walks the object tree, sorts what it finds into lists and leaves the world canvases in
 * worldCanvases_ for Draw to paint afterwards. World points reach the output through Projection,
 * UI rectangles through lb_, which has to be set first. Textures come from two caches, text_ and
 * sprites_, which Draw trims once the frame is painted.
 */
#include "app/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/FieldArt.h"
#include "platform/Figure.h"
#include "platform/Picture.h"
#include "platform/Ui.h"

namespace app::window {

namespace {

constexpr float kPi = 3.14159265f;

// Turns 0..1 channels into bytes: 0.5 gives 127.5, rounded to 128. NaN becomes 0 first, since
// clamp would pass it on and lround has no specified result for it.
SDL_Color ToSdl(const eng::Color& c) {
  auto b = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(std::isnan(v) ? 0.f : v, 0.f, 1.f) * 255.f));
  };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  auto m = [t](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

SDL_FRect ToSdl(const eng::Rect& r) { return {r.x, r.y, r.w, r.h}; }

bool Finite(SDL_FPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

// World -> output mapping through the main camera.
struct SceneRenderer::Projection {
  const eng::Camera* camera = nullptr;
  Letterbox lb;
  float ppu = 0.f;  // output pixels per world unit
  // The camera's 0..1 viewport spans the reference canvas, not the whole output, so the field
  // lines up with the UI. Viewport (0.5, 0.5) is the canvas centre.
  SDL_FPoint ToOutput(const eng::Vec3& w) const {
    const eng::Vec3 v = camera->WorldToViewportPoint(w);
    const eng::Vec2 o = lb.ToOutput(eng::Vec2{v.x * kCanvasWidth, v.y * kCanvasHeight});
    return {o.x, o.y};
  }
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& font)
    : r_(renderer), text_(renderer, font) {}

SceneRenderer::~SceneRenderer() {
  for (auto& [key, e] : sprites_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

void SceneRenderer::Draw(const eng::World& world, int outW, int outH) {
  lb_ = Letterbox::Fit(static_cast<float>(outW), static_cast<float>(outH));
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  const eng::Rect canvas = lb_.ToOutput(eng::Rect{0.f, 0.f, kCanvasWidth, kCanvasHeight});
  const SDL_Rect clip{static_cast<int>(std::floor(canvas.x)),
                      static_cast<int>(std::floor(canvas.y)), static_cast<int>(std::ceil(canvas.w)),
                      static_cast<int>(std::ceil(canvas.h))};
  SDL_RenderSetClipRect(r_, &clip);
  FillRect(ToSdl(canvas), SDL_Color{118, 170, 214, 255});  // sky

  Projection pr;
  pr.camera = world.mainCamera;
  pr.lb = lb_;
  bool field = false;
  worldCanvases_.clear();
  if (pr.camera && pr.camera->gameObject().alive()) {
    const eng::Vec3 c = pr.camera->gameObject().position();
    // Measures the scale by projecting the camera's position and a point one world unit above it:
    // 80 output pixels apart means ppu = 80. A non-finite result or a zero scale, as with an
    // output of zero width, leaves the field undrawn.
    const SDL_FPoint a = pr.ToOutput(c), b = pr.ToOutput(c + eng::Vec3{0.f, 1.f, 0.f});
    pr.ppu = std::fabs(b.y - a.y);
    field = Finite(a) && Finite(b) && pr.ppu > 0.f;
    if (field) {
      DrawField(world, pr);
      // World-space canvases (damage popups) over the field and under the
      // screen UI, so every screen, popup and bar hides the digits it covers.
      for (const eng::GameObject* wc : worldCanvases_) DrawWorldCanvas(*wc, pr);
    }
  }

  for (const auto& root : world.roots()) {
    if (root->alive() && root->activeSelf() && eng::UiSystem::ScreenCanvasRoot(*root))
      if (const auto r = eng::UiSystem::ScreenRect(*root)) DrawScreenUi(*root, *r);
  }
  SDL_RenderSetClipRect(r_, nullptr);
  // Comes after the last DrawText of the frame, since entries handed out by text_ may be freed
  // here.
  text_.EndFrame();
  // Now and then, drop the textures of sprites that only this cache still holds.
  if (++frames_ % 600 == 0) {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
      // A count of 1 means the entry's own shared_ptr is the last owner, so no image holds this
      // sprite any more.
      if (it->second.sprite.use_count() == 1) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = sprites_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

// ---- The field ------------------------------------------------------------

void SceneRenderer::DrawField(const eng::World& world, const Projection& pr) {
  // Objects are gathered first and painted by kind afterwards, because the paint order (tiles,
  // bursts, figures, other effects) differs from the tree order.
  std::vector<const eng::GameObject*> tiles, figures;
  struct Fx {
    const eng::GameObject* object;
    const eng::GameObject* figure;  // the fighter it belongs to, or null
    const eng::FieldArt* art;
  };
  std::vector<Fx> effects;

  // Walks the world objects (not the screen UI), active ones only, with the
  // nearest figure above each object.
  auto walk = [&](auto&& self, const eng::GameObject& o, const eng::GameObject* figure) -> void {
    if (!o.alive() || !o.activeSelf()) return;
    // The walk stops at a world canvas: its subtree is laid out and drawn by DrawWorldCanvas.
    if (const auto* c = o.GetComponent<eng::Canvas>(); c && c->worldSpace) {
      worldCanvases_.push_back(&o);
      return;
    }
    // Set before the art check, so art on the fighter object itself belongs to that fighter. The
    // pointer is a by-value parameter, so the change reaches this subtree but not its siblings.
    if (o.GetComponent<eng::Figure>()) {
      figures.push_back(&o);
      figure = &o;
    }
    if (const auto* art = o.GetComponent<eng::FieldArt>()) {
      if (art->kind == eng::FieldArt::Kind::GroundTile)
        tiles.push_back(&o);
      else
        effects.push_back({&o, figure, art});
    }
    for (const auto& ch : o.children()) self(self, *ch, figure);
  };
  for (const auto& root : world.roots()) {
    if (!eng::UiSystem::ScreenCanvasRoot(*root)) walk(walk, *root, nullptr);
  }

  // Ground tiles: one world unit square each, grass on top, with deeper soil
  // under each down to the canvas' bottom edge, so the ground does not float.
  const float canvasBottom = lb_.ToOutput(eng::Vec2{0.f, 0.f}).y;
  for (const eng::GameObject* t : tiles) {
    const eng::Vec3 p = t->position();
    const SDL_FPoint tl = pr.ToOutput(p + eng::Vec3{-0.5f, 0.5f, 0.f});
    const SDL_FPoint br = pr.ToOutput(p + eng::Vec3{0.5f, -0.5f, 0.f});
    if (!Finite(tl) || !Finite(br)) continue;
    const SDL_Color soil = ToSdl(t->GetComponent<eng::FieldArt>()->color);
    // Odd columns are darkened by a tenth, which sets neighbouring tiles apart: at x = 3 a soil
    // channel of 100 becomes 90.
    const bool odd = (static_cast<long>(std::lround(p.x)) & 1) != 0;
    // One extra pixel of width overlaps the next tile, so rounding leaves no gap between columns.
    const SDL_FRect body{tl.x, tl.y, br.x - tl.x + 1.f, br.y - tl.y};
    FillRect(body, odd ? Mix(soil, SDL_Color{0, 0, 0, soil.a}, 0.1f) : soil);
    FillRect({tl.x, tl.y, body.w, body.h * 0.14f}, SDL_Color{88, 150, 62, 255});
    FillRect({tl.x + body.w * 0.3f, tl.y + body.h * 0.5f, body.w * 0.12f, body.h * 0.08f},
             Mix(soil, SDL_Color{0, 0, 0, soil.a}, 0.28f));
    if (canvasBottom > br.y)
      FillRect({tl.x, br.y, body.w, canvasBottom - br.y},
               Mix(soil, SDL_Color{0, 0, 0, soil.a}, 0.3f));
  }
  const double time = world.time();
  // Bursts go behind the fighters, so the struck figure's pose stays visible.
  for (const Fx& e : effects)
    if (e.art->kind == eng::FieldArt::Kind::Burst)
      DrawEffect(*e.object, e.figure, *e.art, pr, time);
  for (const eng::GameObject* f : figures) DrawFigure(*f, pr, time);
  for (const Fx& e : effects)
    if (e.art->kind != eng::FieldArt::Kind::Burst)
      DrawEffect(*e.object, e.figure, *e.art, pr, time);
}

// Works in three steps: the pose picks offsets and colours, P turns local points into output
// points, then the parts are drawn from the legs to the sword. DrawField lists only objects with a
// Figure, so the component is dereferenced unchecked.
void SceneRenderer::DrawFigure(const eng::GameObject& o, const Projection& pr, double time) {
  const eng::Figure& figure = *o.GetComponent<eng::Figure>();
  const eng::Animator* ani = o.GetComponent<eng::Animator>();
  const eng::Pose pose = figure.PoseOf(ani ? ani->currentState() : std::string());
  // Clamped, so a clip that has run past its end holds its last pose; without an animator it stays
  // at 0.
  const float progress = ani ? std::clamp(ani->normalizedTime(), 0.f, 1.f) : 0.f;
  const eng::Vec3 base = o.position();
  const eng::Vec3 fwd = o.forward();
  // The sign of forward.x decides; figure.facing counts only when forward has next to no x part.
  const float facing =
      std::fabs(fwd.x) > 1e-3f ? (fwd.x > 0 ? 1.f : -1.f) : (figure.facing < 0.f ? -1.f : 1.f);
  const auto t = static_cast<float>(time);

  SDL_Color robe = ToSdl(figure.robe);
  SDL_Color skin{240, 205, 170, 255};
  SDL_Color blade{225, 230, 240, 255};
  // Lengths are in world units, angles in degrees from the facing direction, positive upwards. du
  // shifts the whole body along the facing, crouch scales its height and fall tips it over.
  float lean = 0.f, stride = 0.f, swordAngle = -60.f, du = 0.f, crouch = 1.f, fall = 0.f;
  float handU = 0.25f, handV = 1.15f;
  switch (pose) {
    case eng::Pose::Idle:
      break;
    case eng::Pose::Running:
      lean = 0.12f;
      // The feet swing up to 0.28 units either way, one full cycle in about 0.45 s (2 pi / 14).
      stride = 0.28f * std::sin(t * 14.f);
      swordAngle = -120.f;
      break;
    case eng::Pose::Attacking:
      lean = 0.16f;
      handU = 0.5f;
      handV = 1.22f;
      swordAngle = 60.f - 120.f * progress;  // a downward cut across the clip
      blade = {255, 246, 170, 255};
      break;
    case eng::Pose::Struck:
      lean = -0.16f;
      du = -0.12f;
      // The share of red swings between 0.25 and 0.85, so the robe flickers.
      robe = Mix(robe, SDL_Color{255, 40, 40, 255}, 0.55f + 0.3f * std::sin(t * 30.f));
      break;
    case eng::Pose::Blocking:
      handU = 0.42f;
      handV = 1.0f;
      swordAngle = 85.f;
      robe = Mix(robe, SDL_Color{120, 220, 255, 255}, 0.35f);
      break;
    case eng::Pose::Dodging:
      du = -0.35f;
      crouch = 0.78f;
      lean = -0.1f;
      robe.a = skin.a = blade.a = 150;
      break;
    case eng::Pose::Dying:
      // Starts at 16 degrees (80 * 0.2) and reaches the full 80 when progress is 0.4; the body
      // lies still for the rest of the clip.
      fall = 80.f * std::min(1.f, progress * 2.f + 0.2f);
      robe = Mix(robe, SDL_Color{90, 90, 90, 255}, 0.6f);
      break;
  }

  // Local figure coordinates: u forward, v up, feet at the origin.
  const float fr = -fall * kPi / 180.f;
  auto P = [&](float u, float v) {
    // The order matters: crouch and du change the upright body, then it turns about the origin,
    // and facing mirrors the result last, so a left-facing figure is the mirror image of a
    // right-facing one.
    v *= crouch;
    u += du;
    const float ru = u * std::cos(fr) - v * std::sin(fr);
    const float rv = u * std::sin(fr) + v * std::cos(fr);
    return pr.ToOutput(base + eng::Vec3{ru * facing, rv, 0.f});
  };
  // Widths below are in world units; this factor turns them into output pixels, so limbs scale
  // with the camera.
  const float w = pr.ppu;
  const SDL_Color leg = Mix(robe, SDL_Color{20, 20, 30, 255}, 0.45f);
  ThickLine(P(0.f, 0.8f), P(stride, 0.f), 0.13f * w, leg);
  ThickLine(P(0.f, 0.8f), P(-stride, 0.f), 0.13f * w, leg);
  ThickLine(P(0.f, 0.75f), P(lean, 1.38f), 0.34f * w, robe);
  FillCircle(P(lean * 1.15f, 1.6f), 0.17f * w, skin);
  if (figure.headBand)
    ThickLine(P(lean * 1.15f - 0.17f, 1.68f), P(lean * 1.15f + 0.17f, 1.68f), 0.07f * w,
              SDL_Color{30, 30, 40, 255});
  const float sa = swordAngle * kPi / 180.f;
  ThickLine(P(lean, 1.33f), P(handU, handV), 0.1f * w, skin);
  ThickLine(P(handU, handV), P(handU + 0.95f * std::cos(sa), handV + 0.95f * std::sin(sa)),
            0.06f * w, blade);
}

void SceneRenderer::DrawEffect(const eng::GameObject& o, const eng::GameObject* figure,
                               const eng::FieldArt& art, const Projection& pr, double time) {
  const eng::Vec3 at = o.position();
  const eng::Vec3 base = figure ? figure->position() : at;
  const float facing = figure && figure->forward().x < 0.f ? -1.f : 1.f;
  const float w = pr.ppu;
  const auto t = static_cast<float>(time);
  // Centre of the effect: its own position, or the fighter's chest when it sits on the feet.
  const bool onFeet = figure && eng::Vec3::Distance(at, base) < 0.05f;
  // On the feet means within 0.05 units of the fighter's position. An effect with no figure above
  // it stays where it is and faces right.
  const eng::Vec3 c = onFeet ? base + eng::Vec3{0.35f * facing, 1.1f, 0.f} : at;
  const SDL_FPoint centre = pr.ToOutput(c);
  const SDL_Color col = ToSdl(art.color);

  switch (art.kind) {
    case eng::FieldArt::Kind::GroundTile:
      break;
    case eng::FieldArt::Kind::Shield: {
      // An arc of 13 points from -60 to 60 degrees in steps of 10, on an ellipse with radii 0.55
      // and 0.7, bulging towards the fighter's front.
      std::vector<SDL_FPoint> pts;
      for (int i = 0; i <= 12; ++i) {
        const float a = (-60.f + 10.f * static_cast<float>(i)) * kPi / 180.f;
        pts.push_back(
            pr.ToOutput(c + eng::Vec3{facing * 0.55f * std::cos(a), 0.7f * std::sin(a), 0}));
      }
      for (size_t i = 1; i < pts.size(); ++i) ThickLine(pts[i - 1], pts[i], 0.1f * w, col);
      break;
    }
    case eng::FieldArt::Kind::Blood:
      for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.1f + t * 3.f;
        // The distance of each drop climbs from 0.15 to 0.4 and jumps back twice a second; the i *
        // 0.37 part staggers the drops. Below, -facing with the absolute cosine keeps them behind
        // the fighter.
        const float d = 0.15f + 0.25f * std::fmod(t * 2.f + static_cast<float>(i) * 0.37f, 1.f);
        const SDL_FPoint p =
            pr.ToOutput(c + eng::Vec3{-facing * d * std::fabs(std::cos(a)), d * std::sin(a), 0.f});
        FillCircle(p, 0.06f * w, col);
      }
      break;
    case eng::FieldArt::Kind::Slash: {
      const float tilt = art.tiltDegrees * kPi / 180.f;
      std::vector<SDL_FPoint> outer, inner;
      for (int i = 0; i <= 10; ++i) {
        const float a = tilt + (-70.f + 14.f * static_cast<float>(i)) * kPi / 180.f;
        // The sine tapers the crescent: 0 at both ends and 0.18 in the middle (i = 5), so the two
        // arcs meet in points.
        const float thick = 0.18f * std::sin(static_cast<float>(i) / 10.f * kPi);
        outer.push_back(
            pr.ToOutput(c + eng::Vec3{facing * 0.9f * std::cos(a), 0.9f * std::sin(a), 0}));
        inner.push_back(pr.ToOutput(
            c + eng::Vec3{facing * (0.9f - thick) * std::cos(a), (0.9f - thick) * std::sin(a), 0}));
      }
      // Filled as one quad per step, because the crescent as a whole is not convex and FillPolygon
      // fans out from its first point.
      for (size_t i = 1; i < outer.size(); ++i)
        FillPolygon({outer[i - 1], outer[i], inner[i], inner[i - 1]}, col);
      break;
    }
    case eng::FieldArt::Kind::Burst: {
      std::vector<SDL_FPoint> star;
      for (int i = 0; i < 10; ++i) {
        // The star turns 4 radians a second; its points, 36 degrees apart, alternate between
        // radius 0.7 and 0.28. They are built in output pixels, hence the factor w.
        const float a = t * 4.f + static_cast<float>(i) * kPi / 5.f;
        const float rad = (i % 2 == 0 ? 0.7f : 0.28f) * w;
        star.push_back({centre.x + rad * std::cos(a), centre.y + rad * std::sin(a)});
      }
      for (int i = 0; i < 10; ++i) FillPolygon({centre, star[i], star[(i + 1) % 10]}, col);
      break;
    }
  }
}

// ---- World-space canvases -----------------------------------------------

void SceneRenderer::DrawWorldCanvas(const eng::GameObject& canvasObject, const Projection& pr) {
  // The canvas' own rect transform sizes it when it has one, centred on the object.
  const auto* c = canvasObject.GetComponent<eng::Canvas>();
  const auto* rt = canvasObject.GetComponent<eng::RectTransform>();
  const float w = rt ? rt->sizeDelta.x : c->width, h = rt ? rt->sizeDelta.y : c->height;
  // In canvas units: a 200 by 100 canvas runs from -100 to 100 in x and from -50 to 50 in y.
  const eng::Rect rect{-w / 2, -h / 2, w, h};
  for (const auto& ch : canvasObject.children()) DrawWorldCanvasNode(*ch, rect, canvasObject, pr);
}

// Draws one widget and then its children. Rectangles stay in canvas units down the whole tree;
// only toOut turns them into world units and then output pixels.
void SceneRenderer::DrawWorldCanvasNode(const eng::GameObject& o, const eng::Rect& parent,
                                        const eng::GameObject& canvasObject, const Projection& pr) {
  if (!o.alive() || !o.activeSelf()) return;
  const auto* canvas = canvasObject.GetComponent<eng::Canvas>();
  const float upp = canvas->unitsPerPixel;
  // Positions under a world canvas are in canvas units: the parent's layout or
  // the rect transform places the widget, its local position moves it (popups rise).
  const eng::Rect local = eng::UiSystem::ChildRect(o, parent);
  const eng::Vec3 origin = canvasObject.position();
  auto toOut = [&](float x, float y) {
    return pr.ToOutput(origin + eng::Vec3{x * upp, y * upp, 0.f});
  };
  // Here y grows upwards, so the top edge is y + h. A widget whose corners are not finite is
  // skipped, but its children are still tried. The text scale upp * ppu is output pixels per
  // canvas unit: 0.01 * 100 = 1 keeps a font at its own size.
  const SDL_FPoint tl = toOut(local.x, local.y + local.h), br = toOut(local.x + local.w, local.y);
  if (Finite(tl) && Finite(br))
    DrawWidget(o, SDL_FRect{tl.x, tl.y, br.x - tl.x, br.y - tl.y}, upp * pr.ppu);
  for (const auto& ch : o.children()) DrawWorldCanvasNode(*ch, local, canvasObject, pr);
}

// ---- Screen UI --------------------------------------------------------------

void SceneRenderer::DrawScreenUi(const eng::GameObject& o, const eng::Rect& r) {
  DrawWidget(o, ToSdl(lb_.ToOutput(r)), lb_.scale);
  if (const auto* picture = o.GetComponent<eng::Picture>()) DrawPicture(*picture);
  const auto drawChildren = [&] {
    eng::UiSystem::ForEachChildRect(
        o, r, [&](const eng::GameObject& c, const eng::Rect& cr) { DrawScreenUi(c, cr); });
  };
  if (!o.GetComponent<eng::ScrollView>()) {
    drawChildren();
    return;
  }
  // A scroll view shows only what lies inside its own rectangle.
  const bool clipped = SDL_RenderIsClipEnabled(r_) == SDL_TRUE;
  SDL_Rect outer{};
  if (clipped) SDL_RenderGetClipRect(r_, &outer);
  const SDL_FRect f = ToSdl(lb_.ToOutput(r));
  const SDL_Rect own{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                     static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
  SDL_Rect inner = own;
  // Both early returns come before the clip is changed, so nothing has to be restored.
  if (clipped && SDL_IntersectRect(&outer, &own, &inner) != SDL_TRUE) return;
  if (SDL_RectEmpty(&inner)) return;
  SDL_RenderSetClipRect(r_, &inner);
  // Lines scrolled out of view are skipped, so a long log costs what it shows.
  eng::UiSystem::ForEachShownChildRect(o, r, [&](const eng::GameObject& c, const eng::Rect& cr) {
    if (cr.y < r.y + r.h && cr.y + cr.h > r.y) DrawScreenUi(c, cr);
  });
  SDL_RenderSetClipRect(r_, clipped ? &outer : nullptr);
}

// Paints whichever components the object has in a fixed order, image first and text last, so a
// label stays above the dimming of a disabled button or toggle.
void SceneRenderer::DrawWidget(const eng::GameObject& o, const SDL_FRect& r, float textScale) {
  const auto* img = o.GetComponent<eng::Image>();
  const auto* button = o.GetComponent<eng::Button>();
  const auto* toggle = o.GetComponent<eng::Toggle>();
  const auto* slider = o.GetComponent<eng::Slider>();
  const auto* text = o.GetComponent<eng::Text>();

  if (img && img->color.a > 0.f) {
    const float fill = img->filled ? img->fillAmount() : 1.f;
    const SDL_FRect dst{r.x, r.y, r.w * fill, r.h};
    const SDL_Color c = ToSdl(img->color);
    if (SDL_Texture* tex = img->sprite ? SpriteTexture(img->sprite) : nullptr) {
      // Source and destination shrink by the same share, so a partly filled image is cut off on
      // the right and not squeezed: at fill 0.25 a sprite 200 wide shows its first 50 columns.
      const SDL_Rect src{
          0, 0, static_cast<int>(std::lround(static_cast<float>(img->sprite->width) * fill)),
          img->sprite->height};
      // These settings stay on the texture, which images with the same sprite share, so they are
      // set again before each copy.
      SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(tex, c.a);
      if (src.w > 0 && dst.w > 0.f) SDL_RenderCopyF(r_, tex, &src, &dst);
    } else if (dst.w > 0.f) {
      FillRect(dst, c);
    }
  }
  if (button && !img) {
    FillRect(r, SDL_Color{70, 62, 54, 230});
    FillRect({r.x, r.y + r.h - 3.f, r.w, 3.f}, SDL_Color{40, 34, 30, 255});
  }
  if (button && !button->interactable) FillRect(r, SDL_Color{0, 0, 0, 110});
  if (toggle) {
    const float th = std::max(2.f, 3.f * textScale);
    const SDL_Color edge =
        toggle->isOn() ? SDL_Color{255, 205, 70, 255} : SDL_Color{90, 80, 70, 200};
    FillRect({r.x, r.y, r.w, th}, edge);
    FillRect({r.x, r.y + r.h - th, r.w, th}, edge);
    FillRect({r.x, r.y, th, r.h}, edge);
    FillRect({r.x + r.w - th, r.y, th, r.h}, edge);
    if (toggle->isOn()) FillCircle({r.x + r.w - 5.f * th, r.y + 5.f * th}, 2.5f * th, edge);
    if (!toggle->interactable) FillRect(r, SDL_Color{0, 0, 0, 110});
  }
  if (slider) {
    // For a range of 0 to 200, a value of 50 gives f = 0.25. An empty range gives 0 instead of
    // dividing by zero.
    const float span = slider->maxValue - slider->minValue;
    const float f =
        span != 0.f ? std::clamp((slider->value() - slider->minValue) / span, 0.f, 1.f) : 0.f;
    const float th = std::max(3.f, r.h * 0.25f);
    const float cy = r.y + r.h / 2;
    FillRect({r.x, cy - th / 2, r.w, th}, SDL_Color{60, 60, 60, 220});
    FillRect({r.x, cy - th / 2, r.w * f, th}, SDL_Color{230, 180, 60, 255});
    FillCircle({r.x + r.w * f, cy}, std::max(th, r.h * 0.45f), SDL_Color{245, 240, 230, 255});
  }
  if (text) {
    const int align = text->align == eng::Text::Align::Left    ? 0
                      : text->align == eng::Text::Align::Right ? 2
                                                               : 1;
    DrawText(text->text, text->color,
             static_cast<int>(std::lround(static_cast<float>(text->fontSize) * textScale)), r,
             align);
  }
}

void SceneRenderer::DrawPicture(const eng::Picture& p) {
  if (p.color.a <= 0.f && p.marks <= 0) return;
  // Maps box coordinates, 0 to 1 across the picture, to the output. ToCanvas may give no point; a
  // bar or disc missing any outline point is dropped whole.
  const auto out = [&](float u, float v) -> std::optional<SDL_FPoint> {
    const std::optional<eng::Vec2> c = p.ToCanvas(p.BoxPoint(u, v));
    if (!c) return std::nullopt;
    const eng::Vec2 o = lb_.ToOutput(*c);
    return SDL_FPoint{o.x, o.y};
  };
  std::vector<SDL_FPoint> pts;
  const auto add = [&](float u, float v) {
    if (const auto q = out(u, v)) pts.push_back(*q);
  };
  if (p.shape == eng::Picture::Shape::Bar) {
    add(0.f, 0.f), add(1.f, 0.f), add(1.f, 1.f), add(0.f, 1.f);
    if (pts.size() == 4) FillPolygon(pts, ToSdl(p.color));
    return;
  }
  constexpr int kSides = 48;
  for (int i = 0; i < kSides; ++i) {
    const float a = static_cast<float>(i) * 2.f * kPi / kSides;
    add(0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a));
  }
  if (pts.size() != kSides) return;
  FillPolygon(pts, ToSdl(p.color));
  const auto centre = out(0.5f, 0.5f);
  if (!centre) return;
  const float width = std::max(2.f, std::min(p.size.x, p.size.y) * 0.06f * lb_.scale);
  for (int m = 0; m < p.marks; ++m) {
    // Marks are spokes from the centre to 0.45, just inside the rim at 0.5. With 4 marks they lie
    // at 0, 90, 180 and 270 degrees.
    const float a = static_cast<float>(m) * 2.f * kPi / static_cast<float>(p.marks);
    if (const auto rim = out(0.5f + 0.45f * std::sin(a), 0.5f + 0.45f * std::cos(a)))
      ThickLine(*centre, *rim, width, ToSdl(p.markColor));
  }
}

void SceneRenderer::DrawText(const std::string& s, const eng::Color& c, int pixelSize,
                             const SDL_FRect& r, int align) {
  // Smaller sizes are left out here because TextCache would raise them to 4, drawing text too big
  // for its place.
  if (pixelSize < 4 || c.a <= 0.f) return;
  const TextCache::Entry* e = text_.Get(s, pixelSize);
  if (!e) return;
  const SDL_Color col = ToSdl(c);
  SDL_SetTextureColorMod(e->texture, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(e->texture, col.a);
  const auto w = static_cast<float>(e->w), h = static_cast<float>(e->h);
  const float x = align == 0 ? r.x : align == 2 ? r.x + r.w - w : r.x + (r.w - w) / 2;
  // Whole-pixel positions at the texture's own size avoid resampling: centred, r.x = 10, r.w = 100
  // and w = 61 give 29.5, rounded to 30. Text wider than r is not cut and sticks out.
  const SDL_FRect dst{std::round(x), std::round(r.y + (r.h - h) / 2), w, h};
  SDL_RenderCopyF(r_, e->texture, nullptr, &dst);
}

SDL_Texture* SceneRenderer::SpriteTexture(const std::shared_ptr<const eng::Sprite>& s) {
  // Keyed by address. The entry keeps the sprite alive, so another sprite cannot take over that
  // address while the entry exists.
  auto it = sprites_.find(s.get());
  if (it != sprites_.end()) return it->second.texture;
  SpriteEntry e;
  e.sprite = s;
  const size_t bytes =
      static_cast<size_t>(std::max(0, s->width)) * static_cast<size_t>(std::max(0, s->height)) * 4;
  if (s->width > 0 && s->height > 0 && s->rgba.size() >= bytes) {
    e.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s->width,
                                  s->height);
    if (e.texture) {
      SDL_UpdateTexture(e.texture, nullptr, s->rgba.data(), s->width * 4);
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);
    }
  }
  // An unusable sprite is cached too, with a null texture; DrawWidget then fills the rectangle
  // with the image's colour.
  return sprites_.emplace(s.get(), std::move(e)).first->second.texture;
}

// ---- Shapes -----------------------------------------------------------------

void SceneRenderer::FillRect(const SDL_FRect& rect, SDL_Color c) {
  if (c.a == 0) return;
  // Opaque fills skip blending (much cheaper in the software renderer).
  SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(r_, &rect);
}

// Fans triangles out from pts[0], so n points give n - 2 triangles: 4 points make 2 triangles and
// 6 vertices. The outline has to be convex, or the fan covers areas outside it.
void SceneRenderer::FillPolygon(const std::vector<SDL_FPoint>& pts, SDL_Color c) {
  if (pts.size() < 3) return;
  std::vector<SDL_Vertex> v;
  v.reserve((pts.size() - 2) * 3);
  for (size_t i = 1; i + 1 < pts.size(); ++i)
    for (const SDL_FPoint& p : {pts[0], pts[i], pts[i + 1]}) v.push_back({p, c, {0.f, 0.f}});
  SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SceneRenderer::FillCircle(SDL_FPoint centre, float radius, SDL_Color c) {
  // Written as a negation so that a NaN radius is refused too.
  if (!(radius > 0.f) || !Finite(centre)) return;
  std::vector<SDL_FPoint> pts;
  // Bigger circles get more sides: radius 6 gives 10, 25 gives 25, 200 gives 40.
  const int n = std::clamp(static_cast<int>(radius), 10, 40);
  for (int i = 0; i < n; ++i) {
    const float a = static_cast<float>(i) * 2.f * kPi / static_cast<float>(n);
    pts.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  FillPolygon(pts, c);
}

void SceneRenderer::ThickLine(SDL_FPoint a, SDL_FPoint b, float width, SDL_Color c) {
  if (!Finite(a) || !Finite(b)) return;
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  // Coinciding ends have no direction, and len is the divisor below.
  if (len <= 0.f) return;
  // The line's normal, half the width long. From (0, 0) to (10, 0) with width 4 it is (0, 2), so
  // the quad spans y from -2 to 2. The ends are cut square at a and b.
  const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  FillPolygon(
      {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c);
}

}  // namespace app::window
