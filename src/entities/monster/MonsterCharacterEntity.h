#pragma once

#include "entities/monster/BaseMonsterCharacterEntity.h"

namespace Varkendel {

// The monster of a 3D game, the class monster templates carry.
class MonsterCharacterEntity : public BaseMonsterCharacterEntity {
 protected:
  // Logs an error when the template has no movement component; the entity stays.
  void InitialRequiredComponents() override;
};

// The monster of a 2D game.
class MonsterCharacterEntity2D : public BaseMonsterCharacterEntity {
 protected:
  void InitialRequiredComponents() override;
};

}  // namespace Varkendel
