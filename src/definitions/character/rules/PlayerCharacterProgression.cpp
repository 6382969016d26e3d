/*
 * Raises a character's attributes and skills and turns them back into points. Both raises follow
 * one path: look up the definition, find the character's record or prepare a new one, ask a check,
 * take the paying item if there is one, and only then write the result. Both resets take the item
 * first, then empty the list and add its sum to the free points. The skill check is a replaceable
 * function shared by the whole process, while attributes go through CharacterAttributeRules.
 */
#include "definitions/character/rules/PlayerCharacterProgression.h"

#include <algorithm>
#include <utility>

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/CharacterAttributeRules.h"

using Varkendel::GameInstance;

namespace {
// A function-local static is built on first use, so a check can be installed even from another
// file's static initialization.
PlayerCharacterProgression::SkillLevelUpCheck& LevelUpCheck() {
  static PlayerCharacterProgression::SkillLevelUpCheck check = &PlayerCharacterProgression::DefaultSkillLevelUpCheck;
  return check;
}

// Takes one of the item paying for the raise and re-shapes the inventory.
bool PayWithItem(IPlayerCharacterData& characterData, int16_t itemIndex) {
  // When the item cannot be taken the slots are left alone and the caller must stop before
  // changing anything else.
  if (!CharacterInventoryExtension::DecreaseItemsByIndex(characterData, itemIndex, 1)) return false;
  CharacterInventoryExtension::FillEmptySlots(characterData, false);
  return true;
}

// Points are refunded in 32 bits and kept at the 16-bit maximum rather than wrapping negative.
int16_t AddPoints(int16_t points, int32_t refund) {
  // With 32000 points and a refund of 1000 the sum is 33000, which is stored as 32767.
  return static_cast<int16_t>(std::clamp<int32_t>(points + refund, INT16_MIN, INT16_MAX));
}
}  // namespace

void PlayerCharacterProgression::SetSkillLevelUpCheck(SkillLevelUpCheck check) {
  // An empty function puts the default check back, so AddSkill has a callable check at all times.
  LevelUpCheck() = check ? std::move(check) : SkillLevelUpCheck(&DefaultSkillLevelUpCheck);
}

bool PlayerCharacterProgression::DefaultSkillLevelUpCheck(const BaseSkill& skill, const IPlayerCharacterData& character,
                                                          int16_t level, GameMessage::Type& gameMessageType,
                                                          bool checkSkillPoint) {
  gameMessageType = GameMessage::Type::None;
  // A maximum of 0 or less means no limit. With a maximum of 5, level 4 may still be raised and
  // level 5 is refused.
  if (skill.maxLevel > 0 && level >= skill.maxLevel) {
    gameMessageType = GameMessage::Type::SkillReachedMaxLevel;
    return false;
  }
  // Points are only looked at here, not taken.
  if (checkSkillPoint && character.SkillPoint() <= 0) {
    gameMessageType = GameMessage::Type::NotEnoughSkillPoint;
    return false;
  }
  return true;
}

// On failure the attribute is unchanged. `gameMessageType` stays None when the id is unknown or
// the item cannot be taken, so callers must go by the return value and not by the message.
bool PlayerCharacterProgression::AddAttribute(IPlayerCharacterData& characterData, GameMessage::Type& gameMessageType,
                                              int32_t dataId, int16_t amount, int16_t itemIndex) {
  gameMessageType = GameMessage::Type::None;
  Attribute* attribute = nullptr;
  if (!GameInstance::Attributes().TryGetValue(dataId, attribute) || !attribute) return false;
  // A raise paid with an item does not need free stat points.
  const bool checkStatPoint = itemIndex < 0;
  const int32_t index = CharacterDataExtension::IndexOfAttribute(characterData, dataId);
  // A newly created record stays out of the character's list until the check and the payment have
  // passed, so a refused raise leaves no entry at 0 behind.
  CharacterAttributePtr record = index >= 0 ? characterData.Attributes().At(static_cast<size_t>(index))
                                            : CharacterAttribute::Create(*attribute, 0);
  // The check answers for a raise by one, so it is asked about the last step: going from 10 by 3
  // asks whether 12 may become 13.
  const int32_t asked = static_cast<int32_t>(record->amount) + amount - 1;
  if (!CharacterAttributeRules::CanIncreaseAmount(
          *attribute, &characterData, static_cast<int16_t>(std::clamp<int32_t>(asked, INT16_MIN, INT16_MAX)),
          gameMessageType, checkStatPoint))
    return false;
  // Payment comes after the check so that a refused raise does not cost the item.
  if (itemIndex >= 0 && !PayWithItem(characterData, itemIndex)) return false;
  record->amount = static_cast<int16_t>(std::clamp<int32_t>(record->amount + amount, INT16_MIN, INT16_MAX));
  if (index >= 0) characterData.Attributes().Set(static_cast<size_t>(index), record);
  else characterData.Attributes().Add(record);
  return true;
}

// Records are removed rather than set to 0; AddAttribute creates them again on the next raise.
bool PlayerCharacterProgression::ResetAttributes(IPlayerCharacterData& characterData, int16_t itemIndex) {
  if (itemIndex >= 0 && !PayWithItem(characterData, itemIndex)) return false;
  // Summed in 32 bits because several 16-bit amounts together can exceed 16 bits.
  int32_t refund = 0;
  for (const CharacterAttributePtr& record : characterData.Attributes())
    if (record) refund += record->amount;
  characterData.Attributes().Clear();
  characterData.SetStatPoint(AddPoints(characterData.StatPoint(), refund));
  return true;
}

// Works like AddAttribute, but asks the installed check, which may be stricter than the default
// one.
bool PlayerCharacterProgression::AddSkill(IPlayerCharacterData& characterData, GameMessage::Type& gameMessageType,
                                          int32_t dataId, int16_t level, int16_t itemIndex) {
  gameMessageType = GameMessage::Type::None;
  BaseSkill* skill = nullptr;
  if (!GameInstance::Skills().TryGetValue(dataId, skill) || !skill) return false;
  const bool checkSkillPoint = itemIndex < 0;
  const int32_t index = CharacterDataExtension::IndexOfSkill(characterData, dataId);
  CharacterSkillPtr record =
      index >= 0 ? characterData.Skills().At(static_cast<size_t>(index)) : CharacterSkill::Create(*skill, 0);
  // Level 2 raised by 3 asks about level 4, the last level left behind on the way to 5.
  const int32_t asked = static_cast<int32_t>(record->level) + level - 1;
  if (!LevelUpCheck()(*skill, characterData, static_cast<int16_t>(std::clamp<int32_t>(asked, INT16_MIN, INT16_MAX)),
                      gameMessageType, checkSkillPoint))
    return false;
  if (itemIndex >= 0 && !PayWithItem(characterData, itemIndex)) return false;
  record->level = static_cast<int16_t>(std::clamp<int32_t>(record->level + level, INT16_MIN, INT16_MAX));
  if (index >= 0) characterData.Skills().Set(static_cast<size_t>(index), record);
  else characterData.Skills().Add(record);
  return true;
}

// If an item is named and cannot be taken, no skill is removed and nothing is refunded.
bool PlayerCharacterProgression::ResetSkills(IPlayerCharacterData& characterData, int16_t itemIndex) {
  if (itemIndex >= 0 && !PayWithItem(characterData, itemIndex)) return false;
  int32_t refund = 0;
  for (const CharacterSkillPtr& record : characterData.Skills())
    if (record) refund += record->level;
  characterData.Skills().Clear();
  characterData.SetSkillPoint(AddPoints(characterData.SkillPoint(), refund));
  return true;
}
