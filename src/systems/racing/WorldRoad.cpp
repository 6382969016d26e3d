#include "systems/racing/WorldRoad.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/render/MeshFilter.h"
#include "systems/racing/RaceRoad.h"

namespace GameAssets::Scripts::Racing {

namespace {

// The points from `from` (left out, a copy: it may be the line's own last point) to `to` (kept),
// evenly spaced and at most kSpacing apart; none where the two are the same point.
void AppendStraight(std::vector<Engine::Vector3>& line, Engine::Vector3 from, const Engine::Vector3& to) {
  const float length = Engine::Vector3::Distance(from, to);
  if (!(length > 0)) return;
  const int steps = std::max(1, static_cast<int>(std::ceil(length / WorldRoad::kSpacing)));
  for (int k = 1; k <= steps; ++k) line.push_back(Engine::Vector3::Lerp(from, to, static_cast<float>(k) / steps));
}

// The quadratic curve from `from` (left out) by `corner` to `to` (kept), at most kSpacing apart.
void AppendCurve(std::vector<Engine::Vector3>& line, const Engine::Vector3& from, const Engine::Vector3& corner,
                 const Engine::Vector3& to) {
  const float length = Engine::Vector3::Distance(from, corner) + Engine::Vector3::Distance(corner, to);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / WorldRoad::kSpacing)));
  for (int k = 1; k <= steps; ++k) {
    const float t = static_cast<float>(k) / steps;
    line.push_back(from * ((1 - t) * (1 - t)) + corner * (2 * (1 - t) * t) + to * (t * t));
  }
}

}  // namespace

std::vector<Engine::Vector3> WorldRoad::CentreLine(const std::vector<Engine::Vector3>& points, float cornerRadius) {
  std::vector<Engine::Vector3> line;
  if (points.size() < 2) return line;
  line.push_back(points.front());
  for (size_t k = 1; k + 1 < points.size(); ++k) {
    const Engine::Vector3 &before = points[k - 1], &corner = points[k], &after = points[k + 1];
    const float in = Engine::Vector3::Distance(before, corner), out = Engine::Vector3::Distance(corner, after);
    const float cut = std::max(0.0f, std::min({cornerRadius, in / 2, out / 2}));
    if (in <= 0 || out <= 0 || cut <= 0) {
      AppendStraight(line, line.back(), corner);
      continue;
    }
    const Engine::Vector3 enter = Engine::Vector3::Lerp(corner, before, cut / in);
    const Engine::Vector3 leave = Engine::Vector3::Lerp(corner, after, cut / out);
    AppendStraight(line, line.back(), enter);
    AppendCurve(line, enter, corner, leave);
  }
  AppendStraight(line, line.back(), points.back());
  return line;
}

void WorldRoad::Start() {
  const std::vector<Engine::Vector3> middle = CentreLine(points, cornerRadius);
  if (middle.size() < 2 || !(width > 0)) return;
  std::vector<Engine::Vector3> left, right;
  left.reserve(middle.size());
  right.reserve(middle.size());
  for (size_t k = 0; k < middle.size(); ++k) {
    // Across the road: square to the way from the point before to the point after, seen from above.
    const Engine::Vector3 ahead = middle[std::min(k + 1, middle.size() - 1)] - middle[k > 0 ? k - 1 : 0];
    Engine::Vector3 across(ahead.z, 0, -ahead.x);
    across = across.normalized() * (width / 2);
    const Engine::Vector3 lift{0, kRise, 0};
    left.push_back(middle[k] - across + lift);
    right.push_back(middle[k] + across + lift);
  }
  if (std::shared_ptr<Engine::Mesh> road = RaceRoad::Strip(left, right, RaceRoad::kMetresPerTile))
    _surface = RaceRoad::Piece(GetTransform(), "RoadSurface", std::move(road), RaceRoad::kRoadTexture,
                               Engine::Color{1, 1, 1, 1});
}

}  // namespace GameAssets::Scripts::Racing
