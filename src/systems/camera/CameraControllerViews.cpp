/*
 * Picks what the camera follows each frame and places the rig there. ChooseView selects the
 * preview, the car or the avatar; the chosen view sets the target preset and hands a position,
 * rotations and a field of view to PlaceRig. Car views first ask AllowedInput whether the player's
 * orbit or the car's motion steers the yaw. Fixed and cinematic modes skip PlaceRig, since
 * ResetMode has attached the rig to a scene camera. The views use the player without a null check,
 * relying on LateUpdate having confirmed IsCameraReady().
 */
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/vehicle/VehicleCameras.h"
#include "kinds/entity/IVehicleEntity.h"
#include "systems/camera/CameraController.h"
#include "systems/camera/ICameraPlayer.h"

namespace GameAssets::Scripts::Cameras {

namespace {

// These are compared with the raw number from CharacterState(), so they must stay in step with
// what it returns.
constexpr int32_t kDeadState = 5;
constexpr int32_t kIndoorState = 4;

// `from` turned toward `to` by at most `maxRadians` (both of unit length).
Engine::Vector3 TurnToward(const Engine::Vector3& from, const Engine::Vector3& to, float maxRadians) {
  // Angle gives degrees while the limit is in radians. The early return also covers equal
  // directions, so the division below never meets a zero angle. For 90 degrees (1.57 rad) and a
  // limit of 1, the turn covers about 0.64 of the way.
  const float angle = Engine::Vector3::Angle(from, to) * Engine::Mathf::Deg2Rad;
  if (angle <= maxRadians) return to;
  const Engine::Quaternion full = Engine::Quaternion::FromToRotation(from, to);
  return (Engine::Quaternion::Slerp(Engine::Quaternion::identity, full, maxRadians / angle) * from).normalized();
}

// Accepts null, so the result of Instance() can be passed directly. VehicleView calls it every
// frame, and it does nothing once the camera has no parent.
void Detach(Engine::Behaviour* camera) {
  if (camera && camera->GetTransform().Parent()) camera->GetTransform().SetParent(nullptr);
}

}  // namespace

void CameraController::ChooseView() {
  const ICameraPlayer* player = ICameraPlayer::Instance(GetWorld());
  Varkendel::IVehicleEntity* vehicle = player ? player->PassengingVehicle() : nullptr;
  // A preview wins over the car, and the car over walking. Preview and walking force Tps and
  // restart the cycle, so leaving a car in cockpit view counts as a mode change and LateUpdate
  // resets the rig.
  if (previewCameraTarget) {
    cameraSwitchCount = 0;
    cameraMode = CameraMode::Tps;
    PreviewView();
  } else if (vehicle) {
    VehicleView(*vehicle);
  } else {
    cameraSwitchCount = 0;
    cameraMode = CameraMode::Tps;
    OnFootView();
  }
}

void CameraController::OnFootView() {
  const ICameraPlayer* player = ICameraPlayer::Instance(GetWorld());
  Engine::Transform* followed = player->CharacterCameraTarget();
  const int32_t state = player->CharacterState();
  const Data::CameraPresetData* preset = avatarOutdoorModeTpsPresetData;
  if (state == kDeadState) {
    preset = avatarDeathModeTpsPresetData;
    // Without a ragdoll target the rig keeps following the character's usual one.
    if (Engine::Transform* lying = player->RagdollCameraTarget()) followed = lying;
  } else if (state == kIndoorState) {
    preset = avatarIndoorModeTpsPresetData;
  }
  // With nothing to follow, the rig stays where it was.
  if (!followed) return;
  SetTargetPreset(preset, false);
  cacheTargetTransform_ = followed;
  // Input is allowed here, so yaw comes from the orbit alone and the avatar's turning does not
  // swing the camera.
  PlaceRig(followed->Position(), followed->Rotation(), followed->Rotation(), true, false, CharacterTpsFov, 0);
}

void CameraController::PreviewView() {
  Engine::Transform* followed = previewCameraTarget.Get();
  SetTargetPreset(previewModeTpsPresetData, false);
  cacheTargetTransform_ = followed;
  PlaceRig(followed->Position(), followed->Rotation(), followed->Rotation(), true, false, CharacterTpsFov, 0);
}

// Counts down both timers as well as answering, so call it at most once per frame. Modes that do
// not call it leave the timers standing still.
bool CameraController::AllowedInput(const CameraCarReadings& car) {
  const float dt = RealDt();
  modeChangeTimer_ -= dt;
  orbitIdleTimer_ -= dt;
  if (inputMagnitude > 0.01f) orbitIdleTimer_ = kOrbitIdleSeconds;
  // At 30 km/h the rig swings back behind the car 1 s after the last orbit input; below 10 km/h it
  // stays where the player left it.
  const bool swingBack = car.speed >= kSwingBackSpeed && orbitIdleTimer_ <= 0 && !PhotoMode();
  allowCameraInput = !(swingBack || modeChangeTimer_ > 0 || blockCameraInput);
  return allowCameraInput;
}

// Place uses only the yaw of this result, and only while input is held off.
Engine::Quaternion CameraController::VehicleRotationSource(const Engine::Transform& followed,
                                                           const CameraCarReadings& car) const {
  const Engine::Quaternion rotation = followed.Rotation();
  if (blockCameraInput) return rotation;
  if (car.direction < 0) return Engine::Quaternion::AngleAxis(180, Engine::Vector3::up) * rotation;
  const Engine::Vector3 forward = followed.Forward();
  Engine::Vector3 look = forward;
  // The view leans toward the direction of travel by at most 1 radian: a car sliding at 90 degrees
  // to its nose turns it by about 57. A nearly still car has no usable direction, so its forward
  // is kept.
  if (car.bodyVelocity.sqrMagnitude() > 1e-6f) look = TurnToward(forward, car.bodyVelocity.normalized(), 1.0f);
  return Engine::Quaternion::LookRotation(look);
}

void CameraController::VehicleView(Varkendel::IVehicleEntity& vehicle) {
  const ICameraPlayer* player = ICameraPlayer::Instance(GetWorld());
  CameraCarReadings car;
  player->ReadCar(car);
  // The share reaches 1 at 150 km/h. At 75 km/h it is 0.5, which gives the behind view 52.5
  // degrees.
  const float speedShare = Engine::Mathf::Min(car.speed / 150.0f, 1.0f);
  const Varkendel::VehicleSeat& seat = vehicle.Seats().empty() ? Varkendel::VehicleSeat::Empty() : vehicle.Seats()[0];
  Engine::Transform* carTarget = car.cameraTarget;
  switch (cameraMode) {
    case CameraMode::Tps: {
      if (!carTarget) return;
      SetTargetPreset(vehicleTpsModePresetData, true);
      cacheTargetTransform_ = carTarget;
      const bool input = AllowedInput(car);
      // Roll follows the car only while it is grounded, so a car tumbling in the air does not tip
      // the view. The pitch offset of 10 counts only when input is held off.
      PlaceRig(carTarget->Position(), carTarget->Rotation(), VehicleRotationSource(*carTarget, car), input,
               car.grounded, VehicleTpsMinimumFov + (VehicleTpsMaximumFov - VehicleTpsMinimumFov) * speedShare, 10);
      return;
    }
    case CameraMode::Fps: {
      Engine::Transform* cockpit = seat.cockpitCameraTransform.Get();
      if (!cockpit) return;
      // Asked before the branch below, so either path uses the one result and the timers advance
      // once.
      const bool input = AllowedInput(car);
      const float fov = VehicleFpsMinimumFov + (VehicleFpsMaximumFov - VehicleFpsMinimumFov) * speedShare;
      // The speed limit keeps a slow roll backwards from flipping the view. cameraMode stays Fps,
      // so no mode reset follows.
      if (car.direction < 0 && car.speed >= 3 && carTarget) {
        // Reversing: this frame looks back over the car from behind.
        SetTargetPreset(vehicleTpsModePresetData, true);
        cacheTargetTransform_ = carTarget;
        const Engine::Quaternion turned =
            Engine::Quaternion::AngleAxis(180, Engine::Vector3::up) * carTarget->Rotation();
        PlaceRig(carTarget->Position(), turned, turned, input, true, fov, 0);
        return;
      }
      SetTargetPreset(vehicleCockpitModePresetData, true);
      cacheTargetTransform_ = cockpit;
      PlaceRig(cockpit->Position(), cockpit->Rotation(), VehicleRotationSource(*cockpit, car), input, true, fov, 0);
      return;
    }
    case CameraMode::Wheel: {
      Engine::Transform* wheel = seat.wheelCameraTransform.Get();
      if (!wheel) return;
      SetTargetPreset(vehicleWheelModePresetData, true);
      cacheTargetTransform_ = wheel;
      const bool input = AllowedInput(car);
      PlaceRig(wheel->Position(), wheel->Rotation(), wheel->Rotation(), input, true,
               VehicleWheelMinimumFov + (VehicleWheelMaximumFov - VehicleWheelMinimumFov) * speedShare, 0);
      return;
    }
    // Nothing is placed here: the rig is a child of the scene camera, which is only kept free of a
    // parent of its own.
    case CameraMode::Fixed: Detach(Engine::VehicleFixedCamera::Instance()); return;
    case CameraMode::Cinematic:
      if (Engine::VehicleCinematicCamera* cinematic = Engine::VehicleCinematicCamera::Instance()) {
        Detach(cinematic);
        // Replaces the 30 that ResetMode set on entering this mode.
        targetFieldOfView = cinematic->targetFieldOfView;
      }
      return;
  }
  throw std::out_of_range("cameraMode");
}

void CameraController::PlaceRig(const Engine::Vector3& followedPosition, const Engine::Quaternion& followedRotation,
                                const Engine::Quaternion& rotationSource, bool allowInput, bool allowRoll, float fov,
                                float pitchOffset) {
  const float smoothTime = VehicleRotationSpeed;
  // Uses the eased settings and not the target ones, so a change of preset glides.
  CameraRig::Placement placed = rig_.Place(followedPosition, followedRotation, rotationSource, allowInput, allowRoll,
                                           pitchOffset, currentCameraSettings, smoothTime, RealDt());
  if (!previewCameraTarget) {
    // Going forward by the distance gives the followed point with height and side offset already
    // applied. The cast runs from there back to the camera, so a wall between the two is met.
    const Engine::Vector3 pivot =
        placed.position + placed.rotation * Engine::Vector3{0, 0, currentCameraSettings.distance};
    const Engine::Vector3 toCamera = placed.position - pivot;
    const ICameraPlayer* player = ICameraPlayer::Instance(GetWorld());
    // Zero stands for no wall found and is tested below.
    occludedPosition_ = Engine::Vector3::zero;
    Engine::RaycastHit hit;
    // Triggers never pull the camera in, and never hide a wall behind them.
    if (player && toCamera.magnitude() > 0 &&
        Engine::Physics::SphereCast(pivot, kWallCastRadius, toCamera.normalized(), hit, toCamera.magnitude(),
                                    player->CameraOcclusionMask(), Engine::QueryTriggerInteraction::Ignore) &&
        hit.collider && !hit.collider->IsTrigger()) {
      // Forward points from the camera to the pivot, so this steps off the wall. A wall met head
      // on 3 behind the pivot puts the camera 2.4 behind it.
      occludedPosition_ = hit.point + placed.rotation * Engine::Vector3::forward * kWallClearance;
    }
    // Only this frame's position changes; the rig's smoothed angles know nothing of the wall.
    if (occludedPosition_.magnitude() >= 1e-5f) placed.position = occludedPosition_;
  }
  GetTransform().SetPositionAndRotation(placed.position, placed.rotation);
  const ICameraScreens* screens = ICameraScreens::Instance(GetWorld());
  // LateUpdate eases the camera toward this value in the next frame.
  targetFieldOfView = fov + (screens ? screens->FieldOfViewCorrection() : 0.0f);
}

}  // namespace GameAssets::Scripts::Cameras
