#pragma once

#include "entities/character/CharacterEntity.h"
#include "entities/character/CharacterRecoveryData.h"
#include "kinds/entity/BaseGameEntityComponent.h"

namespace Varkendel {

// Server: recovers and drains a character's HP, MP, stamina, food and water at the gameplay
// rule's rates, once per rule period of real time, in whole points (fractions wait in the
// record). It waits while the character is dead or rebuilding its stats, without counting that time.
class CharacterRecoveryComponent : public BaseGameEntityComponent<CharacterEntity> {
 public:
  float updatingTime = 0;
  float deltaTime = 0;
  CharacterRecoveryData recoveryData;

  void EntityUpdate() override;
};

}  // namespace Varkendel
