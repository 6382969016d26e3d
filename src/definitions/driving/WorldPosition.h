#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Data {

// A pose: where something stands and how it is turned.
struct WorldPosition {
  Engine::Vector3 position;
  Engine::Quaternion rotation = Engine::Quaternion::identity;

  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("rotation", rotation);
  }
};

}  // namespace GameAssets::Scripts::Data
