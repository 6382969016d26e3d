// Equipment-set bonuses and the whole aggregate the per-character cache keeps.
#include <vector>

#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/character/rules/CharacterStatsTotals.h"
#include "definitions/items/EquipmentBonus.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/IEquipmentItem.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/BaseCharacter.h"
#include "definitions/stats/GameDataHelpers.h"

namespace {
// Stores the number of pieces beyond the first, not the number of pieces: one piece gives 0, two
// give 1, three give 2. The value is therefore also the number of set steps to grant. Items
// without equipment or without a set leave the dictionary alone.
void CountPiece(const CharacterItem& item, EquipmentSetDictionary& equipmentSets) {
  const IEquipmentItem* equipment = item.GetEquipmentItem();
  EquipmentSet* set = equipment ? equipment->GetEquipmentSet() : nullptr;
  if (!set) return;
  auto it = equipmentSets.find(set);
  if (it == equipmentSets.end()) equipmentSets.emplace(set, 0);
  else ++it->second;
}
}  // namespace

// For callers that have no basis at hand; the null pointer makes the shared overload work it out
// from the data.
void CharacterStatsExtension::GetEquipmentSetBonus(const ICharacterData* data, CharacterStats& bonusStats,
                                                   AttributeDictionary& bonusAttributes,
                                                   ResistanceDictionary& bonusResistances, ArmorDictionary& bonusArmors,
                                                   DamageDictionary& bonusDamages, SkillDictionary& bonusSkills,
                                                   EquipmentSetDictionary& equipmentSets, bool combine) {
  // The basis is taken after the pieces are counted, as the counting needs none of it.
  GetEquipmentSetBonus(data, nullptr, bonusStats, bonusAttributes, bonusResistances, bonusArmors, bonusDamages,
                       bonusSkills, equipmentSets, combine);
}

// For callers that already hold the basis, such as SumParts, so that it is not worked out a second
// time. It must belong to the same data.
void CharacterStatsExtension::GetEquipmentSetBonus(const ICharacterData* data, const Basis& basis,
                                                   CharacterStats& bonusStats, AttributeDictionary& bonusAttributes,
                                                   ResistanceDictionary& bonusResistances, ArmorDictionary& bonusArmors,
                                                   DamageDictionary& bonusDamages, SkillDictionary& bonusSkills,
                                                   EquipmentSetDictionary& equipmentSets, bool combine) {
  GetEquipmentSetBonus(data, &basis, bonusStats, bonusAttributes, bonusResistances, bonusArmors, bonusDamages,
                       bonusSkills, equipmentSets, combine);
}

// Counts the pieces of each set, then adds every step reached to the bonus totals. With combine
// set, the outputs are added to, and counting goes on from whatever equipmentSets already holds;
// otherwise they start empty.
void CharacterStatsExtension::GetEquipmentSetBonus(const ICharacterData* data, const Basis* given,
                                                   CharacterStats& bonusStats, AttributeDictionary& bonusAttributes,
                                                   ResistanceDictionary& bonusResistances, ArmorDictionary& bonusArmors,
                                                   DamageDictionary& bonusDamages, SkillDictionary& bonusSkills,
                                                   EquipmentSetDictionary& equipmentSets, bool combine) {
  if (!combine) {
    bonusStats = CharacterStats{};
    bonusAttributes.clear();
    bonusResistances.clear();
    bonusArmors.clear();
    bonusDamages.clear();
    bonusSkills.clear();
    equipmentSets.clear();
  }
  // Comes after the clearing, so null data without combine leaves empty outputs rather than the
  // caller's old values.
  if (!data) return;

  for (const CharacterItemPtr& item : data->EquipItems())
    if (item) CountPiece(*item, equipmentSets);
  // Only the active weapon set counts towards sets, and an empty hand must be skipped before its
  // pointer is followed.
  if (const EquipWeapons* weapons = GetActiveWeaponSet(*data)) {
    if (CharacterRelatesDataExtension::NotEmptySlot(weapons->rightHand)) CountPiece(*weapons->rightHand, equipmentSets);
    if (CharacterRelatesDataExtension::NotEmptySlot(weapons->leftHand)) CountPiece(*weapons->leftHand, equipmentSets);
  }

  // The local has to live as long as the loop below, because baseAttributes and baseStats are
  // references into it whenever no basis was given.
  const Basis taken = given ? Basis{} : GetBasis(data);
  const Basis& basis = given ? *given : taken;
  const AttributeDictionary& baseAttributes = basis.attributes;
  const CharacterStats& baseStats = basis.stats;

  for (const auto& [set, value] : equipmentSets) {
    // A single piece has the value 0 and grants nothing. The check also keeps a negative value
    // from becoming a huge count in the cast to size_t below.
    if (value < 1) continue;
    const std::vector<EquipmentBonus>& effects = set->effects;
    // Steps add up rather than replace each other: four pieces have the value 3 and grant effects
    // 0, 1 and 2. If the set lists only two effects, the second bound stops after 0 and 1.
    for (size_t k = 0; k < static_cast<size_t>(value) && k < effects.size(); ++k) {
      const EquipmentBonus& effect = effects[k];
      AttributeDictionary attributes;
      // In these calls the effect's list comes first and the dictionary to fill second, the
      // reverse of the two-dictionary calls further down, where the target comes first.
      GameDataHelpers::CombineAttributes(effect.attributes, attributes, 1);
      AttributeDictionary attributeRates;
      GameDataHelpers::CombineAttributes(effect.attributesRate, attributeRates, 1);
      ResistanceDictionary resistances;
      GameDataHelpers::CombineResistances(effect.resistances, resistances, 1);
      ArmorDictionary armors;
      GameDataHelpers::CombineArmors(effect.armors, armors, 1);
      DamageDictionary damages;
      GameDataHelpers::CombineDamages(effect.damages, damages, 1);
      SkillDictionary skills;
      GameDataHelpers::CombineSkills(effect.skills, skills);

      // The rates use the character's base only, so neither equipment nor an earlier step raises
      // what this step grants.
      AttributeDictionary rated = GameDataHelpers::MultipliedAttributes(baseAttributes, attributeRates);
      // Must be worked out before rated is merged into attributes. With 5 flat points and 2 rated
      // ones, the stats come from 5 and 2; after the merge attributes holds 7, and the 2 would be
      // counted twice.
      const CharacterStats setStats = effect.stats + GameDataHelpers::GetStatsFromAttributes(attributes) +
                                      baseStats * effect.statsRate + GameDataHelpers::GetStatsFromAttributes(rated);
      GameDataHelpers::CombineAttributes(attributes, rated);

      GameDataHelpers::CombineAttributes(bonusAttributes, attributes);
      GameDataHelpers::CombineResistances(bonusResistances, resistances);
      GameDataHelpers::CombineArmors(bonusArmors, armors);
      GameDataHelpers::CombineDamages(bonusDamages, damages);
      GameDataHelpers::CombineSkills(bonusSkills, skills);
      bonusStats = bonusStats + setStats;
    }
  }
}

// Adds up the totals getter by getter, in an order that matters: skills first, then the passives
// they give, then the parts that read those passives, and the set bonus last.
void CharacterStatsExtension::SumParts(const ICharacterData* data, CharacterStats& resultStats,
                                       AttributeDictionary& resultAttributes, ResistanceDictionary& resultResistances,
                                       ArmorDictionary& resultArmors, DamageDictionary& resultIncreaseDamages,
                                       SkillDictionary& resultSkills, EquipmentSetDictionary& resultEquipmentSets,
                                       bool combine) {
  if (!combine) {
    resultStats = CharacterStats{};
    resultAttributes.clear();
    resultResistances.clear();
    resultArmors.clear();
    resultIncreaseDamages.clear();
    resultSkills.clear();
    resultEquipmentSets.clear();
  }
  GameDataHelpers::CombineSkills(resultSkills, GetSkills(data, true));
  // Every part below rates the same character part and reads the same passive buffs.
  const Basis basis = GetBasis(data);
  // Reads resultSkills, so the skills must be merged before this line. Skills granted by set
  // bonuses arrive only in the last call, so they show up in the result without adding passive
  // buffs to this sum.
  const PassiveBuffs passives = data ? GetPassiveBuffs(&resultSkills) : PassiveBuffs{};
  GameDataHelpers::CombineAttributes(resultAttributes, GetAttributes(data, true, true, &passives, basis));
  GameDataHelpers::CombineResistances(resultResistances, GetResistances(data, true, true, &passives));
  GameDataHelpers::CombineArmors(resultArmors, GetArmors(data, true, true, &passives));
  GameDataHelpers::CombineDamages(resultIncreaseDamages, GetIncreaseDamages(data, true, true, &passives));
  resultStats = resultStats + GetStats(data, true, true, &passives, basis);
  // Passes true whatever this method's own combine was, since false would clear the totals just
  // built. The outputs were already emptied above if that was asked for.
  GetEquipmentSetBonus(data, basis, resultStats, resultAttributes, resultResistances, resultArmors,
                       resultIncreaseDamages, resultSkills, resultEquipmentSets, true);
}

// Fills the totals by one of two routes, then derives the single values from them. Both routes
// must cover the same sources, so a new kind of bonus belongs in SumParts and in
// CharacterStatsTotals::Sum alike. At the end, an attribute of 120 with a maxAmount of 100 is
// reported as 100, though its stats came from 120; a maxAmount of 0 or less sets no limit.
void CharacterStatsExtension::GetAllStats(const ICharacterData* data, CharacterStats& resultStats,
                                          AttributeDictionary& resultAttributes,
                                          ResistanceDictionary& resultResistances, ArmorDictionary& resultArmors,
                                          DamageDictionary& resultIncreaseDamages, SkillDictionary& resultSkills,
                                          EquipmentSetDictionary& resultEquipmentSets, int32_t& resultMaxHp,
                                          int32_t& resultMaxMp, int32_t& resultMaxStamina, int32_t& resultMaxFood,
                                          int32_t& resultMaxWater, float& resultAtkSpeed, float& resultMoveSpeed,
                                          bool combine) {
  // Sum writes its stats over the result instead of adding to it, and takes the data by reference,
  // so combining calls and null data need SumParts. So does a stat operator running hooks other
  // than the record's own, as Sum does that arithmetic itself and would pass them by.
  if (!combine && data && CharacterStatsTotals::Applies()) {
    CharacterStatsTotals::Sum(*data, resultStats, resultAttributes, resultResistances, resultArmors,
                              resultIncreaseDamages, resultSkills, resultEquipmentSets);
  } else {
    SumParts(data, resultStats, resultAttributes, resultResistances, resultArmors, resultIncreaseDamages, resultSkills,
             resultEquipmentSets, combine);
  }

  // The maxima are set from the finished stats, set bonuses included, and are not added to their
  // old values even when combining. resultStats itself keeps its floats.
  resultMaxHp = TruncateToInt32(resultStats.hp);
  resultMaxMp = TruncateToInt32(resultStats.mp);
  resultMaxStamina = TruncateToInt32(resultStats.stamina);
  resultMaxFood = TruncateToInt32(resultStats.food);
  resultMaxWater = TruncateToInt32(resultStats.water);
  resultAtkSpeed = resultStats.atkSpeed;
  resultMoveSpeed = resultStats.moveSpeed;

  // Last, so the stats keep what the points above the maximum granted.
  for (auto& [attribute, amount] : resultAttributes)
    if (attribute && attribute->maxAmount > 0 && amount > attribute->maxAmount)
      amount = static_cast<float>(attribute->maxAmount);
}
