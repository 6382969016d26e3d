#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class GameObject;
}

namespace GameAssets::Scripts::AutoPilot {

class AiCarController;
class Obstacle;

// Finds the race car in the way of its own car's planned path and the point beside and just ahead
// of it to steer for. One ray along the path, then one to each side of the car it found.
class CarObstacleSensor : public Engine::Behaviour {
 public:
  static constexpr int32_t kObstacleSensorLayer = 31;
  static constexpr size_t kHitBufferSize = 10;

  Engine::Ref<Obstacle> properties;  // the own car's box
  Engine::Ref<AiCarController> aiCarController;
  Engine::GameObject* objectDetected = nullptr;
  Engine::Ref<Obstacle> currentObstacle;  // none while the way is clear
  float dist = 0;
  Engine::Vector3 avoidanceDirection;  // world point to steer for; zero while the way is clear
  bool obstacleBlockedOnLeft = false;
  bool obstacleBlockedOnRight = false;

  void Detect();

  template <class V>
  void Fields(V& v) {
    v("properties", properties);
  }

 protected:
  void Awake() override;

 private:
  void Clear();
  // Casts into the one buffer and returns the obstacles hit, the own box left out.
  size_t Cast(const Engine::Vector3& origin, const Engine::Vector3& direction, float distance, int32_t mask);
  // The obstacle behind a hit, none for the own box (`own`) or anything that is no obstacle.
  Obstacle* Counted(size_t hit, const Obstacle& own) const;
  // The car being passed, while the own car is still beside it: the path ray no longer finds a
  // car it has drawn level with, and turning back to the line then would run into its side. Such
  // a car is passed on a course beside it that runs on ahead of the own car.
  Obstacle* StillBeside(const Obstacle& own, float overtakeDistance);

  float _overtakeOffset = 0;
  Engine::Ref<Obstacle> _passing;
  std::array<Engine::RaycastHit, kHitBufferSize> _ray{};
};

}  // namespace GameAssets::Scripts::AutoPilot
