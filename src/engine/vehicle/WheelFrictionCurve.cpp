/*
 * Turns tyre slip into a friction coefficient with two straight segments and a flat tail; Limit
 * builds on Evaluate, and Lerp blends whole curves.
 */
#include "engine/vehicle/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float WheelFrictionCurve::Evaluate(float slip) const {
  const float s = std::fabs(slip);
  float v;
  if (s <= extremumSlip) {
    // With the default 0.3 and 0.8, a slip of 0.15 gives 0.4; a zero extremum slip skips the
    // division.
    v = extremumSlip > 0 ? extremumValue * (s / extremumSlip) : extremumValue;
  } else if (s >= asymptoteSlip || asymptoteSlip <= extremumSlip) {
    v = asymptoteValue;
  } else {
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    v = extremumValue + (asymptoteValue - extremumValue) * t;
  }
  return std::max(0.0f, v * stiffness);
}

float WheelFrictionCurve::Limit(float slip) const {
  if (std::fabs(slip) <= extremumSlip) return std::max(0.0f, extremumValue * stiffness);
  return Evaluate(slip);
}

WheelFrictionCurve WheelFrictionCurve::Lerp(const WheelFrictionCurve& a, const WheelFrictionCurve& b, float t) {
  // Weights outside 0..1 give one of the end curves, not an extrapolated one.
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {mix(a.extremumSlip, b.extremumSlip), mix(a.extremumValue, b.extremumValue),
          mix(a.asymptoteSlip, b.asymptoteSlip), mix(a.asymptoteValue, b.asymptoteValue),
          mix(a.stiffness, b.stiffness)};
}

}  // namespace Engine
