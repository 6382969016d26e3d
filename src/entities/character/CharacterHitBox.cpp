/*
 * Adapts the attack delivery's interface to the damage rules of DamageableHitBox. The delivery
 * knows attackers as IDamageAttacker, while the rules want an entity, so both the permission check
 * and the hit itself pass through the same conversion.
 */
#include "entities/character/CharacterHitBox.h"

#include "definitions/stats/IDamageAttacker.h"
#include "engine/core/Transform.h"
#include "kinds/damageable/DamageableEntity.h"
#include "kinds/damageable/GameEntityExtension.h"

namespace Varkendel {

namespace {
// The attacker as an entity reference: the live attackers are entities as well.
IGameEntity* AsGameEntity(const IDamageAttacker& attacker) {
  // An attacker that isn't an entity becomes null here, without an error.
  return dynamic_cast<IGameEntity*>(const_cast<IDamageAttacker*>(&attacker));
}
}  // namespace

uint32_t CharacterHitBox::ObjectId() const {
  return GameEntityExtension::GetObjectId(const_cast<CharacterHitBox*>(this));
}

bool CharacterHitBox::IsDead() const { return CurrentHp() <= 0; }

Engine::Vector3 CharacterHitBox::EntityPosition() const {
  const DamageableEntity* owner = GetEntity();
  // The owner's position is preferred, so hit boxes with the same owner report one point; without
  // an owner the box gives its own.
  return owner ? owner->GetTransform().Position() : GetTransform().Position();
}

bool CharacterHitBox::CanReceiveDamageFrom(const IDamageAttacker& attacker) const {
  return DamageableHitBox::CanReceiveDamageFrom(AsGameEntity(attacker));
}

void CharacterHitBox::ReceiveDamage(const Engine::Vector3& fromPosition, IDamageAttacker& attacker,
                                    const DamageDictionary& damageAmounts, const CharacterItem* weapon,
                                    const BaseSkill* skill, int16_t skillLevel) {
  DamageableHitBox::ReceiveDamage(fromPosition, AsGameEntity(attacker), damageAmounts, weapon, skill, skillLevel);
}

}  // namespace Varkendel
