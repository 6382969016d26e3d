#pragma once

#include <vector>

#include "base/pools/IPoolDescriptor.h"
#include "engine/core/Behaviour.h"
#include "kinds/effects/GameEffectPoolContainer.h"

namespace Varkendel {

// Plays one of its effects at its place, e.g. from an animation event; its templates are
// registered for pooling with the entity's.
class PoolingGameEffectsPlayer : public Engine::Behaviour, public IPoolDescriptorCollection {
 public:
  std::vector<GameEffectPoolContainer> poolingGameEffects;

  // Every container's template, in order.
  std::vector<IPoolDescriptor*> PoolDescriptors() const override;
  // One container chosen uniformly at random plays; nothing when there are none.
  GameEffect* PlayRandomEffect();
};

}  // namespace Varkendel
