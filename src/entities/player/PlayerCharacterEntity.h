#pragma once

#include <string>

#include "entities/player/BasePlayerCharacterEntity.h"

namespace Varkendel {

// The player character of a 3D game, the class player templates carry.
class PlayerCharacterEntity : public BasePlayerCharacterEntity {
 public:
  // Lets the example extension hooks write their log lines.
  bool writeAddonLog = false;

  template <class V>
  void Fields(V& v) {
    BasePlayerCharacterEntity::Fields(v);
    v("writeAddonLog", writeAddonLog);
  }

 protected:
  // Logs an error when the template has no movement component; the entity stays.
  void InitialRequiredComponents() override;
};

// The player character of a 2D game.
class PlayerCharacterEntity2D : public BasePlayerCharacterEntity {
 protected:
  void InitialRequiredComponents() override;
};

// The error both leaf classes log for a template without a movement component.
void LogMissingMovement(const BaseGameEntity& entity);

}  // namespace Varkendel
