#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace GameAssets::Scripts::AutoPilot {

class AiCarController;

// The invisible box that stands for a race car in the AI's obstacle tests; also the car's own box.
// Its collider only answers the AI's queries: it is made a trigger, so it never pushes anything.
class Obstacle : public Engine::Behaviour {
 public:
  static constexpr int32_t kObstacleLayer = 25;

  Engine::Ref<Engine::Collider> colliderReference;  // the box's own collider
  bool isStatic = false;
  Engine::Ref<Engine::Transform> center;             // the box's centre; the box itself when unset
  Engine::Ref<Engine::Transform> obstacleTransform;  // the frame of its axes; the box itself when unset
  Engine::Ref<Engine::Rigidbody> obstacelRigidbody;
  float depth = 4.5f;  // the car's length
  float width = 2.0f;
  float height = 1.5f;
  float halfWidth = 1.0f;
  float halfDepth = 2.25f;
  Engine::Ref<AiCarController> aiCarController;  // on the root of the box's object tree
  Engine::Ref<Engine::Transform> cachedTransform;

  const Engine::Transform& Center() const { return center ? *center : GetTransform(); }
  const Engine::Transform& Frame() const { return obstacleTransform ? *obstacleTransform : GetTransform(); }

  // 0 for a static box, else the body's forward speed in the box's frame.
  float GetSpeed();

  template <class V>
  void Fields(V& v) {
    v("colliderReference", colliderReference);
    v("isStatic", isStatic);
    v("center", center);
    v("obstacleTransform", obstacleTransform);
    v("depth", depth);
    v("width", width);
    v("height", height);
    v("halfWidth", halfWidth);
    v("halfDepth", halfDepth);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;  // the box stays fixed to its car

 private:
  Engine::Vector3 _rigidbodyVelocity;
  float _speed = 0;
};

}  // namespace GameAssets::Scripts::AutoPilot
