#pragma once
// Decoded sound clip: mono signed 16-bit samples at a fixed rate.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct AudioClipData {
  std::string name;  // file name without extension, e.g. "ui_chose"
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

}  // namespace eng
