#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace GameAssets::Scripts::Managers {

// Keeps a loose physics object frozen (kinematic) unless the player's character is within
// 200 m, evaluated every 3 s of game time from a random start between 0.1 and 2.1 s. An object
// whose body is kinematic in the scene is left as it is.
class PhysicsActivator : public Engine::Behaviour {
 public:
  static constexpr float ActivationDistance = 200.0f;
  static constexpr float kEvaluationSeconds = 3.0f;
  static constexpr float kFirstTimerMin = 0.1f;
  static constexpr float kFirstTimerMax = 2.1f;

  float _distanceToCharacter = 0.0f;
  Engine::Ref<Engine::Rigidbody> _cacheRigidbody;
  float _timer = 0.0f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace GameAssets::Scripts::Managers
