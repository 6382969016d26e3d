#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RadialFill.h"

namespace Engine {
namespace {

// Inside one of the fan's triangles (centre, p[i], p[i + 1]).
bool Covers(const std::vector<Vector2>& fan, Vector2 q) {
  auto cross = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const float d1 = cross(fan[0], fan[i], q), d2 = cross(fan[i], fan[i + 1], q), d3 = cross(fan[i + 1], fan[0], q);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

struct FillCase {
  FillMethod method;
  int32_t origin;
  float amount;
  std::vector<Vector2> shown, hidden;  // points of the 100 x 100 rectangle at (0, 0)
};

TEST(RadialFillTest, SweepsClockwiseFromEachOrigin) {
  const Vector2 bottomLeft{20, 20}, topLeft{20, 80}, topRight{80, 80}, bottomRight{80, 20};
  const FillCase cases[] = {
      // From the bottom, clockwise on a screen whose y runs up: through the left first.
      {FillMethod::Radial360, 0, 0.25f, {{30, 10}, {10, 30}}, {{70, 10}, topLeft, topRight, bottomRight}},
      {FillMethod::Radial360, 0, 0.5f, {bottomLeft, topLeft}, {topRight, bottomRight}},
      {FillMethod::Radial360, 0, 0.75f, {bottomLeft, topLeft, topRight}, {bottomRight}},
      {FillMethod::Radial360, 2, 0.25f, {{70, 90}, {90, 70}}, {bottomLeft, topLeft, bottomRight}},  // from the top
      {FillMethod::Radial360, 1, 0.5f, {bottomLeft, bottomRight}, {topLeft, topRight}},             // from the right
      {FillMethod::Radial360, 0, 1, {bottomLeft, topLeft, topRight, bottomRight}, {}},
      // Radial180 from the bottom edge's middle: left half first.
      {FillMethod::Radial180, 0, 0.5f, {bottomLeft, topLeft}, {topRight, bottomRight}},
      {FillMethod::Radial180, 2, 0.5f, {topRight, bottomRight}, {bottomLeft, topLeft}},
      // Radial90 from the bottom-left corner: from straight up toward the right.
      {FillMethod::Radial90, 0, 0.5f, {{10, 90}, topLeft}, {{90, 10}, bottomRight}},
      {FillMethod::Radial90, 2, 0.5f, {{90, 10}, bottomRight}, {{10, 90}, topLeft}},
  };
  const Rect r{0, 0, 100, 100};
  for (const FillCase& c : cases) {
    const std::vector<Vector2> fan = RadialFill::Fan(r, c.method, c.origin, c.amount);
    for (const Vector2& p : c.shown)
      EXPECT_TRUE(Covers(fan, p)) << int(c.method) << "/" << c.origin << "/" << c.amount << " shows " << p.x << ","
                                  << p.y;
    for (const Vector2& p : c.hidden)
      EXPECT_FALSE(Covers(fan, p)) << int(c.method) << "/" << c.origin << "/" << c.amount << " hides " << p.x << ","
                                   << p.y;
  }
}

TEST(RadialFillTest, NothingToDrawGivesNoFan) {
  EXPECT_TRUE(RadialFill::Fan({0, 0, 100, 100}, FillMethod::Radial360, 0, 0).empty());
  EXPECT_TRUE(RadialFill::Fan({0, 0, 100, 100}, FillMethod::Horizontal, 0, 1).empty());
  EXPECT_TRUE(RadialFill::Fan({0, 0, 0, 100}, FillMethod::Radial90, 0, 1).empty());
  // Origins outside 0..3 wrap; amounts outside 0..1 are clamped.
  EXPECT_EQ(RadialFill::Fan({0, 0, 10, 10}, FillMethod::Radial360, 5, 2).size(),
            RadialFill::Fan({0, 0, 10, 10}, FillMethod::Radial360, 1, 1).size());
}

}  // namespace
}  // namespace Engine
