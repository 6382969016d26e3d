#pragma once

#include <cstdint>

#include "base/records/BaseGameData.h"
#include "base/utils/IncrementalValues.h"
#include "definitions/skills/GuildSkillType.h"
#include "definitions/stats/Buff.h"

class ICharacterData;
class IPlayerCharacterData;

// A skill a guild levels up with guild skill points. Every learned level raises the guild's
// member limit and its reward bonuses; an active one also gives members a buff to use.
// Percentages are in percent.
class GuildSkill : public BaseGameData {
 public:
  GuildSkillType skillType = GuildSkillType::Active;
  int16_t maxLevel = 1;  // a level can be added only while below it
  IncrementalInt increaseMaxMember;
  IncrementalFloat increaseExpGainPercentage;
  IncrementalFloat increaseGoldGainPercentage;
  IncrementalFloat increaseShareExpGainPercentage;
  IncrementalFloat increaseShareGoldGainPercentage;
  IncrementalFloat decreaseExpLostPercentage;
  IncrementalFloat coolDownDuration;  // seconds between uses of an active guild skill
  Buff buff;

  GuildSkillType GetSkillType() const { return skillType; }
  int32_t GetIncreaseMaxMember(int16_t level) const { return increaseMaxMember.GetAmount(level); }
  float GetIncreaseExpGainPercentage(int16_t level) const { return increaseExpGainPercentage.GetAmount(level); }
  float GetIncreaseGoldGainPercentage(int16_t level) const { return increaseGoldGainPercentage.GetAmount(level); }
  float GetIncreaseShareExpGainPercentage(int16_t level) const {
    return increaseShareExpGainPercentage.GetAmount(level);
  }
  float GetIncreaseShareGoldGainPercentage(int16_t level) const {
    return increaseShareGoldGainPercentage.GetAmount(level);
  }
  float GetDecreaseExpLostPercentage(int16_t level) const { return decreaseExpLostPercentage.GetAmount(level); }
  // Never negative.
  float GetCoolDownDuration(int16_t level) const {
    const float duration = coolDownDuration.GetAmount(level);
    return duration > 0 ? duration : 0;
  }
  bool IsBuff() const { return skillType == GuildSkillType::Active; }
  // Whatever the type.
  const Buff& GetBuff() const { return buff; }

  // The guild of `character` (found in the world's guild table) may raise this skill from
  // `level`, its current level: it has a skill point and the level is below maxLevel.
  bool CanLevelUp(const IPlayerCharacterData* character, int16_t level) const;
  // A level above 0 and no running cool-down of this guild skill, whatever the type.
  bool CanUse(const ICharacterData* character, int16_t level) const;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("skillType", skillType);
    v("maxLevel", maxLevel);
    v("increaseMaxMember", increaseMaxMember);
    v("increaseExpGainPercentage", increaseExpGainPercentage);
    v("increaseGoldGainPercentage", increaseGoldGainPercentage);
    v("increaseShareExpGainPercentage", increaseShareExpGainPercentage);
    v("increaseShareGoldGainPercentage", increaseShareGoldGainPercentage);
    v("decreaseExpLostPercentage", decreaseExpLostPercentage);
    v("coolDownDuration", coolDownDuration);
    v("buff", buff);
  }
};
