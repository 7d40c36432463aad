#pragma once
// A decoded sprite image, shared read-only between the widgets that show it.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // row-major RGBA8, top row first, width * height * 4 bytes
};

}  // namespace eng
