/*
 * Computes a character's attributes, skills, resistances, armours, damage bonuses and stats from
 * its record. The GetCharacter... methods give what the character has by itself, from its
 * definition, level, assigned attributes and learned skills. The wider methods start from that
 * and, as their flags and skill pointer ask, combine in the shares of equipment, buffs and passive
 * skills. Nothing is kept between calls: each one looks the definition up again and builds a fresh
 * result, so a change to the record shows in the next call.
 */
#include "records/character/rules/CharacterStatsExtension.h"

#include <cmath>
#include <limits>
#include <string>

#include "data/core/GameInstance.h"
#include "data/stats/BaseCharacter.h"
#include "data/stats/GameDataHelpers.h"
#include "engine/core/Log.h"
#include "records/character/CharacterAttribute.h"
#include "records/character/CharacterSkill.h"
#include "records/character/EquipWeapons.h"
#include "records/character/ICharacterData.h"

using Varkendel::GameInstance;

// Data id 0 counts as no definition and gives null quietly, while an id that is not registered
// gives null with a warning. Callers here rely on null data being accepted, and use a non-null
// result as proof that `data` can be read.
BaseCharacter* CharacterStatsExtension::GetDatabase(const ICharacterData* data) {
  if (!data || data->DataId() == 0) return nullptr;
  BaseCharacter* result = nullptr;
  if (!GameInstance::Characters().TryGetValue(data->DataId(), result) || !result) {
    Engine::Log::Warning("[GetDatabase] Cannot find character database with id: " + std::to_string(data->DataId()));
    return nullptr;
  }
  return result;
}

// Unlike GetDatabase, this has no shortcut for id 0: it is looked up like any other id and warns
// when nothing is registered under it.
Varkendel::BaseCharacterEntity* CharacterStatsExtension::GetEntityPrefab(const ICharacterData* data) {
  if (!data) return nullptr;
  Varkendel::BaseCharacterEntity* result = nullptr;
  if (!GameInstance::CharacterEntities().TryGetValue(data->EntityId(), result) || !result) {
    Engine::Log::Warning("[GetEntityPrefab] Cannot find character entity with id: " + std::to_string(data->EntityId()));
    return nullptr;
  }
  return result;
}

// Null when the index is past the last set or the slot holds no set: with two sets, index 2 gives
// null. The pointer is borrowed from the record's shared pointer, so it must not be kept beyond
// the set's life.
const EquipWeapons* CharacterStatsExtension::GetActiveWeaponSet(const ICharacterData& data) {
  const IList<EquipWeaponsPtr>& sets = data.SelectableWeaponSets();
  const size_t index = data.EquipWeaponSet();
  return index < sets.Count() ? sets.At(index).get() : nullptr;
}

// Combines the definition's attributes at the current level with the amounts assigned on the
// record. An unknown definition does not empty the result, as the record's own amounts still
// count; empty entries and those whose attribute cannot be resolved are passed over.
AttributeDictionary CharacterStatsExtension::GetCharacterAttributes(const ICharacterData* data) {
  AttributeDictionary result;
  if (!data) return result;
  if (const BaseCharacter* database = GetDatabase(data)) result = database->GetCharacterAttributes(data->Level());
  for (const CharacterAttributePtr& attribute : data->Attributes()) {
    if (!attribute) continue;
    if (Attribute* definition = attribute->GetAttribute())
      GameDataHelpers::CombineAttributes(result, {definition, static_cast<float>(attribute->amount)});
  }
  return result;
}

// Here the definition is required: without it the result is empty even if the record lists learned
// skills, unlike in GetCharacterAttributes.
SkillDictionary CharacterStatsExtension::GetCharacterSkills(const ICharacterData* data) {
  SkillDictionary result;
  const BaseCharacter* database = GetDatabase(data);
  if (!database) return result;
  result = database->CacheSkillLevels();
  for (const CharacterSkillPtr& skill : data->Skills()) {
    if (!skill) continue;
    if (BaseSkill* definition = skill->GetSkill()) GameDataHelpers::CombineSkills(result, {definition, skill->level});
  }
  return result;
}

// GetDatabase returns null for null data, so Level() is reached only with a valid record.
ResistanceDictionary CharacterStatsExtension::GetCharacterResistances(const ICharacterData* data) {
  const BaseCharacter* database = GetDatabase(data);
  return database ? database->GetCharacterResistances(data->Level()) : ResistanceDictionary{};
}

ArmorDictionary CharacterStatsExtension::GetCharacterArmors(const ICharacterData* data) {
  const BaseCharacter* database = GetDatabase(data);
  return database ? database->GetCharacterArmors(data->Level()) : ArmorDictionary{};
}

// Two shares are added: the definition's stats at this level and the stats derived from the
// attributes. The second still applies when the definition is not found.
CharacterStats CharacterStatsExtension::GetCharacterStats(const ICharacterData* data) {
  CharacterStats result;
  if (!data) return result;
  if (const BaseCharacter* database = GetDatabase(data)) result = result + database->GetCharacterStats(data->Level());
  return result + GameDataHelpers::GetStatsFromAttributes(GetCharacterAttributes(data));
}

// The result is in the form that the `skills` parameter of the methods below takes, so a caller
// can work it out once and pass its address to each of them.
SkillDictionary CharacterStatsExtension::GetSkills(const ICharacterData* data, bool sumWithEquipments) {
  SkillDictionary result = GetCharacterSkills(data);
  if (sumWithEquipments) GameDataHelpers::CombineSkills(result, GetEquipmentSkills(data));
  return result;
}

AttributeDictionary CharacterStatsExtension::GetAttributes(const ICharacterData* data, bool sumWithEquipments,
                                                           bool sumWithBuffs, const SkillDictionary* skills) {
  AttributeDictionary result = GetCharacterAttributes(data);
  if (!data || (!sumWithEquipments && !sumWithBuffs)) return result;
  // Each bonus is worked out from this separate base, not from the growing result. If the base is
  // 10 and equipment brings the result to 15, GetBuffAttributes still receives 10, so one bonus
  // does not feed the next.
  const AttributeDictionary baseAttributes = GetCharacterAttributes(data);
  if (sumWithEquipments) GameDataHelpers::CombineAttributes(result, GetEquipmentAttributes(data, baseAttributes));
  if (sumWithBuffs) GameDataHelpers::CombineAttributes(result, GetBuffAttributes(data, baseAttributes));
  if (skills) GameDataHelpers::CombineAttributes(result, GetPassiveSkillAttributes(skills, baseAttributes));
  return result;
}

// Each source is chosen on its own, and a null `skills` leaves passive skills out. No base
// attributes are passed on, as these shares do not take them.
ResistanceDictionary CharacterStatsExtension::GetResistances(const ICharacterData* data, bool sumWithEquipments,
                                                             bool sumWithBuffs, const SkillDictionary* skills) {
  ResistanceDictionary result = GetCharacterResistances(data);
  if (!data) return result;
  if (sumWithEquipments) GameDataHelpers::CombineResistances(result, GetEquipmentResistances(data));
  if (sumWithBuffs) GameDataHelpers::CombineResistances(result, GetBuffResistances(data));
  if (skills) GameDataHelpers::CombineResistances(result, GetPassiveSkillResistances(skills));
  return result;
}

ArmorDictionary CharacterStatsExtension::GetArmors(const ICharacterData* data, bool sumWithEquipments,
                                                   bool sumWithBuffs, const SkillDictionary* skills) {
  ArmorDictionary result = GetCharacterArmors(data);
  if (!data) return result;
  if (sumWithEquipments) GameDataHelpers::CombineArmors(result, GetEquipmentArmors(data));
  if (sumWithBuffs) GameDataHelpers::CombineArmors(result, GetBuffArmors(data));
  if (skills) GameDataHelpers::CombineArmors(result, GetPassiveSkillArmors(skills));
  return result;
}

// The character has no share of its own here, so with both flags false and no skills the result is
// empty.
DamageDictionary CharacterStatsExtension::GetIncreaseDamages(const ICharacterData* data, bool sumWithEquipments,
                                                             bool sumWithBuffs, const SkillDictionary* skills) {
  DamageDictionary result;
  if (!data) return result;
  if (sumWithEquipments) GameDataHelpers::CombineDamages(result, GetEquipmentIncreaseDamages(data));
  if (sumWithBuffs) GameDataHelpers::CombineDamages(result, GetBuffIncreaseDamages(data));
  if (skills) GameDataHelpers::CombineDamages(result, GetPassiveSkillIncreaseDamages(skills));
  return result;
}

// With no source asked for, the character's own stats are returned before the base values are
// worked out.
CharacterStats CharacterStatsExtension::GetStats(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                                 const SkillDictionary* skills) {
  CharacterStats result = GetCharacterStats(data);
  if (!data || (!sumWithEquipments && !sumWithBuffs && !skills)) return result;
  const AttributeDictionary baseAttributes = GetCharacterAttributes(data);
  // The base is rebuilt apart from `result`, which grows with each source below. Equipment, buffs
  // and passive skills are all given the same baseStats and baseAttributes, so their order does
  // not change what each is worked out from.
  CharacterStats baseStats;
  if (const BaseCharacter* database = GetDatabase(data))
    baseStats = baseStats + database->GetCharacterStats(data->Level());
  baseStats = baseStats + GameDataHelpers::GetStatsFromAttributes(baseAttributes);
  if (sumWithEquipments) result = result + GetEquipmentStats(data, baseStats, baseAttributes);
  if (sumWithBuffs) result = result + GetBuffStats(data, baseStats, baseAttributes);
  if (skills) result = result + GetPassiveSkillStats(skills, baseStats, baseAttributes);
  return result;
}

// Drops the fraction towards zero and clamps: 3.9 gives 3, -3.9 gives -3, 3e9 gives 2147483647 and
// NaN gives 0. The checks must come before the cast, since casting a value out of range is
// undefined in C++.
int32_t CharacterStatsExtension::TruncateToInt32(float value) {
  if (std::isnan(value)) return 0;
  // Double holds both int32 limits exactly; as a float the upper limit would round up to
  // 2147483648.
  const double truncated = std::trunc(static_cast<double>(value));
  if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(truncated);
}
