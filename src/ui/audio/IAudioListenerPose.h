#pragma once

namespace Engine {
class Transform;
}

namespace GameAssets::Scripts::Audio {

// The gameplay camera rig, which the audio listener follows while it exists. The camera
// controller registers itself as the world's single instance.
class IGameplayCameraPose {
 public:
  virtual ~IGameplayCameraPose() = default;
  virtual Engine::Transform* GameplayCameraTransform() = 0;
};

// The main menu's camera, which the listener follows when there is no gameplay camera. The
// preview camera registers itself as the world's single instance.
class IPreviewCameraPose {
 public:
  virtual ~IPreviewCameraPose() = default;
  virtual Engine::Transform* PreviewCameraTransform() = 0;
};

}  // namespace GameAssets::Scripts::Audio
