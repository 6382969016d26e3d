#include "data/stats/DamageDeliveryTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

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

void ProjectileEffect::Setup(float distance, float projectileSpeed) {
  speed = projectileSpeed;
  // A still projectile has nowhere to travel: it goes back at once rather than never.
  lifeTime = speed > 0 ? distance / speed : 0;
  PushBack(lifeTime);
}

void ProjectileEffect::Update() {
  Engine::Transform& t = GetTransform();
  t.SetPosition(t.Position() + t.Forward() * (speed * Engine::Time::DeltaTime()));
}

}  // namespace Varkendel
