#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel {

class ObstacleSensor;

// The fifteen sensors round a character that steer its point-click walk round obstacles: the
// front sensor F00, the left ones L01 to L07 and the right ones R08 to R14, each side nearest the
// front first. Unset sensors are bound from children of those names. Every frame the detector
// puts itself back at its parent's pose, so it turns with the character.
class ObstacleDetector : public Engine::Behaviour {
 public:
  static constexpr int kSideSensors = 7;
  static constexpr int kSensorCount = 1 + 2 * kSideSensors;

  ObstacleSensor* sensorF00 = nullptr;
  std::array<ObstacleSensor*, kSideSensors> leftSensors{};   // L01..L07
  std::array<ObstacleSensor*, kSideSensors> rightSensors{};  // R08..R14

  // The name of sensor `index` (0 is F00, 1..7 L01..L07, 8..14 R08..R14).
  static const char* SensorName(int index);
  ObstacleSensor* Sensor(int index) const;

  // Where to steer: zero for no avoidance. With the front blocked, the target of the first free
  // sensor scanning left then right (zero when all are blocked); with the front free, the front's
  // target when any of the three sensors nearest the front on either side is blocked.
  Engine::Vector3 AvoidanceTarget() const;

  void Awake() override;
  void Update() override;
};

}  // namespace Varkendel
