/*
 * Reports the effect templates for pooling and plays a randomly picked one through its container.
 */
#include "kinds/effects/PoolingGameEffectsPlayer.h"

#include "engine/core/Random.h"
#include "kinds/effects/GameEffect.h"

namespace Varkendel {

std::vector<IPoolDescriptor*> PoolingGameEffectsPlayer::PoolDescriptors() const {
  std::vector<IPoolDescriptor*> out;
  out.reserve(poolingGameEffects.size());
  // A container without a template still adds an entry, a null one, so positions match the
  // containers.
  for (const GameEffectPoolContainer& c : poolingGameEffects) out.push_back(c.prefab);
  return out;
}

GameEffect* PoolingGameEffectsPlayer::PlayRandomEffect() {
  if (poolingGameEffects.empty()) return nullptr;
  const int32_t index = Engine::Random::Range(0, static_cast<int32_t>(poolingGameEffects.size()));
  return poolingGameEffects[static_cast<size_t>(index)].GetInstance();
}

}  // namespace Varkendel
