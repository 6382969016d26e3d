#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Managers {

// The ground of a cluster from its height data: `samples` x `samples` heights in metres, row by
// row from the object's origin towards +x and +z (heights[z * samples + x]), spread over `size.x`
// by `size.z` metres. When it wakes it gives its object a terrain collider of that field, which
// the physics stands cars and characters on and the window draws in the object's renderer.
// Height data of the wrong count, fewer than 2 x 2 samples, a size that is not positive or a
// height that is not finite is logged and gives no ground.
class ClusterTerrain : public Engine::Behaviour {
 public:
  int32_t samples = 0;
  Engine::Vector3 size{0, 0, 0};
  std::vector<float> heights;

  template <class V>
  void Fields(V& v) {
    v("samples", samples);
    v("size", size);
    v("heights", heights);
  }

 protected:
  void Awake() override;
};

}  // namespace GameAssets::Scripts::Managers
