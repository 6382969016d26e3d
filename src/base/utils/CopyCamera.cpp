/*
 * Copies the projection settings of one camera onto another in Update and does nothing while
 * either reference is empty. No transform is touched, so the target camera can stand and look
 * elsewhere.
 */
#include "base/utils/CopyCamera.h"

#include "engine/render/Camera.h"

namespace Varkendel::UtilsComponents {

void CopyCamera::Update() {
  const Engine::Camera* from = copyFromCamera.Get();
  Engine::Camera* to = copyToCamera.Get();
  if (!from || !to) return;
  to->orthographic = from->orthographic;
  to->orthographicSize = from->orthographicSize;
  to->nearClipPlane = from->nearClipPlane;
  to->farClipPlane = from->farClipPlane;
  to->fieldOfView = from->fieldOfView;
  to->rect = from->rect;
  to->usePhysicalProperties = from->usePhysicalProperties;
  to->focalLength = from->focalLength;
  to->sensorSize = from->sensorSize;
  to->lensShift = from->lensShift;
}

}  // namespace Varkendel::UtilsComponents
