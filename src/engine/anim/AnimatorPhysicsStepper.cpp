/*
 * Keeps a list of animators without duplicates and, on each physics step, advances those that are
 * active and in the physics mode at that moment.
 */
#include "engine/anim/AnimatorPhysicsStepper.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace Engine {

void AnimatorPhysicsStepper::Add(Animator& animator) {
  Ref<Animator> r(&animator);
  if (std::find(animators_.begin(), animators_.end(), r) == animators_.end()) animators_.push_back(r);
}

void AnimatorPhysicsStepper::Remove(Animator& animator) {
  const Animator* p = &animator;
  // Entries whose animator is gone are dropped in the same pass.
  std::erase_if(animators_, [&](const Ref<Animator>& r) { return r.Get() == p || !r; });
}

void AnimatorPhysicsStepper::FixedStep(float dt) {
  // Changing the list during Advance would invalidate a loop over it; an animator added meanwhile
  // waits for the next step.
  const std::vector<Ref<Animator>> snapshot = animators_;  // an animator may be removed while stepping
  for (const Ref<Animator>& r : snapshot) {
    Animator* a = r.Get();
    if (a && a->IsActiveAndEnabled() && a->updateMode == AnimatorUpdateMode::AnimatePhysics) a->Advance(dt);
  }
}

}  // namespace Engine
