#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

float CanvasScaler::FactorFor(float screenWidth, float screenHeight) const {
  float factor = scaleFactor;
  if (uiScaleMode == CanvasScaleMode::ScaleWithScreenSize) {
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(screenWidth > 0) || !(screenHeight > 0))
      return 1;
    // Blending in powers of two keeps a screen twice as wide and half as high at a factor of 1
    // when matching both halves equally.
    const float logWidth = std::log2(screenWidth / referenceResolution.x);
    const float logHeight = std::log2(screenHeight / referenceResolution.y);
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    factor = std::exp2(logWidth + (logHeight - logWidth) * match);
  }
  return std::isfinite(factor) && factor > 0 ? factor : 1;
}

void CanvasScaler::Apply() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas) return;
  const Screen& screen = Screen::Of(GetWorld());
  const float factor = FactorFor(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
  if (canvas->scaleFactor != factor) canvas->scaleFactor = factor;
}

}  // namespace Engine
