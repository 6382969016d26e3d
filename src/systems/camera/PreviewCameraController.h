#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "systems/camera/CameraRig.h"
#include "systems/camera/CameraSettings.h"
#include "ui/audio/IAudioListenerPose.h"

namespace Engine {
class Camera;
}
namespace GameAssets::Scripts::Data {
class CameraPresetData;
}

namespace GameAssets::Scripts::Cameras {

// The main menu's orbit camera: it frames the car in the garage and the avatar in character
// selection, eases toward the shown record's framing or its preset, and orbits by the view input
// between level and `orbitLimit` degrees of pitch. The first one of a world is `Instance`.
class PreviewCameraController : public Engine::Behaviour, public Audio::IPreviewCameraPose {
 public:
  static constexpr float VehicleRotationSpeed = 0.15f;
  static constexpr float OrbitSmooth = 10;
  static constexpr float OrbitSpeed = 1.5f;
  static constexpr float MinOrbitXTps = 0;
  static constexpr float TransitionSpeed = 2;
  static constexpr float kPitchOffset = 10;

  static PreviewCameraController* Instance(Engine::World& world) { return world.Single<PreviewCameraController>(); }

  float distFix = 4;
  float fow = 30;
  float orbitLimit = 17;  // must not be negative
  Data::CameraPresetData* vehicleSelectPresetData = nullptr;
  Data::CameraPresetData* avatarSelectPresetData = nullptr;
  CameraSettings newCameraPreset;
  CameraSettings currentCameraSettings;
  Engine::Ref<Engine::Transform> cameraTransform;
  Engine::Ref<Engine::Transform> targetTransform;
  bool allowRotation = false;

  template <class V>
  void Fields(V& v) {
    v("distFix", distFix);
    v("fow", fow);
    v("orbitLimit", orbitLimit);
    v("vehicleSelectPresetData", vehicleSelectPresetData);
    v("avatarSelectPresetData", avatarSelectPresetData);
  }

  // The camera eases toward the preset's distance, height and offset.
  void SetupNewCameraPreset(const Data::CameraPresetData* preset);
  Engine::Transform* PreviewCameraTransform() override { return cameraTransform.Get(); }
  const CameraRig& Rig() const { return rig_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void ApplyFieldOfView();

  CameraRig rig_;
  Engine::Ref<Engine::Camera> camera_;
  bool instance_ = false;
};

}  // namespace GameAssets::Scripts::Cameras
