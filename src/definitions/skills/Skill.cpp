/*
 * Answers the questions asked about a configurable skill before and during its use: reach, field
 * of view, damage, buffs and delivery. Most answers branch on skillAttackType, taking values from
 * the skill's own fields for Normal and from the user's weapon for BasedOnWeapon. A missing user
 * or an unconfigured part gives a zero or empty result, so callers get a value in each case.
 * Validation and preparation then cover the data the skill refers to.
 */
#include "definitions/skills/Skill.h"

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/ISkillUser.h"
#include "definitions/skills/SkillValidation.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/GameDataHelpers.h"

Skill::Skill() {
  useAmmoAmount = 1;
  // maxLevel is inherited, so it has to be assigned in the body; a member initializer list cannot
  // name it.
  maxLevel = 1;
}

float Skill::GetCastDistance(const Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel,
                             bool isLeftHand) const {
  const ISkillUser* user = SkillUserOf(skillUser);
  float distance = 0;
  switch (skillAttackType) {
    case SkillAttackType::None: distance = buffDistance.GetAmount(skillLevel); break;
    case SkillAttackType::Normal: distance = damageInfo.GetDistance(); break;
    case SkillAttackType::BasedOnWeapon: distance = user ? user->AttackDistance(isLeftHand) : 0; break;
  }
  // The stopping distance is added for each attack type. With a buff distance of 5 at this level
  // and a stopping distance of 0.5, a non-attacking skill reaches 5.5, or 5 when the user has no
  // skill side.
  return distance + (user ? user->StoppingDistance() : 0);
}

float Skill::GetCastFov(const Varkendel::BaseCharacterEntity* skillUser, int16_t, bool isLeftHand) const {
  switch (skillAttackType) {
    case SkillAttackType::None: return 360;
    case SkillAttackType::Normal: return damageInfo.GetFov();
    case SkillAttackType::BasedOnWeapon:
      // Without a skill side there is no weapon to ask, and the field of view ends up as 0.
      if (const ISkillUser* user = SkillUserOf(skillUser)) return user->AttackFov(isLeftHand);
      break;
  }
  return 0;
}

std::pair<DamageElement*, MinMaxFloat> Skill::GetBaseAttackDamageAmount(const ICharacterData* skillUser,
                                                                        int16_t skillLevel, bool isLeftHand) const {
  switch (skillAttackType) {
    case SkillAttackType::Normal: {
      const CharacterDataCache* caches = skillUser ? CharacterDataCacheManager::GetCaches(skillUser) : nullptr;
      // Attribute totals come from the user's cached data. Without a user or caches an empty set
      // is passed, so the damage is still computed for the level, just without any attributes to
      // raise it.
      const float effectiveness = caches ? GetEffectivenessDamage(caches->Attributes()) : GetEffectivenessDamage({});
      return GameDataHelpers::MakeDamage(damageAmount, skillLevel, 1, effectiveness);
    }
    case SkillAttackType::BasedOnWeapon:
      if (skillUser) {
        bool hand = isLeftHand;
        // Choosing the weapon may only append the empty weapon sets up to the active index.
        return CharacterDataExtension::GetWeaponDamage(const_cast<ICharacterData&>(*skillUser), hand);
      }
      break;
    case SkillAttackType::None: break;
  }
  return {nullptr, MinMaxFloat{}};
}

DamageInflictionDictionary Skill::GetAttackWeaponDamageInflictions(const ICharacterData*, int16_t skillLevel) const {
  DamageInflictionDictionary result;
  // A skill that does not attack returns an empty dictionary even if its data lists inflictions.
  if (IsAttack()) GameDataHelpers::CombineDamageInflictions(weaponDamageInflictions, result, skillLevel);
  return result;
}

DamageDictionary Skill::GetAttackAdditionalDamageAmounts(const ICharacterData*, int16_t skillLevel) const {
  DamageDictionary result;
  if (IsAttack()) GameDataHelpers::CombineDamages(additionalDamageAmounts, result, skillLevel, 1);
  return result;
}

// Returns a reference, so the fallback must outlive the call; a temporary Buff here would dangle.
// GetDebuff returns by value and can build an empty one on the spot.
const Buff& Skill::GetBuff() const { return IsBuff() ? buff : NoBuff(); }

Buff Skill::GetDebuff() const { return IsDebuff() ? debuff : Buff{}; }

DamageInfo Skill::GetDamageInfo(const DamageInfo* weaponDamageInfo) const {
  switch (skillAttackType) {
    case SkillAttackType::BasedOnWeapon: return weaponDamageInfo ? *weaponDamageInfo : DamageInfo{};
    case SkillAttackType::Normal: return damageInfo;
    case SkillAttackType::None: break;
  }
  return DamageInfo{};
}

const AttributeDictionary& Skill::CacheEffectivenessAttributes() const {
  // Filled on the first call, which the mutable member allows in a const method. Nothing here
  // resets it, so effectivenessAttributes must not change after that call.
  if (!cacheEffectivenessAttributes_) {
    AttributeDictionary d;
    GameDataHelpers::CombineDamageEffectivenessAttributes(effectivenessAttributes, d);
    cacheEffectivenessAttributes_ = std::move(d);
  }
  return *cacheEffectivenessAttributes_;
}

float Skill::GetEffectivenessDamage(const AttributeDictionary& userAttributes) const {
  return GameDataHelpers::GetEffectivenessDamage(CacheEffectivenessAttributes(), userAttributes);
}

bool Skill::Validate() {
  // Every step runs: stopping at the first change would leave the other buff's legacy armor
  // where nothing reads it.
  bool changed = BaseSkill::Validate();
  changed |= SkillValidation::MigrateBuffArmor(Name(), "buff", buff);
  changed |= SkillValidation::MigrateBuffArmor(Name(), "debuff", debuff);
  return changed;
}

void Skill::PrepareRelatesData() {
  BaseSkill::PrepareRelatesData();
  using Varkendel::GameInstance;
  // The template pointers are passed on as they stand, so a skill without a summon, mount or
  // crafted item passes a null entry.
  GameInstance::AddCharacterEntities(std::vector<Varkendel::BaseCharacterEntity*>{summon.monsterEntity});
  GameInstance::AddVehicleEntities(std::vector<Varkendel::VehicleEntity*>{mount.mountEntity});
  GameInstance::AddItems(std::vector<BaseItem*>{itemCraft.craftingItem});
  GameInstance::AddItems(itemCraft.craftRequirements);
  // Runs whatever the attack type is, so the templates of damageInfo are prepared even when the
  // skill takes its delivery from the weapon.
  damageInfo.PrepareRelatesData();
}
