/*
 * Carries a hit from the server's decision to what clients see. ApplyDamage runs three overridable
 * steps, the last of which sends the result to clients by remote call and then tells local
 * listeners. On a client that result and the local PlayHitEffects call may come in either order,
 * so the pending list and the immediate flag let whichever comes first wait for the other.
 * InitialRequiredComponents must have run before hits can land, as it gathers the hit boxes and
 * ties them to their entity.
 */
#include "kinds/damageable/DamageableEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "kinds/damageable/DamageableHitBox.h"
#include "kinds/damageable/HitBoxLinks.h"
#include "kinds/hud_api/IGamePlayUi.h"

namespace Varkendel {

void DamageableEntity::InitialRequiredComponents() {
  BaseGameEntity::InitialRequiredComponents();
  // The order matters: the aim point falls back to the combat text point, which must have its own
  // fallback by then.
  if (!combatTextTransform) combatTextTransform = CacheTransform();
  if (!opponentAimTransform) opponentAimTransform = combatTextTransform;
  hitBoxes_ = GetGameObject().GetComponentsInChildren<DamageableHitBox>(true);
  if (hitBoxes_.empty())
    if (DamageableHitBox* box = AddDefaultHitBox()) hitBoxes_.push_back(box);
  // Covers the default box as well. Linking puts the box in the lookup table that hit tests ask
  // first.
  for (DamageableHitBox* box : hitBoxes_) {
    if (!box->entity) box->entity = box->GetEntity();
    HitBoxLinks::Link(*box);
  }
}

DamageableHitBox* DamageableEntity::AddDefaultHitBox() {
  auto* box = GetGameObject().AddComponent<DamageableHitBox>();
  // Set at once, so the new box needs no search for its owner.
  box->entity = this;
  return box;
}

// Without the casts 30 of 120 would divide to 0 instead of 0.25. A maximum of 0, the default of
// MaxHp, gives 0 rather than a division by zero. The result is not capped at 1.
float DamageableEntity::HpRate() const {
  const int32_t maxHp = MaxHp();
  return maxHp > 0 ? static_cast<float>(CurrentHp()) / static_cast<float>(maxHp) : 0.0f;
}

bool DamageableEntity::CanReceiveDamageFrom(IGameEntity* attacker) const {
  if (IsInSafeArea()) return false;
  // A hit with no attacker, or one whose entity is gone, is judged by the victim's place alone.
  BaseGameEntity* attackerEntity = attacker ? attacker->Entity() : nullptr;
  return !attackerEntity || !attackerEntity->IsInSafeArea();
}

// Checks neither role, death nor safe area; DamageableHitBox::ReceiveDamage does so before
// calling, and another caller must do the same.
void DamageableEntity::ApplyDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                                   const DamageAmounts& damageAmounts, const ::CharacterItem* weapon,
                                   const ::BaseSkill* skill, int16_t skillLevel) {
  ReceivingDamage(fromPosition, attacker, damageAmounts, weapon, skill, skillLevel);
  // Starts as a miss for 0, so an override that sets neither value reports no damage.
  CombatAmountType combatAmountType = CombatAmountType::Miss;
  int32_t totalDamage = 0;
  ApplyReceiveDamage(fromPosition, attacker, damageAmounts, weapon, skill, skillLevel, combatAmountType, totalDamage);
  ReceivedDamage(fromPosition, attacker, combatAmountType, totalDamage, weapon, skill, skillLevel);
}

void DamageableEntity::ReceivingDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                                       const DamageAmounts& damageAmounts, const ::CharacterItem* weapon,
                                       const ::BaseSkill* skill, int16_t skillLevel) {
  onReceiveDamage.Invoke(fromPosition, attacker, damageAmounts, weapon, skill, skillLevel);
}

void DamageableEntity::ApplyReceiveDamage(const Engine::Vector3&, IGameEntity*, const DamageAmounts&,
                                          const ::CharacterItem*, const ::BaseSkill*, int16_t,
                                          CombatAmountType& combatAmountType, int32_t& totalDamage) {
  combatAmountType = CombatAmountType::Miss;
  totalDamage = 0;
}

void DamageableEntity::ReceivedDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                                      CombatAmountType combatAmountType, int32_t damage, const ::CharacterItem* weapon,
                                      const ::BaseSkill* skill, int16_t skillLevel) {
  CallAllAppendCombatAmount(combatAmountType, damage);
  onReceivedDamage.Invoke(fromPosition, attacker, combatAmountType, damage, weapon, skill, skillLevel);
}

void DamageableEntity::RegisterRemoteCalls(Engine::RemoteCalls& calls) {
  BaseGameEntity::RegisterRemoteCalls(calls);
  // The name must match the one used in CallAllAppendCombatAmount.
  calls.ToAllClients("AllAppendCombatAmount", &DamageableEntity::AllAppendCombatAmount);
}

void DamageableEntity::CallAllAppendCombatAmount(CombatAmountType combatAmountType, int32_t amount) {
  Call("AllAppendCombatAmount", combatAmountType, amount);
}

// If the hit was seen here first, its effects are waiting and a damage result plays them. If the
// result is first, nothing waits, so the flag is raised and the next PlayHitEffects plays at once
// and lowers it.
void DamageableEntity::AllAppendCombatAmount(CombatAmountType combatAmountType, int32_t amount) {
  if (!IsClient()) return;
  if (auto* ui = GetWorld().Single<IGamePlayUi>()) ui->PrepareCombatText(this, combatAmountType, amount);
  switch (combatAmountType) {
    case CombatAmountType::NormalDamage:
    case CombatAmountType::CriticalDamage:
    case CombatAmountType::BlockedDamage:
      if (pendingHitEffects_.empty()) playHitEffectsImmediately_ = true;
      else InstantiateOnModel(pendingHitEffects_);
      break;
    default: break;
  }
  // Runs for every result, so a miss throws the waiting effects away unplayed.
  pendingHitEffects_.clear();
}

std::vector<GameEffect*> DamageableEntity::FallbackHitEffects(const std::vector<::DamageElement*>&,
                                                              const ::BaseSkill*) const {
  return {};
}

void DamageableEntity::PlayHitEffects(const std::vector<::DamageElement*>& damageElements, const ::BaseSkill* skill) {
  if (!IsClient()) return;
  std::vector<GameEffect*> effects =
      damageHitEffects.empty() ? FallbackHitEffects(damageElements, skill) : damageHitEffects;
  if (playHitEffectsImmediately_) {
    InstantiateOnModel(effects);
    playHitEffectsImmediately_ = false;
  } else {
    // Replaces the list rather than adding to it: of two hits before a result, only the second
    // one's effects wait.
    pendingHitEffects_ = std::move(effects);
  }
}

void DamageableEntity::PlayDestroyEffect() {
  if (destroyEntityEffect) InstantiateOnModel({destroyEntityEffect});
}

void DamageableEntity::InstantiateOnModel(const std::vector<GameEffect*>& effects) {
  if (model && !effects.empty()) model->InstantiateEffect(effects);
}

}  // namespace Varkendel
