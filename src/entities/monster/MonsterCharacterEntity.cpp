#include "entities/monster/MonsterCharacterEntity.h"

#include "entities/player/PlayerCharacterEntity.h"

namespace Varkendel {

void MonsterCharacterEntity::InitialRequiredComponents() {
  MonsterCharacterEntityBase::InitialRequiredComponents();
  LogMissingMovement(*this);
}

void MonsterCharacterEntity2D::InitialRequiredComponents() {
  MonsterCharacterEntityBase::InitialRequiredComponents();
  LogMissingMovement(*this);
}

}  // namespace Varkendel
