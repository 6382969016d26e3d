#pragma once

namespace Engine {

// A tyre's grip as a function of its slip: it rises to `extremumValue` at `extremumSlip`, then
// falls (or rises) to `asymptoteValue` at `asymptoteSlip` and stays there. Values are friction
// coefficients (grip force over wheel load); `stiffness` scales the whole curve (ground
// materials and the driving helpers change it).
struct WheelFrictionCurve {
  float extremumSlip = 0.3f;
  float extremumValue = 0.8f;
  float asymptoteSlip = 0.3f;
  float asymptoteValue = 0.8f;
  float stiffness = 1.0f;

  float Evaluate(float slip) const;
  // The grip limit of a wheel slipping by `slip`: below the extremum a tyre still holds its
  // peak (its grip then is whatever the road asks, up to the peak); past it the curve decides.
  float Limit(float slip) const;
  // Blends two curves field by field (0 gives `a`, 1 gives `b`).
  static WheelFrictionCurve Lerp(const WheelFrictionCurve& a, const WheelFrictionCurve& b, float t);
};

}  // namespace Engine
