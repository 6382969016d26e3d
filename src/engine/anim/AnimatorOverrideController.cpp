/*
 * Swaps clips over an authored controller without changing it: a motion name is looked up in the
 * override table first and in the base controller after that.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include <stdexcept>

namespace Engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> base)
    : base_(std::move(base)) {
  // Base and ResolveClip dereference the pointer unchecked, so null is refused here.
  if (!base_) throw std::invalid_argument("AnimatorOverrideController needs a controller");
}

void AnimatorOverrideController::Set(const std::string& placeholder, AnimationClipPtr clip) {
  // Null is erased, not stored, so a null from Get means there is no override.
  if (clip) overrides_[placeholder] = std::move(clip);
  else overrides_.erase(placeholder);
}

AnimationClipPtr AnimatorOverrideController::Get(const std::string& placeholder) const {
  auto it = overrides_.find(placeholder);
  return it == overrides_.end() ? nullptr : it->second;
}

AnimationClipPtr AnimatorOverrideController::ResolveClip(const std::string& motion) const {
  if (AnimationClipPtr c = Get(motion)) return c;
  return base_->FindClip(motion);
}

}  // namespace Engine
