/*
 * Decides each frame whether a model blocks the gameplay camera's view, and switches its renderers
 * accordingly. Update hands the world's camera to Refresh, which tests the camera position against
 * the box and calls HideRenderers on a change. The isInvisible flag of the first entry, read
 * through Hidden(), serves as the remembered state for the whole model.
 */
#include "systems/camera/VisibilityController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "systems/camera/CameraController.h"
#include "systems/tools/Utilities.h"

namespace GameAssets::Scripts::Cameras {

void VisibilityController::Awake() { box_ = GetGameObject().GetComponent<Engine::BoxCollider>(); }

void VisibilityController::Start() {
  GetGameObject().SetLayer(kIgnoreRaycastLayer);
  if (offBoundsFix) KeepUpdatingSkinnedBounds();
}

// Covers this controller's own entries and those of its direct sub-controllers. The cast yields
// null for other renderer kinds and for empty references, which are passed over.
void VisibilityController::KeepUpdatingSkinnedBounds() {
  auto fix = [](const std::vector<VisibleObject>& entries) {
    for (const VisibleObject& entry : entries)
      if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(entry.renderer.Get()))
        skinned->updateWhenOffscreen = true;
  };
  fix(entityRenderers);
  for (const auto& sub : subObjects)
    if (const VisibilityController* controller = sub.Get()) fix(controller->entityRenderers);
}

// Recurses through the sub-controllers, so one call switches the whole tree. An entry whose
// renderer is gone keeps its old flag. The comparison with this stops a controller that lists
// itself from recursing forever; longer loops between controllers must not be set up.
void VisibilityController::HideRenderers(bool hide) {
  for (VisibleObject& entry : entityRenderers) {
    Engine::Renderer* renderer = entry.renderer.Get();
    if (!renderer) continue;
    entry.isInvisible = hide;
    renderer->SetEnabled(!hide);
  }
  for (const auto& sub : subObjects)
    if (VisibilityController* controller = sub.Get(); controller && controller != this) controller->HideRenderers(hide);
}

void VisibilityController::Update() { Refresh(CameraController::Instance(GetWorld())); }

void VisibilityController::Refresh(const CameraController* rig) {
  // The box is this object's own collider, taken in Awake with its exact type: the handle needs
  // only its liveness check each frame, not the type check of Ref::Get.
  const auto* box = static_cast<const Engine::BoxCollider*>(box_.RawObject());
  if (!box || entityRenderers.empty()) return;
  // Tested before the camera, so a hidden model is shown again even when the world has no gameplay
  // camera.
  if (disabled) {
    if (Hidden()) HideRenderers(false);
    return;
  }
  if (!rig) return;
  const bool firstPerson = rig->cameraMode == CameraController::CameraMode::Fps;
  // The controller works in just one of the two views. When the camera switches to the other one,
  // the model is shown once, and cameraInBounds keeps its last value.
  if (firstPerson != activeOnFirstPersonView) {
    if (Hidden()) HideRenderers(false);
    return;
  }
  cameraInBounds =
      Tools::Utilities::ContainsPoint(GetTransform(), box->Center(), box->Size(), rig->CacheTransform().Position());
  // Acts only on entering or leaving the box; while the camera stays on one side, no renderer is
  // touched.
  if (cameraInBounds && !Hidden()) {
    HideRenderers(true);
  } else if (!cameraInBounds && Hidden()) {
    HideRenderers(false);
  }
}

}  // namespace GameAssets::Scripts::Cameras
