#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/math/Color.h"

namespace Engine {

// A picture held in memory. Headless it is only pixels; a windowed front end uploads it when
// Version() changes (Apply).
class Texture2D {
 public:
  Texture2D(int32_t width, int32_t height) : width_(width), height_(height) {
    if (width < 1 || height < 1) throw std::invalid_argument("Texture2D: sizes must be at least one pixel");
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color{1, 1, 1, 1});
  }

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Pixels outside the picture are ignored on writing and read as clear black.
  void SetPixel(int32_t x, int32_t y, const Color& color) {
    if (Inside(x, y)) pixels_[Index(x, y)] = color;
  }
  Color GetPixel(int32_t x, int32_t y) const { return Inside(x, y) ? pixels_[Index(x, y)] : Color{0, 0, 0, 0}; }
  // Publishes the pixels written since the last call.
  void Apply() { ++version_; }
  uint32_t Version() const { return version_; }

 private:
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  size_t Index(int32_t x, int32_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  int32_t width_;
  int32_t height_;
  std::vector<Color> pixels_;
  uint32_t version_ = 0;
};

}  // namespace Engine
