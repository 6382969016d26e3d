/*
 * Holds the shared part of damage objects: sensing colliders, effects and the delivery of one hit.
 * Setup records the attacker, weapon, amounts and skill, and copies the server and client roles
 * from the attacker's entity. ApplyDamageTo relies on both, so it must follow Setup. Effects play
 * when an instance is taken from the pool and are stopped by OnPushBack.
 */
#include "kinds/combat/BaseDamageEntity.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "kinds/damageable/DamageableHitBox.h"
#include "kinds/effects/FxCollection.h"
#include "kinds/entity/BaseGameEntity.h"

namespace Varkendel {

BaseDamageEntity::BaseDamageEntity() { poolSize = 30; }
BaseDamageEntity::~BaseDamageEntity() = default;

void BaseDamageEntity::Awake() {
  cacheTransform_ = &GetTransform();
  // Its own colliders only sense what they meet: templates cannot mark them as triggers.
  for (Engine::Collider* c : GetGameObject().GetComponents<Engine::Collider>()) c->SetIsTrigger(true);
  for (Engine::Collider2D* c : GetGameObject().GetComponents<Engine::Collider2D>()) c->SetIsTrigger(true);
}

FxCollection& BaseDamageEntity::Fx() {
  // Collected once and then reused, so repeated plays and stops do not search the object again.
  if (!fxCollection_) fxCollection_ = std::make_unique<FxCollection>(GetGameObject());
  return *fxCollection_;
}

void BaseDamageEntity::InitPrefab() {
  if (!IsAttached()) {
    Engine::Log::Warning("The Base Damage Entity is null, this should not happens " + Name());
    return;
  }
  Fx().InitPrefab();
  PoolDescriptor::InitPrefab();
}

void BaseDamageEntity::OnGetInstance() {
  PlayFx();
  PoolDescriptor::OnGetInstance();
}

void BaseDamageEntity::OnPushBack() { StopFx(); }

void BaseDamageEntity::Setup(IGameEntity* attackerValue, const ::CharacterItem* weaponValue,
                             const DamageAmounts& damageAmountsValue, const ::BaseSkill* skillValue,
                             int16_t skillLevelValue) {
  attacker = attackerValue;
  weapon = weaponValue;
  damageAmounts = damageAmountsValue;
  skill = skillValue;
  skillLevel = skillLevelValue;
  // An attacker may be absent or have no entity, so both are tested before its roles are read.
  if (BaseGameEntity* entity = attacker ? attacker->Entity() : nullptr) {
    isServer_ = entity->IsServer();
    isClient_ = entity->IsClient();
  }
}

void BaseDamageEntity::PlayFx() {
  if (IsAttached()) Fx().Play();
}

void BaseDamageEntity::StopFx() {
  if (IsAttached()) Fx().Stop();
}

void BaseDamageEntity::ApplyDamageTo(DamageableHitBox* target) {
  // A target at 0 hit points is skipped, so a body still inside an area gets neither effects nor
  // damage. The target itself has the last word on whether this attacker may hurt it.
  if (!target || target->CurrentHp() <= 0 || !target->CanReceiveDamageFrom(attacker)) return;
  // The two roles are independent: a host that is both server and client plays the effects and
  // deals the damage, while a plain client only plays effects. Effects come first, so the killing
  // hit shows them too.
  if (isClient_) {
    std::vector<::DamageElement*> elements;
    elements.reserve(damageAmounts.size());
    // Effects depend on which elements take part, not on how much each deals, so only the keys are
    // passed.
    for (const auto& [element, amount] : damageAmounts) elements.push_back(element);
    target->PlayHitEffects(elements, skill);
  }
  // The hit's origin is this object's position, not the attacker's, who may stand far from the
  // area.
  if (isServer_) target->ReceiveDamage(GetTransform().Position(), attacker, damageAmounts, weapon, skill, skillLevel);
}

}  // namespace Varkendel
