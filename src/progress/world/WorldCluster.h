#pragma once

#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Managers {

// A cluster's area as authored: {"center": [x, y, z], "extents": [x, y, z]}.
struct ClusterBounds : Engine::Bounds {
  template <class V>
  void Fields(V& v) {
    v("center", center);
    v("extents", extents);
  }
};

// One cell of the open world: its full terrain scene, its light LOD template and its area. The
// bounds' centre (x, z) is what the streaming distance is measured to.
struct WorldCluster {
  std::string sceneName;
  Engine::Vector3 spawnPoint;
  ClusterBounds bounds;
  Engine::AssetReference terrain;
  Engine::AssetReference terrainLod;

  template <class V>
  void Fields(V& v) {
    v("sceneName", sceneName);
    v("spawnPoint", spawnPoint);
    v("bounds", bounds);
    v("terrain", terrain);
    v("terrainLod", terrainLod);
  }
};

}  // namespace GameAssets::Scripts::Managers
