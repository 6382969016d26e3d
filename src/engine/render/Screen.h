#pragma once

#include <cstdint>

#include "engine/core/World.h"
#include "engine/core/math/Rect.h"

namespace Engine {

// The size of the game's window (or of the headless frame) in pixels, per world.
class Screen : public WorldService {
 public:
  explicit Screen(World& world) : world_(world) {}
  static Screen& Of(World& world) { return world.Service<Screen>(); }
  static Screen& Current() { return World::Current().Service<Screen>(); }

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  float Dpi() const { return dpi_; }
  bool FullScreen() const { return fullScreen_; }
  Rect PixelRect() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
  // Sizes below one pixel are a fault of the caller.
  void SetResolution(int32_t width, int32_t height, bool fullScreen = true);
  void SetDpi(float dpi) { dpi_ = dpi; }
  // Bumped on every size change, so cached layouts can notice it.
  uint32_t Version() const { return version_; }
  World& GetWorld() const { return world_; }

 private:
  World& world_;
  int32_t width_ = 1920;
  int32_t height_ = 1080;
  float dpi_ = 96;
  bool fullScreen_ = true;
  uint32_t version_ = 0;
};

}  // namespace Engine
