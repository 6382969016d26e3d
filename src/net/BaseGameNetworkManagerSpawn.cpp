// The server's spawn sequence: when its online scene has loaded, the world's entities are spawned
// one per frame with progress reports, and only then may players be spawned.

#include <string>
#include <vector>

#include "base/pools/PoolSystem.h"
#include "base/utils/DevExtUtils.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/HarvestableSpawnArea.h"
#include "definitions/world/ItemDropSpawnArea.h"
#include "definitions/world/MonsterSpawnArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "kinds/effects/GameEffect.h"
#include "kinds/effects/ProjectileEffect.h"
#include "net/BaseGameNetworkManager.h"
#include "net/interest/IGraphicsDeviceQuery.h"

namespace Varkendel {

namespace {

// Clears the running flag when the run that set it ends, however it ends.
class SpawnRunFlag {
 public:
  // The flag and the run counter live in the manager and are held by reference, so manager_ is
  // kept beside them to tell whether they may still be touched. The run's own number is copied,
  // because it must stay the same while the counter moves on.
  SpawnRunFlag(Engine::Ref<BaseGameNetworkManager> manager, bool& flag, const uint64_t& currentRun, uint64_t run)
      : manager_(std::move(manager)), flag_(flag), currentRun_(currentRun), run_(run) {
    flag_ = true;
  }
  ~SpawnRunFlag() {
    // If run 2 starts while run 1 is waiting, the counter is 2 when run 1 ends; 2 differs from 1,
    // so the flag stays set for run 2.
    if (manager_ && currentRun_ == run_) flag_ = false;
  }
  // A copy's destructor would clear the flag while the run is still going.
  SpawnRunFlag(const SpawnRunFlag&) = delete;
  SpawnRunFlag& operator=(const SpawnRunFlag&) = delete;

 private:
  Engine::Ref<BaseGameNetworkManager> manager_;
  bool& flag_;
  const uint64_t& currentRun_;
  uint64_t run_;
};

}  // namespace

// Both readiness flags and the conditions are reset before SpawnEntities(). With flags left over
// from an earlier scene, the new run would skip its wait and players would be let in before the
// entities are there.
void BaseGameNetworkManager::OnServerOnlineSceneLoaded() {
  NetGameManager::OnServerOnlineSceneLoaded();
  GameNetworkState& state = State();
  state.readyToInstantiateObjectsStates.clear();
  state.isReadyToInstantiateObjects = false;
  state.isReadyToInstantiatePlayers = false;
  serverSceneLoadedTime = static_cast<float>(GetWorld().GetTime().realtimeSinceStartup);
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnServerOnlineSceneLoaded");
  SpawnEntities();
}

// Asked once per frame by the spawn run. Once all conditions hold, the answer is kept until the
// next scene load, so a later run in the same scene does not wait again.
bool BaseGameNetworkManager::IsReadyToInstantiateObjects() {
  GameNetworkState& state = State();
  if (state.isReadyToInstantiateObjects) return true;
  const double elapsed = GetWorld().GetTime().realtimeSinceStartup - serverSceneLoadedTime;
  state.readyToInstantiateObjectsStates[INSTANTIATES_OBJECTS_DELAY_STATE_KEY] = elapsed >= INSTANTIATES_OBJECTS_DELAY;
  // Called after the delay's entry is written and before the entries are judged, so extensions can
  // add or update conditions of their own. A single false entry holds the whole spawn back.
  DevExtUtils::InvokeInstanceDevExtMethods(this, "UpdateReadyToInstantiateObjectsStates");
  for (const auto& [condition, ready] : state.readyToInstantiateObjectsStates)
    if (!ready) return false;
  state.isReadyToInstantiateObjects = true;
  return true;
}

// The task is let go, so callers get no result; onSpawnEntitiesFinish and
// isReadyToInstantiatePlayers show that a run got through.
void BaseGameNetworkManager::SpawnEntities() {
  // A newer run makes every older one stop at its next step.
  SpawnEntitiesRun(++spawnRun_).Forget();
}

Engine::Task<> BaseGameNetworkManager::PreSpawnEntities() { co_await Engine::NextFrame(); }

// Awaited after the finish event but before players are let in, so work placed here still comes
// ahead of the first player.
Engine::Task<> BaseGameNetworkManager::PostSpawnEntities() { co_await Engine::NextFrame(); }

// Runs the stages strictly one after another, each filling its own band of the progress from 0 to
// 1. After every wait it checks whether it is still the current run, since the manager may be gone
// or a newer run may have begun meanwhile. A run that stops early sends no finish event and does
// not open the way for players.
Engine::Task<> BaseGameNetworkManager::SpawnEntitiesRun(uint64_t run) {
  const Engine::Ref<BaseGameNetworkManager> self(this);
  const SpawnRunFlag flag(self, spawningEntities_, spawnRun_, run);
  // self is tested first, because the run number can only be asked of a manager that still exists.
  const auto goesOn = [&self, run] { return self && self->SpawnRunGoesOn(run); };
  while (!IsReadyToInstantiateObjects()) {
    co_await Engine::NextFrame();
    if (!goesOn()) co_return;
  }
  spawnSceneName_ = GetWorld().ActiveScene().Name();
  onSpawnEntitiesStart.Invoke(spawnSceneName_, true, 0.0f);
  co_await PreSpawnEntities();
  if (!goesOn()) co_return;
  // Must come before the first spawn, as it registers the areas' assets and fills the pools.
  RegisterEntities();

  LogInfo("Spawning warp portals");
  co_await SpawnWarpPortals(run);
  if (!goesOn()) co_return;
  co_await Engine::NextFrame();
  if (!goesOn()) co_return;
  onSpawnEntitiesProgress.Invoke(spawnSceneName_, true, 0.25f);

  LogInfo("Spawning NPCs");
  co_await SpawnNpcs(run);
  if (!goesOn()) co_return;
  co_await Engine::NextFrame();
  if (!goesOn()) co_return;
  onSpawnEntitiesProgress.Invoke(spawnSceneName_, true, 0.5f);

  LogInfo("Spawning monsters");
  co_await SpawnAreas<MonsterSpawnArea>(run, 0.5f, 0.25f);
  if (!goesOn()) co_return;
  co_await Engine::NextFrame();
  if (!goesOn()) co_return;
  onSpawnEntitiesProgress.Invoke(spawnSceneName_, true, 0.75f);

  LogInfo("Spawning harvestables");
  co_await SpawnAreas<HarvestableSpawnArea>(run, 0.75f, 0.125f);
  if (!goesOn()) co_return;
  co_await Engine::NextFrame();
  if (!goesOn()) co_return;
  onSpawnEntitiesProgress.Invoke(spawnSceneName_, true, 0.875f);

  // The last band starts at 0.875 and is 0.125 wide, so the stages together end at exactly 1.
  co_await SpawnAreas<ItemDropSpawnArea>(run, 0.875f, 0.125f);
  if (!goesOn()) co_return;
  co_await Engine::NextFrame();
  if (!goesOn()) co_return;
  onSpawnEntitiesProgress.Invoke(spawnSceneName_, true, 1.0f);

  SpawnServerCharacter();
  co_await Engine::NextFrame();
  if (!goesOn()) co_return;
  onSpawnEntitiesFinish.Invoke(spawnSceneName_, true, 1.0f);
  co_await PostSpawnEntities();
  if (!goesOn()) co_return;
  // Set only here, at the very end, so any earlier exit leaves players waiting.
  State().isReadyToInstantiatePlayers = true;
}

Engine::Task<> BaseGameNetworkManager::SpawnWarpPortals(uint64_t run) {
  const Engine::Ref<BaseGameNetworkManager> self(this);
  ::BaseMapInfo* map = CurrentMapInfo();
  if (!map || GameInstance::MapWarpPortals().Count() == 0) co_return;
  // A copy of its own, so the references into it stay valid over the frames waited in the loop.
  const std::vector<WarpPortal> portals = GameInstance::MapWarpPortals().Find(map->Id());
  GameInstance* gameInstance = CurrentGameInstance();
  for (size_t i = 0; i < portals.size(); ++i) {
    const WarpPortal& portal = portals[i];
    WarpPortalEntity* prefab = portal.entityPrefab;
    // A portal without its own prefab falls back to the game's general one; with neither, it is
    // skipped but still takes its frame.
    if (!prefab && gameInstance) prefab = gameInstance->warpPortalEntityPrefab;
    if (prefab) {
      Engine::GameObject* object =
          Engine::Instantiate(prefab->GetGameObject(), portal.position, Engine::Quaternion::identity);
      object->SetActive(true);
      // The destination is set before Spawn(), so the portal is complete when it goes onto the
      // network.
      if (auto* entity = dynamic_cast<IWarpPortalEntity*>(object->GetComponent<WarpPortalEntity>()))
        entity->SetWarp(portal.warpPortalType, portal.warpToMapInfo, portal.warpToPosition, portal.warpOverrideRotation,
                        portal.warpToRotation);
      Spawn(*object);
    }
    co_await Engine::NextFrame();
    if (!self || !SpawnRunGoesOn(run)) co_return;
    // With 4 portals this reports 0, 0.0625, 0.125 and 0.1875; the caller then reports the full
    // 0.25.
    onSpawnEntitiesProgress.Invoke(spawnSceneName_, true,
                                   static_cast<float>(i) / static_cast<float>(portals.size()) * 0.25f);
  }
}

Engine::Task<> BaseGameNetworkManager::SpawnNpcs(uint64_t run) {
  const Engine::Ref<BaseGameNetworkManager> self(this);
  ::BaseMapInfo* map = CurrentMapInfo();
  if (!map || GameInstance::MapNpcs().Count() == 0) co_return;
  const std::vector<Npc> npcs = GameInstance::MapNpcs().Find(map->Id());
  for (size_t i = 0; i < npcs.size(); ++i) {
    const Npc& npc = npcs[i];
    if (npc.entityPrefab) {
      Engine::GameObject* object =
          Engine::Instantiate(npc.entityPrefab->GetGameObject(), npc.position, Engine::Quaternion::Euler(npc.rotation));
      object->SetActive(true);
      if (auto* entity = object->GetComponent<NpcEntity>()) {
        entity->SetTitle(npc.title);
        // Dialogs are set only on entities that offer INpcEntity; others are still spawned with
        // their title.
        if (auto* dialogs = dynamic_cast<INpcEntity*>(entity)) dialogs->SetDialogs(npc.startDialog, npc.graph);
      }
      Spawn(*object);
    }
    co_await Engine::NextFrame();
    if (!self || !SpawnRunGoesOn(run)) co_return;
    // Two NPCs report 0.25 and 0.375, before the caller reports 0.5.
    onSpawnEntitiesProgress.Invoke(spawnSceneName_, true,
                                   0.25f + static_cast<float>(i) / static_cast<float>(npcs.size()) * 0.25f);
  }
}

// One body serves all three kinds of area; the caller picks the progress band. Five monster areas
// with start 0.5 and width 0.25 report 0.5, 0.55, 0.6, 0.65 and 0.7.
template <class Area>
Engine::Task<> BaseGameNetworkManager::SpawnAreas(uint64_t run, float bandStart, float bandWidth) {
  const Engine::Ref<BaseGameNetworkManager> self(this);
  std::vector<Engine::Ref<Area>> areas;
  for (Area* area : GetWorld().template FindObjectsOfType<Area>()) areas.emplace_back(area);
  for (size_t i = 0; i < areas.size(); ++i) {
    // An area can vanish during the frames between, so each reference is looked at again just
    // before use.
    if (Area* area = areas[i].Get()) area->SpawnAll();
    co_await Engine::NextFrame();
    if (!self || !SpawnRunGoesOn(run)) co_return;
    onSpawnEntitiesProgress.Invoke(spawnSceneName_, true,
                                   bandStart + static_cast<float>(i) / static_cast<float>(areas.size()) * bandWidth);
  }
}

void BaseGameNetworkManager::SpawnServerCharacter() {
  GameInstance* gameInstance = CurrentGameInstance();
  // Skipped when this process also runs a client.
  if (IsClient() || !gameInstance || !gameInstance->serverCharacterPrefab) return;
  const auto* device = GetWorld().Single<Porvane::IGraphicsDeviceQuery>();
  if (device && device->IsNullDevice()) return;
  LogInfo("Spawning server character");
  // A local observer body only: it is not networked.
  Engine::Instantiate(*gameInstance->serverCharacterPrefab);
}

void BaseGameNetworkManager::RegisterEntities() {
  Engine::World& world = GetWorld();
  for (MonsterSpawnArea* area : world.FindObjectsOfType<MonsterSpawnArea>()) area->RegisterAssets();
  for (HarvestableSpawnArea* area : world.FindObjectsOfType<HarvestableSpawnArea>()) area->RegisterAssets();
  for (ItemDropSpawnArea* area : world.FindObjectsOfType<ItemDropSpawnArea>()) area->RegisterAssets();
  // The monsters and harvestables placed in the scene; they are known by their kinds' look-ups.
  std::vector<BaseCharacterEntity*> monsters;
  for (BaseCharacterEntity* character : world.FindObjectsOfType<BaseCharacterEntity>())
    if (character->AsMonsterCharacterEntity()) monsters.push_back(character);
  GameInstance::AddCharacterEntities(monsters);
  GameInstance::AddHarvestableEntities(world.FindObjectsOfType<DamageableEntity>());
  GameInstance::AddItemDropEntities(world.FindObjectsOfType<BaseItemDropEntity>());
  // Old pools are dropped before the current prefabs are pooled again.
  PoolSystem::Clear();
  const bool noClient = !IsClient();
  for (IPoolDescriptor* pooled : GameInstance::PoolingObjectPrefabs()) {
    // A server without a client shows no effects.
    if (noClient && (dynamic_cast<GameEffect*>(pooled) || dynamic_cast<ProjectileEffect*>(pooled))) continue;
    PoolSystem::InitPool(pooled);
  }
}

}  // namespace Varkendel
