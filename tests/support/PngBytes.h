#pragma once

#include <png.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

// A PNG file of `width` x `height` RGBA pixels, top row first, each pixel from `pixel(x, y)` as
// 0xRRGGBBAA; empty when libpng cannot write it.
inline std::string PngBytes(int width, int height, const std::function<uint32_t(int x, int y)>& pixel) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = pixel(x, y);
      uint8_t* out = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      out[0] = static_cast<uint8_t>(p >> 24);
      out[1] = static_cast<uint8_t>(p >> 16);
      out[2] = static_cast<uint8_t>(p >> 8);
      out[3] = static_cast<uint8_t>(p);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
  bytes.resize(size);
  return bytes;
}

}  // namespace TestSupport
