/*
 * Changes the camera mode and carries out what a change entails. Both ChangeCamera overloads only
 * write cameraMode; LateUpdate later sees that it differs from lastMode_ and calls ResetMode,
 * which attaches the rig to a scene camera or frees it. Two separate waits hold orbiting back:
 * modeChangeTimer_, counted down in AllowedInput, and blockCameraInput, cleared by a coroutine.
 * Shaking moves only the camera below the rig, so it never disturbs the rig's own pose.
 */
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/VehicleCameras.h"
#include "kinds/entity/IVehicleEntity.h"
#include "systems/camera/CameraController.h"
#include "systems/camera/ICameraPlayer.h"

namespace GameAssets::Scripts::Cameras {

namespace {

// The local pose is set after the parent, since it is measured from that parent; from then on the
// rig moves with it.
void AttachTo(Engine::Transform& rig, Engine::Transform& parent, const Engine::Vector3& localPosition) {
  rig.SetParent(&parent, false);
  rig.SetLocalPosition(localPosition);
  rig.SetLocalRotation(Engine::Quaternion::identity);
}

}  // namespace

void CameraController::ChangeCamera() {
  const ICameraPlayer* player = ICameraPlayer::Instance(GetWorld());
  const Varkendel::IVehicleEntity* vehicle = player ? player->PassengingVehicle() : nullptr;
  const Varkendel::VehicleSeat& seat =
      vehicle && !vehicle->Seats().empty() ? vehicle->Seats()[0] : Varkendel::VehicleSeat::Empty();
  // Five steps always reach the behind view again.
  for (int step = 0; step < 5; ++step) {
    // The count is the place in the cycle and wraps from 4 to 0. From 0, in a car without a
    // cockpit camera but with a wheel camera, step 1 is skipped and step 2 ends in Wheel with the
    // count at 2.
    cameraSwitchCount = cameraSwitchCount + 1 >= 5 ? 0 : cameraSwitchCount + 1;
    switch (cameraSwitchCount) {
      case 0:
        cameraMode = CameraMode::Tps;
        modeChangeTimer_ = kModeChangeSeconds;
        return;
      case 1:
        // This continues the for loop, so a missing view costs one step and the next is tried.
        if (!seat.cockpitCameraTransform) continue;
        cameraMode = CameraMode::Fps;
        modeChangeTimer_ = kModeChangeSeconds;
        return;
      case 2:
        if (!seat.wheelCameraTransform) continue;
        // No timer starts here, but ResetMode still blocks orbiting once the change is noticed.
        cameraMode = CameraMode::Wheel;
        return;
      case 3:
        if (!Engine::VehicleFixedCamera::Instance()) continue;
        cameraMode = CameraMode::Fixed;
        return;
      default:
        if (!Engine::VehicleCinematicCamera::Instance()) continue;
        cameraMode = CameraMode::Cinematic;
        return;
    }
  }
}

void CameraController::ChangeCamera(CameraMode mode) {
  if (cameraMode == CameraMode::Fps) return;
  // A view whose camera the scene lacks is no change of view and makes orbiting wait for nothing
  // (a race's finish asks for the cinematic view, which a scene without a cinematic camera lacks).
  const bool lacking = (mode == CameraMode::Fixed && !Engine::VehicleFixedCamera::Instance()) ||
                       (mode == CameraMode::Cinematic && !Engine::VehicleCinematicCamera::Instance());
  if (lacking) return;
  cameraMode = mode;
  // Asking for the mode already shown restarts this wait too, although ResetMode will not run.
  modeChangeTimer_ = kModeChangeSeconds;
}

void CameraController::SetPreview(Engine::Transform* previewTarget, float distanceOverride) {
  // Ending a preview takes a null target and a distance of 0, because SetTargetPreset applies a
  // positive distance to whichever view calls it.
  previewCameraTarget = previewTarget;
  previewDistanceOverride = distanceOverride;
}

void CameraController::ResetCameraPosition() {
  // Only one wait runs at a time and a second call does not extend it: calls at 0 s and 2 s both
  // end at 3 s.
  if (blockCameraInput) return;
  blockCameraInput = true;
  StartCoroutine(ResetRoutine());
}

Engine::Routine CameraController::ResetRoutine() {
  co_await Engine::WaitForSeconds(kResetBlockSeconds);
  blockCameraInput = false;
}

void CameraController::OnVehicleCollision() {
  if (cameraMode == CameraMode::Tps || cameraMode == CameraMode::Fps) ShakeCamera();
}

void CameraController::ShakeCamera() { StartCoroutine(ShakeRoutine()); }

Engine::Routine CameraController::ShakeRoutine() {
  // The flag is shared, so the first wait to finish clears it: calls at 0 s and 0.1 s shake until
  // 0.2 s.
  shake_ = true;
  co_await Engine::WaitForSeconds(kShakeSeconds);
  shake_ = false;
}

void CameraController::Shake() {
  Engine::Camera* camera = gameCamera.Get();
  if (!camera) return;
  Engine::Transform& t = camera->GetTransform();
  if (!shake_) {
    // The camera rests at the rig's origin, so any leftover jitter is dropped in one frame.
    t.SetLocalPosition(Engine::Vector3::zero);
    return;
  }
  Engine::RandomSource& rng = GetWorld().Rng();
  const Engine::Vector3 jitter{rng.Range(-ShakeCameraRadius, ShakeCameraRadius),
                               rng.Range(-ShakeCameraRadius, ShakeCameraRadius), 0};
  // Two jitter points lie at most about 0.042 apart. A frame of 0.016 s allows 0.064 and reaches
  // the new point; one of 0.005 s allows 0.02 and may stop short.
  t.SetLocalPosition(Engine::Vector3::MoveTowards(t.LocalPosition(), jitter, RealDt() * TransitionSpeed));
}

void CameraController::ResetMode() {
  Engine::VehicleFixedCamera* fixed = Engine::VehicleFixedCamera::Instance();
  // Tracking is switched off for every mode first, and only the Fixed case turns it on again.
  if (fixed) fixed->canTrackNow = false;
  ResetCameraPosition();
  Engine::Transform& rig = GetTransform();
  switch (cameraMode) {
    case CameraMode::Tps:
    case CameraMode::Fps:
    case CameraMode::Wheel:
      // Coming from a scene camera, the rig would otherwise keep moving with that parent.
      if (rig.Parent()) rig.SetParent(nullptr);
      // This overrides what ChooseView has just set, so the next easing aims at 45 before the view
      // writes its own value again.
      if (cameraMode == CameraMode::Tps) targetFieldOfView = VehicleTpsMinimumFov;
      return;
    case CameraMode::Fixed:
      if (fixed) {
        AttachTo(rig, fixed->GetTransform(), Engine::Vector3::zero);
        fixed->canTrackNow = true;
      }
      // VehicleView sets no field of view in this mode, so 60 stays the target.
      targetFieldOfView = 60;
      return;
    case CameraMode::Cinematic:
      if (Engine::VehicleCinematicCamera* cinematic = Engine::VehicleCinematicCamera::Instance()) {
        if (Engine::GameObject* pivot = cinematic->pivot.Get()) AttachTo(rig, pivot->GetTransform(), {0, 1, 0});
      }
      targetFieldOfView = 30;
      return;
  }
  // Reached only by a mode value that no case handles.
  throw std::out_of_range("cameraMode");
}

}  // namespace GameAssets::Scripts::Cameras
