#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"
#include "progress/world/RuntimeChunk.h"
#include "progress/world/WorldStreamerData.h"

namespace GameAssets::Scripts::Managers {

// Keeps every cluster of the open world loaded while the player is in it: the full terrain
// within `TerrainLoadingDistance` of the character on the horizontal plane, the LOD template
// beyond; everything unloaded elsewhere. One chunk operation runs at a time, so clusters are
// served in list order. Holds play back (car physics, character movement, loading screen) until
// the whole world has loaded once after a reset, and after a teleport until the target's
// cluster has its terrain. One per process, kept across scene loads (the first one wins).
class WorldStreamer : public Engine::Behaviour {
 public:
  static constexpr float TerrainLoadingDistance = 1020.0f;
  static constexpr float LoadingSystemRefereshSec = 0.01f;
  static constexpr float UnloadingSystemRefereshSec = 1.0f / 300.0f;
  static constexpr float ActivationStepSec = 0.1f;
  static constexpr float FpsCheckUpDelaySec = 1.0f;
  static constexpr float LoadingScreenDelaySec = 0.1f;

  static WorldStreamer* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<WorldStreamer>() : nullptr;
  }

  bool debug = false;
  WorldStreamerData* worldStreamerData = nullptr;
  bool resetPending = false;
  int32_t loadedCounter = 0;
  int32_t waitingChunkIndex = 0;
  bool worldLoaded = false;
  bool processing = false;
  bool waitingChunkLoading = false;
  // The chunks, in list order: children of the streamer made at its start; an entry whose chunk
  // was destroyed is null.
  std::vector<RuntimeChunk*> runtimeChunks;
  float _distance = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("debug", debug);
    v("worldStreamerData", worldStreamerData);
  }

  // Everything unloads before loading resumes, and play waits for the whole world again.
  void ResetWorld();
  // A teleport to `location` waits for the terrain of the cluster holding it (height ignored).
  // A point inside no cluster arms no wait and lets play start (with a warning).
  void WaitChunkLoading(const Engine::Vector3& location);

  // One pass of the poll, as `RefreshWorldLoading` runs it: true when it was a loading pass.
  bool RefreshPass();
  // Whether the poll streams in (the open world with a player character, no reset pending).
  bool LoadingPassAllowed() const;
  // The horizontal distance from `position` to the cluster's centre.
  static float HorizontalDistance(const Engine::Vector3& position, const WorldCluster& cluster);
  // Drops a destroyed chunk from the list (its entry turns null).
  void ForgetChunk(const RuntimeChunk* chunk);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CreateChunks();
  void LoadingPass(const Engine::Vector3& character);
  void UnloadingPass();
  void TryToLoadTerrain(RuntimeChunk& chunk);
  void TryToLoadTerrainLod(RuntimeChunk& chunk, const std::vector<Engine::Vector3>& racers);
  void TryToUnLoadChunk(RuntimeChunk& chunk);
  Engine::Routine RefreshWorldLoading();
  Engine::Routine LoadTerrain(Engine::Ref<RuntimeChunk> chunk);
  Engine::Routine LoadTerrainLod(Engine::Ref<RuntimeChunk> chunk);
  Engine::Routine UnloadChunk(Engine::Ref<RuntimeChunk> chunk);
  Engine::Routine ActivateCharacterAndVehicle();
  void StartActivation();
  void Debug(const char* line) const;

  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Managers
