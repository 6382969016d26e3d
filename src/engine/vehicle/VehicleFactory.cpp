/*
 * Builds a drivable car as a small object tree: a root with the rigidbody, a child with the box
 * collider, and four wheel children with optional model objects beside them. The setup's sizes
 * place the parts, and its engine figures go to the controller's drivetrain before the gears and
 * torque curve are rebuilt. Damage and lights join the root last, and the root is returned.
 */
#include "engine/vehicle/VehicleFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleDamage.h"
#include "engine/vehicle/VehicleLights.h"
#include "engine/vehicle/VehicleWheel.h"

namespace Engine {

GameObject* VehicleFactory::CreateCar(World& world, const VehicleSetup& setup, const Vector3& position,
                                      const Quaternion& rotation, Scene* scene) {
  GameObject* car = GameObject::Create(world, setup.name, scene);
  car->SetLayer(setup.layer);
  car->GetTransform().SetPositionAndRotation(position, rotation);

  // The body shape is a child so its centre can sit above the centre of mass.
  GameObject* shell = GameObject::Create(world, "Body", scene);
  shell->SetLayer(setup.layer);
  // Parented before the local position is set, so bodyCenter is measured in the car's frame
  // whatever its pose.
  shell->GetTransform().SetParent(&car->GetTransform(), false);
  shell->GetTransform().SetLocalPosition(setup.bodyCenter);
  shell->AddComponent<BoxCollider>()->SetSize(setup.bodySize);

  auto* body = car->AddComponent<Rigidbody>();
  body->SetMass(setup.mass);
  // The controller applies drag itself in each step; drag on the rigidbody as well would slow the
  // car twice.
  body->SetDrag(0);
  body->SetAngularDrag(0);

  const float halfTrack = setup.trackWidth * 0.5f;
  const float halfBase = setup.wheelbase * 0.5f;
  struct Corner {
    const char* name;
    float x, z;
    bool front;
  };
  // Left is negative x and front positive z: the default setup puts the wheels at x of -0.8 or 0.8
  // and z of 1.3 or -1.3. The controller's stability and camber code relies on that sign of x.
  const Corner corners[4] = {{"WheelFL", -halfTrack, halfBase, true},
                             {"WheelFR", halfTrack, halfBase, true},
                             {"WheelRL", -halfTrack, -halfBase, false},
                             {"WheelRR", halfTrack, -halfBase, false}};
  for (const Corner& c : corners) {
    GameObject* go = GameObject::Create(world, c.name, scene);
    go->SetLayer(setup.layer);
    go->GetTransform().SetParent(&car->GetTransform(), false);
    go->GetTransform().SetLocalPosition({c.x, 0.0f, c.z});
    auto* wheel = go->AddComponent<VehicleWheel>();
    wheel->radius = setup.wheelRadius;
    wheel->suspensionDistance = setup.suspensionDistance;
    wheel->spring = setup.spring;
    wheel->damper = setup.damper;
    wheel->front = c.front;
    if (setup.withWheelModels) {
      GameObject* model = GameObject::Create(world, std::string(c.name) + "Model", scene);
      model->SetLayer(setup.layer);
      model->GetTransform().SetParent(&car->GetTransform(), false);
      // The model starts a full suspensionDistance below the mount, where a hanging wheel would
      // be.
      model->GetTransform().SetLocalPosition({c.x, -setup.suspensionDistance, c.z});
      wheel->model = &model->GetTransform();
    }
  }

  auto* controller = car->AddComponent<VehicleController>();
  controller->driveType = setup.driveType;
  controller->drivetrain.maxSpeed = setup.maxSpeed;
  controller->drivetrain.maxEngineTorque = setup.maxEngineTorque;
  controller->drivetrain.totalGears = setup.totalGears;
  // Comes after maxSpeed, maxEngineTorque and totalGears are set, so the rebuilt tables start from
  // this setup's figures.
  controller->drivetrain.RebuildGears(setup.wheelRadius);
  controller->drivetrain.RebuildTorqueCurve();
  if (setup.withDamage) car->AddComponent<VehicleDamage>();
  if (setup.withLights) car->AddComponent<VehicleLights>();
  return car;
}

}  // namespace Engine
