#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/StubCharacterModel.h"

namespace TestSupport {

// A character model whose action timings come from a table the test fills (per action kind:
// speed rate, trigger points and total length; unlisted kinds keep the stub's single instant
// trigger); what it is asked to play is recorded as the stub records it.
class ScriptedActionModel : public StubCharacterModel {
 public:
  struct Timing {
    float speedRate = 1;
    std::vector<float> triggers{0};
    float total = 0;
  };
  std::map<Varkendel::AnimActionType, Timing> timings;
  Varkendel::SkillActivateAnimationType skillAnimation = Varkendel::SkillActivateAnimationType::UseActivateAnimation;

  bool GetRandomRightHandAttackAnimation(int32_t, int32_t& index, float& rate, std::vector<float>& triggers,
                                         float& total) override {
    index = 0;
    return Lookup(Varkendel::AnimActionType::AttackRightHand, rate, triggers, total);
  }
  bool GetRightHandAttackAnimation(int32_t, int32_t, float& rate, std::vector<float>& triggers, float& total) override {
    return Lookup(Varkendel::AnimActionType::AttackRightHand, rate, triggers, total);
  }
  bool GetSkillActivateAnimation(int32_t, float& rate, std::vector<float>& triggers, float& total) override {
    return Lookup(Varkendel::AnimActionType::SkillRightHand, rate, triggers, total);
  }
  bool GetRightHandReloadAnimation(int32_t, float& rate, std::vector<float>& triggers, float& total) override {
    return Lookup(Varkendel::AnimActionType::ReloadRightHand, rate, triggers, total);
  }
  Varkendel::SkillActivateAnimationType UseSkillActivateAnimationType(int32_t) override { return skillAnimation; }

 private:
  bool Lookup(Varkendel::AnimActionType type, float& rate, std::vector<float>& triggers, float& total) {
    const auto it = timings.find(type);
    if (it == timings.end()) {
      rate = 1;
      triggers = {0};
      total = 0;
      return true;
    }
    rate = it->second.speedRate;
    triggers = it->second.triggers;
    total = it->second.total;
    return true;
  }
};

}  // namespace TestSupport
