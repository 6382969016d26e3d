#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class BoxCollider;
class Renderer;
}  // namespace Engine

namespace GameAssets::Scripts::Cameras {

class CameraController;

// One renderer a visibility controller switches, and whether it hid it.
struct VisibleObject {
  Engine::Ref<Engine::Renderer> renderer;
  bool isInvisible = false;

  template <class V>
  void Fields(V& v) {
    v("renderer", renderer);
    v("isInvisible", isInvisible);
  }
};

// Hides a model's renderers while the gameplay camera is inside the model's box collider, either
// only in the cockpit view or only outside it. It switches renderers only when its state changes,
// so renderers others switched in between stay as they were set. `disabled` keeps everything
// shown (the ragdoll sets it while the character lies dead).
class VisibilityController : public Engine::Behaviour {
 public:
  static constexpr int32_t kIgnoreRaycastLayer = 2;

  std::vector<VisibleObject> entityRenderers;
  std::vector<Engine::Ref<VisibilityController>> subObjects;
  bool activeOnFirstPersonView = false;
  bool offBoundsFix = false;
  bool disabled = false;
  bool cameraInBounds = false;

  template <class V>
  void Fields(V& v) {
    v("entityRenderers", entityRenderers);
    v("subObjects", subObjects);
    v("activeOnFirstPersonView", activeOnFirstPersonView);
    v("offBoundsFix", offBoundsFix);
    v("disabled", disabled);
  }

  // Hides (disables) or shows every entry's renderer, then the same on every sub-controller.
  void HideRenderers(bool hide);
  bool Hidden() const { return !entityRenderers.empty() && entityRenderers.front().isInvisible; }
  // One frame's test against `rig` (none: nothing happens); the frame loop calls it with the
  // world's gameplay camera.
  void Refresh(const CameraController* rig);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void KeepUpdatingSkinnedBounds();

  Engine::Ref<Engine::BoxCollider> box_;
};

// A level-of-detail marker for models; it has no settings and does nothing by itself.
class LodController : public Engine::Behaviour {};

}  // namespace GameAssets::Scripts::Cameras
