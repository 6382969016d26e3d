#pragma once

#include <vector>

#include "engine/assets/DataAsset.h"
#include "progress/world/WorldCluster.h"

namespace GameAssets::Scripts::Managers {

// The open world's clusters, in the order world streaming serves them.
class WorldStreamerData : public Engine::DataAsset {
 public:
  std::vector<WorldCluster> worldClusters;

  template <class V>
  void Fields(V& v) {
    v("worldClusters", worldClusters);
  }
};

}  // namespace GameAssets::Scripts::Managers
