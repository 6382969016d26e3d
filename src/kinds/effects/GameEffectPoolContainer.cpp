/*
 * Takes an effect from its pool at the container's pose and makes it follow the container, so it
 * keeps up when the container moves.
 */
#include "kinds/effects/GameEffectPoolContainer.h"

#include "base/pools/PoolSystem.h"
#include "engine/core/Transform.h"
#include "kinds/effects/GameEffect.h"

namespace Varkendel {

GameEffect* GameEffectPoolContainer::GetInstance() const {
  if (!prefab || !container) return nullptr;
  GameEffect* instance = PoolSystem::GetInstance(prefab, container->Position(), container->Rotation());
  if (instance) instance->SetFollowingTarget(container);
  return instance;
}

}  // namespace Varkendel
