#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Varkendel {

// Bakes its world's navigation mesh when its scene starts: one tile from the solid colliders on
// the layer it names, for an agent of the given size, so that the nav-mesh movers of the scene
// walk it. A bake that gives no mesh is logged as an error; the movers then stay where they are.
class NavMeshBakeArea : public Engine::Behaviour {
 public:
  int32_t layer = 19;  // the terrain layer
  float agentRadius = 0.4f;
  float agentHeight = 1.0f;
  float agentClimb = 0.4f;
  float cellSize = 0.2f;
  float cellHeight = 0.1f;

  template <class V>
  void Fields(V& v) {
    v("layer", layer);
    v("agentRadius", agentRadius);
    v("agentHeight", agentHeight);
    v("agentClimb", agentClimb);
    v("cellSize", cellSize);
    v("cellHeight", cellHeight);
  }

  // Whether the last bake gave a mesh.
  bool Baked() const { return baked_; }

 protected:
  void Awake() override;

 private:
  bool baked_ = false;
};

}  // namespace Varkendel
