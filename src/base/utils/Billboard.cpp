/*
 * Copies the camera's facing onto the object in LateUpdate, looking both transforms up through
 * references that are tested again on each call.
 */
#include "base/utils/Billboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Varkendel::UtilsComponents {

void Billboard::OnEnable() {
  cacheTransform_ = &GetTransform();
  SetupCamera();
}

bool Billboard::SetupCamera() {
  // The main camera found here is stored, so it stays the target until that reference becomes
  // empty.
  if (!targetCamera) targetCamera = Engine::Camera::Main(GetWorld());
  Engine::Camera* camera = targetCamera.Get();
  if (!camera) {
    // Cleared so that CacheCameraTransform does not go on handing out the transform of a former
    // camera.
    cacheCameraTransform_ = nullptr;
    return false;
  }
  if (cacheCameraTransform_.Get() != &camera->GetTransform()) cacheCameraTransform_ = &camera->GetTransform();
  return true;
}

void Billboard::LateUpdate() {
  if (!SetupCamera()) return;
  Engine::Transform* own = cacheTransform_.Get();
  Engine::Transform* cam = cacheCameraTransform_.Get();
  if (!own || !cam) return;
  // Through Euler angles, so the rotation comes out normalised however the camera's was built.
  const Engine::Quaternion camRotation = Engine::Quaternion::Euler(cam->EulerAngles());
  own->SetRotation(
      Engine::Quaternion::LookRotation(camRotation * Engine::Vector3::forward, camRotation * Engine::Vector3::up));
}

}  // namespace Varkendel::UtilsComponents
