#pragma once

#include <cstdint>
#include <vector>

#include "base/records/BaseGameData.h"
#include "definitions/stats/AttributeAmounts.h"
#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/CharacterStatsIncremental.h"
#include "definitions/stats/ElementAmounts.h"
#include "definitions/stats/GameDataDictionaries.h"

// Base of player and monster classes: the stats, attributes, resistances and armors a character
// has at a level. The level getters read through the virtual properties, so a class that
// adjusts its values (a monster written for another level) is seen adjusted everywhere.
class BaseCharacter : public BaseGameData {
 public:
  CharacterStatsIncremental stats;
  std::vector<AttributeIncremental> attributes;
  std::vector<ResistanceIncremental> resistances;
  std::vector<ArmorIncremental> armors;

  // Moves the legacy flat armor of `stats` into `armors`; true when it moved something.
  bool Validate() override;
  // The base step, then every skill of CacheSkillLevels.
  void PrepareRelatesData() override;

  virtual const CharacterStatsIncremental& Stats() const { return stats; }
  virtual const std::vector<AttributeIncremental>& Attributes() const { return attributes; }
  virtual const std::vector<ResistanceIncremental>& Resistances() const { return resistances; }
  virtual const std::vector<ArmorIncremental>& Armors() const { return armors; }
  // Skill to level, built on first read.
  virtual const SkillDictionary& CacheSkillLevels() const = 0;

  CharacterStats GetCharacterStats(int16_t level) const;
  AttributeDictionary GetCharacterAttributes(int16_t level) const;
  ResistanceDictionary GetCharacterResistances(int16_t level) const;
  ArmorDictionary GetCharacterArmors(int16_t level) const;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("stats", stats);
    v("attributes", attributes);
    v("resistances", resistances);
    v("armors", armors);
  }
};
