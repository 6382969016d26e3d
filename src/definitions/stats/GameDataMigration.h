#pragma once

#include <vector>

#include "definitions/stats/Buff.h"
#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/CharacterStatsIncremental.h"
#include "definitions/stats/ElementAmounts.h"

// Moves the legacy flat armor of a stats record into its armor list, as an entry for the
// default damage element. True when something moved; running it again changes nothing.
class GameDataMigration {
 public:
  static bool MigrateArmor(const CharacterStats& stats, const std::vector<ArmorAmount>& armors,
                           CharacterStats& resultStats, std::vector<ArmorAmount>& resultArmors);
  static bool MigrateArmor(const CharacterStatsIncremental& increaseStats,
                           const std::vector<ArmorIncremental>& increaseArmors,
                           CharacterStatsIncremental& resultIncreaseStats,
                           std::vector<ArmorIncremental>& resultIncreaseArmors);
  // The buff's increaseStats and increaseArmors, migrated on a copy of the buff.
  static bool MigrateBuffArmor(const Buff& buff, Buff& result);
};
