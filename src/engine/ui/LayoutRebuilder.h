#pragma once

#include "engine/core/World.h"

namespace Engine {

// Runs the layouts of a world: after each frame, and at once on Canvas::ForceUpdateCanvases.
// Deeper objects are sized first (fitters, then their own layout); a second pass from the top
// places children whose size a parent group has just set.
class LayoutRebuilder : public WorldService {
 public:
  explicit LayoutRebuilder(World& world) : world_(world) {}
  static LayoutRebuilder& Of(World& world) { return world.Service<LayoutRebuilder>(); }
  void RebuildAll();
  void AfterFrame() override { RebuildAll(); }
  int Order() const override { return -10; }

 private:
  World& world_;
};

}  // namespace Engine
