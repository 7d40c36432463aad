#pragma once
// PNG files of 8-bit RGBA pixels, compressed by libpng.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app::window {

// `rgba` holds width * height * 4 bytes, top row first. Empty on failure
// (a bad size, or too few pixels), with the reason in `error`.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba,
                                    std::string* error = nullptr);

// Encodes and writes the file in one atomic replace;
// false with a reason on failure.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgba, std::string* error);

}  // namespace app::window
