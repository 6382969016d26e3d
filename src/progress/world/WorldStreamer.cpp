/*
 * Streams the open world's clusters around the player's character and starts play once they are
 * held. An endless coroutine runs RefreshPass: in game play with a character it loads near
 * clusters as full terrain and the others as LOD, otherwise it unloads. `processing` lets one load
 * or unload run at a time, so the list is worked off over several passes. ResetWorld only sets
 * flags; loading resumes after an unloading pass has found the whole list unloaded. When the world
 * or a teleport target is ready, StartActivation turns on physics and movement and hides the
 * loading screen.
 */
#include "progress/world/WorldStreamer.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "progress/world/IFpsCheckUp.h"
#include "progress/world/ISceneScreens.h"
#include "progress/world/IWorldStreamingPlayer.h"
#include "progress/world/SceneLoaderManager.h"

namespace GameAssets::Scripts::Managers {

namespace {

const Engine::Logger& StreamLog() {
  static const Engine::Logger log{"WorldStreamer"};
  return log;
}

}  // namespace

void WorldStreamer::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  registered_ = true;
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
}

void WorldStreamer::Start() {
  if (!registered_) return;
  // The chunks must exist before the first pass, which could take an empty list for a loaded
  // world.
  CreateChunks();
  worldLoaded = false;
  processing = false;
  StartCoroutine(RefreshWorldLoading());
}

void WorldStreamer::OnDestroy() {
  if (registered_) GetWorld().UnregisterSingle(this);
}

void WorldStreamer::CreateChunks() {
  runtimeChunks.clear();
  if (!worldStreamerData) return;
  for (const WorldCluster& cluster : worldStreamerData->worldClusters) {
    Engine::GameObject* child = Engine::GameObject::Create(GetWorld(), cluster.sceneName);
    // As children of the streamer the chunks go with it across scene loads.
    child->GetTransform().SetParent(&GetTransform(), false);
    auto* chunk = child->AddComponent<RuntimeChunk>();
    chunk->chunkState = ChunkState::Unloaded;
    chunk->cluster = cluster;
    chunk->terrainHolder = child->AddComponent<Loaders::AddressableSceneHolder>();
    chunk->terrainLodHolder = child->AddComponent<Loaders::AddressableHolder>();
    runtimeChunks.push_back(chunk);
  }
}

void WorldStreamer::ForgetChunk(const RuntimeChunk* chunk) {
  // Blanks the slot instead of erasing it, so `waitingChunkIndex` and a loop over the list stay
  // valid.
  for (RuntimeChunk*& entry : runtimeChunks)
    if (entry == chunk) entry = nullptr;
}

void WorldStreamer::ResetWorld() {
  worldLoaded = false;
  // Blocks loading passes until UnloadingPass clears it; the clusters go one by one in between.
  resetPending = true;
  for (RuntimeChunk* chunk : runtimeChunks)
    if (chunk) chunk->loadFailed = false;
}

void WorldStreamer::WaitChunkLoading(const Engine::Vector3& location) {
  waitingChunkIndex = 0;
  // Height is dropped, so a target at y 80 is tested at y 0 against the cluster's bounds.
  const Engine::Vector3 flat{location.x, 0.0f, location.z};
  for (size_t i = 0; i < runtimeChunks.size(); ++i) {
    if (!runtimeChunks[i] || !runtimeChunks[i]->cluster.bounds.Contains(flat)) continue;
    waitingChunkLoading = true;
    waitingChunkIndex = static_cast<int32_t>(i);
    return;
  }
  // Nothing would ever release the teleport's hold: let play start where the car stands.
  StreamLog().Warning("The teleport target (" + std::to_string(location.x) + ", " + std::to_string(location.z) +
                      ") lies in no cluster; play starts without waiting for terrain");
  StartActivation();
}

float WorldStreamer::HorizontalDistance(const Engine::Vector3& position, const WorldCluster& cluster) {
  // From (30, 5, 40) to a centre at (0, 90, 0) this gives 50: height does not count.
  const float dx = position.x - cluster.bounds.center.x;
  const float dz = position.z - cluster.bounds.center.z;
  return std::sqrt(dx * dx + dz * dz);
}

bool WorldStreamer::LoadingPassAllowed() const {
  const IWorldStreamingPlayer* player = IWorldStreamingPlayer::Instance();
  const SceneLoaderManager* scenes = SceneLoaderManager::Instance();
  return player && player->PlayerCharacterPosition() && scenes && scenes->currentActiveScene == ActiveScene::GamePlay &&
         !resetPending;
}

bool WorldStreamer::RefreshPass() {
  if (LoadingPassAllowed()) {
    // LoadingPassAllowed has just found the player and its position, with no wait in between, so
    // both dereferences hold.
    LoadingPass(*IWorldStreamingPlayer::Instance()->PlayerCharacterPosition());
    return true;
  }
  UnloadingPass();
  return false;
}

Engine::Routine WorldStreamer::RefreshWorldLoading() {
  for (;;) {
    const bool loading = RefreshPass();
    co_await Engine::WaitForSecondsRealtime(loading ? LoadingSystemRefereshSec : UnloadingSystemRefereshSec);
  }
}

void WorldStreamer::LoadingPass(const Engine::Vector3& character) {
  // The racers' cars are asked for only when a cluster is about to drop to its LOD.
  std::optional<std::vector<Engine::Vector3>> racers;
  int32_t loaded = 0;
  float distance = _distance;
  for (RuntimeChunk* chunk : runtimeChunks) {
    if (!chunk) continue;
    distance = HorizontalDistance(character, chunk->cluster);
    // Strictly less: a cluster exactly at the limit gets its LOD.
    const bool terrain = distance < TerrainLoadingDistance;
    // Held in the form it should have (or given up on until the next reset): nothing to try.
    const bool settled =
        chunk->loadFailed || chunk->chunkState == (terrain ? ChunkState::Terrain : ChunkState::TerrainLod);
    if (!settled && !processing) {
      if (terrain) {
        TryToLoadTerrain(*chunk);
      } else {
        // An empty optional means not asked yet; an empty list is an answer too, so the player is
        // asked at most once a pass.
        if (!racers) {
          const IWorldStreamingPlayer* player = IWorldStreamingPlayer::Instance();
          racers = player ? player->StartedRaceCarPositions() : std::vector<Engine::Vector3>{};
        }
        TryToLoadTerrainLod(*chunk, *racers);
      }
    }
    // A failed chunk counts too: with 8 of 9 held and 1 failed, the count is 9 and play can start.
    if (chunk->IsLoaded() || chunk->loadFailed) ++loaded;
  }
  // The distance to the last chunk in the list; unchanged when there is none.
  _distance = distance;
  loadedCounter = loaded;
  // `worldLoaded` makes this fire once per reset, though later passes reach the same count.
  if (!worldLoaded && loadedCounter == static_cast<int32_t>(runtimeChunks.size())) {
    worldLoaded = true;
    StartActivation();
  }
  if (waitingChunkLoading && waitingChunkIndex >= 0 && waitingChunkIndex < static_cast<int32_t>(runtimeChunks.size())) {
    const RuntimeChunk* waiting = runtimeChunks[static_cast<size_t>(waitingChunkIndex)];
    // A LOD does not release the teleport's hold; only full terrain or a failed load does.
    if (waiting && (waiting->chunkState == ChunkState::Terrain || waiting->loadFailed)) {
      waitingChunkLoading = false;
      StartActivation();
      Debug("CHUNK WAS LOADED!");
    }
  }
}

void WorldStreamer::UnloadingPass() {
  // Here the counter counts unloaded chunks, not loaded ones.
  loadedCounter = 0;
  for (RuntimeChunk* chunk : runtimeChunks) {
    if (!chunk) continue;
    TryToUnLoadChunk(*chunk);
    if (chunk->chunkState == ChunkState::Unloaded) ++loadedCounter;
  }
  if (loadedCounter == static_cast<int32_t>(runtimeChunks.size()) && resetPending) {
    resetPending = false;
    Debug("UNLOADED");
  }
}

void WorldStreamer::TryToLoadTerrain(RuntimeChunk& chunk) {
  if (processing || chunk.chunkState == ChunkState::Terrain || chunk.loadFailed) return;
  // The Ref lets the coroutine notice a chunk destroyed while its scene loads.
  StartCoroutine(LoadTerrain(Engine::Ref<RuntimeChunk>(&chunk)));
  Debug("LoadTerrain");
}

void WorldStreamer::TryToLoadTerrainLod(RuntimeChunk& chunk, const std::vector<Engine::Vector3>& racers) {
  if (processing || chunk.chunkState == ChunkState::TerrainLod || chunk.loadFailed) return;
  // A cluster a racer drives in keeps its full terrain.
  for (const Engine::Vector3& car : racers)
    if (chunk.cluster.bounds.Contains(car)) return;
  StartCoroutine(LoadTerrainLod(Engine::Ref<RuntimeChunk>(&chunk)));
  Debug("LoadTerrainLod");
}

void WorldStreamer::TryToUnLoadChunk(RuntimeChunk& chunk) {
  if (processing || chunk.chunkState == ChunkState::Unloaded) return;
  StartCoroutine(UnloadChunk(Engine::Ref<RuntimeChunk>(&chunk)));
  Debug("UnLoadChunk");
}

Engine::Routine WorldStreamer::LoadTerrain(Engine::Ref<RuntimeChunk> chunk) {
  processing = true;
  chunk->terrainHolder->Create(chunk->cluster.terrain, Engine::Vector3{}, Engine::Quaternion::identity);
  while (chunk && chunk->terrainHolder && chunk->terrainHolder->processing) co_await Engine::WaitForNextFrame();
  // Cleared before the null check, or a chunk destroyed during its load would block the others for
  // good.
  processing = false;
  if (!chunk) co_return;
  if (!chunk->terrainHolder->opHandle.IsValid()) {
    // Keeps the form it had; tried again only after the next reset.
    chunk->loadFailed = true;
    StreamLog().Error("Chunk '" + chunk->cluster.sceneName + "': its terrain scene '" + chunk->cluster.terrain.key +
                      "' did not load");
    co_return;
  }
  // The LOD goes only once the terrain is there, so the cluster does not vanish in between and a
  // failed load keeps the LOD.
  chunk->terrainLodHolder->ReleaseInstance();
  chunk->chunkState = ChunkState::Terrain;
}

Engine::Routine WorldStreamer::LoadTerrainLod(Engine::Ref<RuntimeChunk> chunk) {
  processing = true;
  chunk->terrainLodHolder->Create(chunk->cluster.terrainLod, chunk->cluster.spawnPoint, Engine::Quaternion::identity);
  while (chunk && chunk->terrainLodHolder && chunk->terrainLodHolder->processing) co_await Engine::WaitForNextFrame();
  processing = false;
  if (!chunk) co_return;
  if (!chunk->terrainLodHolder->instance) {
    // This flag covers both forms: after a failed LOD the full terrain is not tried either until
    // ResetWorld.
    chunk->loadFailed = true;
    StreamLog().Error("Chunk '" + chunk->cluster.sceneName + "': its LOD template '" + chunk->cluster.terrainLod.key +
                      "' did not load");
    co_return;
  }
  chunk->terrainHolder->ReleaseInstance();
  chunk->chunkState = ChunkState::TerrainLod;
}

Engine::Routine WorldStreamer::UnloadChunk(Engine::Ref<RuntimeChunk> chunk) {
  processing = true;
  chunk->terrainHolder->ReleaseInstance();
  chunk->terrainLodHolder->ReleaseInstance();
  // `processing` stays set during this wait, so unloading ten chunks takes at least ten such
  // waits.
  co_await Engine::WaitForSecondsRealtime(UnloadingSystemRefereshSec);
  processing = false;
  if (chunk) chunk->chunkState = ChunkState::Unloaded;
}

void WorldStreamer::StartActivation() { StartCoroutine(ActivateCharacterAndVehicle()); }

Engine::Routine WorldStreamer::ActivateCharacterAndVehicle() {
  co_await Engine::WaitForSecondsRealtime(ActivationStepSec);
  // The predicate does the work: it calls EnableVehiclePhysics again on each poll until there is a
  // car to switch on.
  co_await Engine::WaitUntil([] {
    IWorldStreamingPlayer* player = IWorldStreamingPlayer::Instance();
    return player && player->EnableVehiclePhysics();
  });
  co_await Engine::WaitUntil([] {
    IWorldStreamingPlayer* player = IWorldStreamingPlayer::Instance();
    return player && player->ReleaseCharacterMovement();
  });
  co_await Engine::WaitForSecondsRealtime(ActivationStepSec);
  if (ISceneScreens* screens = ISceneScreens::Instance()) screens->HideLoadingScreen(LoadingScreenDelaySec);
  IFpsCheckUp* check = IFpsCheckUp::Instance();
  if (!check || check->FpsCheckUpDone()) co_return;
  check->HoldInputForFpsCheckUp();
  co_await Engine::WaitForSecondsRealtime(FpsCheckUpDelaySec);
  // Looked up again, since the screen may have gone during the wait.
  if (IFpsCheckUp* current = IFpsCheckUp::Instance()) current->RunFpsCheckUp();
  // Ends as well when the screen is gone, so the coroutine does not hang on it.
  co_await Engine::WaitUntil([] {
    const IFpsCheckUp* current = IFpsCheckUp::Instance();
    return !current || current->FpsCheckUpDone();
  });
}

void WorldStreamer::Debug(const char* line) const {
  if (debug) StreamLog().Info(line);
}

}  // namespace GameAssets::Scripts::Managers
