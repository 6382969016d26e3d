// A monster's removal after death and its return: by the area that spawned it, or, placed in the
// scene, by a routine on the network manager that outlives it.
#include "definitions/core/GameInstance.h"
#include "definitions/world/MonsterSpawnArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/monster/BaseMonsterCharacterEntity.h"

namespace Varkendel {

namespace {
// Waits in real time, refills the same monster object and puts it back under its object id,
// owned by nobody, at its spawn position.
Engine::Routine RespawnSceneMonster(Engine::Ref<BaseMonsterCharacterEntity> monster, Engine::NetGameManager* manager,
                                    float delay, bool dimension2D) {
  co_await Engine::WaitForSecondsRealtime{delay};
  if (!monster || !manager || !manager->IsServer()) co_return;
  BaseMonsterCharacterEntity* entity = monster.Get();
  Engine::NetworkIdentity* identity = entity->Identity();
  if (!identity) co_return;
  entity->InitStats();
  const Engine::Quaternion rotation =
      dimension2D ? Engine::Quaternion::identity
                  : Engine::Quaternion::Euler(0, static_cast<float>(Engine::Random::Range(0, 360)), 0);
  entity->GetTransform().SetPositionAndRotation(entity->SpawnPosition(), rotation);
  entity->GetGameObject().SetActive(true);
  manager->SpawnSceneObject(*identity);
}
}  // namespace

void BaseMonsterCharacterEntity::DestroyAndRespawn() {
  if (!IsServer()) return;
  Engine::NetGameManager* manager = Manager();
  if (auto* area = dynamic_cast<MonsterSpawnArea*>(spawnArea_)) {
    area->Spawn(destroyDelay + destroyRespawnDelay);
  } else if (IsSceneObject() && manager && Identity() && Identity()->IsSceneObject()) {
    const GameInstance* instance = GameInstance::Instance();
    manager->StartCoroutine(RespawnSceneMonster(Engine::Ref<BaseMonsterCharacterEntity>(this), manager,
                                                destroyDelay + destroyRespawnDelay,
                                                instance && instance->IsDimension2D()));
  }
  if (manager && Identity()) manager->NetworkDestroy(*Identity(), destroyDelay);
}

void BaseMonsterCharacterEntity::Respawn() {
  if (!IsServer() || !IsDead()) return;
  CharacterEntity::Respawn();
  StopMove();
  Teleport(spawnPosition_);
}

}  // namespace Varkendel
