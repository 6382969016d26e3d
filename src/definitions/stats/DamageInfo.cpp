/*
 * Answers an attack's reach and view angle by its delivery kind, and prepares the objects it will
 * spawn. Custom deliveries answer for themselves through customDamageInfo.
 */
#include "definitions/stats/DamageInfo.h"

#include <vector>

#include "definitions/core/GameInstance.h"

namespace {
constexpr float kMissileFov = 10;
}

float DamageInfo::GetDistance() const {
  switch (damageType) {
    case DamageType::Melee: return hitDistance;
    case DamageType::Missile:
    case DamageType::Raycast: return missileDistance;
    case DamageType::Custom: return customDamageInfo ? customDamageInfo->GetDistance() : 0.0f;
  }
  // Reached only when damageType holds a value that is none of the enumerators.
  return 0;
}

float DamageInfo::GetFov() const {
  switch (damageType) {
    case DamageType::Melee: return hitFov;
    case DamageType::Missile:
    case DamageType::Raycast: return kMissileFov;
    case DamageType::Custom: return customDamageInfo ? customDamageInfo->GetFov() : 0.0f;
  }
  return 0;
}

void DamageInfo::PrepareRelatesData() const {
  // The vector's type is spelled out to turn the template pointer into the descriptor pointer the
  // pool registration takes.
  Varkendel::GameInstance::AddPoolingObjects(std::vector<Varkendel::IPoolDescriptor*>{missileDamageEntity});
  Varkendel::GameInstance::AddPoolingObjects(std::vector<Varkendel::IPoolDescriptor*>{projectileEffect});
  if (customDamageInfo) customDamageInfo->PrepareRelatesData();
  if (impactEffects) impactEffects->PrepareRelatesData();
}
