#pragma once

#include <cstdint>

#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/GameDataDictionaries.h"

class ICharacterData;

// The whole aggregate of CharacterStatsExtension::GetAllStats (combine false) in one walk over
// the character's sources: each worn item, socket, buff and passive skill is resolved once and
// gives every part its share at once, the part sums are kept in flat dictionaries and each result
// map is written once. Every number is summed in the same order and grouping as the part-by-part
// sums, so the results are the same to the bit. It holds only while each stat combiner does the
// record's own work (Applies); with add-on hooks the part-by-part sums run, as the hooks see each
// combine.
class CharacterStatsTotals {
 public:
  static bool Applies();
  // `data` must not be null.
  static void Sum(const ICharacterData& data, CharacterStats& resultStats, AttributeDictionary& resultAttributes,
                  ResistanceDictionary& resultResistances, ArmorDictionary& resultArmors,
                  DamageDictionary& resultIncreaseDamages, SkillDictionary& resultSkills,
                  EquipmentSetDictionary& resultEquipmentSets);
};
