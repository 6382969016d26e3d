/*
 * Checks the construction, layout, queries and clearing of the static and dynamic grids, mostly
 * through tables of cases. The queries come in two kinds: nearest searches, which widen ring by
 * ring up to a maximum distance, and contact walks, which go through the covered cells and report
 * each unit once. Walks also feed running averages on the grid, so in the statistics test each
 * expectation depends on all the queries before it. Expected values follow from small layouts,
 * mostly with cells of 10, that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/grid/CachedShape.h"
#include "net/grid/DynamicGrid2D.h"
#include "net/grid/StaticGrid2D.h"

namespace Porvane {
namespace {

template <class Range>
std::vector<int> Collect(Range&& range) {
  std::vector<int> out;
  for (int unit : range) out.push_back(unit);
  return out;
}

TEST(UniformGrid, ConstructionChecksRunInOrderWithTheirMessages) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    float width, height;
    Vector2 cell;
    const char* message;
  };
  // Some cases break two rules at once to fix the order of the checks. A width of 0 with cells of
  // 0 must report the width, and an infinite height with infinite cells must report the height.
  // Negative infinity fails the test for greater than zero before the one for infinity.
  const std::vector<Case> cases = {
      {"width 0 with a cell size of 0", 0, 10, {0, 0}, "Width and height must be greater than zero"},
      {"negative height", 10, -1, {1, 1}, "Width and height must be greater than zero"},
      {"negative infinite width", -inf, 10, {1, 1}, "Width and height must be greater than zero"},
      {"cell height 0", 10, 10, {1, 0}, "Cell width and height must be greater than zero"},
      {"negative cell width", 10, 10, {-1, 1}, "Cell width and height must be greater than zero"},
      {"infinite width", inf, 10, {1, 1}, "Width and height must can't be infinite"},
      {"infinite height and infinite cells", 10, inf, {inf, inf}, "Width and height must can't be infinite"},
      {"infinite cell width", 10, 10, {inf, 1}, "Cell size can't be infinte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      DynamicGrid2D<int, int> grid(Vector2(0, 0), c.width, c.height, c.cell);
      ADD_FAILURE() << "constructed";
    } catch (const std::invalid_argument& e) {
      // The message is compared whole, so any change of its wording in the grid has to be made in
      // this table too.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(UniformGrid, ColumnsAndRowsRoundUpAndTheThreeFormsAgree) {
  struct Case {
    const char* name;
    StaticGrid2D<int> grid;
    Vector2 topLeft;
    float width, height;
    int32_t columns, rows;
  };
  // A plain array constructs each grid in place from its braces, where a std::vector would copy
  // the elements out of an initializer list. In the centred case the half extent 50 around (10,
  // 20) gives the corner (-40, -30) and a side of 100; 100 / 30 = 3.33 rounds up to 4 columns.
  const Case cases[] = {
      {"a part column rounds up", {Vector2(0, 0), 250, 100, Vector2(100, 100)}, {0, 0}, 250, 100, 3, 1},
      {"an exact width", {Vector2(0, 0), 200, 100, 100.0f}, {0, 0}, 200, 100, 2, 1},
      {"around a centre", {Vector2(10, 20), 50.0f, 30.0f}, {-40, -30}, 100, 100, 4, 4},
      {"cells wider than high", {Vector2(-5, 5), 100, 100, Vector2(50, 10)}, {-5, 5}, 100, 100, 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(c.grid.TopLeft().x, c.topLeft.x);
    EXPECT_FLOAT_EQ(c.grid.TopLeft().y, c.topLeft.y);
    EXPECT_FLOAT_EQ(c.grid.Width(), c.width);
    EXPECT_FLOAT_EQ(c.grid.Height(), c.height);
    EXPECT_EQ(c.grid.Columns(), c.columns);
    EXPECT_EQ(c.grid.Rows(), c.rows);
    EXPECT_EQ(c.grid.Count(), 0);
    EXPECT_EQ(c.grid.CellAt({0, 0}), nullptr) << "no cell before first use";
  }
}

TEST(UniformGrid, OnceIsTrueOncePerQueryNumber) {
  UnitWrapper<int> w(7, nullptr);
  EXPECT_TRUE(w.Once(1));
  EXPECT_FALSE(w.Once(1));
  EXPECT_TRUE(w.Once(2));
  // The number 1 counts as new again after 2: the wrapper does not keep every number it has seen.
  // A query therefore has to use one number throughout its walk.
  EXPECT_TRUE(w.Once(1));
}

// Cells of 10 x 10 over 100 x 100; the query stands at (5, 5) and the unit east of it.
TEST(UniformGrid, NearestSearchRingsAndTheirBounds) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    float distance;
    std::optional<float> maxDistance;  // none: the grid's diagonal
    bool found;
  };
  // The comparison with a bound is strict, so a unit at exactly 20 falls through to the ring of
  // 40, and with a maximum of 20 it is not found at all. Without a maximum the bound is the
  // diagonal, about 141.4 here, which leaves out the unit at 200.
  const std::vector<Case> cases = {
      {"found by the ring of 20", 15, std::nullopt, true},
      {"at exactly 20: not in the ring of 20, found by the ring of 40", 20, std::nullopt, true},
      {"at exactly the maximum distance is not within it", 20, 20.0f, false},
      {"just inside the maximum distance: found by the final pass", 20, 20.001f, true},
      {"maximum below the smaller cell side: only the final pass", 3, 5.0f, true},
      {"maximum below the smaller cell side, unit beyond it", 6, 5.0f, false},
      {"beyond the diagonal", 200, std::nullopt, false},
      {"an infinite maximum still ends", 500, inf, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DynamicGrid2D<int, int> grid(Vector2(0, 0), 100, 100, 10.0f);
    // For the distances 200 and 500 the point lies right of the grid. A point is kept in the
    // nearest border cell, so there it is the distance bound that decides, not a missing cell.
    grid.Add(1, 1, Point(Vector2(5 + c.distance, 5)));
    const std::optional<int> got = c.maxDistance ? grid.GetNearest({5, 5}, *c.maxDistance) : grid.GetNearest({5, 5});
    EXPECT_EQ(got.has_value(), c.found);
  }
}

TEST(UniformGrid, NearestPicksTheNearestThatPassesAndEndsOnAnEmptyGrid) {
  DynamicGrid2D<int, int> grid(Vector2(0, 0), 100, 100, 10.0f);
  EXPECT_EQ(grid.GetNearest({50, 50}), std::nullopt);
  // With no unit to meet and no finite bound, the search still has to end by itself.
  EXPECT_EQ(grid.GetNearest({50, 50}, std::numeric_limits<float>::infinity()), std::nullopt);

  grid.Add(1, 1, Point(Vector2(62, 50)));      // 12 away, another cell
  grid.Add(2, 2, Point(Vector2(50, 36)));      // 14 away
  // A circle is measured to its rim: the centre is 30 away and the radius is 5, which leaves 25.
  // That is why the search limited to 20 below finds nothing.
  grid.Add(3, 3, Circle(Vector2(20, 50), 5));  // 25 from its rim
  grid.Add(4, 4, Point(Vector2(51, 51)));      // nearest, refused below
  EXPECT_EQ(grid.GetNearest({50, 50}), 4);
  EXPECT_EQ(grid.GetNearestWhich({50, 50}, [](int u) { return u != 4; }), 1);
  EXPECT_EQ(grid.GetNearestWhich({50, 50}, [](int u) { return u == 3; }), 3);
  EXPECT_EQ(grid.GetNearestWhich({50, 50}, 20.0f, [](int u) { return u == 3; }), std::nullopt);
  // The nearest unit from here is the circle, whose rim at x = 15 is 515 away. That exceeds the
  // diagonal of about 141.4 but not the maximum of 1000 given next.
  EXPECT_EQ(grid.GetNearest({-500, 50}), std::nullopt) << "beyond the diagonal from a point outside";
  EXPECT_EQ(grid.GetNearest({-500, 50}, 1000), 3);
}

TEST(UniformGrid, ContactReportsEachUnitOnceInCellOrderThenStorageOrder) {
  StaticGrid2D<int> grid(Vector2(0, 0), 40, 40, 10.0f);
  grid.Add(1, Point(Vector2(35, 5)));                 // cell (3, 0)
  grid.Add(2, Point(Vector2(5, 35)));                 // cell (0, 3)
  grid.Add(3, AABB(Vector2(5, 5), Vector2(15, 15)));  // cells (0..1, 0..1)
  grid.Add(4, Point(Vector2(6, 6)));                  // cell (0, 0), after 3
  grid.Add(5, Point(Vector2(25, 25)));                // cell (2, 2)
  // Cells are walked with columns outer: (0, 0) yields 3 then 4, (0, 3) yields 2, (2, 2) yields 5
  // and (3, 0) yields 1. Unit 3 lies in four cells but appears only at the first.
  EXPECT_EQ(Collect(grid.Contact(AABB(Vector2(0, 0), Vector2(40, 40)))), (std::vector<int>{3, 4, 2, 5, 1}));
  EXPECT_EQ(Collect(grid.Contact(Circle(10, 10, 2))), (std::vector<int>{3}));
  EXPECT_EQ(Collect(grid.ContactWhich(AABB(Vector2(0, 0), Vector2(40, 40)), [](int u) { return u % 2 == 1; })),
            (std::vector<int>{3, 5, 1}));
  EXPECT_EQ(Collect(grid.Contact(Circle(200, 200, 5))), std::vector<int>{}) << "a shape off the grid";
  EXPECT_EQ(grid.FirstContact(Circle(5, 35, 1)), 2);
  // The circle reaches from x = 29 to 31 and so into cell (3, 0), but unit 1 at x = 35 is 5 away.
  // Sharing a cell makes a unit a candidate; the shapes decide.
  EXPECT_EQ(grid.FirstContact(Circle(30, 5, 1)), std::nullopt) << "in a cell of a unit, not touching it";
  EXPECT_EQ(grid.FirstContactWhich(AABB(Vector2(0, 0), Vector2(40, 40)), [](int u) { return u > 3; }), 4);
  const CachedShape cached(grid, Circle(25, 25, 1));
  EXPECT_EQ(Collect(grid.Contact(cached)), (std::vector<int>{5}));
  EXPECT_EQ(Collect(grid.Contact(cached)), (std::vector<int>{5})) << "a second walk starts over";
}

TEST(UniformGrid, StatisticsFollowCompleteWalksOnly) {
  DynamicGrid2D<int, int> grid(Vector2(0, 0), 100, 100, 10.0f);
  grid.Add(1, 1, Point(Vector2(5, 5)));
  grid.Add(2, 2, Point(Vector2(6, 6)));
  grid.Add(3, 3, Point(Vector2(7, 7)));
  grid.Add(4, 4, Point(Vector2(15, 15)));
  const AABB fourCells(Vector2(5, 5), Vector2(15, 15));  // (0..1, 0..1): two of them made

  EXPECT_EQ(grid.FirstContact(fourCells), 1);
  EXPECT_FLOAT_EQ(grid.AverageCellsSearched(), 0) << "a find keeps it";
  // A find that meets nothing walks all its cells: columns and rows 5 to 6 are 4 cells, and the
  // average goes from 0 to (0 + 4) / 2 = 2.
  EXPECT_EQ(grid.FirstContact(AABB(Vector2(50, 50), Vector2(65, 65))), std::nullopt);
  EXPECT_FLOAT_EQ(grid.AverageCellsSearched(), 2) << "half way to 4 cells, empty ones counted";
  EXPECT_EQ(grid.FirstContactWhich(AABB(Vector2(50, 50), Vector2(65, 65)), [](int) { return true; }), std::nullopt);
  EXPECT_FLOAT_EQ(grid.AverageCellsSearched(), 2) << "the predicate form keeps none";
  EXPECT_FLOAT_EQ(grid.AverageUnitsPerCell(), 0);

  {
    // The scope ends the walk after its first unit, before the averages are read, so neither
    // stepping through a part nor destroying the range may record anything.
    auto walk = grid.ContactWhich(fourCells, [](int) { return true; });
    auto it = walk.begin();
    ASSERT_FALSE(it == walk.end());
    EXPECT_EQ(*it, 1);  // abandoned here
  }
  EXPECT_FLOAT_EQ(grid.AverageCellsSearched(), 2);
  EXPECT_FLOAT_EQ(grid.AverageUnitsPerCell(), 0);

  EXPECT_EQ(Collect(grid.ContactWhich(fourCells, [](int u) { return u != 2; })), (std::vector<int>{1, 3, 4}));
  EXPECT_FLOAT_EQ(grid.AverageCellsSearched(), 3) << "half way from 2 to 4";
  // Unit 2 counts although the predicate refused it: 3 units in (0, 0) and 1 in (1, 1) make 4 over
  // 4 coordinates. Over the two cells that exist it would be 2.
  EXPECT_FLOAT_EQ(grid.AverageUnitsPerCell(), 1.0f) << "3 + 1 units over 4 cell coordinates";
  Collect(grid.Contact(fourCells));
  EXPECT_FLOAT_EQ(grid.AverageCellsSearched(), 3) << "Contact keeps none";
}

TEST(UniformGrid, ClearDropsCellsAndUnits) {
  DynamicGrid2D<int, int> grid(Vector2(0, 0), 100, 100, 10.0f);
  grid.Add(1, 1, Circle(50, 50, 20));
  ASSERT_NE(grid.CellAt({5, 5}), nullptr);
  grid.Clear();
  EXPECT_EQ(grid.Count(), 0);
  // Clear drops the cell itself, whereas a move leaves the emptied cell in place. Code must not
  // keep a cell pointer across Clear.
  EXPECT_EQ(grid.CellAt({5, 5}), nullptr);
  EXPECT_EQ(grid.FirstContact(Circle(50, 50, 20)), std::nullopt);
  EXPECT_EQ(grid.GetNearest({50, 50}), std::nullopt);
  EXPECT_FALSE(grid.Remove(1));
  grid.Add(1, 1, Point(Vector2(1, 1)));  // the key is free again
  EXPECT_EQ(grid.Count(), 1);
}

TEST(UniformGrid, ACachedCoverMadeForALargerGridIsRefused) {
  StaticGrid2D<int> small(Vector2(0, 0), 20, 20, 10.0f);
  const StaticGrid2D<int> large(Vector2(0, 0), 100, 100, 10.0f);
  // The cached cover is cell (9, 9) of the large grid, while the small one has only columns and
  // rows 0 and 1. A cached shape brings its cells along, so they have to be checked against the
  // grid that receives them.
  const CachedShape cached(large, Point(Vector2(95, 95)));
  EXPECT_THROW(small.Add(1, cached), std::out_of_range);
  // The refusal must come before the unit is counted, or the grid would report a unit that no
  // query can find.
  EXPECT_EQ(small.Count(), 0);
}

}  // namespace
}  // namespace Porvane
