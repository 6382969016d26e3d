#pragma once

#include <cstdint>

#include "definitions/stats/BaseCustomDamageInfo.h"
#include "definitions/stats/DamageDeliveryTypes.h"
#include "definitions/stats/DamageType.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "definitions/stats/ImpactEffects.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Transform;
}  // namespace Engine

class BaseSkill;
class CharacterItem;
class IDamageAttacker;
class IDamageableHitBox;

// How one attack is delivered: a melee sweep, a missile, a ray or a custom delivery. A value
// record: game data hands out copies and attacks launch from their own copy, because a launch
// writes the hit-point fields and spends the pierce budget on the record it runs on.
struct DamageInfo {
  DamageType damageType = DamageType::Melee;
  bool hitOnlySelectedTarget = false;
  float hitDistance = 0;  // melee reach
  float hitFov = 0;       // melee field of view, degrees
  float missileDistance = 0;
  float missileSpeed = 0;
  Varkendel::MissileDamageEntity* missileDamageEntity = nullptr;
  Varkendel::ProjectileEffect* projectileEffect = nullptr;
  uint8_t pierceThroughEntities = 0;
  ImpactEffects* impactEffects = nullptr;
  BaseCustomDamageInfo* customDamageInfo = nullptr;
  // Written by a launch, not authored.
  Engine::Vector3 hitPoint;
  Engine::Vector3 hitPointPos;
  Engine::Vector3 hitPointDir;
  float hitPointDist = 0;

  // Reach: melee hit distance, missile and ray range, the custom delivery's own (0 without one);
  // 0 for a value outside the known kinds.
  float GetDistance() const;
  // Melee field of view; missiles and rays always 10; the custom delivery's own (0 without one).
  float GetFov() const;
  // Registers the missile and projectile templates for pooling, then the custom delivery's and
  // the impact effects' related data.
  void PrepareRelatesData() const;

  // Where the damage leaves the attacker: the melee transform for melee, the missile transform
  // for missiles and rays, the custom delivery's answer; null otherwise.
  Engine::Transform* GetDamageTransform(IDamageAttacker& attacker, bool isLeftHand) const;
  // Where the launch effect shows: for missiles and rays the hand of the model the owner sees
  // (first-person model when active, else none; third-person: the character model), falling
  // back to the attacker's missile transform.
  Engine::Transform* GetDamageEffectTransform(IDamageAttacker& attacker, bool isLeftHand) const;
  // The launch pose towards `aimPosition` turned by `stagger` (Euler degrees); in a 2D world the
  // attacker's facing, aim and stagger unused.
  void GetDamagePositionAndRotation(IDamageAttacker& attacker, bool isLeftHand, bool forEffect,
                                    const Engine::Vector3& aimPosition, const Engine::Vector3& stagger,
                                    Engine::Vector3& position, Engine::Vector3& direction,
                                    Engine::Quaternion& rotation) const;
  // Finds what the attack hits and hands the hits to their hit boxes: clients play the hit
  // effects, the server applies the damage. Writes the hit-point fields and spends the pierce
  // budget of this record. Nothing happens without an attacker.
  void LaunchDamageEntity(IDamageAttacker* attacker, bool isLeftHand, const CharacterItem* weapon,
                          const DamageDictionary& damageAmounts, const BaseSkill* skill, int16_t skillLevel,
                          const Engine::Vector3& aimPosition, const Engine::Vector3& stagger);
  // Where the line from above the attacker to the target last meets the hit-point layers, or the
  // origin when it meets nothing.
  Engine::Vector3 HitPoint(IDamageAttacker& attacker, const IDamageableHitBox& damageTaker);

  template <class V>
  void Fields(V& v) {
    v("damageType", damageType);
    v("hitOnlySelectedTarget", hitOnlySelectedTarget);
    v("hitDistance", hitDistance);
    v("hitFov", hitFov);
    v("missileDistance", missileDistance);
    v("missileSpeed", missileSpeed);
    v("missileDamageEntity", missileDamageEntity);
    v("projectileEffect", projectileEffect);
    v("pierceThroughEntities", pierceThroughEntities);
    v("impactEffects", impactEffects);
    v("customDamageInfo", customDamageInfo);
  }
};
