#pragma once
// A minimal PNG encoder: 8-bit RGBA, no filtering, zlib stream of stored
// (uncompressed) deflate blocks. Plain C++, no window library needed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app::window {

// `rgba` holds width * height * 4 bytes, top row first.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

// Encodes and writes the file in one atomic replace;
// false with a reason on failure.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgba, std::string* error);

}  // namespace app::window
