/*
 * Turns asset files into sprites and audio clips held in memory. For sprites, a folder's manifest
 * is size-limited, depth-checked, parsed and measured against a pixel budget before BuildSprite
 * paints each entry's layers onto a Canvas, using the patterns parsed beforehand. For sound,
 * ParseWav walks the chunks of a WAV file until it meets the samples. The helpers report bad
 * content by throwing LoadError; LoadAllSprites and LoadWav catch it, log one line and return an
 * empty list or null.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/JsonDepth.h"
#include "platform/Log.h"

#ifndef SWORDSMAN_ASSET_DIR
#error "SWORDSMAN_ASSET_DIR must name the asset directory"
#endif

namespace eng {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Bounds sprite sides as well as pattern rows and columns. It also keeps the int products in
// DrawPattern small: at most 1023 * 1024.
constexpr int kMaxSide = 1024;
constexpr std::uintmax_t kMaxManifestBytes = 4u << 20;
// 32 MiB, which is a little over six minutes of mono 16-bit sound at 44100 samples a second.
constexpr std::uintmax_t kMaxWavBytes = 32u << 20;
constexpr const char* kManifestName = "manifest.json";

// Thrown inside the loaders; caught at their boundary and turned into one log line.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Reads a whole file, or throws LoadError. The size is compared with the limit before the buffer
// is allocated, so an oversized file costs no memory.
std::string ReadFile(const fs::path& path, std::uintmax_t maxBytes) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw LoadError("no such file");
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) throw LoadError("cannot read the file size");
  if (size > maxBytes)
    throw LoadError("file is larger than " + std::to_string(maxBytes) + " bytes");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError("cannot open the file");
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Fewer bytes than the measured size means that the read failed or the file shrank in between; a
  // partial text is never returned.
  if (static_cast<std::uintmax_t>(in.gcount()) != size) throw LoadError("read error");
  return bytes;
}

// A relative path of plain names only: no root, no "." or "..".
bool IsPlainRelative(const fs::path& p) {
  // A rooted path has to be refused because joining it to the asset directory with operator/ would
  // replace that directory instead of extending it.
  if (p.empty() || p.has_root_name() || p.has_root_directory()) return false;
  return std::all_of(p.begin(), p.end(), [](const fs::path& part) {
    // A trailing slash yields an empty last part, so "ui/" is refused while "ui/icons" passes.
    return !part.empty() && part != "." && part != "..";
  });
}

// ---------------------------------------------------------------------------
// Sprite manifests

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A grid of cell characters. ParsePatterns makes all rows cols characters long; cols is 0 only
// until the first row is read.
struct Pattern {
  std::vector<std::string> rows;
  int cols = 0;
};

using PatternTable = std::map<std::string, Pattern, std::less<>>;

// Returns a reference into obj, so obj must outlive its use.
const json& Member(const json& obj, const char* key) {
  const auto it = obj.find(key);
  if (it == obj.end()) throw LoadError(std::string("missing \"") + key + "\"");
  return *it;
}

int IntMember(const json& obj, const char* key, int lo, int hi) {
  const json& v = Member(obj, key);
  // The type is tested first, because get on a string or list would throw the JSON library's own
  // exception instead of this message. A number written as 3.0 is a float and is refused too.
  if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi) {
    throw LoadError(std::string("\"") + key + "\" must be an integer in " + std::to_string(lo) +
                    ".." + std::to_string(hi));
  }
  return v.get<int>();
}

// The fallback serves an absent key only; a key that is present with a bad value still throws.
int OptionalIntMember(const json& obj, const char* key, int lo, int hi, int fallback) {
  return obj.contains(key) ? IntMember(obj, key, lo, hi) : fallback;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa".
Rgba ParseColour(const json& v) {
  // A value that is not a string becomes empty text and so fails the length test below, where the
  // message shows its JSON form.
  const std::string text = v.is_string() ? v.get<std::string>() : std::string();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
    throw LoadError("bad colour " + (v.is_string() ? Quoted(text) : v.dump()));
  }
  // Alpha starts at 255 and is overwritten only by the nine-character form. "#ff8000" runs the
  // loop for i = 0, 2 and 4 and gives 255, 128, 0, 255.
  std::array<std::uint8_t, 4> c{0, 0, 0, 255};
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int hi = HexDigit(text[i + 1]);
    const int lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) throw LoadError("bad colour " + Quoted(text));
    c[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return {c[0], c[1], c[2], c[3]};
}

PatternTable ParsePatterns(const json& manifest) {
  PatternTable table;
  const auto it = manifest.find("patterns");
  // Patterns are optional: a manifest drawn from segments alone gets an empty table.
  if (it == manifest.end()) return table;
  if (!it->is_object()) throw LoadError("\"patterns\" is not an object");
  for (const auto& [name, rowsJson] : it->items()) {
    const std::string where = "pattern " + Quoted(name) + ": ";
    if (!rowsJson.is_array() || rowsJson.empty() ||
        rowsJson.size() > static_cast<std::size_t>(kMaxSide)) {
      throw LoadError(where + "must be a list of 1.." + std::to_string(kMaxSide) + " rows");
    }
    Pattern p;
    for (const json& row : rowsJson) {
      if (!row.is_string()) throw LoadError(where + "rows must be strings");
      std::string text = row.get<std::string>();
      // DrawPattern uses cells as indexes into a 128-entry table, so this check is what keeps
      // those indexes in range.
      const bool ascii = std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f;
      });
      if (!ascii) throw LoadError(where + "rows must be printable ASCII");
      // The first row, met while cols is still 0, sets the width that the later rows must match.
      if (text.empty() || text.size() > static_cast<std::size_t>(kMaxSide) ||
          (p.cols != 0 && static_cast<int>(text.size()) != p.cols)) {
        throw LoadError(where + "rows must be non-empty and of one length");
      }
      p.cols = static_cast<int>(text.size());
      p.rows.push_back(std::move(text));
    }
    table.emplace(name, std::move(p));
  }
  return table;
}

// Straight-alpha "over" of one colour onto one pixel.
void Blend(std::uint8_t* px, Rgba c) {
  if (c.a == 255) {
    px[0] = c.r;
    px[1] = c.g;
    px[2] = c.b;
    px[3] = 255;
    return;
  }
  // Besides saving work, this return keeps the division below sound: from here on sa is above 0,
  // and therefore oa is too.
  if (c.a == 0) return;
  const float sa = static_cast<float>(c.a) / 255.f;
  const float da = static_cast<float>(px[3]) / 255.f;
  // Combined coverage of both colours. Alpha 128 over an opaque pixel gives sa of about 0.502 and
  // oa of 1, so a channel of 200 over 0 becomes 100. Over a fully transparent pixel da is 0, and
  // the source colour comes through unchanged.
  const float oa = sa + da * (1.f - sa);
  const std::array<std::uint8_t, 3> src{c.r, c.g, c.b};
  for (std::size_t k = 0; k < 3; ++k) {
    const float v =
        (static_cast<float>(src[k]) * sa + static_cast<float>(px[k]) * da * (1.f - sa)) / oa;
    px[k] = static_cast<std::uint8_t>(std::lround(v));
  }
  px[3] = static_cast<std::uint8_t>(std::lround(oa * 255.f));
}

// A pixel buffer, four bytes per pixel in row order from the top, that starts fully transparent.
// Paint does no range check, so callers must keep x and y inside the size. Take moves the buffer
// out and must come last; Width and Height stay valid after it.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), rgba_(static_cast<std::size_t>(w) * h * 4, 0) {}
  int Width() const { return w_; }
  int Height() const { return h_; }
  void Paint(int x, int y, Rgba c) { Blend(&rgba_[(static_cast<std::size_t>(y) * w_ + x) * 4], c); }
  std::vector<std::uint8_t> Take() { return std::move(rgba_); }

 private:
  int w_, h_;
  std::vector<std::uint8_t> rgba_;
};

void DrawPattern(Canvas& canvas, const json& layer, const PatternTable& patterns) {
  const json& nameJson = Member(layer, "pattern");
  if (!nameJson.is_string()) throw LoadError("\"pattern\" is not a string");
  const std::string name = nameJson.get<std::string>();
  const auto found = patterns.find(name);
  if (found == patterns.end()) throw LoadError("unknown pattern " + Quoted(name));
  const Pattern& p = found->second;

  const json& colorsJson = Member(layer, "colors");
  if (!colorsJson.is_object()) throw LoadError("\"colors\" is not an object");
  // One slot per ASCII character; an empty slot means that the layer gives this cell no colour.
  std::array<std::optional<Rgba>, 128> colours{};
  for (const auto& [key, value] : colorsJson.items()) {
    // '.' is reserved for cells that leave the pixel as it is, so it cannot be given a colour.
    if (key.size() != 1 || key[0] == '.' || static_cast<unsigned char>(key[0]) >= 128) {
      throw LoadError("colour key " + Quoted(key) + " is not one ASCII cell character");
    }
    colours[static_cast<unsigned char>(key[0])] = ParseColour(value);
  }
  // Every cell is checked before painting starts, so the colour lookup in the paint loop can
  // dereference its optional without a test. Cells that a small canvas would skip are checked as
  // well.
  for (const std::string& row : p.rows) {
    for (char cell : row) {
      if (cell != '.' && !colours[static_cast<unsigned char>(cell)]) {
        throw LoadError("pattern " + Quoted(name) + " uses '" + std::string(1, cell) +
                        "', which has no colour");
      }
    }
  }

  const int rows = static_cast<int>(p.rows.size());
  for (int y = 0; y < canvas.Height(); ++y) {
    // Nearest-cell scaling with integer division. With 8 rows on a canvas 16 high, y = 5 takes row
    // 5 * 8 / 16 = 2. As y stays below the height, the index stays below the row count.
    const std::string& row = p.rows[static_cast<std::size_t>(y * rows / canvas.Height())];
    for (int x = 0; x < canvas.Width(); ++x) {
      const char cell = row[static_cast<std::size_t>(x * p.cols / canvas.Width())];
      if (cell != '.') canvas.Paint(x, y, *colours[static_cast<unsigned char>(cell)]);
    }
  }
}

// Paints a seven-segment figure: a is the top bar, b and c the right side from top to bottom, d
// the bottom bar, e and f the left side from bottom to top, g the middle bar.
void DrawSegments(Canvas& canvas, const json& layer) {
  const json& segJson = Member(layer, "segments");
  if (!segJson.is_string()) throw LoadError("\"segments\" is not a string");
  const std::string segments = segJson.get<std::string>();
  const Rgba colour = ParseColour(Member(layer, "color"));
  const int w = canvas.Width();
  const int h = canvas.Height();
  // The default is a sixth of the shorter side, but at least 1. A 12 by 20 canvas gets t = 2, and
  // with the default inset of 1 the values below become x0 = 1, x1 = 9, y0 = 1, ym = 9 and y1 =
  // 17.
  const int t = OptionalIntMember(layer, "thickness", 1, kMaxSide, std::max(1, std::min(w, h) / 6));
  const int inset = OptionalIntMember(layer, "inset", 0, kMaxSide, 1);

  const int x0 = inset;
  const int x1 = w - inset - t;  // left edge of the right-hand bars
  const int y0 = inset;
  const int ym = (h - t) / 2;
  const int y1 = h - inset - t;
  struct Rect {
    int left, top, right, bottom;
  };
  // Segments share their corners. Collecting them in a mask first paints each pixel once, so a
  // half-transparent colour does not turn denser where bars overlap or a letter is repeated.
  std::vector<bool> mask(static_cast<std::size_t>(w) * h, false);
  for (char s : segments) {
    Rect r{};
    switch (s) {
      case 'a':
        r = {x0, y0, x1 + t, y0 + t};
        break;
      case 'b':
        r = {x1, y0, x1 + t, ym + t};
        break;
      case 'c':
        r = {x1, ym, x1 + t, y1 + t};
        break;
      case 'd':
        r = {x0, y1, x1 + t, y1 + t};
        break;
      case 'e':
        r = {x0, ym, x0 + t, y1 + t};
        break;
      case 'f':
        r = {x0, y0, x0 + t, ym + t};
        break;
      case 'g':
        r = {x0, ym, x1 + t, ym + t};
        break;
      default:
        throw LoadError("unknown segment '" + std::string(1, s) + "' (a..g)");
    }
    // A large thickness or inset can push a rectangle past the canvas or turn it inside out. The
    // clamped bounds then cut it down or leave the loop empty, which keeps the mask index valid.
    for (int y = std::max(0, r.top); y < std::min(h, r.bottom); ++y) {
      for (int x = std::max(0, r.left); x < std::min(w, r.right); ++x) {
        mask[static_cast<std::size_t>(y) * w + x] = true;
      }
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (mask[static_cast<std::size_t>(y) * w + x]) canvas.Paint(x, y, colour);
    }
  }
}

// All sprites of one folder together hold at most this many pixels: far
// beyond our art, and a bound that a hostile manifest cannot push past.
constexpr std::uint64_t kMaxFolderPixels = std::uint64_t{64} << 20;

// Refuses a manifest whose sprites would need more than kMaxFolderPixels,
// before any is drawn. Entries without a usable size are left to BuildSprite.
void CheckPixelBudget(const json& items) {
  std::uint64_t pixels = 0;
  for (const json& item : items) {
    if (!item.is_object()) continue;
    const auto w = item.find("width"), h = item.find("height");
    if (w == item.end() || h == item.end() || !w->is_number_integer() || !h->is_number_integer())
      continue;
    // Clamping before the product keeps one entry at 1024 * 1024 pixels or less, so the sum cannot
    // overflow. Sixty-four sprites of full size just fit the budget; one more pixel throws.
    const long long cw = std::clamp<long long>(w->get<long long>(), 0, kMaxSide);
    const long long ch = std::clamp<long long>(h->get<long long>(), 0, kMaxSide);
    pixels += static_cast<std::uint64_t>(cw * ch);
    if (pixels > kMaxFolderPixels)
      throw LoadError("the sprites need more than " + std::to_string(kMaxFolderPixels) +
                      " pixels together");
  }
}

// Builds one sprite, or throws LoadError. Layers are painted in list order, later ones over
// earlier ones; an empty list gives a transparent sprite.
std::shared_ptr<const Sprite> BuildSprite(const json& item, const PatternTable& patterns) {
  if (!item.is_object()) throw LoadError("entry is not an object");
  const json& nameJson = Member(item, "name");
  if (!nameJson.is_string() || nameJson.get<std::string>().empty()) {
    throw LoadError("\"name\" must be a non-empty string");
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = nameJson.get<std::string>();
  Canvas canvas(IntMember(item, "width", 1, kMaxSide), IntMember(item, "height", 1, kMaxSide));
  const json& layers = Member(item, "layers");
  if (!layers.is_array()) throw LoadError("\"layers\" is not a list");
  for (const json& layer : layers) {
    if (!layer.is_object()) throw LoadError("a layer is not an object");
    const bool isPattern = layer.contains("pattern");
    // The two flags are equal when both keys are present and when neither is, so one comparison
    // refuses both cases.
    if (isPattern == layer.contains("segments")) {
      throw LoadError("a layer needs exactly one of \"pattern\" and \"segments\"");
    }
    if (isPattern) {
      DrawPattern(canvas, layer, patterns);
    } else {
      DrawSegments(canvas, layer);
    }
  }
  sprite->width = canvas.Width();
  sprite->height = canvas.Height();
  sprite->rgba = canvas.Take();
  return sprite;
}

}  // namespace

fs::path Resources::AssetDir() {
  const char* env = std::getenv("SWORDSMAN_ASSETS");
  // A variable that is set but empty counts as unset, and the directory fixed at build time is
  // used.
  if (env != nullptr && *env != '\0') return fs::path(env);
  return fs::path(SWORDSMAN_ASSET_DIR);
}

// Loads a folder completely or not at all: a single bad entry gives an empty list, never a partial
// one. The same empty list stands for a refused name or a missing folder, so only the log tells
// these cases apart.
std::vector<std::shared_ptr<const Sprite>> Resources::LoadAllSprites(std::string_view folder) {
  const fs::path relative{std::string(folder)};
  if (!IsPlainRelative(relative)) {
    Debug::Log("Resources: sprite folder " + Quoted(folder) + " is not a plain relative name");
    return {};
  }
  const fs::path dir = AssetDir() / relative;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    Debug::Log("Resources: sprite folder " + Quoted(folder) + " not found at " + dir.string());
    return {};
  }
  const fs::path manifestPath = dir / kManifestName;
  try {
    const std::string text = ReadFile(manifestPath, kMaxManifestBytes);
    // Refused before parsing: a deep tree would exhaust the stack when printed in an error.
    if (JsonNestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth)
      throw LoadError("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    const json manifest = json::parse(text);
    if (!manifest.is_object()) throw LoadError("the manifest is not an object");
    const PatternTable patterns = ParsePatterns(manifest);
    const json& items = Member(manifest, "sprites");
    if (!items.is_array()) throw LoadError("\"sprites\" is not a list");
    // Has to run before the loop below, which allocates the pixels of each sprite.
    CheckPixelBudget(items);
    std::vector<std::shared_ptr<const Sprite>> sprites;
    sprites.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      try {
        sprites.push_back(BuildSprite(items[i], patterns));
      } catch (const LoadError& e) {
        const json& item = items[i];
        // The presence test must come before item["name"], because operator[] on a const JSON
        // object requires the key to exist.
        const bool named = item.is_object() && item.contains("name") && item["name"].is_string();
        const std::string label = named ? " " + Quoted(item["name"].get<std::string>()) : "";
        // Adds the entry's index and, if readable, its name, then leaves through the outer
        // handler, giving for instance: sprite 3 "coin": missing "layers".
        throw LoadError("sprite " + std::to_string(i) + label + ": " + e.what());
      }
    }
    // The stable sort keeps sprites of equal name in manifest order, so the result is the same on
    // every run.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const auto& a, const auto& b) { return a->name < b->name; });
    return sprites;
  } catch (const LoadError& e) {
    Debug::Log("Resources: bad sprite manifest " + manifestPath.string() + ": " + e.what());
  } catch (const json::exception& e) {
    Debug::Log("Resources: bad sprite manifest " + manifestPath.string() + ": " + e.what());
  } catch (const std::bad_alloc&) {
    Debug::Log("Resources: bad sprite manifest " + manifestPath.string() +
               ": its sprites need more memory than there is");
  }
  return {};
}

// ---------------------------------------------------------------------------
// WAV clips

namespace {

std::uint32_t ReadU32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // Assembles the value with the lowest byte first, as RIFF stores it. The cast to unsigned char
    // stops a byte such as 0xff from being sign-extended over the higher bits.
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  }
  return v;
}

std::uint16_t ReadU16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    (static_cast<unsigned char>(b[at + 1]) << 8));
}

// Walks the chunks until the data chunk and returns there, so whatever follows it is not read.
// Chunks with other names are skipped. Each turn moves pos on by at least the 8 header bytes, so
// the loop ends.
AudioClipData ParseWav(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    throw LoadError("not a RIFF/WAVE file");
  }
  AudioClipData clip;
  bool haveFormat = false;
  std::size_t pos = 12;
  for (;;) {
    // pos never exceeds the size, so this unsigned subtraction cannot wrap around.
    if (bytes.size() - pos < 8) {
      throw LoadError(haveFormat ? "no data chunk (truncated file?)" : "no format chunk");
    }
    const std::string id = bytes.substr(pos, 4);
    const std::uint32_t size = ReadU32(bytes, pos + 4);
    pos += 8;
    // Compared with the bytes that remain rather than by adding to pos, so a huge size field
    // cannot overflow the sum. Reads inside the chunk are in range from here on.
    if (size > bytes.size() - pos) throw LoadError("truncated file: a chunk runs past its end");
    if (id == "fmt ") {
      // The fields read below end at byte 16 of the chunk; a longer format chunk is accepted and
      // its extra bytes are skipped.
      if (size < 16) throw LoadError("format chunk too short");
      const std::uint16_t format = ReadU16(bytes, pos);
      const std::uint16_t channels = ReadU16(bytes, pos + 2);
      const std::uint32_t rate = ReadU32(bytes, pos + 4);
      const std::uint16_t bits = ReadU16(bytes, pos + 14);
      if (format != 1 || channels != 1 || bits != 16) {
        throw LoadError("only mono 16-bit PCM is supported (format " + std::to_string(format) +
                        ", " + std::to_string(channels) + " channels, " + std::to_string(bits) +
                        " bits)");
      }
      // The upper limit also makes the conversion to int lossless.
      if (rate == 0 || rate > 1'000'000) throw LoadError("bad sample rate");
      clip.sampleRate = static_cast<int>(rate);
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) throw LoadError("data chunk before the format chunk");
      if (size % 2 != 0) throw LoadError("data chunk holds a partial sample");
      clip.samples.resize(size / 2);
      for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        // Reinterprets the 16 bits as signed: 0xffff becomes -1.
        clip.samples[i] = static_cast<std::int16_t>(ReadU16(bytes, pos + 2 * i));
      }
      return clip;
    }
    pos += size;
    // A chunk of 5 bytes is followed by one pad byte that its size does not count. The range test
    // accepts a file that ends without the pad and keeps pos within the size.
    if (size % 2 != 0 && pos < bytes.size()) ++pos;  // chunks are padded to even length
  }
}

}  // namespace

std::shared_ptr<const AudioClipData> LoadWav(const fs::path& path) {
  try {
    auto clip = std::make_shared<AudioClipData>(ParseWav(ReadFile(path, kMaxWavBytes)));
    // The name is the file name without folder and extension: "sfx/hit.wav" gives "hit".
    clip->name = path.stem().string();
    return clip;
  } catch (const LoadError& e) {
    Debug::Log("LoadWav: " + path.string() + ": " + e.what());
  }
  return nullptr;
}

}  // namespace eng
