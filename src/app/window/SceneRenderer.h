#pragma once
// Draws one frame of the world onto an SDL renderer: the field through the
// main camera (objects with a FieldArt or a Figure component: ground tiles,
// fighters posed by animator state, their effects and slash trails), then the
// screen UI in tree order, then the world-space canvases (damage popups)
// projected through the camera. All art is simple shapes; only engine
// components are read.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/window/Fonts.h"
#include "app/window/Letterbox.h"
#include "platform/FieldArt.h"
#include "platform/Picture.h"
#include "platform/Sprite.h"
#include "platform/World.h"

namespace app::window {

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& font);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the output (outW x outH pixels) and draws the frame, letterboxed.
  void Draw(const eng::World& world, int outW, int outH);

 private:
  struct Projection;
  void DrawField(const eng::World& world, const Projection& pr);
  void DrawFigure(const eng::GameObject& o, const Projection& pr, double time);
  void DrawEffect(const eng::GameObject& o, const eng::GameObject* figure, const eng::FieldArt& art,
                  const Projection& pr, double time);
  // Draws o at its canvas rectangle r, then its children inside it.
  void DrawScreenUi(const eng::GameObject& o, const eng::Rect& r);
  void DrawWorldCanvas(const eng::GameObject& canvasObject, const Projection& pr);
  void DrawWorldCanvasNode(const eng::GameObject& o, const eng::Rect& parent,
                           const eng::GameObject& canvasObject, const Projection& pr);
  // Draws a transform-placed picture at its object's world transform.
  void DrawPicture(const eng::Picture& p);
  // Draws the widget parts of one object into an output rectangle.
  void DrawWidget(const eng::GameObject& o, const SDL_FRect& r, float textScale);
  void DrawText(const std::string& text, const eng::Color& c, int pixelSize, const SDL_FRect& r,
                int align);
  SDL_Texture* SpriteTexture(const std::shared_ptr<const eng::Sprite>& s);

  // Shapes in output pixels.
  void FillRect(const SDL_FRect& r, SDL_Color c);
  void FillPolygon(const std::vector<SDL_FPoint>& pts, SDL_Color c);
  void FillCircle(SDL_FPoint centre, float radius, SDL_Color c);
  void ThickLine(SDL_FPoint a, SDL_FPoint b, float width, SDL_Color c);

  SDL_Renderer* r_;
  TextCache text_;
  Letterbox lb_;
  struct SpriteEntry {
    std::shared_ptr<const eng::Sprite> sprite;  // keeps the key's address unique
    SDL_Texture* texture = nullptr;
  };
  std::unordered_map<const eng::Sprite*, SpriteEntry> sprites_;
  std::vector<const eng::GameObject*> worldCanvases_;  // found by the field walk
  uint64_t frames_ = 0;
};

}  // namespace app::window
