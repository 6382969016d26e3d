#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "definitions/stats/Buff.h"
#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/GameDataDictionaries.h"

class BaseCharacter;
class EquipWeapons;
class EquipmentSet;
class ICharacterData;
namespace Engine {
class Transform;
}
namespace Varkendel {
class BaseCharacterEntity;
class BaseCharacterModel;
}  // namespace Varkendel

// Worn pieces per equipment set, as counted by GetEquipmentSetBonus (pieces minus one).
using EquipmentSetDictionary = std::map<EquipmentSet*, int32_t>;

// The numbers derived from what a character owns: its class at its level with its allotted
// attributes and learned skills, its equipment (with sockets), its buffs and its passive skills,
// always summed in that order. Each family member returns a new container owned by the caller;
// an absent character gives empty results. Nothing here changes the character.
//
// Every rate bonus (equipment, sockets, buffs, passive skills) is a rate of the character part
// alone, so flat bonuses from other sources never raise what a rate grants.
class CharacterStatsExtension {
 public:
  // ---- look-ups ------------------------------------------------------------------------------
  // The class record of the character's DataId; null for an absent character or DataId 0, and
  // null with a warning when no class has that id.
  static BaseCharacter* GetDatabase(const ICharacterData* data);
  // The entity template of the character's EntityId, or null with a warning.
  static Varkendel::BaseCharacterEntity* GetEntityPrefab(const ICharacterData* data);
  // A display-only copy of the character's entity template under `parent`, for menus and
  // character lists: it takes no part in the network game, shows neither its owner-only nor its
  // non-owner objects, sits on the game's character layer at the parent's origin and is active.
  // Its character model, or null (logged) when there is no template.
  static Varkendel::BaseCharacterModel* InstantiateModel(const ICharacterData* data, Engine::Transform* parent);
  // The active weapon set without growing the sets: null when the index has no set yet (which
  // holds two empty hands once made).
  static const EquipWeapons* GetActiveWeaponSet(const ICharacterData& data);

  // ---- character part ------------------------------------------------------------------------
  static AttributeDictionary GetCharacterAttributes(const ICharacterData* data);
  // Empty without a class: learned skills need one to count.
  static SkillDictionary GetCharacterSkills(const ICharacterData* data);
  static ResistanceDictionary GetCharacterResistances(const ICharacterData* data);
  static ArmorDictionary GetCharacterArmors(const ICharacterData* data);
  static CharacterStats GetCharacterStats(const ICharacterData* data);

  // ---- equipment part: worn items in order, then the right hand, then the left hand ---------
  static AttributeDictionary GetEquipmentAttributes(const ICharacterData* data,
                                                    const AttributeDictionary& baseAttributes);
  static SkillDictionary GetEquipmentSkills(const ICharacterData* data);
  static ResistanceDictionary GetEquipmentResistances(const ICharacterData* data);
  static ArmorDictionary GetEquipmentArmors(const ICharacterData* data);
  static DamageDictionary GetEquipmentIncreaseDamages(const ICharacterData* data);
  static CharacterStats GetEquipmentStats(const ICharacterData* data, const CharacterStats& baseStats,
                                          const AttributeDictionary& baseAttributes);

  // ---- buff part -----------------------------------------------------------------------------
  static AttributeDictionary GetBuffAttributes(const ICharacterData* data, const AttributeDictionary& baseAttributes);
  static ResistanceDictionary GetBuffResistances(const ICharacterData* data);
  static ArmorDictionary GetBuffArmors(const ICharacterData* data);
  static DamageDictionary GetBuffIncreaseDamages(const ICharacterData* data);
  static CharacterStats GetBuffStats(const ICharacterData* data, const CharacterStats& baseStats,
                                     const AttributeDictionary& baseAttributes);

  // ---- passive-skill part: by character (its GetSkills(data, true)) or by skill dictionary ---
  static AttributeDictionary GetPassiveSkillAttributes(const ICharacterData* data,
                                                       const AttributeDictionary& baseAttributes);
  static AttributeDictionary GetPassiveSkillAttributes(const SkillDictionary* skills,
                                                       const AttributeDictionary& baseAttributes);
  static ResistanceDictionary GetPassiveSkillResistances(const ICharacterData* data);
  static ResistanceDictionary GetPassiveSkillResistances(const SkillDictionary* skills);
  static ArmorDictionary GetPassiveSkillArmors(const ICharacterData* data);
  static ArmorDictionary GetPassiveSkillArmors(const SkillDictionary* skills);
  static DamageDictionary GetPassiveSkillIncreaseDamages(const ICharacterData* data);
  static DamageDictionary GetPassiveSkillIncreaseDamages(const SkillDictionary* skills);
  static CharacterStats GetPassiveSkillStats(const ICharacterData* data, const CharacterStats& baseStats,
                                             const AttributeDictionary& baseAttributes);
  static CharacterStats GetPassiveSkillStats(const SkillDictionary* skills, const CharacterStats& baseStats,
                                             const AttributeDictionary& baseAttributes);
  // The same from the buffs of the passive skills, taken once (GetPassiveBuffs): a skill hands
  // its buff out as a copy, so a whole aggregate takes each one once for all its parts.
  struct PassiveBuff {
    Buff buff;
    int16_t level = 0;
  };
  using PassiveBuffs = std::vector<PassiveBuff>;
  // The buff of each passive skill above level 0, in the dictionary's order.
  static PassiveBuffs GetPassiveBuffs(const SkillDictionary* skills);
  static AttributeDictionary GetPassiveSkillAttributes(const PassiveBuffs& passives,
                                                       const AttributeDictionary& baseAttributes);
  static ResistanceDictionary GetPassiveSkillResistances(const PassiveBuffs& passives);
  static ArmorDictionary GetPassiveSkillArmors(const PassiveBuffs& passives);
  static DamageDictionary GetPassiveSkillIncreaseDamages(const PassiveBuffs& passives);
  static CharacterStats GetPassiveSkillStats(const PassiveBuffs& passives, const CharacterStats& baseStats,
                                             const AttributeDictionary& baseAttributes);

  // ---- sums (`skills` may be null: no passive-skill part) ------------------------------------
  static SkillDictionary GetSkills(const ICharacterData* data, bool sumWithEquipments);
  static AttributeDictionary GetAttributes(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                           const SkillDictionary* skills);
  static ResistanceDictionary GetResistances(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                             const SkillDictionary* skills);
  static ArmorDictionary GetArmors(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                   const SkillDictionary* skills);
  static DamageDictionary GetIncreaseDamages(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                             const SkillDictionary* skills);
  static CharacterStats GetStats(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                 const SkillDictionary* skills);

  // ---- the same sums with their shared inputs taken once ------------------------------------
  // What the rate bonuses are rates of: the character part's attributes and stats (those of
  // GetCharacterAttributes and GetCharacterStats).
  struct Basis {
    AttributeDictionary attributes;
    CharacterStats stats;
  };
  static Basis GetBasis(const ICharacterData* data);
  // `passives` may be null: no passive-skill part.
  static AttributeDictionary GetAttributes(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                           const PassiveBuffs* passives, const Basis& basis);
  static ResistanceDictionary GetResistances(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                             const PassiveBuffs* passives);
  static ArmorDictionary GetArmors(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                   const PassiveBuffs* passives);
  static DamageDictionary GetIncreaseDamages(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                             const PassiveBuffs* passives);
  static CharacterStats GetStats(const ICharacterData* data, bool sumWithEquipments, bool sumWithBuffs,
                                 const PassiveBuffs* passives, const Basis& basis);

  // ---- equipment sets and the whole aggregate ------------------------------------------------
  // Counts worn set pieces into `equipmentSets` (first piece 0, each further one +1) and adds
  // effects[0..count-1] of each set to the containers. `combine` false starts from zero.
  static void GetEquipmentSetBonus(const ICharacterData* data, CharacterStats& bonusStats,
                                   AttributeDictionary& bonusAttributes, ResistanceDictionary& bonusResistances,
                                   ArmorDictionary& bonusArmors, DamageDictionary& bonusDamages,
                                   SkillDictionary& bonusSkills, EquipmentSetDictionary& equipmentSets, bool combine);
  static void GetEquipmentSetBonus(const ICharacterData* data, const Basis& basis, CharacterStats& bonusStats,
                                   AttributeDictionary& bonusAttributes, ResistanceDictionary& bonusResistances,
                                   ArmorDictionary& bonusArmors, DamageDictionary& bonusDamages,
                                   SkillDictionary& bonusSkills, EquipmentSetDictionary& equipmentSets, bool combine);
  // Everything the character is, into the caller's containers (reused, not reallocated): skills,
  // attributes, resistances, armors, damage bonuses, stats, the set bonus; then the maxima
  // (truncated toward zero), the two speeds, and last the cap of each attribute at its maxAmount
  // (the stats keep what the uncapped amounts granted).
  static void GetAllStats(const ICharacterData* data, CharacterStats& resultStats,
                          AttributeDictionary& resultAttributes, ResistanceDictionary& resultResistances,
                          ArmorDictionary& resultArmors, DamageDictionary& resultIncreaseDamages,
                          SkillDictionary& resultSkills, EquipmentSetDictionary& resultEquipmentSets,
                          int32_t& resultMaxHp, int32_t& resultMaxMp, int32_t& resultMaxStamina, int32_t& resultMaxFood,
                          int32_t& resultMaxWater, float& resultAtkSpeed, float& resultMoveSpeed, bool combine);

  // A float stat as a whole number: truncated toward zero, NaN as 0, kept inside 32 bits.
  static int32_t TruncateToInt32(float value);

 private:
  // The set bonus on the given basis, or on the character's own when `given` is null.
  static void GetEquipmentSetBonus(const ICharacterData* data, const Basis* given, CharacterStats& bonusStats,
                                   AttributeDictionary& bonusAttributes, ResistanceDictionary& bonusResistances,
                                   ArmorDictionary& bonusArmors, DamageDictionary& bonusDamages,
                                   SkillDictionary& bonusSkills, EquipmentSetDictionary& equipmentSets, bool combine);
  // GetAllStats' sums part by part, through the part functions above.
  static void SumParts(const ICharacterData* data, CharacterStats& resultStats, AttributeDictionary& resultAttributes,
                       ResistanceDictionary& resultResistances, ArmorDictionary& resultArmors,
                       DamageDictionary& resultIncreaseDamages, SkillDictionary& resultSkills,
                       EquipmentSetDictionary& resultEquipmentSets, bool combine);
};
