#pragma once

#include <cstdint>

#include "data/stats/BaseCustomDamageInfo.h"
#include "data/stats/DamageDeliveryTypes.h"
#include "data/stats/DamageType.h"
#include "data/stats/ImpactEffects.h"
#include "engine/core/math/Vector3.h"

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
