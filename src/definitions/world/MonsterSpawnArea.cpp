/*
 * Creates a monster from the template at a random place in the area and keeps it only when a
 * grounded position is found. Awake fills the template field that registration and spawning read.
 * A monster that finds no ground is destroyed and added to the pending count, with no second
 * attempt inside the same call.
 */
#include "definitions/world/MonsterSpawnArea.h"

#include <string>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "engine/core/Transform.h"

namespace Varkendel {

int32_t MonsterSpawnArea::GroundLayerMask() const {
  const GameInstance* instance = GameInstance::Instance();
  return instance ? instance->GetMonsterSpawnGroundDetectionLayerMask() : GameArea::GroundLayerMask();
}

void MonsterSpawnArea::Awake() {
  if (!asset && monsterCharacterEntity) asset = monsterCharacterEntity;
}

void MonsterSpawnArea::RegisterWithGameInstance() {
  GameInstance::AddCharacterEntities(std::vector<BaseCharacterEntity*>{asset});
}

void MonsterSpawnArea::SpawnInternal() {
  if (!asset) return;
  const Engine::Vector3 position = GetRandomPosition();
  const Engine::Quaternion rotation = GetRandomRotation();
  BaseCharacterEntity* entity = nullptr;
  ISpawnAreaMonster* monster = MakeInstance<ISpawnAreaMonster>(position, rotation, entity);
  if (!monster) return;
  Engine::Vector3 grounded;
  if (ISpawnAreaEntity::FindGroundedPosition(*monster, entity->GetTransform().Position(), position,
                                             GROUND_DETECTION_DISTANCE, grounded)) {
    // Level and spawn area are set before SpawnOnNetwork, so the entity already carries both when
    // it is spawned there.
    monster->SetLevel(level);
    monster->SetSpawnArea(*this, grounded);
    SpawnOnNetwork(*entity);
    return;
  }
  GetGameObject().GetWorld().DestroyImmediate(&entity->GetGameObject());
  ++pending;
  LogWarning("Cannot spawn monster, it cannot find grounded position, pending monster amount " +
             std::to_string(pending));
}

}  // namespace Varkendel
