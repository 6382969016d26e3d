#pragma once

#include <vector>

#include "base/utils/IncrementalValues.h"
#include "definitions/stats/AttributeAmounts.h"
#include "definitions/stats/SkillLevels.h"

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
