#pragma once

#include <functional>
#include <string>
#include <vector>

#include "entities/player/BasePlayerCharacterEntity.h"

namespace Varkendel {

// The player character of a 3D game, the class player templates carry.
class PlayerCharacterEntity : public BasePlayerCharacterEntity {
 public:
  PlayerCharacterEntity();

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

 private:
  // The example extension hooks, run by name when the entity is created and destroyed: the first
  // subscribes a logging handler to each of nine events, the second takes them off again.
  static void RegisterExampleHooks();
  void DevExtAddExampleHandlers();
  void DevExtRemoveExampleHandlers();
  // "[<object name>] MonsterCharacterEntity.<event>(<arguments>)", only while writeAddonLog is on.
  void AddonLog(const std::string& event, const std::string& arguments = {}) const;

  std::vector<std::function<void()>> exampleRemovers_;  // one per handler added
};

// The player character of a 2D game.
class PlayerCharacterEntity2D : public BasePlayerCharacterEntity {
 protected:
  void InitialRequiredComponents() override;
};

// The error both leaf classes log for a template without a movement component.
void LogMissingMovement(const BaseGameEntity& entity);

}  // namespace Varkendel
