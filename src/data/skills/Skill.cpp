/*
 * Answers what a skill brings to a cast or an attack and prepares its data for use. Cast range,
 * field of view, base damage and damage info follow skillAttackType: Normal reads the skill's own
 * fields, while BasedOnWeapon gives empty results unless the caller passes weapon data in.
 * Effectiveness damage goes through an attribute table built on first use. Validate and
 * PrepareRelatesData run the base step before their own.
 */
#include "data/skills/Skill.h"

#include "data/core/GameInstance.h"
#include "data/skills/SkillValidation.h"
#include "data/stats/GameDataHelpers.h"

Skill::Skill() {
  useAmmoAmount = 1;
  maxLevel = 1;
}

float Skill::GetCastDistance(const Varkendel::BaseCharacterEntity*, int16_t skillLevel, bool) const {
  switch (skillAttackType) {
    case SkillAttackType::None:
      // Without an attack the reach is the buff's, and this is the one case where the level
      // changes the distance.
      return buffDistance.GetAmount(skillLevel);
    case SkillAttackType::Normal:
      return damageInfo.GetDistance();
    case SkillAttackType::BasedOnWeapon:
      break;  // the weapon's reach is the entity layer's to give
  }
  return 0;
}

float Skill::GetCastFov(const Varkendel::BaseCharacterEntity*, int16_t, bool) const {
  switch (skillAttackType) {
    case SkillAttackType::None:
      // A full circle in degrees, so the direction the caster faces sets no limit.
      return 360;
    case SkillAttackType::Normal:
      return damageInfo.GetFov();
    case SkillAttackType::BasedOnWeapon:
      break;  // the weapon's field of view is the entity layer's to give
  }
  return 0;
}

// The element pointer is null for None and BasedOnWeapon, so callers must check it before reading
// the element.
std::pair<DamageElement*, MinMaxFloat> Skill::GetBaseAttackDamageAmount(const ICharacterData*, int16_t skillLevel,
                                                                       bool) const {
  if (skillAttackType == SkillAttackType::Normal) {
    // The user's attribute effectiveness joins once the character data cache gives its totals.
    return GameDataHelpers::MakeDamage(damageAmount, skillLevel, 1, GetEffectivenessDamage({}));
  }
  // BasedOnWeapon: the weapon's damage comes from the entity layer.
  return {nullptr, MinMaxFloat{}};
}

DamageInflictionDictionary Skill::GetAttackWeaponDamageInflictions(const ICharacterData*, int16_t skillLevel) const {
  DamageInflictionDictionary result;
  if (IsAttack()) GameDataHelpers::CombineDamageInflictions(weaponDamageInflictions, result, skillLevel);
  return result;
}

DamageDictionary Skill::GetAttackAdditionalDamageAmounts(const ICharacterData*, int16_t skillLevel) const {
  DamageDictionary result;
  if (IsAttack()) GameDataHelpers::CombineDamages(additionalDamageAmounts, result, skillLevel, 1);
  return result;
}

// Returns a copy, and a default Buff when the skill is not a buff, even if the buff field was
// filled in.
Buff Skill::GetBuff() const { return IsBuff() ? buff : Buff{}; }

Buff Skill::GetDebuff() const { return IsDebuff() ? debuff : Buff{}; }

void Skill::ApplySkill(Varkendel::BaseCharacterEntity*, int16_t, bool, const CharacterItem*, int32_t,
                       const DamageDictionary&, const Engine::Vector3&) const {
  // Buffs, summons, mounts, damage and crafting are applied by the entity layer.
}

DamageInfo Skill::GetDamageInfo(const DamageInfo* weaponDamageInfo) const {
  switch (skillAttackType) {
    case SkillAttackType::BasedOnWeapon:
      // Without a weapon this is a default DamageInfo: melee with hitDistance 0 and hitFov 0, so
      // it reaches nothing by itself.
      return weaponDamageInfo ? *weaponDamageInfo : DamageInfo{};
    case SkillAttackType::Normal:
      return damageInfo;
    case SkillAttackType::None:
      break;
  }
  return DamageInfo{};
}

// Fills the cache once and returns a reference into it. An edit to effectivenessAttributes after
// the first call is not picked up here, and the reference must not outlive the skill.
const AttributeDictionary& Skill::CacheEffectivenessAttributes() const {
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
  // The one-element list is built whether or not a monster is set, so an unset summon passes a
  // null entry instead of an empty list.
  GameInstance::AddCharacterEntities(std::vector<Varkendel::BaseCharacterEntity*>{summon.monsterEntity});
  GameInstance::AddVehicleEntities(std::vector<Varkendel::VehicleEntity*>{mount.mountEntity});
  GameInstance::AddItems(std::vector<BaseItem*>{itemCraft.craftingItem});
  GameInstance::AddItems(itemCraft.craftRequirements);
  damageInfo.PrepareRelatesData();
}
