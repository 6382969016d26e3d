#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/StubCharacterModel.h"

namespace TestSupport {

// A character model whose action timings come from a table the test fills (per action kind:
// speed rate, trigger points and total length; unlisted kinds keep the stub's single instant
// trigger) and which writes what it is asked to play, stamped with the world's real time in ms.
class ScriptedActionModel : public StubCharacterModel {
 public:
  struct Timing {
    float speedRate = 1;
    std::vector<float> triggers{0};
    float total = 0;
  };
  std::map<Varkendel::AnimActionType, Timing> timings;
  Varkendel::SkillActivateAnimationType skillAnimation = Varkendel::SkillActivateAnimationType::UseActivateAnimation;
  std::vector<std::string> timeline;

  Engine::RoutineHandle PlayActionAnimation(Varkendel::AnimActionType type, int32_t dataId, int32_t index,
                                            float speed) override {
    Stamp("play " + std::to_string(static_cast<int>(type)));
    return StubCharacterModel::PlayActionAnimation(type, dataId, index, speed);
  }
  Engine::RoutineHandle PlaySkillCastClip(int32_t dataId, float duration) override {
    Stamp("cast");
    return StubCharacterModel::PlaySkillCastClip(dataId, duration);
  }
  void StopActionAnimation() override {
    Stamp("stop action");
    StubCharacterModel::StopActionAnimation();
  }
  void StopSkillCastAnimation() override {
    Stamp("stop cast");
    StubCharacterModel::StopSkillCastAnimation();
  }
  bool GetRandomRightHandAttackAnimation(int32_t, int32_t& index, float& rate, std::vector<float>& triggers,
                                         float& total) override {
    index = 0;
    return Lookup(Varkendel::AnimActionType::AttackRightHand, rate, triggers, total);
  }
  bool GetRightHandAttackAnimation(int32_t, int32_t, float& rate, std::vector<float>& triggers,
                                   float& total) override {
    return Lookup(Varkendel::AnimActionType::AttackRightHand, rate, triggers, total);
  }
  bool GetSkillActivateAnimation(int32_t, float& rate, std::vector<float>& triggers, float& total) override {
    return Lookup(Varkendel::AnimActionType::SkillRightHand, rate, triggers, total);
  }
  bool GetRightHandReloadAnimation(int32_t, float& rate, std::vector<float>& triggers, float& total) override {
    return Lookup(Varkendel::AnimActionType::ReloadRightHand, rate, triggers, total);
  }
  Varkendel::SkillActivateAnimationType UseSkillActivateAnimationType(int32_t) override { return skillAnimation; }

  void Stamp(const std::string& what) {
    timeline.push_back(std::to_string(static_cast<int64_t>(Engine::Time::UnscaledTime() * 1000.0 + 0.5)) + " " +
                       what);
  }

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
