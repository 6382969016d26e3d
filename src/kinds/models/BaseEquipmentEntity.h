#pragma once

#include <cstdint>
#include <vector>

#include "base/pools/IPoolDescriptor.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "kinds/effects/GameEffect.h"
#include "kinds/effects/GameEffectPoolContainer.h"

namespace Varkendel {

// The component on an equipment model: its level, the effects and sounds its weapon plays when
// it launches an attack, and where missiles leave it. The pooled launch effects are its pool
// descriptors, so their pools exist once game data has loaded.
class BaseEquipmentEntity : public Engine::Behaviour, public IPoolDescriptorCollection {
 public:
  std::vector<GameEffect*> weaponLaunchEffects;                // placed in the model
  std::vector<Engine::AudioClipPtr> weaponLaunchSoundEffects;  // set in code: clips are not content
  std::vector<GameEffectPoolContainer> poolingWeaponLaunchEffects;
  Engine::Transform* missileDamageTransform = nullptr;

  template <class V>
  void Fields(V& v) {
    v("level", level_);
    v("weaponLaunchEffects", weaponLaunchEffects);
    v("poolingWeaponLaunchEffects", poolingWeaponLaunchEffects);
    v("missileDamageTransform", missileDamageTransform);
  }

  int32_t Level() const { return level_; }
  // A different value is stored and OnLevelChanged runs; the same value does nothing.
  void SetLevel(int32_t level);

  // The templates of the pooled launch effects, in list order.
  std::vector<IPoolDescriptor*> PoolDescriptors() const override;

  // While the object is active: one random placed effect, one random sound at the object's
  // position and one random pooled effect at its container, each when there are any.
  void PlayWeaponLaunchEffect();

 protected:
  // Switches every placed launch effect off.
  void OnEnable() override;
  virtual void OnLevelChanged(int32_t level) = 0;

 private:
  int32_t level_ = 0;
};

}  // namespace Varkendel
