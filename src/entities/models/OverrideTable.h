#pragma once

#include <memory>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"

namespace Varkendel {

// A model's clip-override table over its authored state machine (null without one, or when the
// state machine cannot be built).
inline std::shared_ptr<Engine::AnimatorOverrideController> MakeOverrideTable(
    const Engine::AnimatorControllerAsset* animatorController) {
  if (!animatorController) return nullptr;
  const auto& controller = animatorController->Controller();
  return controller ? std::make_shared<Engine::AnimatorOverrideController>(controller) : nullptr;
}

// The animator runs `table` (when both exist and it runs anything else).
inline void RunOverrideTable(Engine::Animator* animator,
                             const std::shared_ptr<Engine::AnimatorOverrideController>& table) {
  if (animator && table && animator->RuntimeController() != table.get()) animator->SetController(table);
}

}  // namespace Varkendel
