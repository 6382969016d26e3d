/*
 * Starts cool-downs for skills and guild skills and resolves their definitions. The type picks
 * which registry is searched, so at most one of the two cached pointers is set. Use sets the
 * remaining time, Update counts it down, and ShouldRemove reports when it has run out.
 */
#include "definitions/character/CharacterSkillUsage.h"

#include "definitions/character/ICharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/skills/GuildSkill.h"

using Varkendel::GameInstance;

const CharacterSkillUsage& CharacterSkillUsage::Empty() {
  static const CharacterSkillUsage empty;
  return empty;
}

std::shared_ptr<CharacterSkillUsage> CharacterSkillUsage::Create(SkillUsageType type, int32_t dataId) {
  auto record = std::make_shared<CharacterSkillUsage>();
  record->type = type;
  record->dataId = dataId;
  return record;
}

// Set type before the first lookup, as Create does, because it selects the registry. A dataId of 0
// matches the initial key and is not looked up.
void CharacterSkillUsage::MakeCache() const {
  if (dirtyDataId_ == dataId) return;
  dirtyDataId_ = dataId;
  cacheSkill_ = nullptr;
  cacheGuildSkill_ = nullptr;
  switch (type) {
    case SkillUsageType::GuildSkill: cacheGuildSkill_ = GameInstance::GuildSkills().Find(dataId); break;
    case SkillUsageType::Skill: cacheSkill_ = GameInstance::Skills().Find(dataId); break;
    default: break;
  }
}

BaseSkill* CharacterSkillUsage::GetSkill() const {
  MakeCache();
  return cacheSkill_;
}

GuildSkill* CharacterSkillUsage::GetGuildSkill() const {
  MakeCache();
  return cacheGuildSkill_;
}

void CharacterSkillUsage::Use(ICharacterData& character, int16_t level) {
  // Cleared first, so a definition that does not resolve leaves 0 and ShouldRemove is true at
  // once.
  coolDownRemainsDuration = 0;
  switch (type) {
    case SkillUsageType::GuildSkill:
      if (const GuildSkill* guildSkill = GetGuildSkill())
        coolDownRemainsDuration = guildSkill->GetCoolDownDuration(level);
      break;
    case SkillUsageType::Skill:
      if (const BaseSkill* skill = GetSkill()) {
        coolDownRemainsDuration = skill->GetCoolDownDuration(level);
        // With 50 mana and a cost of 30, 20 remain; with 20 mana, all 20 remain.
        const int32_t consume = skill->GetConsumeMp(level);
        // Short of mana the cool-down still starts; nothing is taken.
        if (character.CurrentMp() >= consume) character.SetCurrentMp(character.CurrentMp() - consume);
      }
      break;
    default: break;
  }
}
