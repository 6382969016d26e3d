// A harvestable's destruction on every peer and its return: by the area that spawned it, or,
// placed in the scene, by a routine on the network manager that the node stops when it goes.
#include "definitions/core/GameInstance.h"
#include "definitions/world/HarvestableSpawnArea.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/Collider.h"
#include "entities/harvestable/HarvestableEntity.h"

namespace Varkendel {

namespace {

// Waits in real time, then puts the same node back under its object id, owned by nobody, at its
// spawn position, unless the ground under that position is gone.
Engine::Routine RespawnSceneHarvestable(Engine::Ref<HarvestableEntity> node, Engine::NetGameManager* manager,
                                        float delay, bool dimension2D) {
  co_await Engine::WaitForSecondsRealtime{delay};
  // The node or the manager may have gone during the wait, or this peer may no longer be the
  // server, so all three are tested again.
  if (!node || !manager || !manager->IsServer()) co_return;
  HarvestableEntity* entity = node.Get();
  Engine::NetworkIdentity* identity = entity->Identity();
  if (!identity || !HarvestableEntity::IsOnTerrain(entity->SpawnPosition())) co_return;
  // The node is revived and placed before it becomes active and is spawned, so that it comes back
  // with full HP and not as a destroyed node whose hits all miss.
  entity->Revive();
  const Engine::Quaternion rotation = dimension2D ? Engine::Quaternion::identity : entity->SpawnRotation();
  entity->GetTransform().SetPositionAndRotation(entity->SpawnPosition(), rotation);
  entity->GetGameObject().SetActive(true);
  manager->SpawnSceneObject(*identity);
}

}  // namespace

void HarvestableEntity::Revive() {
  isDestroyed_ = false;
  // The handle is only forgotten, not stopped: Revive is called from inside that very routine,
  // which still has to spawn the node.
  respawnManager_ = nullptr;
  respawnRoutine_ = {};
  InitStats();
}

void HarvestableEntity::DestroyAndRespawn(float timer) {
  if (!IsServer()) return;
  SetCurrentHp(0);
  if (isDestroyed_) return;
  // Set before the call goes out, so a second request cannot start another removal or respawn.
  isDestroyed_ = true;
  RequestOnHarvestableDestroy();
  Engine::NetGameManager* manager = Manager();
  const GameInstance* instance = GameInstance::Instance();
  // Counts from now and uses destroyDelay even when `timer` is 0: a destroyDelay of 2 and an
  // instance delay of 5 bring the node back after 7 seconds.
  const float respawnDelay = destroyDelay + (instance ? instance->harvestableDestroyRespawnDelay : 0);
  if (auto* area = dynamic_cast<HarvestableSpawnArea*>(spawnArea_)) {
    area->Spawn(respawnDelay);
  } else if (IsSceneObject() && manager && Identity() && Identity()->IsSceneObject()) {
    // An earlier routine is stopped first, so one node never has two pending returns.
    StopRespawnRoutine();
    respawnManager_ = manager;
    respawnRoutine_ = manager->StartCoroutine(RespawnSceneHarvestable(
        Engine::Ref<HarvestableEntity>(this), manager, respawnDelay, instance && instance->IsDimension2D()));
  }
  if (manager && Identity()) manager->NetworkDestroy(*Identity(), timer);
}

void HarvestableEntity::RequestOnHarvestableDestroy() { Call("AllOnHarvestableDestroy"); }

void HarvestableEntity::AllOnHarvestableDestroy() {
  if (auto* collider = GetGameObject().GetComponent<Engine::Collider>()) collider->SetEnabled(false);
  if (destroyAnimationClip) {
    PlayAnimation(destroyAnimationClip);
    // The sound depends on the animation clip: without destroyAnimationClip it stays silent.
    if (destroySoundClip && audioSource_) audioSource_->PlayOneShot(destroySoundClip);
  }
  StopCoroutine(destroyAnimationRoutine_);
  destroyAnimationRoutine_ = StartCoroutine(DestroyAnimationRoutine());
}

Engine::Routine HarvestableEntity::DestroyAnimationRoutine() {
  destroyAnimationStep_ = 0;
  for (int32_t i = 0; i < DESTROY_ANIMATION_STEPS; ++i) {
    // Six steps of 0.15 make 0.9 seconds before the destroy effect. A node removed sooner never
    // plays it, because EntityOnDestroy stops this routine.
    co_await Engine::WaitForSecondsRealtime{DESTROY_ANIMATION_STEP};
    ++destroyAnimationStep_;
  }
  PlayDestroyEffect();
}

void HarvestableEntity::StopRespawnRoutine() {
  // The manager may be gone already; then only the stored handle is cleared.
  if (Engine::NetGameManager* manager = respawnManager_.Get()) manager->StopCoroutine(respawnRoutine_);
  respawnManager_ = nullptr;
  respawnRoutine_ = {};
}

void HarvestableEntity::EntityOnDestroy() {
  StopCoroutine(destroyAnimationRoutine_);
  StopRespawnRoutine();
  DamageableEntity::EntityOnDestroy();
}

}  // namespace Varkendel
