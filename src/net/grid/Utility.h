#pragma once

#include "net/grid/GridTypes.h"

namespace Porvane {

// Small vector helpers the shapes share.
struct Utility {
  static float DistanceSquared(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
  }
  static float Dot(Vector2 v, float x, float y) { return v.x * x + v.y * y; }
  // The gap between [minA, maxA] and [minB, maxB]: positive apart, zero touching, negative
  // overlapping.
  static float IntervalDistance(float minA, float maxA, float minB, float maxB) {
    return minA < minB ? minB - maxA : minA - maxB;
  }
};

}  // namespace Porvane
