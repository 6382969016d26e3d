#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/math/Rect.h"

namespace Engine {

class Texture2D;

// Pictures drawn over everything in screen pixels, collected per frame: a windowed front end
// draws the current frame's list; headless it is what tests read.
class GuiOverlay : public WorldService {
 public:
  struct Draw {
    Rect screenRect;
    const Texture2D* texture = nullptr;  // valid while its owner lives
  };

  explicit GuiOverlay(World& world) : world_(world) {}
  static GuiOverlay& Current() { return World::Current().Service<GuiOverlay>(); }

  void DrawTexture(const Rect& screenRect, const Texture2D& texture) {
    Refresh();
    draws_.push_back(Draw{screenRect, &texture});
  }
  // What was drawn in the current frame, in drawing order.
  const std::vector<Draw>& Draws() {
    Refresh();
    return draws_;
  }

 private:
  // A new frame starts an empty list.
  void Refresh() {
    const int64_t frame = world_.GetTime().frameCount;
    if (frame != frame_) {
      draws_.clear();
      frame_ = frame;
    }
  }
  World& world_;
  std::vector<Draw> draws_;
  int64_t frame_ = -1;
};

}  // namespace Engine
