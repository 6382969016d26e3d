/*
 * Builds and looks up the authored data a state machine runs on. The add methods fill an element,
 * append it to a vector and return a reference, so the caller can set the remaining fields in
 * place. Parts refer to each other by plain name, and AddTransition checks none of them, so a
 * transition may name a state that is added later.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

namespace Engine {

// The reference points into `states`, so a later AddState may reallocate the vector and leave it
// dangling; finish with one state before adding the next.
AnimatorState& AnimatorLayer::AddState(std::string stateName, std::string motion, float speed) {
  if (FindState(stateName) >= 0) throw std::invalid_argument("AnimatorLayer: state '" + stateName + "' added twice");
  AnimatorState s;
  s.name = std::move(stateName);
  s.motion = std::move(motion);
  s.speed = speed;
  states.push_back(std::move(s));
  return states.back();
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string from, std::string to,
                                                 std::vector<AnimatorCondition> conditions) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions = std::move(conditions);
  transitions.push_back(std::move(t));
  return transitions.back();
}

int32_t AnimatorLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int32_t>(i);
  return -1;
}

AnimatorParameter& AnimatorController::AddParameter(std::string name, AnimatorParameterType type) {
  for (const auto& p : parameters_)
    if (p.name == name) throw std::invalid_argument("AnimatorController: parameter '" + name + "' added twice");
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = type;
  parameters_.push_back(std::move(p));
  return parameters_.back();
}

AnimatorLayer& AnimatorController::AddLayer(std::string name, float defaultWeight) {
  AnimatorLayer l;
  l.name = std::move(name);
  l.defaultWeight = defaultWeight;
  layers_.push_back(std::move(l));
  return layers_.back();
}

void AnimatorController::AddClip(AnimationClipPtr clip) {
  if (!clip) return;
  // A name enters the order only once: adding Run, Walk, then another Run leaves Run, Walk, with
  // the second Run clip behind the name.
  if (!clips_.count(clip->name)) clipOrder_.push_back(clip->name);
  clips_[clip->name] = std::move(clip);
}

AnimationClipPtr AnimatorController::FindClip(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<AnimationClipPtr> AnimatorController::Clips() const {
  std::vector<AnimationClipPtr> out;
  // `at` finds every name because AddClip writes the order and the map together.
  for (const auto& n : clipOrder_) out.push_back(clips_.at(n));
  return out;
}

}  // namespace Engine
