#pragma once
// The CJK font and a cache of rendered text textures.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace app::window {

// Font files tried in order: fonts-wqy-microhei first, then fonts-noto-cjk.
const std::vector<std::filesystem::path>& CjkFontCandidates();
// The first candidate that exists, or nullopt with an error naming the package.
std::optional<std::filesystem::path> FindCjkFont(std::string* error);

// Text drawn white (tinted at draw time), one texture per text and pixel size.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, std::filesystem::path font);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t used = 0;
  };
  // Null for empty text or text the font cannot render.
  const Entry* Get(const std::string& text, int pixelSize);
  // Drops textures not used for a while; call once per frame.
  void EndFrame();

 private:
  TTF_Font* FontOf(int pixelSize);
  SDL_Renderer* renderer_;
  std::filesystem::path fontFile_;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace app::window
