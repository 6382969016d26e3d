/*
 * Plays a weapon's launch effects and sounds, drawing separately from three lists, so an empty
 * list silences only its own part. The pooled list also supplies the templates reported to the
 * pools.
 */
#include "kinds/models/BaseEquipmentEntity.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Varkendel {

void BaseEquipmentEntity::SetLevel(int32_t level) {
  if (level_ == level) return;
  // Stored before the hook runs, so an override that reads Level() already sees the new value.
  level_ = level;
  OnLevelChanged(level);
}

std::vector<IPoolDescriptor*> BaseEquipmentEntity::PoolDescriptors() const {
  std::vector<IPoolDescriptor*> out;
  out.reserve(poolingWeaponLaunchEffects.size());
  for (const GameEffectPoolContainer& entry : poolingWeaponLaunchEffects) out.push_back(entry.prefab);
  return out;
}

void BaseEquipmentEntity::OnEnable() {
  for (GameEffect* effect : weaponLaunchEffects)
    if (effect) effect->GetGameObject().SetActive(false);
}

void BaseEquipmentEntity::PlayWeaponLaunchEffect() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  if (!weaponLaunchEffects.empty()) {
    // The index is used unchecked, so this relies on Range leaving out its upper bound: three
    // effects give 0, 1 or 2. A null entry can be drawn too, and then no placed effect plays.
    const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(weaponLaunchEffects.size())));
    if (GameEffect* effect = weaponLaunchEffects[pick]) effect->Play();
  }
  if (!weaponLaunchSoundEffects.empty()) {
    const auto pick =
        static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(weaponLaunchSoundEffects.size())));
    if (weaponLaunchSoundEffects[pick])
      Engine::Audio::Of(GetWorld()).PlayClipAtPoint(weaponLaunchSoundEffects[pick], GetTransform().Position(), 1);
  }
  if (!poolingWeaponLaunchEffects.empty()) {
    const auto pick =
        static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(poolingWeaponLaunchEffects.size())));
    poolingWeaponLaunchEffects[pick].GetInstance();
  }
}

}  // namespace Varkendel
