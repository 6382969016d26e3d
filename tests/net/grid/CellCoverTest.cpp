/*
 * Pins down which grid cells each shape covers, and in what order. Shapes of different types are
 * wrapped in one function type, run against a grid and compared as text, so a wrong order fails
 * like a wrong cell. Later tests move the grid's origin, use unequal cell sides and store a cover
 * for reuse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "net/grid/CachedShape.h"
#include "net/grid/Shapes.h"
#include "net/grid/StaticGrid2D.h"

namespace Porvane {
namespace {

using Cells = std::vector<CellCoord>;
using Cover = std::function<CellSequence(const IGridDimensions2D&)>;

// Hides the shape's type behind Cover so that boxes, circles, points and lines fit in one table.
// The shape is captured by value, because the temporaries in the table are gone by the time the
// function runs.
template <class S>
Cover Of(S shape) {
  return [shape](const IGridDimensions2D& grid) { return shape.Supercover(grid); };
}

// Turns cells into text such as "(0,0)(1,0)", which keeps their order and makes a failed
// comparison readable.
std::string Text(const Cells& cells) {
  std::string out;
  for (CellCoord c : cells) out += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
  return out;
}

struct CoverCase {
  const char* name;
  Cover cover;
  Cells expected;
};

// A grid of 5 columns and 3 rows of 100 x 100 from the origin: grid space is world / 100.
TEST(CellCover, ShapesYieldTheirCellsInOrderClippedToTheGrid) {
  const StaticGrid2D<int> grid(Vector2(0, 0), 500, 300, 100);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Off the grid the shapes differ: a point is moved to the nearest border cell, while boxes,
  // circles and lines yield nothing. A box ending at x -20 is at -0.2 in grid space and still
  // counts as column 0, but one ending at -100 is at -1 and is dropped. The steep line runs from
  // (0.5, 0.5) to (1.2, 2.8) and meets x = 1 at y of about 2.14, so it changes column in row 2,
  // after (0,2).
  const std::vector<CoverCase> cases = {
      {"box: columns outer, rows inner, a right edge on a border covers that column",
       Of(AABB(Vector2(50, 50), Vector2(200, 150))),
       {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
      {"box from grid x 0 to 1 covers columns 0 and 1", Of(AABB(Vector2(0, 0), 100, 50)), {{0, 0}, {1, 0}}},
      {"box left of the grid by less than a cell covers column 0",
       Of(AABB(Vector2(-90, 10), Vector2(-20, 20))),
       {{0, 0}}},
      {"box a whole cell left of the grid covers nothing", Of(AABB(Vector2(-250, 10), Vector2(-100, 20))), {}},
      {"box right of the grid covers nothing", Of(AABB(Vector2(600, 10), Vector2(700, 20))), {}},
      {"box below the grid covers nothing", Of(AABB(Vector2(10, 400), Vector2(20, 450))), {}},
      {"box over a corner is clipped",
       Of(AABB(Vector2(-50, -50), Vector2(150, 150))),
       {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {"box of infinite extent covers the whole grid",
       Of(AABB(Vector2(-inf, -inf), Vector2(inf, 50))),
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"circle covers its bounding box, corner cells included",
       Of(Circle(200, 100, 50)),
       {{1, 0}, {1, 1}, {2, 0}, {2, 1}}},
      {"circle of radius 0 covers the cell of its centre", Of(Circle(250, 150, 0)), {{2, 1}}},
      {"circle wholly off the grid covers nothing", Of(Circle(-300, 100, 50)), {}},
      {"point inside", Of(Point(Vector2(250, 150))), {{2, 1}}},
      {"point far outside takes the nearest border cell", Of(Point(Vector2(-1e6f, 1e6f))), {{0, 2}}},
      {"point on the far border takes the last column and row", Of(Point(Vector2(500, 300))), {{4, 2}}},
      {"point at infinity takes a border cell", Of(Point(Vector2(inf, -inf))), {{4, 0}}},
      {"point that is not a number covers nothing", Of(Point(Vector2(nan, 10))), {}},
      {"line with both ends in one place", Of(Line(250, 150, 250, 150)), {{2, 1}}},
      {"line with both ends in one place outside the grid", Of(Line(-250, 150, -250, 150)), {}},
      {"horizontal line", Of(Line(50, 50, 250, 50)), {{0, 0}, {1, 0}, {2, 0}}},
      {"horizontal line reversed", Of(Line(250, 50, 50, 50)), {{2, 0}, {1, 0}, {0, 0}}},
      {"vertical line upward", Of(Line(350, 250, 350, 50)), {{3, 2}, {3, 1}, {3, 0}}},
      {"line through a corner steps along x there", Of(Line(50, 50, 150, 150)), {{0, 0}, {1, 0}, {1, 1}}},
      {"the same line reversed also steps along x at the corner", Of(Line(150, 150, 50, 50)), {{1, 1}, {0, 1}, {0, 0}}},
      {"steep line", Of(Line(50, 50, 120, 280)), {{0, 0}, {0, 1}, {0, 2}, {1, 2}}},
      {"line from outside yields only the cells inside", Of(Line(-150, 50, 150, 50)), {{0, 0}, {1, 0}}},
      {"line leaving the grid yields only the cells inside", Of(Line(450, 250, 650, 450)), {{4, 2}}},
      {"line with an infinite end covers nothing", Of(Line(50, 50, inf, 50)), {}},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Kept in a variable and walked twice, since reading the sequence must not use it up.
    const CellSequence cover = c.cover(grid);
    EXPECT_EQ(Text(cover.ToVector()), Text(c.expected));
    EXPECT_EQ(Text(cover.ToVector()), Text(c.expected)) << "a second walk starts over";
  }
}

TEST(CellCover, GridSpaceStartsAtTheTopLeftCornerAndUsesBothCellSides) {
  const StaticGrid2D<int> grid(Vector2(-100, -50), 200, 100, Vector2(50, 25));  // 4 x 4
  // Relative to the corner the box spans 40 to 110 across and 10 to 30 down. Divided by 50 and 25
  // that is 0.8 to 2.2 and 0.4 to 1.2, so columns 0 to 2 and rows 0 to 1.
  EXPECT_EQ(Text(AABB(Vector2(-60, -40), Vector2(10, -20)).Supercover(grid).ToVector()),
            Text({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
  // Down the grid the circle reaches from 40 to 60, which is 1.6 to 2.4 in rows of 25. Dividing by
  // the column width of 50 would give rows 0 and 1 instead.
  EXPECT_EQ(Text(Circle(-75, 0, 10).Supercover(grid).ToVector()), Text({{0, 1}, {0, 2}}));
  EXPECT_EQ(Text(Point(Vector2(-100, -50)).Supercover(grid).ToVector()), Text({{0, 0}}));
  EXPECT_EQ(Text(Line(-90, -45, 90, -45).Supercover(grid).ToVector()), Text({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST(CellCover, CachedShapeKeepsTheCellsOfItsOwnGrid) {
  const StaticGrid2D<int> small(Vector2(0, 0), 300, 300, 100);
  const StaticGrid2D<int> fine(Vector2(0, 0), 300, 300, 10);
  // The circle spans 90 to 210 on both axes, or 0.9 to 2.1 in cells of 100, hence all nine cells.
  const CachedShape cached(small, Circle(150, 150, 60));
  const Cells expected = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
  EXPECT_EQ(Text(cached.Supercover(small).ToVector()), Text(expected));
  // On the fine grid the circle itself would start at column 9. The cached shape returns the
  // stored cells whatever grid is passed, so its cover has meaning for the grid it was built with.
  EXPECT_EQ(Text(cached.Supercover(fine).ToVector()), Text(expected));
  // Distance still comes from the circle, not from the cells: the point is 70 from the centre and
  // 10 beyond the radius of 60, and 10 squared is 100.
  EXPECT_FLOAT_EQ(cached.DistanceSquared({150, 220}), 100);
}

}  // namespace
}  // namespace Porvane
