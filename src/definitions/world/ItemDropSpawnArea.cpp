/*
 * Spawns one item drop per attempt at a random place, without a clearance or ground check of its
 * own, so nothing here raises `pending`.
 */
#include "definitions/world/ItemDropSpawnArea.h"

#include <vector>

#include "definitions/core/GameInstance.h"

namespace Varkendel {

int32_t ItemDropSpawnArea::GroundLayerMask() const {
  const GameInstance* instance = GameInstance::Instance();
  return instance ? instance->GetItemDropGroundDetectionLayerMask() : GameArea::GroundLayerMask();
}

void ItemDropSpawnArea::RegisterWithGameInstance() {
  GameInstance::AddItemDropEntities(std::vector<BaseItemDropEntity*>{asset});
}

void ItemDropSpawnArea::SpawnInternal() {
  if (!asset) return;
  const Engine::Vector3 position = GetRandomPosition();
  const Engine::Quaternion rotation = GetRandomRotation();
  BaseItemDropEntity* entity = nullptr;
  ISpawnAreaEntity* itemDrop = MakeInstance<ISpawnAreaEntity>(position, rotation, entity);
  if (!itemDrop) return;
  // The area is set only after a successful spawn, because a failed one has destroyed the entity
  // `itemDrop` points to.
  if (SpawnOnNetwork(*entity)) itemDrop->SetSpawnArea(*this, position);
}

}  // namespace Varkendel
