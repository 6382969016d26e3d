#pragma once

#include <cstdint>

#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Transform;
}
namespace GameAssets::Scripts::Data {
class VehicleData;
}
namespace Varkendel {
class IVehicleEntity;
}

namespace GameAssets::Scripts::Cameras {

// The player's car as the camera reads it each frame.
struct CameraCarReadings {
  Engine::Transform* cameraTarget = nullptr;  // the car's third-person camera target
  float speed = 0;                            // km/h, the size of the controller's speed
  float steer = 0;                            // as the car applies it
  bool grounded = false;                      // a wheel touches the ground
  bool drifting = false;
  int32_t direction = 1;  // negative while reversing
  Engine::Vector3 bodyVelocity;
};

// What the gameplay camera reads of the player manager and the player controller: whether the
// camera can run (an owning controller with its character, and a current car), the character's
// camera targets (standing, and lying as a ragdoll), its state and the vehicle it rides, the
// player car's readings and data, and the occlusion mask of the wall pull-in.
// Found as the world's single instance of this interface; without one the camera does nothing.
class ICameraPlayer {
 public:
  virtual ~ICameraPlayer() = default;
  static ICameraPlayer* Instance(Engine::World& world) { return world.Single<ICameraPlayer>(); }

  virtual bool IsCameraReady() const = 0;
  // The character's third-person camera target; null without a character.
  virtual Engine::Transform* CharacterCameraTarget() const = 0;
  // What the camera follows while the character lies dead; null when the avatar has no ragdoll.
  virtual Engine::Transform* RagdollCameraTarget() const = 0;
  // The vehicle the character rides (its seat 0 holds the cockpit and wheel anchors); null on foot.
  virtual Varkendel::IVehicleEntity* PassengingVehicle() const = 0;
  // The character state's number (Dead 5, Indoor 4, ...).
  virtual int32_t CharacterState() const = 0;
  // False without a current car.
  virtual bool ReadCar(CameraCarReadings& out) const = 0;
  virtual const Data::VehicleData* CurrentVehicleData() const = 0;
  virtual int32_t CameraOcclusionMask() const = 0;
};

// What the cameras read of the screens and options: photo mode, the interface's field-of-view
// correction, the options' frame-rate setting and draw distance. Found as the world's single
// instance; without one photo mode is off, the correction 0, 60 frames and a draw distance of 1000.
class ICameraScreens {
 public:
  virtual ~ICameraScreens() = default;
  static ICameraScreens* Instance(Engine::World& world) { return world.Single<ICameraScreens>(); }

  virtual bool PhotoModeVisible() const = 0;
  virtual float FieldOfViewCorrection() const = 0;
  // 0 is the 30-frames setting.
  virtual int32_t FpsSettings() const = 0;
  virtual float DrawDistance() const = 0;
};

}  // namespace GameAssets::Scripts::Cameras
