/*
 * Stands in for its entity wherever an attack meets a collider. Each query goes through GetEntity,
 * which finds the owner once and keeps it, and gives a harmless default when there is none.
 * ReceiveDamage is the server's gate: it checks the owner, scales the amounts and starts the
 * entity's damage steps.
 */
#include "kinds/damageable/DamageableHitBox.h"

#include "engine/core/GameObject.h"
#include "kinds/damageable/DamageableEntity.h"
#include "kinds/damageable/DamageableEntityExtension.h"
#include "kinds/damageable/HitBoxLinks.h"

namespace Varkendel {

// Drops the box from the lookup table, which would otherwise keep a pointer to freed memory.
DamageableHitBox::~DamageableHitBox() { HitBoxLinks::Unlink(*this); }

// The search is marked as done only once the box is attached, so an early call does not use it up.
// A search that finds nothing is not repeated, but an entity assigned later is still returned.
DamageableEntity* DamageableHitBox::GetEntity() {
  if (!entity && !searched_ && IsAttached()) {
    searched_ = true;
    entity = GetGameObject().GetComponentInParent<DamageableEntity>(true);
  }
  return entity;
}

const DamageableEntity* DamageableHitBox::GetEntity() const { return const_cast<DamageableHitBox*>(this)->GetEntity(); }

void DamageableHitBox::Start() {
  DamageableEntity* owner = GetEntity();
  // A box on the entity's own object already shares its tag and layer.
  if (!owner || &owner->GetGameObject() == &GetGameObject()) return;
  GetGameObject().SetTag(owner->GetGameObject().Tag());
  GetGameObject().SetLayer(owner->GetGameObject().Layer());
}

// With no owner the answer is 0, which counts as dead, so target searches pass the box over.
int32_t DamageableHitBox::CurrentHp() const {
  const DamageableEntity* owner = GetEntity();
  return owner ? owner->CurrentHp() : 0;
}

void DamageableHitBox::SetCurrentHp(int32_t value) {
  if (DamageableEntity* owner = GetEntity()) owner->SetCurrentHp(value);
}

Engine::Transform* DamageableHitBox::OpponentAimTransform() const {
  const DamageableEntity* owner = GetEntity();
  return owner ? owner->OpponentAimTransform() : nullptr;
}

bool DamageableHitBox::CanReceiveDamageFrom(IGameEntity* attacker) const {
  const DamageableEntity* owner = GetEntity();
  return owner && owner->CanReceiveDamageFrom(attacker);
}

void DamageableHitBox::PlayHitEffects(const std::vector<::DamageElement*>& damageElements, const ::BaseSkill* skill) {
  if (DamageableEntity* owner = GetEntity()) owner->PlayHitEffects(damageElements, skill);
}

// Makes a box and its entity lead to the same object id, which the missile's lock relies on.
BaseGameEntity* DamageableHitBox::Entity() { return GetEntity(); }

Engine::NetworkIdentity* DamageableHitBox::Identity() const {
  const DamageableEntity* owner = GetEntity();
  return owner ? owner->Identity() : nullptr;
}

bool DamageableHitBox::IsSceneObject() const {
  const DamageableEntity* owner = GetEntity();
  return owner && owner->IsSceneObject();
}

int32_t DamageableHitBox::AssetId() const {
  const DamageableEntity* owner = GetEntity();
  return owner ? owner->AssetId() : 0;
}

void DamageableHitBox::ReceiveDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                                     const DamageAmounts& damageAmounts, const ::CharacterItem* weapon,
                                     const ::BaseSkill* skill, int16_t skillLevel) {
  DamageableEntity* owner = GetEntity();
  // Checked again even if the attack tested its target, since an earlier hit may have killed the
  // entity meanwhile.
  if (!owner || !owner->IsServer() || DamageableEntityExtension::IsDead(*owner) ||
      !owner->CanReceiveDamageFrom(attacker))
    return;
  // The same amounts may go on to other boxes, so one box's rate must not stick: a range of 10 to
  // 20 at rate 2 becomes 20 to 40 for this hit only.
  DamageAmounts scaled = damageAmounts;
  for (auto& [element, range] : scaled) range = range * damageRate;
  owner->ApplyDamage(fromPosition, attacker, scaled, weapon, skill, skillLevel);
}

}  // namespace Varkendel
