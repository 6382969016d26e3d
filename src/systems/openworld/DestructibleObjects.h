#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace GameAssets::Scripts::Managers {

// A prop the player's car knocks over: an intact prop is a kinematic trigger cars pass through;
// hit by the player's car it becomes a physics object pushed away from the car, and 120 s of game
// time later it stands at its rest pose again.
class DestructibleObjects : public Engine::Behaviour {
 public:
  static constexpr const char* kPlayerVehicleTag = "PlayerVehicle";
  static constexpr float kMass = 100.0f;
  static constexpr float kImpulsePerSpeed = 100.0f;
  static constexpr float kRestoreSeconds = 120.0f;
  static constexpr int32_t kIntactLayer = 10;
  static constexpr int32_t kKnockedOverLayer = 26;

  Engine::Ref<Engine::Rigidbody> destructibleRigidbody;
  std::vector<Engine::Ref<Engine::Collider>> colliders;
  bool _isDestroyed = false;
  Engine::Vector3 _position;
  Engine::Quaternion _rotation;
  Engine::RoutineHandle _restoreTimer;

  template <class V>
  void Fields(V& v) {
    v("destructibleRigidbody", destructibleRigidbody);
    v("colliders", colliders);
  }

  void DestroyObject(const Engine::Vector3& impulseDirection, float speed);
  void RestoreObject();

 protected:
  void Start() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnDestroy() override;

 private:
  Engine::Routine RestoreAfterDelay();
  void SetCollidersTrigger(bool trigger);
};

}  // namespace GameAssets::Scripts::Managers
