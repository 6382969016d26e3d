/*
 * Groups stat, attribute, resistance, armor, damage and skill bonuses in one value, so that set
 * effects and socket enhancers share one layout.
 */
#pragma once

#include <vector>

#include "definitions/stats/AttributeAmounts.h"
#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/ElementAmounts.h"
#include "definitions/stats/SkillLevels.h"

// Flat bonuses granted by a socket enhancer or an equipment set step.
struct EquipmentBonus {
  CharacterStats stats;
  CharacterStats statsRate;
  std::vector<AttributeAmount> attributes;
  std::vector<AttributeAmount> attributesRate;
  std::vector<ResistanceAmount> resistances;
  // EquipmentSet::Validate replaces this list together with stats when it finds legacy armor in an
  // effect.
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
