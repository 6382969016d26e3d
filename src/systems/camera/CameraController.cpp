/*
 * Sets up the gameplay camera and turns view input into a rig pose in a fixed order. Physics steps
 * update the orbit and ease the current settings toward newCameraPreset. LateUpdate then eases the
 * field of view, lets ChooseView place the rig, handles a changed mode and shakes the camera.
 * ChooseView writes newCameraPreset and targetFieldOfView, so its choices show in the easing that
 * follows it. instance_ marks the one registered rig, and the later callbacks do nothing without
 * it.
 */
#include "systems/camera/CameraController.h"

#include "definitions/driving/CameraPresetData.h"
#include "definitions/driving/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Camera.h"
#include "systems/camera/ICameraPlayer.h"
#include "systems/tools/Utilities.h"
#include "ui/input/PlayerInputManager.h"

namespace GameAssets::Scripts::Cameras {

namespace {

// A null preset gives default settings, so callers need no check of their own.
CameraSettings FromPreset(const Data::CameraPresetData* preset) {
  if (!preset) return {};
  return {preset->distance, preset->height, preset->offset};
}

}  // namespace

void CameraController::Awake() {
  Engine::World& world = GetWorld();
  // A refused registration leaves instance_ false, so OnDestroy of this object does not unregister
  // the rig that came first.
  if (!world.RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  instance_ = true;
  world.RegisterSingle<Racing::IEventCamera>(this);
  world.RegisterSingle<Vehicles::ICameraRig>(this);
  world.RegisterSingle<Audio::IGameplayCameraPose>(this);
  if (!gameCamera) {
    gameCamera = GetGameObject().GetComponentInChildren<Engine::Camera>(true);
    if (!gameCamera) {
      Engine::GameObject* child = Engine::GameObject::Create(world, "GameCamera", GetGameObject().GetScene());
      child->GetTransform().SetParent(&GetTransform(), false);
      gameCamera = child->AddComponent<Engine::Camera>();
    }
  }
  // Current and target settings start equal, so the rig does not ease in from default values.
  currentCameraSettings = newCameraPreset = FromPreset(avatarOutdoorModeTpsPresetData);
  // Both yaws are set because SmoothOrbit does not wrap: a smoothed yaw left at 0 would sweep
  // through 270 degrees.
  rig_.orbitY = rig_.smoothOrbitY = StartOrbitY;
}

void CameraController::OnDestroy() {
  if (!instance_) return;
  Engine::World& world = GetWorld();
  world.UnregisterSingle(this);
  world.UnregisterSingle<Racing::IEventCamera>(this);
  world.UnregisterSingle<Vehicles::ICameraRig>(this);
  world.UnregisterSingle<Audio::IGameplayCameraPose>(this);
}

void CameraController::OnEnable() {
  if (!instance_) return;
  if (auto* input = Input::PlayerInputManager::Instance(GetWorld())) {
    changeCameraHandle_ = input->OnChangeCamera.Add([this] { ChangeCamera(); });
    subscribed_ = true;
  }
  const ICameraScreens* screens = ICameraScreens::Instance(GetWorld());
  SetDrawDistance(screens ? screens->DrawDistance() : 1000.0f);
}

void CameraController::OnDisable() {
  // The handle means something only if OnEnable found an input manager.
  if (!subscribed_) return;
  if (auto* input = Input::PlayerInputManager::Instance(GetWorld())) input->OnChangeCamera.Remove(changeCameraHandle_);
  subscribed_ = false;
}

bool CameraController::IsCameraReady() const {
  const ICameraPlayer* player = ICameraPlayer::Instance(GetWorld());
  return player && player->IsCameraReady();
}

bool CameraController::PhotoMode() const {
  const ICameraScreens* screens = ICameraScreens::Instance(GetWorld());
  return screens && screens->PhotoModeVisible();
}

float CameraController::RealDt() const { return GetWorld().GetTime().unscaledDeltaTime; }

void CameraController::FixedUpdate() {
  if (!instance_ || PhotoMode() || !IsCameraReady()) return;
  OrbitInput();
  PresetEasing();
}

void CameraController::OrbitInput() {
  const auto* input = Input::PlayerInputManager::Instance(GetWorld());
  // A mouse orbits only while its left button is held; other controllers need no button.
  const bool mouseIdle =
      input && input->currentControllerType == Engine::ControllerKind::Mouse && !input->LeftMouseButton();
  if (!input || mouseIdle || Tools::Utilities::IsMouseOverUiObject(GetWorld())) {
    // Zero lets the idle timer in AllowedInput run out. The smoothing below still runs, so the
    // view glides on to the last orbit asked for.
    inputMagnitude = 0;
  } else {
    const Engine::Vector2 delta = input->ViewDelta();
    float minPitch = MinOrbitXTps, maxPitch = MaxOrbitXTps;
    if (previewCameraTarget) {
      minPitch = MinOrbitXPreview;
      maxPitch = MaxOrbitXPreview;
    } else if (cameraMode == CameraMode::Fps) {
      minPitch = MinOrbitXFps;
      maxPitch = MaxOrbitXFps;
    }
    rig_.Orbit(delta.x, delta.y, OrbitSpeed, minPitch, maxPitch);
    inputMagnitude = delta.magnitude();
  }
  const ICameraScreens* screens = ICameraScreens::Instance(GetWorld());
  // With a step of 0.02 s the smoothed orbit covers 0.2 of the remaining way, or 0.4 when
  // FpsSettings() is 0.
  const float rate = screens && screens->FpsSettings() == 0 ? OrbitSmooth * 2 : OrbitSmooth;
  rig_.SmoothOrbit(rate, RealDt());
}

void CameraController::PresetEasing() {
  float offsetTarget = newCameraPreset.offset;
  const ICameraPlayer* player = ICameraPlayer::Instance(GetWorld());
  CameraCarReadings car;
  // Steering beyond 0.2 to either side replaces the preset's offset and is not added to it.
  if (player && player->PassengingVehicle() && player->ReadCar(car) && Engine::Mathf::Abs(car.steer) > 0.2f) {
    const bool right = car.steer > 0;
    if (cameraMode == CameraMode::Fps) {
      offsetTarget = right ? 0.05f : -0.05f;
    } else if (cameraMode == CameraMode::Tps) {
      // The sign is the reverse of the cockpit's. Steering right in a drift gives -0.1, and since
      // Place negates the offset, the rig moves 0.1 along its own +x axis.
      const float swing = car.drifting ? 0.1f : 0.05f;
      offsetTarget = right ? -swing : swing;
    }
  }
  // A step of 0.02 s closes 0.08 of the gap. The clamp keeps a step longer than 0.25 s from
  // overshooting.
  const float t = Engine::Mathf::Clamp01(RealDt() * TransitionSpeed);
  currentCameraSettings.distance += (newCameraPreset.distance - currentCameraSettings.distance) * t;
  currentCameraSettings.height += (newCameraPreset.height - currentCameraSettings.height) * t;
  currentCameraSettings.offset += (offsetTarget - currentCameraSettings.offset) * t;
}

void CameraController::LateUpdate() {
  if (!instance_ || !IsCameraReady()) return;
  if (PhotoMode()) {
    OrbitInput();
    PresetEasing();
  }
  if (Engine::Camera* camera = gameCamera.Get()) {
    camera->nearClipPlane = cameraMode == CameraMode::Fps ? 0.1f : 0.3f;
    // The target was set during the previous frame. With a frame of 0.016 s, a value of 45 moves
    // to 47.4 when the target is 60.
    camera->fieldOfView +=
        (targetFieldOfView - camera->fieldOfView) * Engine::Mathf::Clamp01(RealDt() * FovChangeSpeed);
  }
  ChooseView();
  // Compared after ChooseView, because that call can itself put the mode back to Tps. ResetMode
  // thus runs once per change, whoever made it.
  if (cameraMode != lastMode_) ResetMode();
  lastMode_ = cameraMode;
  Shake();
}

void CameraController::SetTargetPreset(const Data::CameraPresetData* preset, bool vehicle) {
  const CameraSettings fromPreset = FromPreset(preset);
  newCameraPreset.offset = fromPreset.offset;
  // A positive override fixes the distance and leaves the target height as it was.
  if (previewDistanceOverride > 0) {
    newCameraPreset.distance = previewDistanceOverride;
    return;
  }
  const ICameraPlayer* player = ICameraPlayer::Instance(GetWorld());
  // The car's own data, when there is any, replaces the preset's distance and height but not its
  // offset.
  const Data::VehicleData* data = vehicle && player ? player->CurrentVehicleData() : nullptr;
  newCameraPreset.distance = data ? data->cameraDistance : fromPreset.distance;
  newCameraPreset.height = data ? data->cameraHeight : fromPreset.height;
}

void CameraController::SetDrawDistance(float drawDistance) {
  Engine::Camera* camera = gameCamera.Get();
  if (!camera) return;
  // Layers 4 and 19 keep the long limit whatever drawDistance is. The far plane lies equally far
  // out, so these per-layer distances decide what is cut off.
  for (size_t layer = 0; layer < camera->layerCullDistances.size(); ++layer)
    camera->layerCullDistances[layer] = layer == 4 || layer == 19 ? 100000.0f : drawDistance;
  camera->layerCullSpherical = true;
  camera->farClipPlane = 100000.0f;
}

}  // namespace GameAssets::Scripts::Cameras
