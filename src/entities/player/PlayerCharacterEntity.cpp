/*
 * Both player classes run the shared base set-up first and then log an error if there is still no
 * movement component, so the check sees the entity as the base step leaves it.
 */
#include "entities/player/PlayerCharacterEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Varkendel {

void LogMissingMovement(const BaseGameEntity& entity) {
  if (entity.Movement()) return;
  const std::string& name = entity.GetGameObject().Name();
  Engine::Log::Write(Engine::LogLevel::Error, name, "Did not setup entity movement component to this entity. " + name);
}

void PlayerCharacterEntity::InitialRequiredComponents() {
  BasePlayerCharacterEntity::InitialRequiredComponents();
  LogMissingMovement(*this);
}

void PlayerCharacterEntity2D::InitialRequiredComponents() {
  BasePlayerCharacterEntity::InitialRequiredComponents();
  LogMissingMovement(*this);
}

}  // namespace Varkendel
