#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Texture2D.h"

namespace Engine {

// PNG pictures from bytes (through libpng) into textures. The header is read first, so a picture
// larger than the caller allows is refused before any pixel memory is taken.
class PngImage {
 public:
  static constexpr int32_t kDefaultMaxSide = 1024;

  // The picture as a texture (bottom row first, as textures are); null with `error` set for bytes
  // that are not a PNG, a damaged one, or one wider or higher than `maxSide` pixels.
  static std::unique_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, std::string& error,
                                           int32_t maxSide = kDefaultMaxSide);
};

}  // namespace Engine
