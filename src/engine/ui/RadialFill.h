#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Image.h"

namespace Engine {

// The part of a rectangle a radially filled image shows, swept clockwise from its origin by the
// fill amount: a fan whose first point is the centre of the sweep (the rectangle's centre for
// Radial360, the middle of the origin edge for Radial180, the origin corner for Radial90) and
// whose other points run along the rectangle's edge in sweep order. Origins: Radial360 and
// Radial180 0 bottom, 1 left (Radial360: right), 2 top, 3 right (Radial360: left); Radial90
// 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Empty for an amount of 0 or a
// method that is not radial.
class RadialFill {
 public:
  static std::vector<Vector2> Fan(const Rect& rect, FillMethod method, int32_t origin, float amount);
};

}  // namespace Engine
