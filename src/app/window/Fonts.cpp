/*
 * Looks for a font file and turns strings into textures that are kept between frames. Get builds a
 * texture on first use, with FontOf opening the font at that pixel size, and stamps the entry with
 * the current frame. EndFrame advances the frame count and frees stale entries, so it belongs
 * after a frame's drawing.
 */
#include "app/window/Fonts.h"

#include <algorithm>
#include <system_error>

namespace app::window {

namespace {
constexpr size_t kCacheSoftLimit = 400;  // textures kept before unused ones go
constexpr uint64_t kUnusedFrames = 120;
}  // namespace

const std::vector<std::filesystem::path>& CjkFontCandidates() {
  static const std::vector<std::filesystem::path> paths = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
      "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
  };
  return paths;
}

std::optional<std::filesystem::path> FindCjkFont(std::string* error) {
  for (const auto& p : CjkFontCandidates()) {
    // A path that cannot be examined counts as missing: this overload reports through ec, which is
    // ignored, and does not throw.
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  if (error)
    *error = "no Chinese font found (looked for " + CjkFontCandidates().front().string() +
             " and the Noto CJK fonts); install the package fonts-wqy-microhei";
  return std::nullopt;
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path font)
    : renderer_(renderer), fontFile_(std::move(font)) {}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::FontOf(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixelSize);
  fonts_[pixelSize] = f;  // a failure is remembered too
  return f;
}

const TextCache::Entry* TextCache::Get(const std::string& text, int pixelSize) {
  if (text.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 256);
  std::string key = std::to_string(pixelSize);
  // The separator keeps size and text apart: size 12 with "3a" and size 123 with "a" get different
  // keys.
  key += '\x1f';
  key += text;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry e;
    if (TTF_Font* f = FontOf(pixelSize)) {
      // Wrapping width 0: lines break at newlines only.
      if (SDL_Surface* s =
              TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0)) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.w = s->w;
        e.h = s->h;
        SDL_FreeSurface(s);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      }
    }
    // A failed render is stored too, with a null texture, so it is not retried on each call.
    // Pointers to entries survive later insertions, but not removal in EndFrame.
    it = entries_.emplace(std::move(key), e).first;
  }
  it->second.used = frame_;
  return it->second.texture ? &it->second : nullptr;
}

void TextCache::EndFrame() {
  ++frame_;
  if (entries_.size() <= kCacheSoftLimit) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Above the limit, an entry last used in frame 10 goes when frame_ reaches 131; at 130 the
    // difference is still 120.
    if (frame_ - it->second.used > kUnusedFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace app::window
