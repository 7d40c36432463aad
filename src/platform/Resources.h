#pragma once
// Resource loading: sprite folders and sound clips under the asset directory.
//
// A sprite folder holds a manifest.json; the loader draws each listed sprite
// from it (masks of a shared pattern table in the sprite's colours, and
// seven-segment glyphs). Layout of the manifest:
//
//   {
//     "patterns": { "<name>": ["..##..", ...], ... },        // optional
//     "sprites": [
//       { "name": "<UTF-8 name>", "width": W, "height": H,
//         "layers": [
//           { "pattern": "<name>", "colors": { "#": "#rrggbb[aa]", ... } },
//           { "segments": "abcdefg", "color": "#rrggbb[aa]",
//             "thickness": T, "inset": I }                   // both optional
//         ] }
//     ]
//   }
//
// A pattern is a grid of ASCII cells stretched over the whole sprite; '.' is
// transparent and every other cell character must have a colour in the
// layer. Segments follow the usual seven-segment lettering: a top, b upper
// right, c lower right, d bottom, e lower left, f upper left, g middle.
// Layers are painted in order, alpha-blended over what lies below.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/AudioClipData.h"
#include "platform/Sprite.h"

namespace eng {

class Resources {
 public:
  // The asset directory: $SWORDSMAN_ASSETS when set and not empty, else the
  // directory the build was configured with.
  static std::filesystem::path AssetDir();

  // Every sprite of <asset dir>/<folder>/, ordered by name in byte order
  // (sprites of the same name keep their manifest order). A folder that is
  // missing, not a plain relative name, or has a bad manifest gives one debug
  // log line and an empty result.
  static std::vector<std::shared_ptr<const Sprite>> LoadAllSprites(std::string_view folder);
};

// Reads a RIFF/WAVE file of mono 16-bit PCM. The clip is named after the file
// without its extension. A file that cannot be read, is truncated or has
// another format gives one debug log line and nullptr.
std::shared_ptr<const AudioClipData> LoadWav(const std::filesystem::path& path);

}  // namespace eng
