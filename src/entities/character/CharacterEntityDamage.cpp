// What a hit does to a character on the server (rolls, reduction, consequences), its death and
// respawn, the rewards the server hands out, and the buffs it receives.
#include <cmath>

#include "base/movement/IRagdollDeath.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/DamageElement.h"
#include "engine/core/Transform.h"
#include "entities/character/CharacterEntity.h"
#include "entities/character/CharacterRecoveryData.h"
#include "entities/models/BaseCharacterModel.h"
#include "kinds/entity/IGameEntityComponent.h"
#include "kinds/entity/IVehicleEntity.h"
#include "kinds/net_api/IGameNetworkManager.h"

namespace Varkendel {

namespace {
CharacterEntity* CharacterOf(IGameEntity* entity) {
  // The cast is made on the object that Entity returns, not on the interface passed in. Null
  // stands for no entity as well as for one that is not a character.
  return entity ? dynamic_cast<CharacterEntity*>(entity->Entity()) : nullptr;
}

// A drawn amount reduced by the receiver's resistance to its element (the default element's for none).
float Reduced(const BaseGameplayRule* rule, const ICharacterData& receiver, const ::DamageElement* element,
              float value) {
  // An element applies its own resistance even without a rule. With neither element nor rule, the
  // drawn value comes back unreduced.
  if (element) return element->GetDamageReducedByResistance(receiver, value);
  return rule ? rule->GetDamageReducedByResistance(receiver, value, nullptr) : value;
}
}  // namespace

// ---- receiving damage ---------------------------------------------------------------------------

bool CharacterEntity::CanReceiveDamageFrom(IGameEntity* attacker) const {
  // The base refusal wins. The ally test can only narrow what the base allows.
  if (!BaseCharacterEntity::CanReceiveDamageFrom(attacker)) return false;
  return !IsAlly(CharacterOf(attacker));
}

void CharacterEntity::ApplyReceiveDamage(const Engine::Vector3& /*fromPosition*/, IGameEntity* attacker,
                                         const DamageAmounts& damageAmounts, const ::CharacterItem* /*weapon*/,
                                         const ::BaseSkill* /*skill*/, int16_t /*skillLevel*/,
                                         CombatAmountType& combatAmountType, int32_t& totalDamage) {
  CharacterEntity* attackingCharacter = CharacterOf(attacker);
  // Both sides' allies are told before the hit is rolled, so a miss raises the alarm too.
  NotifyEnemySpottedToAllies(attackingCharacter);
  if (attackingCharacter) attackingCharacter->NotifyEnemySpottedToAllies(this);
  const BaseGameplayRule* rule = CurrentGameplayRule();
  bool isCritical = false;
  bool isBlocked = false;
  // The roll needs both an attacking character and a rule. Without either, the hit lands and the
  // critical and blocked flags stay false.
  if (attackingCharacter && rule && !rule->RandomAttackHitOccurs(attackingCharacter, *this, isCritical, isBlocked)) {
    combatAmountType = CombatAmountType::Miss;
    totalDamage = 0;
    return;
  }
  float damage = 0;
  // Each element draws its own amount and is reduced separately. If one comes out at 9 and another
  // at -2, the sum is 9, not 7.
  for (const auto& [element, range] : damageAmounts) {
    const float reduced = Reduced(rule, *this, element, range.Random());
    if (reduced > 0) damage += reduced;  // a resisted element never heals
  }
  if (attackingCharacter && rule) {
    // Critical comes before block, so a hit that is both has its raised damage cut by the block.
    // It is then reported as blocked, because that case is tested first below.
    if (isCritical) damage = rule->GetCriticalDamage(*attackingCharacter, *this, damage);
    if (isBlocked) damage = rule->GetBlockDamage(*attackingCharacter, *this, damage);
  }
  combatAmountType = isBlocked    ? CombatAmountType::BlockedDamage
                     : isCritical ? CombatAmountType::CriticalDamage
                                  : CombatAmountType::NormalDamage;
  // The fraction is cut toward zero after all scaling: 9.9 takes 9 health, and 0.6 takes none
  // though it still counts as a hit.
  totalDamage = static_cast<int32_t>(std::trunc(damage));
  SetCurrentHp(CurrentHp() - totalDamage);
}

void CharacterEntity::ReceivedDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                                     CombatAmountType combatAmountType, int32_t damage, const ::CharacterItem* weapon,
                                     const ::BaseSkill* skill, int16_t skillLevel) {
  BaseCharacterEntity::ReceivedDamage(fromPosition, attacker, combatAmountType, damage, weapon, skill, skillLevel);
  CharacterEntity* attackingCharacter = CharacterOf(attacker);
  if (attackingCharacter)
    if (const BaseGameplayRule* rule = CurrentGameplayRule())
      rule->OnCharacterReceivedDamage(attackingCharacter, *this, combatAmountType, damage, weapon, skill, skillLevel);
  // The base class and the rule have already been told of the miss. What follows, from the broken
  // cast to the debuff, belongs to hits that landed.
  if (combatAmountType == CombatAmountType::Miss) return;
  InterruptCastingSkill();
  if (BaseCharacterModel* m = CharacterModel()) m->PlayHitAnimation();
  if (IsDead()) {
    // The running routines are cancelled before the death is handled, so that their remaining
    // steps do not go on for a dead character.
    CancelReload();
    CancelAttack();
    CancelSkill();
    ValidateRecovery(attackingCharacter ? static_cast<ICharacterData*>(attackingCharacter) : nullptr, attacker);
    return;
  }
  // Reached by survivors alone, since the dead branch has returned. The attacker is passed on as
  // the one who applied the debuff.
  if (skill && skill->IsDebuff()) ApplyBuff(skill->DataId(), BuffType::SkillDebuff, skillLevel, attacker);
}

void CharacterEntity::ReceivedDamage(const Engine::Vector3& fromPosition, ICharacterData* attacker,
                                     CombatAmountType combatAmountType, int32_t damage, const ::CharacterItem* weapon,
                                     const ::BaseSkill* skill, int16_t skillLevel) {
  // This casts across from the data interface to the entity interface. An attacker that is no game
  // entity becomes null and is treated as no attacker.
  ReceivedDamage(fromPosition, dynamic_cast<IGameEntity*>(attacker), combatAmountType, damage, weapon, skill,
                 skillLevel);
}

void CharacterEntity::ReceivedDrainDamage(IGameEntity* causer, int32_t damage) {
  // Drain goes through the same handling as a hit, so it can break a cast or lead to death. There
  // is no roll or resistance here, and no skill that could add a debuff.
  ReceivedDamage(GetTransform().Position(), causer, CombatAmountType::NormalDamage, damage, nullptr, nullptr, 0);
}

// ---- death and respawn --------------------------------------------------------------------------

void CharacterEntity::Killed(IGameEntity* lastAttacker) {
  Engine::Vector3 velocity{};
  Engine::Vector3 direction{};
  // Being killed by a vehicle passes its velocity and direction to the ragdoll. For other killers,
  // or a vehicle without a handler, both stay zero.
  auto* vehicle = lastAttacker ? dynamic_cast<IVehicleEntity*>(lastAttacker->Entity()) : nullptr;
  if (IVehicleHandler* handler = vehicle ? vehicle->VehicleHandler() : nullptr) {
    velocity = handler->GetVehicleVelocity();
    direction = handler->GetVehicleDirection();
  }
  // Ragdolls are optional: a movement component without that interface is skipped.
  if (auto* ragdoll = dynamic_cast<IRagdollDeath*>(MovementComponent()))
    ragdoll->SetRagdollDeath(true, velocity, direction);
  StopAllCoroutines();
  buffs.Clear();
  skillUsages.Clear();
  // The owner's notice and the onDead listeners come last, so they find buffs and skill usages
  // already emptied.
  CallOwnerOnDead();
  onDead.Invoke();
}

void CharacterEntity::Respawn() {
  // Calls on a client or for a living character do nothing, so a repeated respawn request cannot
  // reset a character that is already back.
  if (!BaseCharacterEntity::IsServer() || !IsDead()) return;
  if (auto* ragdoll = dynamic_cast<IRagdollDeath*>(MovementComponent()))
    ragdoll->SetRagdollDeath(false, Engine::Vector3{}, Engine::Vector3{});
  if (const BaseGameplayRule* rule = CurrentGameplayRule()) rule->OnCharacterRespawn(*this);
  // Ground tracking restarts from the present position, so nothing measured before the death
  // carries over.
  wasGrounded_ = true;
  groundedPosition_ = GetTransform().Position();
  respawnGroundedCheckCountDown = RESPAWN_GROUNDED_CHECK_DURATION;
  // This must follow the rule's OnCharacterRespawn, as it reads the health left by it. If health
  // is still 0 or less, the death stays marked as handled.
  deathHandled_ = CurrentHp() <= 0;
  CallOwnerOnRespawn();
  onRespawn.Invoke();
}

// ---- owner notices ------------------------------------------------------------------------------

bool CharacterEntity::CallOwnerOnDead() { return CallWhenSpawned("TargetOnDead"); }

void CharacterEntity::CallOwnerOnRespawn() { CallWhenSpawned("TargetOnRespawn"); }

bool CharacterEntity::CallOwnerOnLevelUp() { return CallWhenSpawned("TargetOnLevelUp"); }

// ---- rewards ------------------------------------------------------------------------------------

void CharacterEntity::RewardExp(const Reward& reward, float multiplier, RewardGivenType rewardGivenType) {
  if (!BaseCharacterEntity::IsServer()) return;
  // The notice needs a manager and a positive amount, while the rule below is asked in either
  // case.
  if (IGameNetworkManager* manager = CurrentGameManager())
    if (reward.exp > 0) manager->SendNotifyRewardExp(OwnerConnectionId(), reward.exp);
  const BaseGameplayRule* rule = CurrentGameplayRule();
  // The rule does the granting, and a true result from it triggers the level-up notice to the
  // owner.
  if (rule && rule->RewardExp(*this, reward, multiplier, rewardGivenType)) CallOwnerOnLevelUp();
}

void CharacterEntity::RewardCurrencies(const Reward& reward, float multiplier, RewardGivenType rewardGivenType) {
  if (!BaseCharacterEntity::IsServer()) return;
  if (IGameNetworkManager* manager = CurrentGameManager())
    if (reward.gold > 0) manager->SendNotifyRewardGold(OwnerConnectionId(), reward.gold);
  // Currencies are granted by the rule alone. Without one, nothing is added here.
  if (const BaseGameplayRule* rule = CurrentGameplayRule())
    rule->RewardCurrencies(*this, reward, multiplier, rewardGivenType);
}

// ---- buffs --------------------------------------------------------------------------------------

void CharacterEntity::ApplyBuff(int32_t buffDataId, BuffType type, int16_t buffLevel, IGameEntity* buffApplier) {
  if (!BaseCharacterEntity::IsServer() || IsDead()) return;
  const int32_t index = CharacterDataExtension::IndexOfBuff(*this, buffDataId, type);
  // The same buff of the same type is replaced, not stacked, so the new level and a fresh duration
  // take over.
  if (index >= 0) buffs.RemoveAt(index);
  CharacterBuffPtr buff = CharacterBuff::Create(type, buffDataId, buffLevel);
  BaseGameEntity* applierEntity = buffApplier ? buffApplier->Entity() : nullptr;
  buff->Apply(applierEntity);
  buffs.Add(buff);
  // A buff without duration takes effect in full here and now. If 12.7 damage is drawn and reduced
  // to 10.4, 10 goes into decreasingHp, and the recovery amounts are added to the same data before
  // it is applied once.
  if (buff->GetDuration() <= 0) {
    CharacterRecoveryData data;
    const BaseGameplayRule* rule = CurrentGameplayRule();
    for (const auto& [element, range] : buff->GetDamageOverTimes()) {
      const float reduced = Reduced(rule, *this, element, range.Random());
      if (reduced > 0) data.decreasingHp += std::trunc(reduced);
    }
    data.AddAmount(CharacterRecoveryData::Hp, static_cast<float>(buff->GetRecoveryHp()));
    data.AddAmount(CharacterRecoveryData::Mp, static_cast<float>(buff->GetRecoveryMp()));
    data.AddAmount(CharacterRecoveryData::Stamina, static_cast<float>(buff->GetRecoveryStamina()));
    data.AddAmount(CharacterRecoveryData::Food, static_cast<float>(buff->GetRecoveryFood()));
    data.AddAmount(CharacterRecoveryData::Water, static_cast<float>(buff->GetRecoveryWater()));
    auto* applierCharacter = dynamic_cast<CharacterEntity*>(applierEntity);
    data = data.Apply(*this, buffApplier);
    // This runs after the amounts are applied, because the damage part may have used up the
    // health. It is the same call that ReceivedDamage makes for a dead character.
    ValidateRecovery(applierCharacter ? static_cast<ICharacterData*>(applierCharacter) : nullptr, buffApplier);
  }
  // The hook fires for lasting and instant buffs alike, after the effect has been applied.
  if (onApplyBuff) onApplyBuff(buffDataId, type, buffLevel);
}

bool CharacterEntity::IsAllyCharacter(const BaseCharacterEntity* other) const {
  return IsAlly(dynamic_cast<const CharacterEntity*>(other));
}

void CharacterEntity::ApplySkillBuff(const ::BaseSkill* skill, int16_t buffLevel, BaseCharacterEntity* applier) {
  // A null skill is ignored. The dead and server checks are left to ApplyBuff.
  if (skill) ApplyBuff(skill->DataId(), BuffType::SkillBuff, buffLevel, applier);
}

}  // namespace Varkendel
