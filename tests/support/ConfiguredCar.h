/*
 * Assembles a car in a world in a fixed order: the factory makes the object and its wheels, the
 * customisation and handler are added to it, the record and player flag are set, and children
 * found by name are wired in. Initialisation comes last, once those references are in place. The
 * record passes by pointer from the caller to the customisation, and the result gathers pointers
 * to the pieces so a test can reach them directly.
 */
#pragma once

// A car as the game configures it: the engine's plain car with a car handler and customisation
// (wheel anchors and colliders wired, one body renderer), initialised as the player's or an AI
// car from a car record.

#include "definitions/driving/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleFactory.h"
#include "engine/vehicle/VehicleWheel.h"
#include "systems/vehicles/VehicleCustomization.h"
#include "systems/vehicles/VehicleHandler.h"

namespace TestSupport {

// A record shaped like the shipped hatchback, with no parts.
inline GameAssets::Scripts::Data::VehicleData HatchbackRecord() {
  // Returned by value: the caller keeps it in a variable that lives as long as the car, since
  // MakeConfiguredCar takes only its address.
  GameAssets::Scripts::Data::VehicleData car;
  car.entityIndex = 0;
  car.driveType = GameAssets::Scripts::Data::VehicleDriveType::Fwd;
  car.defaultTorque = 130;
  car.defaultRpm = 6200;
  car.defaultGears = 5;
  car.defaultMaxSpeed = 175;
  car.mass = 1080;
  car.wheelRadius = {0.2f, 0.31f, 0.2f};
  return car;
}

// Plain pointers that own nothing; copying or dropping this struct leaves the car in its world.
struct ConfiguredCar {
  Engine::GameObject* object = nullptr;
  Engine::VehicleController* controller = nullptr;
  GameAssets::Scripts::Vehicles::VehicleHandler* handler = nullptr;
  GameAssets::Scripts::Vehicles::VehicleCustomization* customization = nullptr;
};

// Builds the car at `at` (not yet initialised when `initialize` is false).
inline ConfiguredCar MakeConfiguredCar(Engine::World& world, GameAssets::Scripts::Data::VehicleData* record,
                                       bool isPlayer, const Engine::Vector3& at = {0, 0.6f, 0},
                                       const Engine::Quaternion& rot = Engine::Quaternion::identity,
                                       bool initialize = true) {
  using namespace GameAssets::Scripts::Vehicles;
  Engine::VehicleSetup setup;
  // The wheel anchors below are taken from each wheel's model, so the models must be asked for
  // here.
  setup.withWheelModels = true;
  ConfiguredCar car;
  car.object = Engine::VehicleFactory::CreateCar(world, setup, at, rot);
  car.controller = car.object->GetComponent<Engine::VehicleController>();
  car.customization = car.object->AddComponent<VehicleCustomization>();
  car.handler = car.object->AddComponent<VehicleHandler>();
  car.handler->isPlayerVehicle = isPlayer;
  car.customization->vehicleData = record;
  Engine::Transform& t = car.object->GetTransform();
  // The three arrays share one index order, so reorder them together: i = 2 pairs "WheelRL" with
  // rL and rL_wheel.
  Engine::Ref<Engine::Transform>* anchors[] = {&car.customization->fL, &car.customization->fR, &car.customization->rL,
                                               &car.customization->rR};
  Engine::Ref<Engine::VehicleWheel>* wheels[] = {&car.customization->fL_wheel, &car.customization->fR_wheel,
                                                 &car.customization->rL_wheel, &car.customization->rR_wheel};
  const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  for (int i = 0; i < 4; ++i)
    for (Engine::Transform* child : t.Children())
      if (child->GetGameObject().Name() == names[i]) {
        auto* wheel = child->GetGameObject().GetComponent<Engine::VehicleWheel>();
        *wheels[i] = wheel;
        *anchors[i] = wheel->model.Get();
      }
  for (Engine::Transform* child : t.Children())
    if (child->GetGameObject().Name() == "Body") {
      auto* body = child->GetGameObject().AddComponent<Engine::Renderer>();
      body->materials.emplace_back("CarPaint");
      car.customization->bodyMeshes.push_back(body);
    }
  // A caller that passes false can still change the wired car, then calls handler->Initialize()
  // itself.
  if (initialize) car.handler->Initialize();
  return car;
}

}  // namespace TestSupport
