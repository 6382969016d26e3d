#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Varkendel {

// One trigger volume of a character's obstacle detector: it is `detected` while something stays
// inside it, and offers the point to steer to when its neighbour is blocked. Colliders of the
// character it belongs to are not obstacles.
class ObstacleSensor : public Engine::Behaviour {
 public:
  // The marker whose position is the avoidance target; bound from the child "AvoidanceDirection"
  // when not set.
  Engine::Transform* avoidanceDirection = nullptr;
  bool detected = false;
  // The trigger box the sensor makes on its object when it has no collider of its own.
  Engine::Vector3 triggerSize{0.5f, 1.0f, 0.5f};

  template <class V>
  void Fields(V& v) {
    v("triggerSize", triggerSize);
  }

  static constexpr const char* kMarkerName = "AvoidanceDirection";

  // The marker's world position (the sensor's own without a marker).
  Engine::Vector3 AvoidanceTarget() const;

  void Awake() override;
  void OnTriggerStay(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

 private:
  bool IsOwnCollider(const Engine::Collider& other) const;
};

}  // namespace Varkendel
