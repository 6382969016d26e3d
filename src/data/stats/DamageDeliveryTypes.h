#pragma once

// The pooled objects a damage delivery spawns. Their templates are named by damage infos and
// registered for pooling; the delivery takes one from the pool and sets it up.

#include <cstdint>

#include "data/stats/GameDataDictionaries.h"
#include "entities/effects/ProjectileEffect.h"
#include "entities/types/GameEntityTypes.h"

class BaseSkill;
class CharacterItem;
class IDamageAttacker;
class IDamageableHitBox;

namespace Varkendel {

// Spawned for a missile attack; it flies from where it was placed and does its own hitting. The
// combat layer gives it its flight; this base only takes the setup.
class MissileDamageEntity : public PoolDescriptor {
 public:
  // `lockingTarget` may be null.
  virtual void Setup(IDamageAttacker& attacker, const CharacterItem* weapon, const DamageDictionary& damageAmounts,
                     const BaseSkill* skill, int16_t skillLevel, float missileDistance, float missileSpeed,
                     IDamageableHitBox* lockingTarget);
};

}  // namespace Varkendel
