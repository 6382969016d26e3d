#pragma once

#include <cstdint>

namespace Varkendel::UtilsComponents {

// Where a fade component is heading.
enum class FadeState : uint8_t { None = 0, FadeIn = 1, FadeOut = 2 };

// One frame of a fade: `alpha` moved by `step` towards 1 (FadeIn) or 0 (FadeOut), kept within
// 0..1. Returns whether it changed.
inline bool StepFade(FadeState state, float step, float& alpha) {
  const float before = alpha;
  if (state == FadeState::FadeOut && alpha > 0) {
    alpha -= step;
    if (alpha < 0) alpha = 0;
  } else if (state == FadeState::FadeIn && alpha < 1) {
    alpha += step;
    if (alpha > 1) alpha = 1;
  }
  return alpha != before;
}

}  // namespace Varkendel::UtilsComponents
