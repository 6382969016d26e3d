/*
 * Lets character code run without real animation: play and stop requests are noted for a test to
 * inspect, and timing queries succeed with the same values whatever is asked. The timing getters
 * share one helper and leave no trace in the record.
 */
#pragma once

#include <string>
#include <vector>

#include "entities/models/BaseCharacterModel.h"

namespace TestSupport {

// A character model that animates nothing and records what it is asked to play; its action
// timings are fixed (speed 1, one trigger at 0, no length).
class StubCharacterModel : public Varkendel::BaseCharacterModel {
 public:
  // Holds actions, casts and stops in call order, such as "Cast:7" or "Action2:7:0" for type 2,
  // data id 7, index 0. Move animations are only counted, in moveAnimations.
  std::vector<std::string> calls;
  int32_t moveAnimations = 0;

  void PlayMoveAnimation() override { ++moveAnimations; }
  Engine::RoutineHandle PlayActionAnimation(Varkendel::AnimActionType type, int32_t dataId, int32_t index,
                                            float) override {
    calls.push_back("Action" + std::to_string(static_cast<int>(type)) + ":" + std::to_string(dataId) + ":" +
                    std::to_string(index));
    // A default handle, as no routine is started here; the float argument is ignored.
    return {};
  }
  Engine::RoutineHandle PlaySkillCastClip(int32_t dataId, float) override {
    calls.push_back("Cast:" + std::to_string(dataId));
    return {};
  }
  void StopActionAnimation() override { calls.push_back("StopAction"); }
  void StopSkillCastAnimation() override { calls.push_back("StopCast"); }
  bool GetRandomRightHandAttackAnimation(int32_t, int32_t& index, float& rate, std::vector<float>& triggers,
                                         float& total) override {
    // Nothing is random here: index 0 is picked on each call, so tests repeat exactly.
    index = 0;
    return Fixed(rate, triggers, total);
  }
  bool GetRandomLeftHandAttackAnimation(int32_t, int32_t& index, float& rate, std::vector<float>& triggers,
                                        float& total) override {
    index = 0;
    return Fixed(rate, triggers, total);
  }
  bool GetRightHandAttackAnimation(int32_t, int32_t, float& rate, std::vector<float>& triggers, float& total) override {
    return Fixed(rate, triggers, total);
  }
  bool GetLeftHandAttackAnimation(int32_t, int32_t, float& rate, std::vector<float>& triggers, float& total) override {
    return Fixed(rate, triggers, total);
  }
  bool GetSkillActivateAnimation(int32_t, float& rate, std::vector<float>& triggers, float& total) override {
    return Fixed(rate, triggers, total);
  }
  bool GetRightHandReloadAnimation(int32_t, float& rate, std::vector<float>& triggers, float& total) override {
    return Fixed(rate, triggers, total);
  }
  bool GetLeftHandReloadAnimation(int32_t, float& rate, std::vector<float>& triggers, float& total) override {
    return Fixed(rate, triggers, total);
  }
  Varkendel::SkillActivateAnimationType UseSkillActivateAnimationType(int32_t) override {
    return Varkendel::SkillActivateAnimationType::UseActivateAnimation;
  }

 private:
  // Replaces whatever triggers held with a single entry at 0, so the list is never empty for the
  // caller. Returning true reports an animation for any data id, even one with no assets.
  static bool Fixed(float& rate, std::vector<float>& triggers, float& total) {
    rate = 1;
    triggers = {0};
    total = 0;
    return true;
  }
};

}  // namespace TestSupport
