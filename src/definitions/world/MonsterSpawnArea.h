#pragma once

#include <cstdint>

#include "definitions/world/GameSpawnArea.h"

namespace Varkendel {

// Places monsters of one template at the area's level. The template is a character that answers
// AsMonsterCharacterEntity; any other is refused when it would be spawned.
class MonsterSpawnArea : public GameSpawnArea<BaseCharacterEntity> {
 public:
  // The older template field, moved into `asset` when that is empty.
  BaseCharacterEntity* monsterCharacterEntity = nullptr;
  int16_t level = 1;

  template <class V>
  void Fields(V& v) {
    GameSpawnArea::Fields(v);
    v("monsterCharacterEntity", monsterCharacterEntity);
    v("level", level);
  }

  int32_t GroundLayerMask() const override;

 protected:
  void Awake() override;
  void RegisterWithGameInstance() override;
  void SpawnInternal() override;
};

}  // namespace Varkendel
