#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/vehicle/VehicleTypes.h"

namespace Engine {

class GameObject;
class Scene;
class World;

// The shape of a plain four-wheeled car built in code (traffic, tests, tools). The car's origin
// is its centre of mass; the body box sits above it and the suspension tops are at its height.
struct VehicleSetup {
  std::string name = "Car";
  int32_t layer = 0;
  float mass = 1400.0f;
  Vector3 bodySize{1.8f, 0.7f, 4.2f};
  Vector3 bodyCenter{0.0f, 0.25f, 0.0f};
  float wheelRadius = 0.34f;
  float trackWidth = 1.6f;  // between left and right wheels
  float wheelbase = 2.6f;   // between front and rear axles
  float suspensionDistance = 0.2f;
  float spring = 35000.0f;
  float damper = 3500.0f;
  DriveType driveType = DriveType::Rwd;
  float maxSpeed = 200.0f;
  float maxEngineTorque = 400.0f;
  int32_t totalGears = 6;
  bool withWheelModels = true;  // an empty child object per wheel that follows it
  bool withDamage = true;
  bool withLights = true;
};

class VehicleFactory {
 public:
  // Builds the car (Rigidbody, box collider, VehicleController, four VehicleWheel children and,
  // as asked, models, VehicleDamage and VehicleLights) at the pose, in `scene` or the active one.
  static GameObject* CreateCar(World& world, const VehicleSetup& setup, const Vector3& position,
                               const Quaternion& rotation, Scene* scene = nullptr);
};

}  // namespace Engine
