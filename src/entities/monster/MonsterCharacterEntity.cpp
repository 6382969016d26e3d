/*
 * Both entity kinds run the base component set-up first and then check for a movement component; a
 * missing one is only logged.
 */
#include "entities/monster/MonsterCharacterEntity.h"

#include "entities/player/PlayerCharacterEntity.h"

namespace Varkendel {

void MonsterCharacterEntity::InitialRequiredComponents() {
  BaseMonsterCharacterEntity::InitialRequiredComponents();
  LogMissingMovement(*this);
}

void MonsterCharacterEntity2D::InitialRequiredComponents() {
  BaseMonsterCharacterEntity::InitialRequiredComponents();
  LogMissingMovement(*this);
}

}  // namespace Varkendel
