/*
 * Encodes RGBA pixels to PNG in memory and writes the result as a file. WritePng runs EncodePng
 * first and starts on the file only once the encoding has succeeded, so bad pixel data leaves an
 * existing file as it was.
 */
#include "app/window/Png.h"

#include <png.h>

#include <string_view>

#include "platform/AtomicFile.h"

namespace app::window {

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba,
                                    std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return std::vector<std::uint8_t>{};
  };
  if (width <= 0 || height <= 0) return fail("an image needs a positive size");
  // Widened to size_t before multiplying, as the product of two ints could overflow. A 2 by 3
  // image needs 24 bytes; extra bytes in rgba are ignored.
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (rgba.size() < bytes) return fail("fewer pixels than the image size");

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  const png_int_32 stride = width * 4;
  // First call: the size; second: the bytes.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), stride, nullptr))
    return fail(std::string("cannot encode PNG: ") + image.message);
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), stride, nullptr))
    return fail(std::string("cannot encode PNG: ") + image.message);
  // The second call sets size to the bytes really written, so the vector is cut to that.
  out.resize(size);
  png_image_free(&image);
  return out;
}

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgba, std::string* error) {
  std::string why;
  const std::vector<std::uint8_t> png = EncodePng(width, height, rgba, &why);
  // An empty vector means the encoding failed and why already holds the reason.
  if (!png.empty()) {
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (eng::WriteFileAtomic(file, bytes, &why)) return true;
  }
  if (error) *error = "cannot write '" + file.string() + "': " + why;
  return false;
}

}  // namespace app::window
