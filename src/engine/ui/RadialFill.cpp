/*
 * Builds the outline of a radially filled rectangle as a fan of points. The fill method and origin
 * pick a centre, a start angle and a full sweep. The fan then joins the edge point at the start,
 * the corners passed on the way and the edge point at the end. Angles are in degrees and grow
 * counterclockwise, so a clockwise sweep subtracts from the start.
 */
#include "engine/ui/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/core/math/Mathf.h"

namespace Engine {

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Degrees clockwise from `from` to `to`, in [0, 360).
float ClockwiseFrom(float from, float to) {
  // fmod keeps the sign of its first operand, hence the correction: from -90 to 180 gives -270,
  // which becomes 90.
  float d = std::fmod(from - to, 360.0f);
  if (d < 0) d += 360.0f;
  return d;
}

// Where a ray from `centre` (inside or on the rectangle) at `degrees` leaves the rectangle.
Vector2 Edge(const Rect& r, const Vector2& centre, float degrees) {
  const float a = degrees / kDegrees;
  const float dx = std::cos(a), dy = std::sin(a);
  // The nearest side the ray heads for wins. A direction almost parallel to an axis skips that
  // axis's sides, which avoids dividing by nearly zero.
  float t = std::numeric_limits<float>::max();
  if (dx > 1e-6f) t = std::min(t, (r.x + r.width - centre.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.x - centre.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.y + r.height - centre.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.y - centre.y) / dy);
  if (t == std::numeric_limits<float>::max()) t = 0;
  return {centre.x + dx * t, centre.y + dy * t};
}

}  // namespace

std::vector<Vector2> RadialFill::Fan(const Rect& r, FillMethod method, int32_t origin, float amount) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0 || !(r.width > 0) || !(r.height > 0)) return {};
  // Wraps any origin into 0..3, negative ones included: -1 becomes 3 and 5 becomes 1. The tables
  // below rely on this range.
  const int32_t o = ((origin % 4) + 4) % 4;
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
  Vector2 centre;
  float start = 0, sweep = 0;
  switch (method) {
    case FillMethod::Radial360: {
      static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
      centre = {cx, cy};
      start = kStart[o];
      sweep = 360;
      break;
    }
    case FillMethod::Radial180: {
      const Vector2 centres[4] = {{cx, y0}, {x0, cy}, {cx, y1}, {x1, cy}};
      static constexpr float kStart[4] = {180, 90, 0, -90};
      centre = centres[o];
      start = kStart[o];
      sweep = 180;
      break;
    }
    case FillMethod::Radial90: {
      const Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
      static constexpr float kStart[4] = {90, 0, -90, 180};
      centre = corners[o];
      start = kStart[o];
      sweep = 90;
      break;
    }
    default: return {};
  }
  const float swept = sweep * amount;
  std::vector<std::pair<float, Vector2>> along;
  along.emplace_back(0.0f, Edge(r, centre, start));
  // The corners the sweep passes, in the order it reaches them.
  for (const Vector2& c : {Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}}) {
    const Vector2 d{c.x - centre.x, c.y - centre.y};
    // For Radial90 the centre is itself a corner, and a corner at the centre has no angle.
    if (std::fabs(d.x) < 1e-4f && std::fabs(d.y) < 1e-4f) continue;
    const float at = ClockwiseFrom(start, std::atan2(d.y, d.x) * kDegrees);
    // Corners at either end of the sweep are left out because the two Edge points already stand
    // there. Radial180 from the bottom of a square at amount 0.5 sweeps 90 degrees: the
    // bottom-left corner lies at 0 and is dropped, the top-left at about 63 is kept, the top-right
    // at about 117 is beyond the end.
    if (at > 1e-3f && at < swept - 1e-3f) along.emplace_back(at, c);
  }
  along.emplace_back(swept, Edge(r, centre, start - swept));
  // The corners are tested in a fixed order whatever the start angle, so sorting by swept angle
  // puts the outline in sequence.
  std::sort(along.begin(), along.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vector2> fan{centre};
  for (const auto& [at, p] : along) fan.push_back(p);
  return fan;
}

}  // namespace Engine
