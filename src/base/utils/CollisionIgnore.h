#pragma once

#include <vector>

#include "base/utils/SceneReferences.h"
#include "engine/core/Behaviour.h"

namespace Varkendel::UtilsComponents {

// One pair of layers and whether their collisions are ignored (true) or restored (false).
struct CollisionIgnoreOption {
  LayerRef layer1;
  LayerRef layer2;
  bool ignore = false;

  template <class V>
  void Fields(V& v) {
    v("layer1", layer1);
    v("layer2", layer2);
    v("ignore", ignore);
  }
};

// Sets the layer collision matrix of both the 3D and the 2D physics when created.
class CollisionIgnore : public Engine::Behaviour {
 public:
  std::vector<CollisionIgnoreOption> ignoreOptions;

  void Awake() override;

  template <class V>
  void Fields(V& v) {
    v("ignoreOptions", ignoreOptions);
  }
};

}  // namespace Varkendel::UtilsComponents
