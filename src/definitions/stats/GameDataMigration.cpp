/*
 * Takes the flat armor number out of a stats record and appends it to the matching armor list,
 * zeroing the number so the same armor is not counted twice. The plain and per-level overloads
 * follow the same steps, and the buff variant runs the per-level one on the buff's two fields.
 * Results are written even when nothing moved, so callers can use them whatever the return value.
 */
#include "definitions/stats/GameDataMigration.h"

#include <utility>

bool GameDataMigration::MigrateArmor(const CharacterStats& stats, const std::vector<ArmorAmount>& armors,
                                     CharacterStats& resultStats, std::vector<ArmorAmount>& resultArmors) {
  // Copies first, so a caller may pass its own fields as both input and result.
  CharacterStats outStats = stats;
  std::vector<ArmorAmount> outArmors = armors;
  const bool moved = stats.armor != 0;
  if (moved) {
    ArmorAmount entry;
    entry.amount = stats.armor;
    outArmors.push_back(entry);
    outStats.armor = 0;
  }
  resultStats = outStats;
  resultArmors = std::move(outArmors);
  return moved;
}

bool GameDataMigration::MigrateArmor(const CharacterStatsIncremental& increaseStats,
                                     const std::vector<ArmorIncremental>& increaseArmors,
                                     CharacterStatsIncremental& resultIncreaseStats,
                                     std::vector<ArmorIncremental>& resultIncreaseArmors) {
  CharacterStatsIncremental outStats = increaseStats;
  std::vector<ArmorIncremental> outArmors = increaseArmors;
  // Either part alone is enough: base 0 with 2 per level still moves, as the entry {0, 2}.
  const bool moved = increaseStats.baseStats.armor != 0 || increaseStats.statsIncreaseEachLevel.armor != 0;
  if (moved) {
    ArmorIncremental entry;
    entry.amount = {increaseStats.baseStats.armor, increaseStats.statsIncreaseEachLevel.armor};
    outArmors.push_back(entry);
    outStats.baseStats.armor = 0;
    outStats.statsIncreaseEachLevel.armor = 0;
  }
  resultIncreaseStats = outStats;
  resultIncreaseArmors = std::move(outArmors);
  return moved;
}

bool GameDataMigration::MigrateBuffArmor(const Buff& buff, Buff& result) {
  Buff out = buff;
  // Reads from `buff` and writes to `out`, so `result` may be the same object as `buff`.
  const bool moved = MigrateArmor(buff.increaseStats, buff.increaseArmors, out.increaseStats, out.increaseArmors);
  result = std::move(out);
  return moved;
}
