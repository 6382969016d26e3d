#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "systems/camera/ICameraPlayer.h"

namespace Varkendel {
class IVehicleEntity;
}

// Stands in for the player manager and the player controller as the cameras read them: the
// character's camera targets, its state, the ridden vehicle, the car's readings and data and the
// occlusion mask are what the test sets; the camera is ready while a character target is set and
// `hasCar` holds.
class FakeCameraPlayer : public Engine::Behaviour, public GameAssets::Scripts::Cameras::ICameraPlayer {
 public:
  Engine::Ref<Engine::Transform> characterTarget;
  Engine::Ref<Engine::Transform> ragdollTarget;
  Varkendel::IVehicleEntity* vehicle = nullptr;  // the test keeps it alive
  int32_t characterState = 3;                    // Outdoor
  bool hasCar = true;
  GameAssets::Scripts::Cameras::CameraCarReadings car;
  const GameAssets::Scripts::Data::VehicleData* vehicleData = nullptr;
  int32_t occlusionMask = ~0;

  bool IsCameraReady() const override { return characterTarget && hasCar; }
  Engine::Transform* CharacterCameraTarget() const override { return characterTarget.Get(); }
  Engine::Transform* RagdollCameraTarget() const override { return ragdollTarget.Get(); }
  Varkendel::IVehicleEntity* PassengingVehicle() const override { return vehicle; }
  int32_t CharacterState() const override { return characterState; }
  bool ReadCar(GameAssets::Scripts::Cameras::CameraCarReadings& out) const override {
    if (!hasCar) return false;
    out = car;
    return true;
  }
  const GameAssets::Scripts::Data::VehicleData* CurrentVehicleData() const override { return vehicleData; }
  int32_t CameraOcclusionMask() const override { return occlusionMask; }

 protected:
  void Awake() override { GetWorld().RegisterSingle<ICameraPlayer>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<ICameraPlayer>(this); }
};
