/*
 * Migrates a skill buff's armor in place, the buff being both source and target, and logs only
 * when something moved.
 */
#include "definitions/skills/SkillValidation.h"

#include <string>

#include "definitions/stats/GameDataMigration.h"
#include "engine/core/Log.h"

bool SkillValidation::MigrateBuffArmor(std::string_view recordName, std::string_view what, Buff& buff) {
  if (!GameDataMigration::MigrateBuffArmor(buff, buff)) return false;
  Engine::Logger(std::string(recordName))
      .Warning("Migrated the " + std::string(what) + "'s legacy armor into its armor list");
  return true;
}
