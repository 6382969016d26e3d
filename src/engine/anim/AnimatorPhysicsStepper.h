#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {

class Animator;

// Advances the animators in the physics update mode once per physics step, after the step's
// FixedUpdate hooks have set their parameters.
class AnimatorPhysicsStepper : public WorldService {
 public:
  explicit AnimatorPhysicsStepper(World&) {}
  static AnimatorPhysicsStepper& Of(World& world) { return world.Service<AnimatorPhysicsStepper>(); }
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void FixedStep(float dt) override;

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace Engine
