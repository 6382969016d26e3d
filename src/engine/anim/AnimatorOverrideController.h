#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace Engine {

// A clip-override table over an authored controller, keyed by the placeholder clip name the
// controller's states play. A placeholder without an override plays the authored clip.
class AnimatorOverrideController : public RuntimeAnimatorController {
 public:
  explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base);

  // A null clip removes the override.
  void Set(const std::string& placeholder, AnimationClipPtr clip);
  // The override for that placeholder, or null.
  AnimationClipPtr Get(const std::string& placeholder) const;
  size_t OverrideCount() const { return overrides_.size(); }
  const std::shared_ptr<const AnimatorController>& Controller() const { return base_; }

  const AnimatorController& Base() const override { return *base_; }
  AnimationClipPtr ResolveClip(const std::string& motion) const override;

 private:
  std::shared_ptr<const AnimatorController> base_;
  std::unordered_map<std::string, AnimationClipPtr> overrides_;
};

}  // namespace Engine
