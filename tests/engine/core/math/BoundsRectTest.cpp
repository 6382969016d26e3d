/*
 * Checks axis-aligned 3D boxes and 2D rectangles against values worked out by hand. The box tests
 * grow a single object step by step, so an expectation there depends on the calls before it; the
 * table-driven tests run independent cases in a loop and name the failing one through
 * SCOPED_TRACE. Box faces count as inside, while a rectangle leaves out its maximum edges, and the
 * cases on the borders pin that difference.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Rect.h"

namespace Engine {
namespace {

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
  // The second argument is the full size, so a size of 2 gives extents of 1 and a box from -1 to
  // 1.
  Bounds b(Vector3::zero, Vector3(2, 2, 2));
  EXPECT_EQ(b.extents, Vector3::one);
  // Just the x maximum moves, from 1 to 3; the centre follows to (-1 + 3) / 2 = 1.
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vector3(3, 1, 1));
  EXPECT_EQ(b.center, Vector3(1, 0, 0));
  b.Encapsulate(Vector3(0, 0, 0));  // already inside: no change
  EXPECT_EQ(b.size(), Vector3(4, 2, 2));
  // The added box spans y from 4 to 6 and lies within the x and z ranges, so the y maximum alone
  // changes.
  b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 2, 1)));
  EXPECT_EQ(b.max(), Vector3(3, 6, 1));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  // Expand adds to the full size, not to the extents: (4, 7, 2) becomes (6, 9, 4), one unit
  // further out per face.
  b.Expand(2);
  EXPECT_EQ(b.size(), Vector3(6, 9, 4));
  Bounds c;
  c.SetMinMax(Vector3(1, 2, 3), Vector3(4, 6, 8));
  EXPECT_EQ(c.center, Vector3(2.5f, 4, 5.5f));
  EXPECT_EQ(c.size(), Vector3(3, 4, 5));
}

TEST(BoundsTest, ContainsIntersectsAndClosestPoint) {
  const Bounds b(Vector3(1, 1, 1), Vector3(2, 2, 2));  // [0, 2] on every axis
  struct Case {
    Vector3 point;
    bool inside;
    float sqrDistance;
  };
  // Squared distance sums the overshoot per axis: (3, 3, 1) is 1 past the box on x and on y, which
  // gives 2.
  const Case cases[] = {{{1, 1, 1}, true, 0},           {{0, 0, 0}, true, 0},   {{2, 2, 2}, true, 0},
                        {{2.001f, 1, 1}, false, 1e-6f}, {{-1, 1, 1}, false, 1}, {{3, 3, 1}, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.point));
    EXPECT_EQ(b.Contains(c.point), c.inside);
    EXPECT_NEAR(b.SqrDistance(c.point), c.sqrDistance, 1e-6f);
  }
  // Clamping works per axis: 5 drops to 2, 1 stays, -3 rises to 0.
  EXPECT_EQ(b.ClosestPoint(Vector3(5, 1, -3)), Vector3(2, 1, 0));
  EXPECT_EQ(b.ClosestPoint(Vector3(0.5f, 1, 1.5f)), Vector3(0.5f, 1, 1.5f));
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(3, 1, 1), Vector3(2, 2, 2))));  // touching faces
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(3.1f, 1, 1), Vector3(2, 2, 2))));
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(1, 1, 1), Vector3(0.1f, 0.1f, 0.1f))));  // inside
}

TEST(BoundsTest, IntersectRay) {
  const Bounds b(Vector3::zero, Vector3(2, 2, 2));  // [-1, 1] on every axis
  struct Case {
    Vector3 origin, direction;
    bool hit;
    float distance;
  };
  // Distances are in world units. The diagonal ray enters at (-1, -1), 4 * sqrt(2) from its
  // origin. Direction (1, 2, 0) misses because y has left the box at t = 3, before x enters at t =
  // 4. With a zero direction the answer depends on whether the origin is inside.
  const Case cases[] = {
      {{-5, 0, 0}, {1, 0, 0}, true, 4},
      {{-5, 0, 0}, {10, 0, 0}, true, 4},  // length of direction is irrelevant
      {{0, 0, 0}, {0, 1, 0}, true, 0},
      {{-5, 0, 0}, {-1, 0, 0}, false, 0},
      {{-5, 2, 0}, {1, 0, 0}, false, 0},
      {{-5, 1, 0}, {1, 0, 0}, true, 4},  // along the face
      {{-5, -5, 0}, {1, 1, 0}, true, 4 * std::sqrt(2.0f)},
      {{-5, -5, 0}, {1, 2, 0}, false, 0},
      {{0.5f, 0.5f, 0.5f}, {0, 0, 0}, true, 0},
      {{3, 0, 0}, {0, 0, 0}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.origin) + " along " + testing::PrintToString(c.direction));
    float distance = -1;
    ASSERT_EQ(b.IntersectRay(c.origin, c.direction, distance), c.hit);
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-5f);
    }
  }
}

TEST(RectTest, EdgesContainsAndOverlaps) {
  const Rect r(1, 2, 4, 3);
  EXPECT_EQ(r.xMax(), 5.0f);
  EXPECT_EQ(r.yMax(), 5.0f);
  EXPECT_EQ(r.center(), Vector2(3, 3.5f));
  EXPECT_EQ(r.size(), Vector2(4, 3));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 5), r);
  EXPECT_FALSE(Rect(1, 2, 4, 3.0001f) == r);  // exact
  EXPECT_TRUE(r.Contains(Vector2(1, 2)));     // minimum edges inside
  EXPECT_FALSE(r.Contains(Vector2(5, 3)));    // maximum edges outside
  EXPECT_FALSE(r.Contains(Vector2(3, 5)));
  EXPECT_TRUE(r.Contains(Vector3(4.9f, 4.9f, 100)));
  EXPECT_TRUE(r.Overlaps(Rect(4, 4, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1)));  // only touching
  Rect moved = r;
  // Moving the left edge keeps the right edge at 5, so the width grows from 4 to 5.
  moved.SetXMin(0);
  EXPECT_EQ(moved, Rect(0, 2, 5, 3));
  // Moving the centre keeps the size: 0 - 5 / 2 = -2.5 and 0 - 3 / 2 = -1.5.
  moved.SetCenter(Vector2::zero);
  EXPECT_EQ(moved, Rect(-2.5f, -1.5f, 5, 3));
}

}  // namespace
}  // namespace Engine
