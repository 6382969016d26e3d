/*
 * Builds attribute records and resolves a record's `dataId` to its attribute in the game data,
 * keeping the answer until the id differs.
 */
#include "definitions/character/CharacterAttribute.h"

#include "definitions/core/GameInstance.h"
#include "definitions/stats/Attribute.h"

using Varkendel::GameInstance;

const CharacterAttribute& CharacterAttribute::Empty() {
  static const CharacterAttribute empty;
  return empty;
}

std::shared_ptr<CharacterAttribute> CharacterAttribute::Create(const Attribute& attribute, int16_t amount) {
  return Create(attribute.DataId(), amount);
}

std::shared_ptr<CharacterAttribute> CharacterAttribute::Create(int32_t dataId, int16_t amount) {
  auto record = std::make_shared<CharacterAttribute>();
  record->dataId = dataId;
  record->amount = amount;
  return record;
}

void CharacterAttribute::MakeCache() const {
  // Both ids start at 0, so a new record answers null without a search until `dataId` is set; a
  // change from 5 to 7 costs one search at the next read.
  if (dirtyDataId_ == dataId) return;
  dirtyDataId_ = dataId;
  cacheAttribute_ = GameInstance::Attributes().Find(dataId);
}

Attribute* CharacterAttribute::GetAttribute() const {
  MakeCache();
  return cacheAttribute_;
}
