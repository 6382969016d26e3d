/*
 * Turns the traffic system's record of a car into steering, throttle and brakes. Start puts the
 * vehicle controller under outside control; each physics step then rebuilds the inputs from zero
 * and hands them over, unless the controller runs on scripted inputs. The place on the lane comes
 * from the record, while speed and pose come from the car itself.
 */
#include "engine/vehicle/TrafficDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/vehicle/TrafficSystem.h"
#include "engine/vehicle/VehicleController.h"

namespace Engine {

void TrafficDriver::Start() {
  if (auto* car = GetComponent<VehicleController>()) {
    car->externalController = true;
    car->canControl = true;
    car->autoReverse = false;  // a queueing car waits on the brake instead of backing up
  }
}

void TrafficDriver::FixedUpdate() {
  auto* car = GetComponent<VehicleController>();
  Drive(car);
  if (car && !car->scriptedInputs) car->inputs = inputs_;
}

void TrafficDriver::Drive(const VehicleController* car) {
  TrafficSystem* traffic = GetWorld().FindService<TrafficSystem>();
  const TrafficSystem::Car* record = traffic ? traffic->FindCar(carId) : nullptr;
  inputs_ = VehicleInputs{};
  if (!car || !record || record->lane < 0 || static_cast<size_t>(record->lane) >= traffic->Lanes().size()) {
    // With no car, record or valid lane to follow, the car brakes fully.
    inputs_.brake = 1;
    return;
  }
  const TrafficLane& lane = traffic->Lanes()[static_cast<size_t>(record->lane)];
  const float speed = car->Speed() / 3.6f;
  const Vector3 target = lane.PointAt(record->distance + lookAhead + std::max(0.0f, speed) * lookAheadTime);
  const Vector3 local = GetTransform().InverseTransformPoint(target);
  // The floor of 0.1 keeps a target beside or behind the car in front of it for the angle: x 2, z
  // -5 gives about 87 degrees, not more than 90.
  const float angle = std::atan2(local.x, std::max(0.1f, local.z)) * Mathf::Rad2Deg;
  const float lock = std::max(1.0f, car->MaxSteerAngle());
  inputs_.steer = std::clamp(angle / lock, -1.0f, 1.0f);
  // Slow for bends: the sharper the lane turns within the braking look-ahead, the lower the speed.
  const Vector3 here = lane.DirectionAt(record->distance);
  const Vector3 there = lane.DirectionAt(record->distance + brakeLookAhead);
  const float bend = Vector3::Angle(here, there);
  float wanted = traffic->DesiredSpeed(carId);
  // A 45 degree bend halves the speed; from 54 degrees on the factor stays at 0.4, so bends alone
  // never stop the car.
  wanted *= std::clamp(1.0f - std::max(bend, std::fabs(angle)) / 90.0f, 0.4f, 1.0f);
  const float error = wanted - speed;
  inputs_.throttle = std::clamp(error * 0.4f, 0.0f, 1.0f);
  // Up to 1.5 m/s too fast the car just coasts, which avoids flicking between throttle and brake.
  if (error < -1.5f || wanted < 0.3f) inputs_.brake = std::clamp(-error * 0.3f, 0.2f, 1.0f);
  if (wanted < 0.3f && std::fabs(speed) < 0.5f) inputs_.handbrake = 1;
}

}  // namespace Engine
