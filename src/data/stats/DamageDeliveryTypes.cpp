/*
 * Gives missiles a base Setup that keeps nothing: each argument is only cast to void, so a
 * subclass has to override it to use the launch data.
 */
#include "data/stats/DamageDeliveryTypes.h"

namespace Varkendel {

void MissileDamageEntity::Setup(IDamageAttacker& attacker, const CharacterItem* weapon,
                                const DamageDictionary& damageAmounts, const BaseSkill* skill, int16_t skillLevel,
                                float missileDistance, float missileSpeed, IDamageableHitBox* lockingTarget) {
  (void)attacker;
  (void)weapon;
  (void)damageAmounts;
  (void)skill;
  (void)skillLevel;
  (void)missileDistance;
  (void)missileSpeed;
  (void)lockingTarget;
}

}  // namespace Varkendel
