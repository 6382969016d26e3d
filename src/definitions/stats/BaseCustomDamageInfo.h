#pragma once

#include <cstdint>

#include "definitions/stats/GameDataDictionaries.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Transform;
}  // namespace Engine

class BaseSkill;
class CharacterItem;
class IDamageAttacker;

// The extension point for a delivery that is neither melee, missile nor ray: a damage info of
// the custom kind hands its launch and its transforms to one of these.
class BaseCustomDamageInfo : public Engine::DataAsset {
 public:
  virtual void LaunchDamageEntity(IDamageAttacker& attacker, bool isLeftHand, const CharacterItem* weapon,
                                  const DamageDictionary& damageAmounts, const BaseSkill* skill, int16_t skillLevel,
                                  const Engine::Vector3& aimPosition, const Engine::Vector3& stagger) = 0;
  virtual Engine::Transform* GetDamageTransform(IDamageAttacker& attacker, bool isLeftHand) = 0;
  virtual Engine::Transform* GetDamageEffectTransform(IDamageAttacker& attacker, bool isLeftHand) = 0;
  virtual float GetDistance() const = 0;
  virtual float GetFov() const = 0;
  virtual void PrepareRelatesData() {}
};
