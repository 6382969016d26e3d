/*
 * Works out a character's numbers from its class, level, allotted attributes and learned skills,
 * then adds the equipment, buff and passive-skill parts that the arguments ask for. Class records
 * come from the GameInstance registries, and no result is kept between calls. The sums that take a
 * skill dictionary first turn it into a list of passive buffs and pass that to the overload of the
 * same name, where the adding happens. For attributes and stats that overload also needs a Basis,
 * which must come from the same character, because rate bonuses are measured against it.
 */
#include "definitions/character/rules/CharacterStatsExtension.h"

#include <cmath>
#include <limits>
#include <string>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/stats/BaseCharacter.h"
#include "definitions/stats/GameDataHelpers.h"
#include "engine/core/Log.h"

using Varkendel::GameInstance;

BaseCharacter* CharacterStatsExtension::GetDatabase(const ICharacterData* data) {
  // Id 0 leaves before the lookup, so a character without a class id does not put a warning in the
  // log whenever its numbers are asked for.
  if (!data || data->DataId() == 0) return nullptr;
  BaseCharacter* result = nullptr;
  // The second test covers an id that is registered with a null entry; it is reported in the same
  // way as an unknown id.
  if (!GameInstance::Characters().TryGetValue(data->DataId(), result) || !result) {
    Engine::Log::Warning("[GetDatabase] Cannot find character database with id: " + std::to_string(data->DataId()));
    return nullptr;
  }
  return result;
}

Varkendel::BaseCharacterEntity* CharacterStatsExtension::GetEntityPrefab(const ICharacterData* data) {
  if (!data) return nullptr;
  Varkendel::BaseCharacterEntity* result = nullptr;
  // Unlike GetDatabase, there is no early exit for id 0: it goes through the lookup and logs the
  // warning if nothing is registered under it.
  if (!GameInstance::CharacterEntities().TryGetValue(data->EntityId(), result) || !result) {
    Engine::Log::Warning("[GetEntityPrefab] Cannot find character entity with id: " + std::to_string(data->EntityId()));
    return nullptr;
  }
  return result;
}

const EquipWeapons* CharacterStatsExtension::GetActiveWeaponSet(const ICharacterData& data) {
  const IList<EquipWeaponsPtr>& sets = data.SelectableWeaponSets();
  const size_t index = data.EquipWeaponSet();
  // The bounds test comes before At, so an empty list or an index past the end gives null. The
  // pointer is borrowed from the character's list, so callers must not delete it.
  return index < sets.Count() ? sets.At(index).get() : nullptr;
}

AttributeDictionary CharacterStatsExtension::GetCharacterAttributes(const ICharacterData* data) {
  AttributeDictionary result;
  if (!data) return result;
  // A missing class does not end the method, as it does in GetCharacterSkills: allotted attributes
  // still count on their own. With a class grant of 10 and an allotted 5 of the same attribute,
  // the result holds 15.
  if (const BaseCharacter* database = GetDatabase(data)) result = database->GetCharacterAttributes(data->Level());
  for (const CharacterAttributePtr& attribute : data->Attributes()) {
    if (!attribute) continue;
    if (Attribute* definition = attribute->GetAttribute())
      GameDataHelpers::CombineAttributes(result, {definition, static_cast<float>(attribute->amount)});
  }
  return result;
}

SkillDictionary CharacterStatsExtension::GetCharacterSkills(const ICharacterData* data) {
  SkillDictionary result;
  const BaseCharacter* database = GetDatabase(data);
  if (!database) return result;
  // The class's skill levels are asked for without the character's level, unlike its attributes,
  // resistances, armors and stats. Learned levels are then combined on top of them.
  result = database->CacheSkillLevels();
  for (const CharacterSkillPtr& skill : data->Skills()) {
    if (!skill) continue;
    if (BaseSkill* definition = skill->GetSkill()) GameDataHelpers::CombineSkills(result, {definition, skill->level});
  }
  return result;
}

ResistanceDictionary CharacterStatsExtension::GetCharacterResistances(const ICharacterData* data) {
  const BaseCharacter* database = GetDatabase(data);
  // GetDatabase returns null for null data, so a non-null database also proves that data can be
  // read here.
  return database ? database->GetCharacterResistances(data->Level()) : ResistanceDictionary{};
}

ArmorDictionary CharacterStatsExtension::GetCharacterArmors(const ICharacterData* data) {
  const BaseCharacter* database = GetDatabase(data);
  return database ? database->GetCharacterArmors(data->Level()) : ArmorDictionary{};
}

CharacterStats CharacterStatsExtension::GetCharacterStats(const ICharacterData* data) {
  CharacterStats result;
  if (!data) return result;
  if (const BaseCharacter* database = GetDatabase(data)) result = result + database->GetCharacterStats(data->Level());
  // Class and allotted attributes are merged before the conversion to stats, so allotted points
  // grant stats even when no class is found.
  return result + GameDataHelpers::GetStatsFromAttributes(GetCharacterAttributes(data));
}

SkillDictionary CharacterStatsExtension::GetSkills(const ICharacterData* data, bool sumWithEquipments) {
  SkillDictionary result = GetCharacterSkills(data);
  // Equipment skills are added even when the character part came back empty for want of a class.
  if (sumWithEquipments) GameDataHelpers::CombineSkills(result, GetEquipmentSkills(data));
  return result;
}

CharacterStatsExtension::Basis CharacterStatsExtension::GetBasis(const ICharacterData* data) {
  Basis basis;
  if (!data) return basis;
  basis.attributes = GetCharacterAttributes(data);
  if (const BaseCharacter* database = GetDatabase(data))
    basis.stats = basis.stats + database->GetCharacterStats(data->Level());
  // Converting the attributes already held in the basis saves merging them a second time. The sum
  // must stay equal to GetCharacterStats, since GetStats answers from one or the other depending
  // on its arguments.
  basis.stats = basis.stats + GameDataHelpers::GetStatsFromAttributes(basis.attributes);
  return basis;
}

namespace {
// The passive buffs of `skills` into `kept`; null when there are no skills.
const CharacterStatsExtension::PassiveBuffs* TakePassives(const SkillDictionary* skills,
                                                          CharacterStatsExtension::PassiveBuffs& kept) {
  // An empty dictionary still gives a non-null pointer, to an empty list. The pointer refers to
  // the caller's `kept`, which therefore has to outlive the call that uses it.
  if (!skills) return nullptr;
  kept = CharacterStatsExtension::GetPassiveBuffs(skills);
  return &kept;
}
}  // namespace

AttributeDictionary CharacterStatsExtension::GetAttributes(const ICharacterData* data, bool sumWithEquipments,
                                                           bool sumWithBuffs, const SkillDictionary* skills) {
  if (!data || (!sumWithEquipments && !sumWithBuffs)) return GetCharacterAttributes(data);
  PassiveBuffs kept;
  Basis basis;
  // The stats of this basis stay at their defaults, because the attribute overload called below
  // reads nothing but the attributes.
  basis.attributes = GetCharacterAttributes(data);
  return GetAttributes(data, sumWithEquipments, sumWithBuffs, TakePassives(skills, kept), basis);
}

AttributeDictionary CharacterStatsExtension::GetAttributes(const ICharacterData* data, bool sumWithEquipments,
                                                           bool sumWithBuffs, const PassiveBuffs* passives,
                                                           const Basis& basis) {
  AttributeDictionary result = basis.attributes;
  if (!data || (!sumWithEquipments && !sumWithBuffs)) return result;
  // Rates are taken from this untouched basis and not from `result`, which grows with each part.
  // With 10 in the basis, a flat 5 from equipment and a buff rate of 0.1, the buff adds 1 rather
  // than 1.5, and the sum is 16.
  const AttributeDictionary& baseAttributes = basis.attributes;
  if (sumWithEquipments) GameDataHelpers::CombineAttributes(result, GetEquipmentAttributes(data, baseAttributes));
  if (sumWithBuffs) GameDataHelpers::CombineAttributes(result, GetBuffAttributes(data, baseAttributes));
  if (passives) GameDataHelpers::CombineAttributes(result, GetPassiveSkillAttributes(*passives, baseAttributes));
  return result;
}

ResistanceDictionary CharacterStatsExtension::GetResistances(const ICharacterData* data, bool sumWithEquipments,
                                                             bool sumWithBuffs, const SkillDictionary* skills) {
  PassiveBuffs kept;
  // Without a character the skills are dropped here, since the overload would return before using
  // them and copying their buffs would be wasted work.
  return GetResistances(data, sumWithEquipments, sumWithBuffs, TakePassives(data ? skills : nullptr, kept));
}

ResistanceDictionary CharacterStatsExtension::GetResistances(const ICharacterData* data, bool sumWithEquipments,
                                                             bool sumWithBuffs, const PassiveBuffs* passives) {
  // This can run ahead of the null check because the character part gives an empty dictionary for
  // null data.
  ResistanceDictionary result = GetCharacterResistances(data);
  if (!data) return result;
  if (sumWithEquipments) GameDataHelpers::CombineResistances(result, GetEquipmentResistances(data));
  if (sumWithBuffs) GameDataHelpers::CombineResistances(result, GetBuffResistances(data));
  if (passives) GameDataHelpers::CombineResistances(result, GetPassiveSkillResistances(*passives));
  return result;
}

ArmorDictionary CharacterStatsExtension::GetArmors(const ICharacterData* data, bool sumWithEquipments,
                                                   bool sumWithBuffs, const SkillDictionary* skills) {
  PassiveBuffs kept;
  return GetArmors(data, sumWithEquipments, sumWithBuffs, TakePassives(data ? skills : nullptr, kept));
}

ArmorDictionary CharacterStatsExtension::GetArmors(const ICharacterData* data, bool sumWithEquipments,
                                                   bool sumWithBuffs, const PassiveBuffs* passives) {
  ArmorDictionary result = GetCharacterArmors(data);
  if (!data) return result;
  if (sumWithEquipments) GameDataHelpers::CombineArmors(result, GetEquipmentArmors(data));
  if (sumWithBuffs) GameDataHelpers::CombineArmors(result, GetBuffArmors(data));
  // The passive part depends on the pointer alone, so it is added even when both flags are false.
  if (passives) GameDataHelpers::CombineArmors(result, GetPassiveSkillArmors(*passives));
  return result;
}

DamageDictionary CharacterStatsExtension::GetIncreaseDamages(const ICharacterData* data, bool sumWithEquipments,
                                                             bool sumWithBuffs, const SkillDictionary* skills) {
  PassiveBuffs kept;
  return GetIncreaseDamages(data, sumWithEquipments, sumWithBuffs, TakePassives(data ? skills : nullptr, kept));
}

DamageDictionary CharacterStatsExtension::GetIncreaseDamages(const ICharacterData* data, bool sumWithEquipments,
                                                             bool sumWithBuffs, const PassiveBuffs* passives) {
  // Damage bonuses have no character part, so the sum starts empty and nothing is looked up in the
  // class.
  DamageDictionary result;
  if (!data) return result;
  if (sumWithEquipments) GameDataHelpers::CombineDamages(result, GetEquipmentIncreaseDamages(data));
  if (sumWithBuffs) GameDataHelpers::CombineDamages(result, GetBuffIncreaseDamages(data));
  if (passives) GameDataHelpers::CombineDamages(result, GetPassiveSkillIncreaseDamages(*passives));
  return result;
}

CharacterStats CharacterStatsExtension::GetStats(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                                 const SkillDictionary* skills) {
  // With no other part wanted, the character part is the whole answer and no basis is built. A
  // non-null but empty skill dictionary takes the longer way and ends at the same stats.
  if (!data || (!sumWithEquipments && !sumWithBuffs && !skills)) return GetCharacterStats(data);
  PassiveBuffs kept;
  return GetStats(data, sumWithEquipments, sumWithBuffs, TakePassives(skills, kept), GetBasis(data));
}

CharacterStats CharacterStatsExtension::GetStats(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                                 const PassiveBuffs* passives, const Basis& basis) {
  // The character part is the basis itself: the class at its level plus what its attributes grant.
  CharacterStats result = basis.stats;
  if (!data || (!sumWithEquipments && !sumWithBuffs && !passives)) return result;
  // Both halves of the basis are handed on: the stats for bonuses that are rates of stats, the
  // attributes for rates of attributes that then grant stats. Passing `result` instead would make
  // one part's bonus raise the next.
  if (sumWithEquipments) result = result + GetEquipmentStats(data, basis.stats, basis.attributes);
  if (sumWithBuffs) result = result + GetBuffStats(data, basis.stats, basis.attributes);
  if (passives) result = result + GetPassiveSkillStats(*passives, basis.stats, basis.attributes);
  return result;
}

int32_t CharacterStatsExtension::TruncateToInt32(float value) {
  // NaN fails both range comparisons below and would reach the cast, where converting it to an
  // integer is undefined, so it is handled first.
  if (std::isnan(value)) return 0;
  // A double holds both 32-bit limits exactly, while a float would round 2147483647 up to
  // 2147483648. Thus 99.9 gives 99, -3.7 gives -3, and 3e9 or infinity stops at 2147483647.
  const double truncated = std::trunc(static_cast<double>(value));
  if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(truncated);
}
