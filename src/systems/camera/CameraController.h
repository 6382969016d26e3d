#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"
#include "systems/camera/CameraRig.h"
#include "systems/camera/CameraSettings.h"
#include "systems/events/IEventServices.h"
#include "systems/vehicles/ICarSceneServices.h"
#include "ui/audio/IAudioListenerPose.h"

namespace Engine {
class Camera;
}
namespace GameAssets::Scripts::Data {
class CameraPresetData;
}
namespace Varkendel {
class IVehicleEntity;
}

namespace GameAssets::Scripts::Cameras {

struct CameraCarReadings;

// The gameplay camera rig of the open world. It follows the avatar on foot and the player's car
// in five modes (behind, cockpit, wheel, and the car physics' fixed and cinematic cameras), eases
// toward the view's preset, orbits by the view input, widens the field of view with speed, pulls
// in before walls, shakes briefly on collisions and blocks orbiting for 3 s after mode changes.
// The first rig of a world is `Instance`; a later one removes its own object.
class CameraController : public Engine::Behaviour,
                         public Racing::IEventCamera,
                         public Vehicles::ICameraRig,
                         public Audio::IGameplayCameraPose {
 public:
  using CameraMode = Racing::CameraMode;

  static constexpr float ShakeCameraRadius = 0.015f;
  static constexpr float TransitionSpeed = 4;
  static constexpr float CharacterRotationSpeed = 0.15f;
  static constexpr float VehicleRotationSpeed = 0.15f;
  static constexpr float OrbitSmooth = 10;
  static constexpr float OrbitSpeed = 1.5f;
  static constexpr float StartOrbitY = 270;  // the yaw the rig starts with: looking along -x
  static constexpr float MinOrbitXTps = -15, MaxOrbitXTps = 50;
  static constexpr float MinOrbitXFps = -15, MaxOrbitXFps = 15;
  static constexpr float MinOrbitXPreview = 0, MaxOrbitXPreview = 50;
  static constexpr float FovChangeSpeed = 10;
  static constexpr float CharacterTpsFov = 50;
  static constexpr float VehicleTpsMinimumFov = 45, VehicleTpsMaximumFov = 60;
  static constexpr float VehicleFpsMinimumFov = 45, VehicleFpsMaximumFov = 55;
  static constexpr float VehicleWheelMinimumFov = 45, VehicleWheelMaximumFov = 55;
  static constexpr float kModeChangeSeconds = 2;
  static constexpr float kResetBlockSeconds = 3;
  static constexpr float kShakeSeconds = 0.2f;
  static constexpr float kOrbitIdleSeconds = 1;
  static constexpr float kSwingBackSpeed = 10;  // km/h
  static constexpr float kWallCastRadius = 0.3f;
  static constexpr float kWallClearance = 0.6f;

  static CameraController* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? Instance(*w) : nullptr;
  }
  static CameraController* Instance(Engine::World& world) { return world.Single<CameraController>(); }

  // Presets and the engine camera, set on the scene object.
  Data::CameraPresetData* vehicleTpsModePresetData = nullptr;
  Data::CameraPresetData* vehicleCockpitModePresetData = nullptr;
  Data::CameraPresetData* vehicleWheelModePresetData = nullptr;
  Data::CameraPresetData* avatarOutdoorModeTpsPresetData = nullptr;
  Data::CameraPresetData* avatarIndoorModeTpsPresetData = nullptr;
  Data::CameraPresetData* avatarDeathModeTpsPresetData = nullptr;
  Data::CameraPresetData* previewModeTpsPresetData = nullptr;
  Engine::Ref<Engine::Camera> gameCamera;

  // Set by the parking event's preview.
  Engine::Ref<Engine::Transform> previewCameraTarget;
  float previewDistanceOverride = 0;

  // Kept for the character controller; the rig does not read them.
  float fieldOfView = 60;
  float rotationSpeedScale = 1;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool enableAimAssist = false;
  float aimAssistRadius = 0.5f;
  float aimAssistDistance = 10;
  float aimAssistXSpeed = 20;
  float aimAssistYSpeed = 20;
  float aimAssistAngleLessThan = 60;
  Engine::Ref<Engine::Transform> target;
  float zoomDistance = 3;
  float minZoomDistance = 2;
  float maxZoomDistance = 5;
  Engine::Vector3 targetOffset;

  CameraSettings newCameraPreset;
  CameraSettings currentCameraSettings;
  CameraMode cameraMode = CameraMode::Tps;
  float targetFieldOfView = CharacterTpsFov;
  float inputMagnitude = 0;
  bool allowCameraInput = true;
  int32_t cameraSwitchCount = 0;
  bool blockCameraInput = false;

  template <class V>
  void Fields(V& v) {
    v("vehicleTpsModePresetData", vehicleTpsModePresetData);
    v("vehicleCockpitModePresetData", vehicleCockpitModePresetData);
    v("vehicleWheelModePresetData", vehicleWheelModePresetData);
    v("avatarOutdoorModeTpsPresetData", avatarOutdoorModeTpsPresetData);
    v("avatarIndoorModeTpsPresetData", avatarIndoorModeTpsPresetData);
    v("avatarDeathModeTpsPresetData", avatarDeathModeTpsPresetData);
    v("previewModeTpsPresetData", previewModeTpsPresetData);
    v("gameCamera", gameCamera);
  }

  Engine::Transform& CacheTransform() const { return GetTransform(); }
  Engine::Transform* CacheTargetTransform() const { return cacheTargetTransform_.Get(); }
  Engine::Transform* GameplayCameraTransform() override { return &GetTransform(); }
  const CameraRig& Rig() const { return rig_; }
  bool Shaking() const { return shake_; }
  float ModeChangeTimer() const { return modeChangeTimer_; }

  // The next mode of the cycle behind, cockpit, wheel, fixed, cinematic, skipping the ones the car
  // or the scene lacks.
  void ChangeCamera() override;
  // Ignored in the cockpit and for a scene camera the scene lacks; else the mode, and orbiting
  // waits 2 s.
  void ChangeCamera(CameraMode mode) override;
  void SetPreview(Engine::Transform* target, float distanceOverride) override;
  // Unless already blocked, blocks orbiting for 3 s of game time (the car views swing back).
  void ResetCameraPosition();
  void OnVehicleCollision();
  // Shakes for 0.2 s of game time; each call runs its own wait.
  void ShakeCamera();
  void SetDrawDistance(float drawDistance);
  bool IsCameraReady() const;
  void Recoil(float /*input*/) {}
  void BlockInput(bool /*block*/) {}
  void InitCharacterCamera(Engine::Transform* /*tr*/) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  // Per physics step (per frame in photo mode).
  void OrbitInput();
  void PresetEasing();
  // Views (CameraControllerViews.cpp).
  void ChooseView();
  void OnFootView();
  void PreviewView();
  void VehicleView(Varkendel::IVehicleEntity& vehicle);
  bool AllowedInput(const CameraCarReadings& car);
  Engine::Quaternion VehicleRotationSource(const Engine::Transform& followed, const CameraCarReadings& car) const;
  void SetTargetPreset(const Data::CameraPresetData* preset, bool vehicle);
  void PlaceRig(const Engine::Vector3& followedPosition, const Engine::Quaternion& followedRotation,
                const Engine::Quaternion& rotationSource, bool allowInput, bool allowRoll, float fov,
                float pitchOffset);
  // Modes (CameraControllerModes.cpp).
  void ResetMode();
  void Shake();
  Engine::Routine ShakeRoutine();
  Engine::Routine ResetRoutine();
  bool PhotoMode() const;
  float RealDt() const;

  CameraRig rig_;
  CameraMode lastMode_ = CameraMode::Tps;
  float modeChangeTimer_ = 0;
  float orbitIdleTimer_ = 0;
  bool shake_ = false;
  Engine::Vector3 occludedPosition_;
  Engine::Ref<Engine::Transform> cacheTargetTransform_;
  uint64_t changeCameraHandle_ = 0;
  bool subscribed_ = false;
  bool instance_ = false;
};

}  // namespace GameAssets::Scripts::Cameras
