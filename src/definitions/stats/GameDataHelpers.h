#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "definitions/stats/AttributeAmounts.h"
#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/ElementAmounts.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "definitions/stats/ItemAmount.h"
#include "definitions/stats/SkillLevels.h"

// Turns amount records into dictionaries keyed by record and merges such dictionaries. Damage
// element entries without element count for the game instance's default damage element;
// attribute, skill and item entries without their record are skipped. The Combine forms change
// the target in place and return it. No rounding anywhere: rates multiply, effectiveness adds.
class GameDataHelpers {
 public:
  // ---- make: one amount record to a key/value pair -------------------------------------------
  static std::pair<Attribute*, float> MakeAttribute(const AttributeAmount& source, float rate);
  static std::pair<Attribute*, float> MakeAttribute(const AttributeIncremental& source, int16_t level, float rate);
  static std::pair<DamageElement*, float> MakeResistance(const ResistanceAmount& source, float rate);
  static std::pair<DamageElement*, float> MakeResistance(const ResistanceIncremental& source, int16_t level,
                                                         float rate);
  static std::pair<DamageElement*, float> MakeArmor(const ArmorAmount& source, float rate);
  static std::pair<DamageElement*, float> MakeArmor(const ArmorIncremental& source, int16_t level, float rate);
  static std::pair<DamageElement*, MinMaxFloat> MakeDamage(const DamageAmount& source, float rate, float effectiveness);
  static std::pair<DamageElement*, MinMaxFloat> MakeDamage(const DamageIncremental& source, int16_t level, float rate,
                                                           float effectiveness);
  static std::pair<DamageElement*, float> MakeDamageInfliction(const DamageInflictionAmount& source);
  static std::pair<DamageElement*, float> MakeDamageInfliction(const DamageInflictionIncremental& source,
                                                               int16_t level);
  static std::pair<BaseSkill*, int16_t> MakeSkill(const SkillLevel& source);
  static std::pair<BaseSkill*, int16_t> MakeSkill(const MonsterSkill& source);
  static std::pair<BaseItem*, int16_t> MakeItem(const ItemAmount& source);

  // ---- one entry -----------------------------------------------------------------------------
  static AttributeDictionary& CombineAttributes(AttributeDictionary& target, std::pair<Attribute*, float> entry);
  static ResistanceDictionary& CombineResistances(ResistanceDictionary& target, std::pair<DamageElement*, float> entry);
  static ArmorDictionary& CombineArmors(ArmorDictionary& target, std::pair<DamageElement*, float> entry);
  static DamageDictionary& CombineDamages(DamageDictionary& target, std::pair<DamageElement*, MinMaxFloat> entry);
  static DamageInflictionDictionary& CombineDamageInflictions(DamageInflictionDictionary& target,
                                                              std::pair<DamageElement*, float> entry);
  // Levels and amounts add in 16 bits and wrap.
  static SkillDictionary& CombineSkills(SkillDictionary& target, std::pair<BaseSkill*, int16_t> entry);
  static ItemDictionary& CombineItems(ItemDictionary& target, std::pair<BaseItem*, int16_t> entry);

  // ---- arrays, element by element in order ---------------------------------------------------
  static AttributeDictionary& CombineAttributes(const std::vector<AttributeIncremental>& source,
                                                AttributeDictionary& target, int16_t level, float rate);
  static ResistanceDictionary& CombineResistances(const std::vector<ResistanceIncremental>& source,
                                                  ResistanceDictionary& target, int16_t level, float rate);
  static ArmorDictionary& CombineArmors(const std::vector<ArmorIncremental>& source, ArmorDictionary& target,
                                        int16_t level, float rate);
  static DamageDictionary& CombineDamages(const std::vector<DamageIncremental>& source, DamageDictionary& target,
                                          int16_t level, float rate);
  static AttributeDictionary& CombineAttributes(const std::vector<AttributeAmount>& source, AttributeDictionary& target,
                                                float rate);
  static ResistanceDictionary& CombineResistances(const std::vector<ResistanceAmount>& source,
                                                  ResistanceDictionary& target, float rate);
  static ArmorDictionary& CombineArmors(const std::vector<ArmorAmount>& source, ArmorDictionary& target, float rate);
  static DamageDictionary& CombineDamages(const std::vector<DamageAmount>& source, DamageDictionary& target,
                                          float rate);
  static DamageInflictionDictionary& CombineDamageInflictions(const std::vector<DamageInflictionIncremental>& source,
                                                              DamageInflictionDictionary& target, int16_t level);
  static SkillDictionary& CombineSkills(const std::vector<SkillLevel>& source, SkillDictionary& target);
  static SkillDictionary& CombineSkills(const std::vector<MonsterSkill>& source, SkillDictionary& target);
  static ItemDictionary& CombineItems(const std::vector<ItemAmount>& source, ItemDictionary& target);

  // ---- another dictionary of the same kind (left unchanged) ----------------------------------
  static DamageDictionary& CombineDamages(DamageDictionary& target, const DamageDictionary& other);
  static DamageInflictionDictionary& CombineDamageInflictions(DamageInflictionDictionary& target,
                                                              const DamageInflictionDictionary& other);
  static AttributeDictionary& CombineAttributes(AttributeDictionary& target, const AttributeDictionary& other);
  static ResistanceDictionary& CombineResistances(ResistanceDictionary& target, const ResistanceDictionary& other);
  static ArmorDictionary& CombineArmors(ArmorDictionary& target, const ArmorDictionary& other);
  static SkillDictionary& CombineSkills(SkillDictionary& target, const SkillDictionary& other);
  static ItemDictionary& CombineItems(ItemDictionary& target, const ItemDictionary& other);

  // ---- rates ---------------------------------------------------------------------------------
  // Scales an attribute already in the target; adds no key.
  static AttributeDictionary& MultiplyAttributes(AttributeDictionary& target, std::pair<Attribute*, float> rate);
  // Keeps only the rated attributes, each scaled: the bonus the rates grant on base attributes.
  static AttributeDictionary& MultiplyAttributes(AttributeDictionary& target, const AttributeDictionary& rates);
  // The same bonus as a new dictionary, leaving `source` as it is; nothing is copied for
  // attributes without a rate.
  static AttributeDictionary MultipliedAttributes(const AttributeDictionary& source, const AttributeDictionary& rates);

  // ---- summaries -----------------------------------------------------------------------------
  static AttributeDictionary& CombineDamageEffectivenessAttributes(
      const std::vector<DamageEffectivenessAttribute>& source, AttributeDictionary& target);
  // Sum of effectiveness x the character's amount over the attributes in both; the character's
  // attributes are its cached totals.
  static float GetEffectivenessDamage(const AttributeDictionary& effectivenessAttributes,
                                      const AttributeDictionary& characterAttributes);
  static CharacterStats GetStatsFromAttributes(const AttributeDictionary& attributeAmounts);
  static MinMaxFloat GetSumDamages(const DamageDictionary& damages);

  // The element that entries without one count for; a missing game instance is a set-up fault.
  static DamageElement* DefaultDamageElement();
};
