#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// A picture file decoded into rows of 8-bit RGBA, bottom row first (as textures are uploaded).
struct RgbaPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4
};

// The image files content names for drawing (PNG, JPEG, TGA, BMP through stb).
class PictureFile {
 public:
  // The side no picture of the content may pass: a file that says it is larger is refused before
  // anything is decoded, so a small file cannot ask for gigabytes.
  static constexpr int32_t kMaxSide = 8192;

  // The picture, or nothing with the reason in `error`.
  static std::optional<RgbaPicture> Decode(std::span<const uint8_t> bytes, std::string& error,
                                           int32_t maxSide = kMaxSide);
};

}  // namespace Engine
