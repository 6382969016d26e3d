/*
 * Chooses a steering point from the blocked flags of a ring of sensors. Awake fills the empty
 * sensor slots from named descendants, Update holds the ring at its parent's pose, and
 * AvoidanceTarget reads the flags on request without changing anything.
 */
#include "entities/movers/ObstacleDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "entities/movers/ObstacleSensor.h"

namespace Varkendel {

namespace {
// Listed in index order, which Sensor() and the binding in Awake both rely on.
constexpr const char* kNames[ObstacleDetector::kSensorCount] = {"F00", "L01", "L02", "L03", "L04", "L05", "L06", "L07",
                                                                "R08", "R09", "R10", "R11", "R12", "R13", "R14"};
// The sensors nearest the front on each side, which turn a free front into an avoidance.
constexpr int kNearFrontSensors = 3;

// An unbound sensor counts as not blocked.
bool Detects(const ObstacleSensor* sensor) { return sensor && sensor->detected; }
}  // namespace

const char* ObstacleDetector::SensorName(int index) { return index >= 0 && index < kSensorCount ? kNames[index] : ""; }

ObstacleSensor* ObstacleDetector::Sensor(int index) const {
  if (index == 0) return sensorF00;
  if (index >= 1 && index <= kSideSensors) return leftSensors[static_cast<size_t>(index - 1)];
  // Right sensors follow the front and the seven left ones: index 8 gives slot 0 and index 14
  // gives slot 6.
  if (index > kSideSensors && index < kSensorCount) return rightSensors[static_cast<size_t>(index - 1 - kSideSensors)];
  return nullptr;
}

void ObstacleDetector::Awake() {
  auto bind = [this](int index) -> ObstacleSensor* {
    Engine::Transform* child = GetTransform().FindDeep(kNames[index]);
    // A slot stays null when the child is missing or carries no sensor.
    return child ? child->GetGameObject().GetComponent<ObstacleSensor>() : nullptr;
  };
  if (!sensorF00) sensorF00 = bind(0);
  for (int i = 0; i < kSideSensors; ++i) {
    auto& left = leftSensors[static_cast<size_t>(i)];
    auto& right = rightSensors[static_cast<size_t>(i)];
    if (!left) left = bind(1 + i);
    if (!right) right = bind(1 + kSideSensors + i);
  }
}

void ObstacleDetector::Update() {
  GetTransform().SetLocalPosition(Engine::Vector3::zero);
  GetTransform().SetLocalRotation(Engine::Quaternion::identity);
}

Engine::Vector3 ObstacleDetector::AvoidanceTarget() const {
  if (Detects(sensorF00)) {
    // Indexes 1 to 14 put every left sensor before the right ones. With F00 and L01 blocked and
    // L02 free, L02's point is returned; R08 gets its turn only when no bound left sensor is free.
    for (int i = 1; i < kSensorCount; ++i)
      if (ObstacleSensor* s = Sensor(i); s && !s->detected) return s->AvoidanceTarget();
    return Engine::Vector3::zero;
  }
  // Reached with the front free or unbound. L03 blocked returns the front's point, while L04
  // blocked alone returns zero.
  for (int i = 0; i < kNearFrontSensors; ++i)
    if (Detects(leftSensors[static_cast<size_t>(i)]) || Detects(rightSensors[static_cast<size_t>(i)]))
      return sensorF00 ? sensorF00->AvoidanceTarget() : Engine::Vector3::zero;
  return Engine::Vector3::zero;
}

}  // namespace Varkendel
