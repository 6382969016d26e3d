#pragma once

#include <cstdint>

#include "data/world/GameSpawnArea.h"

namespace Varkendel {

// Places monsters of one template at the area's level.
class MonsterSpawnArea : public GameSpawnArea<BaseMonsterCharacterEntity> {
 public:
  // The older template field, moved into `asset` when that is empty.
  BaseMonsterCharacterEntity* monsterCharacterEntity = nullptr;
  int16_t level = 1;

  int32_t GroundLayerMask() const override;

 protected:
  void Awake() override;
  void RegisterWithGameInstance() override;
  void SpawnInternal() override;
};

}  // namespace Varkendel
