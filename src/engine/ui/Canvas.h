#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeWatch.h"
#include "engine/core/Ref.h"

namespace Engine {

class Camera;
class World;

enum class CanvasRenderMode : uint8_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree (or a nested layer inside one). Disabling it hides everything under it
// from drawing and from the pointer. Canvases with a higher sorting order are on top.
class Canvas : public Behaviour {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  int32_t sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases: use this canvas's own order
  float scaleFactor = 1;
  Ref<Camera> worldCamera;

  template <class V>
  void Fields(V& v) {
    v("renderMode", renderMode);
    v("sortingOrder", sortingOrder);
    v("overrideSorting", overrideSorting);
    v("scaleFactor", scaleFactor);
  }

  bool IsRootCanvas() const;
  // The outermost canvas this one belongs to (itself at the top).
  Canvas* RootCanvas();
  // The order this canvas draws at: its own when it is a root or overrides, else its parent's.
  int32_t EffectiveSortingOrder();
  // Drawn: enabled and active, and so is every canvas above it.
  bool IsDrawn();
  // The nearest canvas at or above `go`, or null.
  static Canvas* Of(GameObject& go);

  // Brings the layouts and scroll views of the world up to date now (otherwise after the frame).
  static void ForceUpdateCanvases(World& world);

  // `watch` is told each time this canvas is enabled or disabled, and let go (told nothing) when
  // the canvas is destroyed: a holder that asks every frame whether the canvas lives and shows
  // reads neither a handle's shared slot nor the canvas.
  void WatchLife(ChangeWatch& watch) { watches_.Attach(watch); }

  Canvas() { SkipFrameHooks(kAllFrameHooks); }

 protected:
  void Awake() override;
  // Drawn state only: no frame work, and the world skips these hooks.
  void FixedUpdate() final {}
  void Update() final {}
  void LateUpdate() final {}
  void EnabledChanged() override { watches_.Notify(); }

 private:
  ChangeWatchList watches_;
};

}  // namespace Engine
