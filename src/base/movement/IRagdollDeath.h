#pragma once

#include "engine/core/math/Vector3.h"

namespace Varkendel {

// A movement that can turn its character into a ragdoll at death, thrown along `direction` at
// the speed of `velocity` (a car's push), and back to the moving body at respawn.
class IRagdollDeath {
 public:
  virtual ~IRagdollDeath() = default;
  virtual void SetRagdollDeath(bool isDead, const Engine::Vector3& velocity, const Engine::Vector3& direction) = 0;
};

}  // namespace Varkendel
