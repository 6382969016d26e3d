#pragma once

#include <cstdint>

#include "engine/core/World.h"

namespace Engine {
class Transform;
}

namespace GameAssets::Scripts::Racing {

// The gameplay camera's modes.
enum class CameraMode : int32_t { Tps = 0, Fps = 1, Wheel = 2, Fixed = 3, Cinematic = 4 };

// What the driving events ask of the gameplay camera: a mode, and the preview framing of a
// parking bay. The camera controller registers itself as the world's single instance.
class IEventCamera {
 public:
  virtual ~IEventCamera() = default;
  static IEventCamera* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IEventCamera>() : nullptr;
  }
  virtual void ChangeCamera(CameraMode mode) = 0;
  // A target of none and a distance of 0 end the preview.
  virtual void SetPreview(Engine::Transform* target, float distanceOverride) = 0;
};

// The photo-mode screen a parking preview opens; closing it confirms the start. The photo-mode
// screen registers itself as the world's single instance.
class IEventPhotoMode {
 public:
  virtual ~IEventPhotoMode() = default;
  static IEventPhotoMode* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IEventPhotoMode>() : nullptr;
  }
  virtual void Show() = 0;
};

}  // namespace GameAssets::Scripts::Racing
