#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Fields.h"

namespace Engine {

class AnimatorController;

enum class AnimatorParameterType : uint8_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int32_t defaultInt = 0;
  bool defaultBool = false;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("type", type);
    v("defaultFloat", defaultFloat);
    v("defaultInt", defaultInt);
    v("defaultBool", defaultBool);
  }
};

enum class AnimatorConditionMode : uint8_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// If / IfNot test a bool or trigger; the others compare a float or int with the threshold.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;

  template <class V>
  void Fields(V& v) {
    v("mode", mode);
    v("parameter", parameter);
    v("threshold", threshold);
  }
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalized time of the source state
  float duration = 0;  // seconds with fixedDuration, else a fraction of the source's length
  bool fixedDuration = true;
  bool canTransitionToSelf = false;  // any-state transitions only

  template <class V>
  void Fields(V& v) {
    v("from", from);
    v("to", to);
    v("conditions", conditions);
    v("hasExitTime", hasExitTime);
    v("exitTime", exitTime);
    v("duration", duration);
    v("fixedDuration", fixedDuration);
    v("canTransitionToSelf", canTransitionToSelf);
  }
};

struct AnimatorState {
  std::string name;
  std::string motion;  // clip name: an override table may replace it
  float speed = 1;
  std::string speedParameter;  // a float multiplying the speed, when set
  std::string tag;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("motion", motion);
    v("speed", speed);
    v("speedParameter", speedParameter);
    v("tag", tag);
  }
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1;
  std::string defaultState;  // the first state when empty
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  AnimatorState& AddState(std::string stateName, std::string motion, float speed = 1);
  AnimatorTransition& AddTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions = {});
  int32_t FindState(std::string_view stateName) const;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("defaultWeight", defaultWeight);
    v("defaultState", defaultState);
    v("states", states);
    v("transitions", transitions);
  }
};

// What an animator runs: an authored controller, or an override table laid over one.
class RuntimeAnimatorController {
 public:
  virtual ~RuntimeAnimatorController() = default;
  virtual const AnimatorController& Base() const = 0;
  // The clip that plays for a state's motion name.
  virtual AnimationClipPtr ResolveClip(const std::string& motion) const = 0;
};

// The authored state machine: parameters, layers of states and transitions, and its clips.
class AnimatorController : public RuntimeAnimatorController {
 public:
  explicit AnimatorController(std::string name = "Controller") : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type);
  AnimatorLayer& AddLayer(std::string name, float defaultWeight = 1);
  void AddClip(AnimationClipPtr clip);

  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& Layers() const { return layers_; }
  AnimatorLayer& Layer(size_t index) { return layers_.at(index); }
  AnimationClipPtr FindClip(const std::string& name) const;
  std::vector<AnimationClipPtr> Clips() const;

  const AnimatorController& Base() const override { return *this; }
  AnimationClipPtr ResolveClip(const std::string& motion) const override { return FindClip(motion); }

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
  std::unordered_map<std::string, AnimationClipPtr> clips_;
  std::vector<std::string> clipOrder_;
};

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::AnimatorParameterType> {
  static constexpr Engine::EnumName<Engine::AnimatorParameterType> items[] = {
      {Engine::AnimatorParameterType::Float, "Float"},
      {Engine::AnimatorParameterType::Int, "Int"},
      {Engine::AnimatorParameterType::Bool, "Bool"},
      {Engine::AnimatorParameterType::Trigger, "Trigger"}};
};

template <>
struct Engine::EnumNames<Engine::AnimatorConditionMode> {
  static constexpr Engine::EnumName<Engine::AnimatorConditionMode> items[] = {
      {Engine::AnimatorConditionMode::If, "If"},           {Engine::AnimatorConditionMode::IfNot, "IfNot"},
      {Engine::AnimatorConditionMode::Greater, "Greater"}, {Engine::AnimatorConditionMode::Less, "Less"},
      {Engine::AnimatorConditionMode::Equals, "Equals"},   {Engine::AnimatorConditionMode::NotEqual, "NotEqual"}};
};
