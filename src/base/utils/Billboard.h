#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Varkendel::UtilsComponents {

// Keeps its object turned the way the camera looks, after every frame.
class Billboard : public Engine::Behaviour {
 public:
  // When not set, the scene's main camera is followed.
  Engine::Ref<Engine::Camera> targetCamera;

  Engine::Transform* CacheTransform() const { return cacheTransform_.Get(); }
  Engine::Transform* CacheCameraTransform() const { return cacheCameraTransform_.Get(); }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  // Whether a camera is available (looks one up while there is none).
  bool SetupCamera();

  Engine::Ref<Engine::Transform> cacheTransform_;
  Engine::Ref<Engine::Transform> cacheCameraTransform_;
};

}  // namespace Varkendel::UtilsComponents
