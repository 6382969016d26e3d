#pragma once

#include <string_view>

#include "definitions/stats/Buff.h"

// Validation steps skill records share.
class SkillValidation {
 public:
  // Moves the buff's legacy flat armor into its armor list, logging the repair as a warning
  // tagged with the record's name; `what` names the buff in the text ("buff", "debuff").
  static bool MigrateBuffArmor(std::string_view recordName, std::string_view what, Buff& buff);
};
