/*
 * Subscribes to two events of an animator and turns each into a stored record: evaluations become
 * samples, state entries become a separate list. The handlers run inside the animator's own calls
 * and read its state at that moment, and the destructor unsubscribes them.
 */
#include "engine/anim/AnimatorRecorder.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace Engine {

AnimatorRecorder::AnimatorRecorder(Animator& animator) : animator_(&animator) {
  // The handlers capture `this`, so the recorder must stay at one address while subscribed, which
  // the deleted copy operations ensure.
  advancedHandle_ = animator.advanced.Add([this](float dt) {
    Animator* a = animator_.Get();
    if (!a || !a->RuntimeController()) return;
    Sample s;
    s.frame = a->GetWorld().GetTime().frameCount;
    s.dt = dt;
    for (int32_t l = 0; l < a->LayerCount(); ++l) {
      const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(l);
      s.layers.push_back({a->CurrentStateName(l), info.normalizedTime, a->IsInTransition(l)});
    }
    for (const AnimatorParameter& p : a->RuntimeController()->Base().Parameters()) {
      // Flags are stored as 1 or 0 so that every parameter type fits the one float map.
      const bool flag = p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger;
      s.values[p.name] = flag ? (a->GetBool(p.name) ? 1.0f : 0.0f) : a->GetFloat(p.name);
    }
    samples_.push_back(std::move(s));
  });
  enteredHandle_ = animator.stateEntered.Add([this](int32_t layer, const std::string& state) {
    Animator* a = animator_.Get();
    entered_.push_back({a ? a->GetWorld().GetTime().frameCount : 0, layer, state});
  });
}

AnimatorRecorder::~AnimatorRecorder() {
  // The animator may be destroyed first; then there is no event left to unsubscribe from.
  if (Animator* a = animator_.Get()) {
    a->advanced.Remove(advancedHandle_);
    a->stateEntered.Remove(enteredHandle_);
  }
}

std::vector<std::string> AnimatorRecorder::StatePath(int32_t layer) const {
  std::vector<std::string> out;
  for (const Entered& e : entered_)
    if (e.layer == layer) out.push_back(e.state);
  return out;
}

void AnimatorRecorder::Clear() {
  samples_.clear();
  entered_.clear();
}

}  // namespace Engine
