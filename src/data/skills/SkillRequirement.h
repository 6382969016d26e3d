#pragma once

#include <vector>

#include "data/stats/AttributeAmounts.h"
#include "data/stats/SkillLevels.h"
#include "records/utils/IncrementalValues.h"

// What a character needs to learn a skill level. The character level is evaluated at the
// skill level being reached.
struct SkillRequirement {
  IncrementalShort characterLevel;
  std::vector<AttributeAmount> attributeAmounts;
  std::vector<SkillLevel> skillLevels;

  template <class V>
  void Fields(V& v) {
    v("characterLevel", characterLevel);
    v("attributeAmounts", attributeAmounts);
    v("skillLevels", skillLevels);
  }
};
