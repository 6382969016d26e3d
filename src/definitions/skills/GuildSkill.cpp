/*
 * Decides whether a guild can raise a skill and whether a member can use it, without changing
 * either.
 */
#include "definitions/skills/GuildSkill.h"

#include "base/records/IGuildTable.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/IPlayerCharacterData.h"

// The level must be below maxLevel: with a maximum of 5, level 4 passes and 5 fails.
bool GuildSkill::CanLevelUp(const IPlayerCharacterData* character, int16_t level) const {
  if (!character) return false;
  IGuildTable* guilds = IGuildTable::Current();
  if (!guilds) return false;
  IGuildRecord* guild = nullptr;
  if (!guilds->TryGetGuild(character->GuildId(), guild) || !guild) return false;
  return guild->SkillPoint() >= 1 && level < maxLevel;
}

bool GuildSkill::CanUse(const ICharacterData* character, int16_t level) const {
  if (!character || level <= 0) return false;
  const int32_t index = CharacterDataExtension::IndexOfSkillUsage(*character, DataId(), SkillUsageType::GuildSkill);
  // No usage entry means no cool-down was recorded, so the skill is ready.
  if (index < 0) return true;
  const CharacterSkillUsagePtr& usage = character->SkillUsages().At(static_cast<size_t>(index));
  return !usage || usage->coolDownRemainsDuration <= 0;
}
