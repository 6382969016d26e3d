/*
 * Groups the bonuses that one source can grant, as plain data listed by a visitor. Stats and
 * attributes come twice, plain and as Rate.
 */
#pragma once

#include <vector>

#include "data/stats/AttributeAmounts.h"
#include "data/stats/CharacterStats.h"
#include "data/stats/ElementAmounts.h"
#include "data/stats/SkillLevels.h"

// Flat bonuses granted by a socket enhancer or an equipment set step.
struct EquipmentBonus {
  CharacterStats stats;
  // Same type as stats, so the compiler will not notice if the two are swapped.
  CharacterStats statsRate;
  std::vector<AttributeAmount> attributes;
  std::vector<AttributeAmount> attributesRate;
  std::vector<ResistanceAmount> resistances;
  std::vector<ArmorAmount> armors;
  std::vector<DamageAmount> damages;
  std::vector<SkillLevel> skills;

  template <class V>
  void Fields(V& v) {
    v("stats", stats);
    v("statsRate", statsRate);
    v("attributes", attributes);
    v("attributesRate", attributesRate);
    v("resistances", resistances);
    v("armors", armors);
    v("damages", damages);
    v("skills", skills);
  }
};
