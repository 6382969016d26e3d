/*
 * Makes learned-skill records and resolves their definition, caching it until the data id or level
 * changes.
 */
#include "definitions/character/CharacterSkill.h"

#include "definitions/core/GameInstance.h"
#include "definitions/skills/BaseSkill.h"

using Varkendel::GameInstance;

const CharacterSkill& CharacterSkill::Empty() {
  static const CharacterSkill empty;
  return empty;
}

std::shared_ptr<CharacterSkill> CharacterSkill::Create(const BaseSkill& skill, int16_t level) {
  return Create(skill.DataId(), level);
}

std::shared_ptr<CharacterSkill> CharacterSkill::Create(int32_t dataId, int16_t level) {
  auto record = std::make_shared<CharacterSkill>();
  record->dataId = dataId;
  record->level = level;
  return record;
}

// Both keys are stored even when Find yields nothing, so the lookup is not repeated until one of
// them changes.
void CharacterSkill::Resolve() const {
  dirtyDataId_ = dataId;
  dirtyLevel_ = level;
  cacheSkill_ = GameInstance::Skills().Find(dataId);
}
