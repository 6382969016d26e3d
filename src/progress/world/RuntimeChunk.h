#pragma once

#include <cstdint>

#include "base/loaders/AddressableHolder.h"
#include "base/loaders/AddressableSceneHolder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "progress/world/WorldCluster.h"

namespace GameAssets::Scripts::Managers {

// The form a cluster is held in. `Terrain` and `TerrainLod` count as loaded.
enum class ChunkState : int32_t { Terrain = 0, TerrainLod = 1, Unloaded = 2 };

// One cluster as world streaming holds it, on a child object of the streamer with the holders
// of its two forms.
class RuntimeChunk : public Engine::Behaviour {
 public:
  ChunkState chunkState = ChunkState::Unloaded;
  WorldCluster cluster;
  Engine::Ref<Loaders::AddressableSceneHolder> terrainHolder;
  Engine::Ref<Loaders::AddressableHolder> terrainLodHolder;
  // A load of this chunk failed: it is not tried again until the world is reset, and it does not
  // hold play back.
  bool loadFailed = false;

  bool IsLoaded() const { return chunkState == ChunkState::Terrain || chunkState == ChunkState::TerrainLod; }

 protected:
  // A chunk destroyed on its own leaves the streamer's list.
  void OnDestroy() override;
};

}  // namespace GameAssets::Scripts::Managers
