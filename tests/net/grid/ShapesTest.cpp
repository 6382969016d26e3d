/*
 * Checks the geometry of the shapes by hand-worked cases: the squared distance from a point, the
 * projection onto a normal, and the test by which one shape rules out contact with another. The
 * shapes are held and called through their common base, as one table mixes boxes, circles,
 * segments, points and cached shapes. The contact test is asked in both directions because each
 * shape judges only by its own directions, and one may be sure where the other is not. The last
 * test covers the small interval and vector helpers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "net/grid/CachedShape.h"
#include "net/grid/Shapes.h"
#include "net/grid/StaticGrid2D.h"
#include "net/grid/Utility.h"

namespace Porvane {
namespace {

using ShapePtr = std::shared_ptr<const IConvex2D>;
// Taking the concrete type by template copies the whole shape before it is seen through the base
// pointer, so nothing is sliced off.
template <class S>
ShapePtr Make(S shape) {
  return std::make_shared<const S>(shape);
}

TEST(Shapes, DistanceSquaredFromAPoint) {
  const StaticGrid2D<int> grid(Vector2(0, 0), 100, 100, 10);
  struct Case {
    const char* name;
    ShapePtr shape;
    Vector2 from;
    float expected;
  };
  // Distances are zero inside and on the rim. Outside a circle the gap is squared, not the
  // difference of the squares: from (6, 8) it is 10 - 5 = 5, so 25 and not 100 - 25 = 75. Past a
  // corner or a segment's end the nearest point is that corner or end, as in 3 x 3 + 4 x 4 = 25.
  const std::vector<Case> cases = {
      {"box, inside", Make(AABB(Vector2(0, 0), Vector2(10, 10))), {5, 5}, 0},
      {"box, beyond a corner", Make(AABB(Vector2(0, 0), Vector2(10, 10))), {13, 14}, 25},
      {"box, beside an edge", Make(AABB(Vector2(0, 0), Vector2(10, 10))), {-3, 5}, 9},
      {"circle, inside", Make(Circle(0, 0, 5)), {1, 1}, 0},
      {"circle, on the rim", Make(Circle(0, 0, 5)), {3, 4}, 0},
      {"circle, outside: the gap squared", Make(Circle(0, 0, 5)), {6, 8}, 25},
      {"segment, beside its middle", Make(Line(0, 0, 10, 0)), {5, 3}, 9},
      {"segment, past its first end", Make(Line(0, 0, 10, 0)), {-3, 4}, 25},
      {"segment, past its second end", Make(Line(0, 0, 10, 0)), {14, 3}, 25},
      {"segment of length zero", Make(Line(2, 2, 2, 2)), {5, 6}, 25},
      {"point", Make(Point(Vector2(1, 2))), {4, 6}, 25},
      {"cached circle", Make(CachedShape(grid, Circle(0, 0, 5))), {6, 8}, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(c.shape->DistanceSquared(c.from), c.expected);
  }
}

TEST(Shapes, ProjectionOntoANormal) {
  struct Case {
    const char* name;
    ShapePtr shape;
    Vector2 normal;
    float min, max;
  };
  // Onto (0, 2) the circle's centre projects to 4 x 2 = 8, and the radius 2 is added unscaled,
  // giving 6 to 10 rather than 4 to 12. Circle intervals are therefore true to scale only for unit
  // normals.
  const std::vector<Case> cases = {
      {"unit box onto (-1, 1)", Make(AABB(Vector2(0, 0), Vector2(1, 1))), {-1, 1}, -1, 1},
      {"box from a size", Make(AABB(Vector2(1, 2), 3, 4)), {0, 1}, 2, 6},
      {"circle onto a unit normal", Make(Circle(3, 4, 2)), {1, 0}, 1, 5},
      {"circle: the radius is not scaled by the normal's length", Make(Circle(3, 4, 2)), {0, 2}, 6, 10},
      {"segment", Make(Line(1, 2, 3, -1)), {0, 1}, -1, 2},
      {"point", Make(Point(Vector2(2, 3))), {1, 1}, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float min = 0, max = 0;
    c.shape->Project(c.normal, min, max);
    EXPECT_FLOAT_EQ(min, c.min);
    EXPECT_FLOAT_EQ(max, c.max);
  }
}

// Each direction on its own: the grid counts two shapes in contact only when both say false.
TEST(Shapes, NoContactCertaintyBothWays) {
  struct Case {
    const char* name;
    ShapePtr a, b;
    bool aOfB, bOfA;
  };
  // The circle at (14, 14) misses the corner (10, 10), about 5.66 away with a radius of 5, yet on
  // both axes its interval 9 to 19 overlaps the box's 0 to 10. Only the circle can rule the
  // contact out. The point (15, 0) likewise lies on the segment's own line, so the segment's
  // normal does not separate them.
  const std::vector<Case> cases = {
      {"points at one place", Make(Point(Vector2(0, 0))), Make(Point(Vector2(0, 0))), false, false},
      {"points a little apart", Make(Point(Vector2(0, 0))), Make(Point(Vector2(0, 1e-3f))), true, true},
      {"point on a circle's rim", Make(Point(Vector2(3, 4))), Make(Circle(0, 0, 5)), false, false},
      {"point just outside a circle", Make(Point(Vector2(3, 4.01f))), Make(Circle(0, 0, 5)), true, true},
      {"circle touching a box", Make(AABB(Vector2(0, 0), Vector2(10, 10))), Make(Circle(15, 5, 5)), false, false},
      {"circle off a box's corner: only the circle is sure", Make(AABB(Vector2(0, 0), Vector2(10, 10))),
       Make(Circle(14, 14, 5)), false, true},
      {"boxes apart along x", Make(AABB(Vector2(0, 0), Vector2(1, 1))), Make(AABB(Vector2(2, 0), Vector2(3, 1))), true,
       true},
      {"boxes apart along y", Make(AABB(Vector2(0, 0), Vector2(1, 1))), Make(AABB(Vector2(0, 3), Vector2(1, 4))), true,
       true},
      {"boxes sharing an edge", Make(AABB(Vector2(0, 0), Vector2(1, 1))), Make(AABB(Vector2(1, 0), Vector2(2, 1))),
       false, false},
      {"point beside a segment", Make(Line(0, 0, 10, 0)), Make(Point(Vector2(5, 1))), true, true},
      {"point past a segment's end: the segment tests its normal only", Make(Line(0, 0, 10, 0)),
       Make(Point(Vector2(15, 0))), false, true},
      {"segment of length zero is never sure", Make(Line(2, 2, 2, 2)), Make(Point(Vector2(50, 50))), false, true},
      {"cached shape forwards", Make(CachedShape(StaticGrid2D<int>(Vector2(0, 0), 10, 10, 1), Circle(0, 0, 5))),
       Make(Point(Vector2(3, 4.01f))), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // False means not sure, never a proof of contact. Asking one side alone would let the corner
    // and segment cases pass as contacts.
    EXPECT_EQ(c.a->NoContactCertainty(*c.b), c.aOfB);
    EXPECT_EQ(c.b->NoContactCertainty(*c.a), c.bOfA);
  }
}

TEST(Shapes, IntervalDistanceIsTheGapBetweenTwoIntervals) {
  EXPECT_FLOAT_EQ(Utility::IntervalDistance(0, 1, 2, 3), 1);
  EXPECT_FLOAT_EQ(Utility::IntervalDistance(2, 3, 0, 1), 1);
  EXPECT_FLOAT_EQ(Utility::IntervalDistance(0, 1, 1, 2), 0);
  // Overlapping intervals give a negative result, here minus the shared length from 1 to 2, and
  // touching ones give 0. A caller looking for a gap has to test for greater than zero.
  EXPECT_FLOAT_EQ(Utility::IntervalDistance(0, 2, 1, 3), -1);
  EXPECT_FLOAT_EQ(Utility::DistanceSquared({1, 2}, {4, 6}), 25);
  EXPECT_FLOAT_EQ(Utility::Dot({2, 3}, 4, 5), 23);
}

}  // namespace
}  // namespace Porvane
