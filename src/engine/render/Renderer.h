#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace Engine {

// Something drawn for its object: its own material instances (changing one changes only this
// renderer) and, for sprites, the order among renderers of one sorting layer (higher on top).
class Renderer : public Behaviour {
 public:
  std::vector<Material> materials;
  int32_t sortingOrder = 0;

  template <class V>
  void Fields(V& v) {
    v("sortingOrder", sortingOrder);
  }
};

}  // namespace Engine
