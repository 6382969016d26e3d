#pragma once

#include <string>
#include <vector>

#include "definitions/character/ICharacterData.h"
#include "definitions/skills/Reward.h"
#include "definitions/stats/MonsterCharacter.h"
#include "support/FixedCombatRule.h"

namespace TestSupport {

// The fixed combat rule whose monster reward is set by the test and which records every
// experience and currency reward it hands out (who, what, by which multiplier and why).
class RecordingRewardRule : public FixedCombatRule {
 public:
  struct Given {
    std::string characterId;
    bool exp = true;  // false: currencies
    float multiplier = 0;
    RewardGivenType type = RewardGivenType::None;
  };
  Reward monsterReward{100, 50};
  std::vector<Given> given;

  Reward MakeMonsterReward(const MonsterCharacter&) const override { return monsterReward; }
  bool RewardExp(ICharacterData& character, const Reward& reward, float multiplier,
                 RewardGivenType type) const override {
    const_cast<RecordingRewardRule*>(this)->given.push_back(Given{character.Id(), true, multiplier, type});
    return FixedCombatRule::RewardExp(character, reward, multiplier, type);
  }
  void RewardCurrencies(ICharacterData& character, const Reward&, float multiplier,
                        RewardGivenType type) const override {
    const_cast<RecordingRewardRule*>(this)->given.push_back(Given{character.Id(), false, multiplier, type});
  }
};

}  // namespace TestSupport
