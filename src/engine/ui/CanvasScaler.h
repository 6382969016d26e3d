#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector2.h"

namespace Engine {

enum class CanvasScaleMode : uint8_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

// Sets the scale factor of the canvas on its object every frame: a fixed factor, or one that
// keeps a layout authored for `referenceResolution` the same on any screen, matching the
// screen's width (0), its height (1) or a blend between them.
class CanvasScaler : public Behaviour {
 public:
  CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;

  template <class V>
  void Fields(V& v) {
    v("uiScaleMode", uiScaleMode);
    v("scaleFactor", scaleFactor);
    v("referenceResolution", referenceResolution);
    v("matchWidthOrHeight", matchWidthOrHeight);
  }

  // The factor these settings give on a screen of that size (1 for sizes that give none).
  float FactorFor(float screenWidth, float screenHeight) const;
  // Applies the factor to the canvas now.
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
};

}  // namespace Engine
