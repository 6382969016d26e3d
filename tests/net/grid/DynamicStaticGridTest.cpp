/*
 * Drives the keyed dynamic grid and the keyless static grid through adding, moving, removing and
 * clearing units, and checks after the changes what the cells hold and what queries return. The
 * two views complement each other: HeldCells reads the cells directly, while Collect walks a query
 * to its end, so a unit left behind in an old cell shows even where no query would report it.
 * Expected cells are spelled out with Block, in the same order as HeldCells. Each test builds its
 * own grid, and within a test the later checks rest on the earlier changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/grid/DynamicGrid2D.h"
#include "net/grid/StaticGrid2D.h"

namespace Porvane {
namespace {

// Keeps the order and the repeats of the walk, so an expectation covers both. The forwarding
// reference also accepts the temporary range that a query returns.
template <class Range>
std::vector<int> Collect(Range&& range) {
  std::vector<int> out;
  for (int unit : range) out.push_back(unit);
  return out;
}

// The cells that hold at least one unit, columns outer.
template <class Grid>
std::vector<CellCoord> HeldCells(const Grid& grid) {
  std::vector<CellCoord> out;
  // Both conditions are needed: CellAt gives null for a cell not made yet, and a cell whose last
  // unit has moved away stays behind with a count of 0.
  for (int32_t x = 0; x < grid.Columns(); ++x)
    for (int32_t y = 0; y < grid.Rows(); ++y)
      if (const auto* cell = grid.CellAt({x, y}); cell && cell->Count() > 0) out.emplace_back(x, y);
  return out;
}

// Both ends are included, and x is the outer loop as in HeldCells, so the vectors compare without
// sorting. Block(3, 6, 3, 6) gives 4 x 4 = 16 cells.
std::vector<CellCoord> Block(int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  std::vector<CellCoord> out;
  for (int32_t x = x0; x <= x1; ++x)
    for (int32_t y = y0; y <= y1; ++y) out.emplace_back(x, y);
  return out;
}

TEST(DynamicGrid, UpdateMovesAUnitBetweenCellsAndLeavesTheOldCellEmpty) {
  DynamicGrid2D<std::string, int> grid(Vector2(0, 0), 1000, 1000, 100.0f);
  grid.Add("car", 7, Point(Vector2(150, 150)));
  EXPECT_EQ(HeldCells(grid), Block(1, 1, 1, 1));

  grid.Update("car", Point(Vector2(850, 250)));
  EXPECT_EQ(HeldCells(grid), Block(8, 8, 2, 2));
  ASSERT_NE(grid.CellAt({1, 1}), nullptr) << "the old cell stays";
  EXPECT_EQ(grid.CellAt({1, 1})->Count(), 0);
  EXPECT_EQ(grid.FirstContact(Circle(150, 150, 10)), std::nullopt);
  EXPECT_EQ(grid.FirstContact(Circle(850, 250, 10)), 7);
  EXPECT_EQ(grid["car"], 7);

  grid.Update("car", Point(Vector2(850, 250)));  // the same place: out and in again
  EXPECT_EQ(grid.Count(), 1);
  EXPECT_EQ(grid.CellAt({8, 2})->Count(), 1);
  EXPECT_EQ(grid.FirstContact(Circle(850, 250, 10)), 7);

  // The circle spans 350 to 650 on both axes, which is columns and rows 3 to 6. The corner cells
  // count too: the nearest point of cell (3, 3) is (400, 400), about 141 from the centre and
  // within 150.
  grid.Update("car", Circle(500, 500, 150));  // a point becomes a circle over 16 cells
  EXPECT_EQ(HeldCells(grid), Block(3, 6, 3, 6));
}

TEST(DynamicGrid, AUnitHeldBySixteenCellsIsReportedOnceByEitherGrid) {
  DynamicGrid2D<int, int> dynamicGrid(Vector2(0, 0), 1000, 1000, 100.0f);
  StaticGrid2D<int> staticGrid(Vector2(0, 0), 1000, 1000, 100.0f);
  dynamicGrid.Add(1, 42, Circle(500, 500, 150));
  staticGrid.Add(42, Circle(500, 500, 150));
  // The box spans columns and rows 2 to 7 and so takes in all 16 cells that hold the unit. Without
  // a check for units already reported, the walk would yield 42 sixteen times.
  const AABB everyCell(Vector2(250, 250), Vector2(750, 750));

  EXPECT_EQ(HeldCells(dynamicGrid), Block(3, 6, 3, 6));
  EXPECT_EQ(HeldCells(staticGrid), Block(3, 6, 3, 6));
  EXPECT_EQ(Collect(dynamicGrid.Contact(everyCell)), std::vector<int>{42});
  EXPECT_EQ(Collect(staticGrid.Contact(everyCell)), std::vector<int>{42});
  EXPECT_EQ(Collect(dynamicGrid.ContactWhich(everyCell, [](int) { return true; })), std::vector<int>{42});
  // The next query sees it again.
  EXPECT_EQ(Collect(dynamicGrid.Contact(everyCell)), std::vector<int>{42});
}

TEST(DynamicGrid, KeyedErrorsLeaveTheGridAsItWas) {
  DynamicGrid2D<int, int> grid(Vector2(0, 0), 100, 100, 10.0f);
  grid.Add(1, 10, Point(Vector2(5, 5)));

  // The refused Add brings another unit and another cell, so a partial effect would show below: as
  // 11 under key 1, as a second held cell or as a second unit in the query.
  EXPECT_THROW(grid.Add(1, 11, Point(Vector2(55, 55))), std::invalid_argument);
  EXPECT_THROW(grid.Update(2, Point(Vector2(55, 55))), std::out_of_range);
  EXPECT_THROW((void)grid[2], std::out_of_range);
  EXPECT_EQ(grid.Count(), 1);
  EXPECT_EQ(grid[1], 10);
  EXPECT_EQ(HeldCells(grid), Block(0, 0, 0, 0));
  EXPECT_EQ(Collect(grid.Contact(AABB(Vector2(0, 0), Vector2(100, 100)))), std::vector<int>{10});

  EXPECT_TRUE(grid.Remove(1));
  EXPECT_FALSE(grid.Remove(1));
  EXPECT_EQ(grid.Count(), 0);
  EXPECT_TRUE(HeldCells(grid).empty());
}

TEST(DynamicGrid, AMoveWithinTheCellLeavesAShapeHeldElsewhereAsItWas) {
  DynamicGrid2D<int, int> grid(Vector2(0, 0), 100, 100, 10.0f);
  grid.Add(1, 10, Point(Vector2(5, 5)));
  std::shared_ptr<const IConvex2D> held;
  // The copied pointer makes the test a second owner of the stored shape. A move that wrote the
  // new place into that shape would change it under whoever still holds it.
  grid.ForEachStored([&](int, const std::shared_ptr<const IConvex2D>& shape) { held = shape; });

  grid.Update(1, Point(Vector2(6, 6)));  // the same cell
  const auto* before = dynamic_cast<const Point*>(held.get());
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->x, 5);
  EXPECT_EQ(before->y, 5);
  // The old and new places are about 1.41 apart and the radius is 0.5, so each circle can meet the
  // point at one of them only.
  EXPECT_EQ(grid.FirstContact(Circle(6, 6, 0.5f)), 10);
  EXPECT_EQ(grid.FirstContact(Circle(5, 5, 0.5f)), std::nullopt);

  held.reset();  // nothing else holds it now
  grid.Update(1, Point(Vector2(7, 7)));
  EXPECT_EQ(grid.FirstContact(Circle(7, 7, 0.5f)), 10);
  EXPECT_EQ(grid.FirstContact(Circle(6, 6, 0.5f)), std::nullopt);
  EXPECT_EQ(HeldCells(grid), Block(0, 0, 0, 0));
}

// Whoever keeps the revision may take the same revision for the same keys stored.
TEST(DynamicGrid, TheRevisionChangesWithTheKeysStoredAndOnlyWithThem) {
  using Grid = DynamicGrid2D<int, int>;
  struct Case {
    const char* name;
    // A plain function pointer: the lambdas capture nothing and work only on the grid handed to
    // them.
    void (*act)(Grid&);
    bool changes;
  };
  // Moves and changes of shape leave the revision alone, even across cells, so an equal revision
  // says nothing about where the units are. The calls that fail or find no key must not change it
  // either.
  const std::vector<Case> cases = {
      {"a unit added", [](Grid& g) { g.Add(3, 30, Point(Vector2(50, 50))); }, true},
      {"a unit removed", [](Grid& g) { g.Remove(1); }, true},
      {"the grid cleared", [](Grid& g) { g.Clear(); }, true},
      {"a point moved within its cell", [](Grid& g) { g.Update(1, Point(Vector2(6, 6))); }, false},
      {"a point moved to another cell", [](Grid& g) { g.Update(1, Point(Vector2(95, 95))); }, false},
      {"a point becomes a circle", [](Grid& g) { g.Update(2, Circle(50, 50, 20)); }, false},
      {"a key missing updated", [](Grid& g) { EXPECT_FALSE(g.UpdateIfPresent(9, Point(Vector2(1, 1)))); }, false},
      {"a key missing removed", [](Grid& g) { g.Remove(9); }, false},
      {"a key present added again",
       [](Grid& g) { EXPECT_THROW(g.Add(1, 11, Point(Vector2(1, 1))), std::invalid_argument); }, false},
  };
  for (const Case& c : cases) {
    // A fresh grid for each case, since several of them remove or move the units that others start
    // from.
    Grid grid(Vector2(0, 0), 100, 100, 10.0f);
    grid.Add(1, 10, Point(Vector2(5, 5)));
    grid.Add(2, 20, Point(Vector2(25, 25)));
    const uint64_t before = grid.Revision();
    c.act(grid);
    // Only a difference is asked for, not by how much the revision goes up.
    EXPECT_EQ(grid.Revision() != before, c.changes) << c.name;
  }
}

TEST(DynamicGrid, AUnitCoveringNoCellIsStoredButNeverFound) {
  DynamicGrid2D<int, int> grid(Vector2(0, 0), 100, 100, 10.0f);
  grid.Add(1, 10, Circle(-500, 50, 5));
  EXPECT_EQ(grid.Count(), 1);
  EXPECT_EQ(grid[1], 10);
  EXPECT_TRUE(HeldCells(grid).empty());
  // The reach of a million would take in the circle, but the search goes through cells and no cell
  // holds it.
  EXPECT_EQ(grid.GetNearest({0, 50}, 1e6f), std::nullopt);
  EXPECT_EQ(grid.FirstContact(AABB(Vector2(-1000, -1000), Vector2(1000, 1000))), std::nullopt);

  // A box off the grid covers no cell either: the unit goes from no cells to no cells and must
  // keep its key, so that the next Update can bring it back.
  grid.Update(1, AABB(Vector2(-600, 0), Vector2(-550, 10)));
  EXPECT_EQ(grid.Count(), 1);
  grid.Update(1, Point(Vector2(-600, 5)));  // a point is kept in the nearest border cell
  EXPECT_EQ(HeldCells(grid), Block(0, 0, 0, 0));
  EXPECT_TRUE(grid.Remove(1));
  EXPECT_EQ(grid.Count(), 0);
}

TEST(DynamicGrid, EnumerationYieldsTheUnitsStillStored) {
  DynamicGrid2D<int, int> grid(Vector2(0, 0), 100, 100, 10.0f);
  grid.Add(1, 10, Point(Vector2(5, 5)));
  grid.Add(2, 20, Point(Vector2(5, 5)));
  grid.Add(3, 30, Point(Vector2(95, 95)));
  EXPECT_TRUE(grid.Remove(1));
  // Units promises no order here, hence the sort before comparing.
  std::vector<int> units = grid.Units();
  std::sort(units.begin(), units.end());
  EXPECT_EQ(units, (std::vector<int>{20, 30}));
  EXPECT_EQ(Collect(grid.Contact(Circle(5, 5, 1))), std::vector<int>{20}) << "the removed one left its cell";

  grid.Clear();
  EXPECT_FALSE(grid.Remove(2));
  EXPECT_TRUE(grid.Units().empty());
}

TEST(StaticGrid, KeepsEveryAdditionUntilClear) {
  StaticGrid2D<int> grid(Vector2(0, 0), 100, 100, 10.0f);
  grid.Add(5, Point(Vector2(15, 15)));
  grid.Add(5, Point(Vector2(15, 15)));
  // The segment runs from x = 0 to 25 at y = 5 and so lies in columns 0, 1 and 2 of row 0. With
  // the two points in (1, 1), three additions make four held cells.
  grid.Add(6, Line(0, 5, 25, 5));
  EXPECT_EQ(grid.Count(), 3);
  // Reporting once applies to each addition, not to each value: the two equal units are two
  // entries and both appear. The segment at y = 5 stays below the box's lower bound of 10.
  EXPECT_EQ(Collect(grid.Contact(AABB(Vector2(10, 10), Vector2(20, 20)))), (std::vector<int>{5, 5}));
  EXPECT_EQ(HeldCells(grid), (std::vector<CellCoord>{{0, 0}, {1, 0}, {1, 1}, {2, 0}}));
  grid.Clear();
  EXPECT_EQ(grid.Count(), 0);
  EXPECT_TRUE(HeldCells(grid).empty());
}

}  // namespace
}  // namespace Porvane
