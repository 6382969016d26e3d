/*
 * Runs the menu camera in two steps: FixedUpdate eases the framing values and the orbit angles,
 * then LateUpdate picks the transform to follow and places the camera from those values. The steps
 * share currentCameraSettings, allowRotation and the rig's orbit state. FixedUpdate does nothing
 * until a target exists, and LateUpdate is what takes the target from the preview source. Awake
 * registers the first controller of a world under two types, and a later one destroys its own
 * object and stays inert because instance_ remains false.
 */
#include "systems/camera/PreviewCameraController.h"

#include <stdexcept>

#include "definitions/driving/CameraPresetData.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Camera.h"
#include "systems/camera/ICameraPlayer.h"
#include "systems/camera/IPreviewCameraSource.h"
#include "systems/tools/Utilities.h"
#include "ui/input/PlayerInputManager.h"

namespace GameAssets::Scripts::Cameras {

namespace {

// Moves the fraction t of the remaining way: from 6 toward 4 with t 0.04 gives 5.92. With t in
// 0..1 the result cannot pass the target.
float Ease(float current, float target, float t) { return current + (target - current) * t; }

}  // namespace

void PreviewCameraController::Awake() {
  Engine::World& world = GetWorld();
  if (!world.RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  // Set only after the registration succeeded, so a rejected duplicate skips its updates and
  // OnDestroy does not unregister on its behalf.
  instance_ = true;
  world.RegisterSingle<Audio::IPreviewCameraPose>(this);
  camera_ = GetGameObject().GetComponent<Engine::Camera>();
  cameraTransform = &GetTransform();
  SetupNewCameraPreset(avatarSelectPresetData);
  // Starts at the preset itself; without this the camera would ease in from distance, height and
  // offset 0.
  currentCameraSettings = newCameraPreset;
}

void PreviewCameraController::OnDestroy() {
  if (!instance_) return;
  GetWorld().UnregisterSingle(this);
  GetWorld().UnregisterSingle<Audio::IPreviewCameraPose>(this);
}

void PreviewCameraController::Start() { ApplyFieldOfView(); }

// Recomputed from fow on each call instead of added to the camera's current value, so repeated
// calls do not accumulate the correction. LateUpdate calls it again to pick up a correction that
// changed since Start.
void PreviewCameraController::ApplyFieldOfView() {
  Engine::Camera* camera = camera_.Get();
  if (!camera) return;
  const ICameraScreens* screens = ICameraScreens::Instance(GetWorld());
  camera->fieldOfView = fow + (screens ? screens->FieldOfViewCorrection() : 0.0f);
}

// A null preset leaves the current goal in place. Only the goal changes here; FixedUpdate moves
// currentCameraSettings toward it.
void PreviewCameraController::SetupNewCameraPreset(const Data::CameraPresetData* preset) {
  if (!preset) return;
  newCameraPreset = {preset->distance, preset->height, preset->offset};
}

void PreviewCameraController::FixedUpdate() {
  if (!instance_ || !cameraTransform || !targetTransform) return;
  Engine::World& world = GetWorld();
  const float dt = world.GetTime().unscaledDeltaTime;

  CameraSettings target = newCameraPreset;
  const IPreviewCameraSource* source = IPreviewCameraSource::Instance(world);
  CameraSettings shown;
  if (source && source->ShownRecordFraming(shown)) target = shown;
  // Applies to the shown record and to the preset alike, and works on the local copy so the preset
  // does not shrink from step to step. A distance of 10 with distFix 4 gives a goal of 6.
  target.distance -= distFix;
  // With TransitionSpeed 2, a step of 0.02 s covers 0.04 of the way. Steps of 0.5 s or longer
  // clamp to 1 and land on the goal instead of overshooting.
  const float t = Engine::Mathf::Clamp01(dt * TransitionSpeed);
  currentCameraSettings.distance = Ease(currentCameraSettings.distance, target.distance, t);
  currentCameraSettings.height = Ease(currentCameraSettings.height, target.height, t);
  currentCameraSettings.offset = Ease(currentCameraSettings.offset, target.offset, t);

  // The upper limit is checked before the orbit moves, so a bad setting never turns the camera.
  if (orbitLimit < 0) throw std::invalid_argument("orbitLimit must not be negative");
  const auto* input = Input::PlayerInputManager::Instance(world);
  const bool mouse = input && input->currentControllerType == Engine::ControllerKind::Mouse;
  // Any controller kind other than the mouse may turn the camera at any time. The mouse needs its
  // left button held and the pointer off the interface, so pressing a menu button does not orbit
  // the view.
  allowRotation = input && (!mouse || (input->LeftMouseButton() && !Tools::Utilities::IsMouseOverUiObject(world)));
  if (allowRotation) {
    const Engine::Vector2 delta = input->ViewDelta();
    rig_.Orbit(delta.x, delta.y, OrbitSpeed, MinOrbitXTps, orbitLimit);
  } else {
    // Keeps the pitch in range without input too, so lowering orbitLimit takes effect at once. The
    // check above guarantees that the lower bound 0 does not exceed the upper one.
    rig_.orbitX = Engine::Mathf::Clamp(rig_.orbitX, MinOrbitXTps, orbitLimit);
  }
  rig_.SmoothOrbit(OrbitSmooth, dt);
}

void PreviewCameraController::LateUpdate() {
  if (!instance_ || !cameraTransform) return;
  Engine::World& world = GetWorld();
  if (const IPreviewCameraSource* source = IPreviewCameraSource::Instance(world)) {
    // A null selection keeps the previous target, so the camera goes on framing it after a
    // selection menu closes.
    if (Engine::Transform* selection = source->SelectionTarget()) targetTransform = selection;
  }
  Engine::Transform* followed = targetTransform.Get();
  if (!followed) return;
  const CameraRig::Placement placed =
      rig_.Place(followed->Position(), followed->Rotation(), followed->Rotation(), allowRotation, false, kPitchOffset,
                 currentCameraSettings, VehicleRotationSpeed, world.GetTime().unscaledDeltaTime);
  cameraTransform->SetPositionAndRotation(placed.position, placed.rotation);
  ApplyFieldOfView();
}

}  // namespace GameAssets::Scripts::Cameras
