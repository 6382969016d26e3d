/*
 * Changes the screen's size, or throws before anything is altered.
 */
#include "engine/render/Screen.h"

#include <stdexcept>
#include <string>

namespace Engine {

void Screen::SetResolution(int32_t width, int32_t height, bool fullScreen) {
  if (width < 1 || height < 1)
    throw std::invalid_argument("Screen::SetResolution: " + std::to_string(width) + "x" + std::to_string(height));
  // Compared before the old size is overwritten; switching only fullScreen keeps the version.
  if (width != width_ || height != height_) ++version_;
  width_ = width;
  height_ = height;
  fullScreen_ = fullScreen;
}

}  // namespace Engine
