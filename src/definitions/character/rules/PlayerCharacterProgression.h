#pragma once

#include <cstdint>
#include <functional>

#include "base/records/GameMessage.h"

class BaseSkill;
class IPlayerCharacterData;

// Raising attributes and skills with points or items, and refunding every point spent. None of
// these spends points: a request paid with points takes them itself after success. `itemIndex`
// is the NonEquipItems index of the item used, or negative for a raise paid with points.
class PlayerCharacterProgression {
 public:
  // Whether `character`, holding `level` of `skill` now, may raise it by one.
  using SkillLevelUpCheck =
      std::function<bool(const BaseSkill& skill, const IPlayerCharacterData& character, int16_t level,
                         GameMessage::Type& gameMessageType, bool checkSkillPoint)>;

  static bool AddAttribute(IPlayerCharacterData& characterData, GameMessage::Type& gameMessageType, int32_t dataId,
                           int16_t amount, int16_t itemIndex);
  static bool ResetAttributes(IPlayerCharacterData& characterData, int16_t itemIndex);
  static bool AddSkill(IPlayerCharacterData& characterData, GameMessage::Type& gameMessageType, int32_t dataId,
                       int16_t level, int16_t itemIndex);
  static bool ResetSkills(IPlayerCharacterData& characterData, int16_t itemIndex);

  // The check AddSkill asks. It stands in for the skill's own level-up check (class, required
  // attributes, skills and character level) until skills offer one: it refuses at the skill's
  // maximum level with SkillReachedMaxLevel and, when points are checked, without skill points
  // with NotEnoughSkillPoint.
  static void SetSkillLevelUpCheck(SkillLevelUpCheck check);
  static bool DefaultSkillLevelUpCheck(const BaseSkill& skill, const IPlayerCharacterData& character, int16_t level,
                                       GameMessage::Type& gameMessageType, bool checkSkillPoint);
};
