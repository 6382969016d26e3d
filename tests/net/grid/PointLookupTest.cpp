// A lookup copied out of a dynamic grid must find, circle for circle, what Contact finds for each
// circle alone: the same units, each once, whether a circle is within the lookup's reach or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "net/grid/DynamicGrid2D.h"
#include "net/grid/PointLookup.h"
#include "support/ScatteredGridUnits.h"

namespace Porvane {
namespace {

using Grid = TestSupport::UnitGrid;
using TestSupport::MakeOffsetGrid;

std::vector<int> Alone(Grid& grid, const Circle& c) {
  std::vector<int> units;
  for (int unit : grid.Contact(c)) units.push_back(unit);
  std::sort(units.begin(), units.end());
  return units;
}

std::vector<int> Looked(const PointLookup<int>& lookup, const Circle& c) {
  std::vector<int> units;
  lookup.ForEachInContact(c, [&](int unit) { units.push_back(unit); });
  std::sort(units.begin(), units.end());
  return units;
}

void ExpectSame(Grid& grid, float reach, const std::vector<Circle>& circles) {
  PointLookup<int> lookup;
  lookup.Build(grid, reach, [](int unit) { return std::optional<int>(unit); });
  for (size_t i = 0; i < circles.size(); ++i)
    EXPECT_EQ(Looked(lookup, circles[i]), Alone(grid, circles[i]))
        << "circle " << i << " at (" << circles[i].center.x << ", " << circles[i].center.y << ") radius "
        << circles[i].radius << ", reach " << reach;
}

TEST(PointLookup, RandomCirclesFindWhatContactFindsForEachAlone) {
  Grid grid = MakeOffsetGrid();
  TestSupport::ScatteredGridUnits units(11);
  units.Fill(grid);
  const std::vector<Circle> circles = units.Circles(2000);
  // Reaches below, at and above the circles' radii: circles beyond the reach are tested unit by
  // unit, and a reach of zero leaves every circle to that.
  for (const float reach : {0.0f, 40.0f, 160.0f, 5000.0f}) ExpectSame(grid, reach, circles);
}

TEST(PointLookup, EdgeCirclesFindWhatContactFindsForEachAlone) {
  Grid grid = MakeOffsetGrid();
  grid.Add(1, 1, Point(Vector2(0, 0)));
  grid.Add(2, 2, Point(Vector2(100, 0)));       // on a cell border
  grid.Add(3, 3, Point(Vector2(-800, 100)));    // left of the grid: held by column 0
  grid.Add(4, 4, Point(Vector2(449.5f, 479)));  // in the last, partial column and row
  grid.Add(5, 5, AABB(Vector2(200, 200), Vector2(260, 260)));
  grid.Add(6, 6, Point(Vector2(std::numeric_limits<float>::infinity(), 0)));  // in the last column
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::nanf("");
  const std::vector<Circle> circles = {
      Circle(0, 0, 0),            // radius 0 on a unit
      Circle(50, 0, 50),          // touching two units exactly, one on a cell border
      Circle(100, 30, 30),        // touching from the side
      Circle(100, 30, 29.999f),   // just short
      Circle(-790, 100, 10),      // touching the unit outside the grid, but not covering its cell
      Circle(-520, 100, 300),     // reaching into the grid from outside it
      Circle(-2000, 100, 50),     // wholly outside the grid
      Circle(449.5f, 479, 0.5f),  // in the partial corner cell
      Circle(230, 300, 40),       // touching the box from above
      Circle(0, 0, -5),           // negative radius
      Circle(0, 0, inf),          // reaches everything
      Circle(0, 0, 1e30f),        // beyond the whole grid
      Circle(nan, 0, 10),         // no cell
      Circle(0, 0, nan),          // no cell
      Circle(inf, 0, 10),         // no cell
      Circle(0, -inf, 10),        // no cell
  };
  for (const float reach : {0.0f, 50.0f, 300.0f, inf, nan}) ExpectSame(grid, reach, circles);
}

TEST(PointLookup, TakesOnlyUnitsWithAValueAndIsBuiltAfresh) {
  Grid grid = MakeOffsetGrid();
  grid.Add(1, 1, Point(Vector2(0, 0)));
  grid.Add(2, 2, Point(Vector2(5, 0)));
  grid.Add(3, 3, AABB(Vector2(-5, -5), Vector2(-1, -1)));
  PointLookup<int> lookup;
  // Odd units only, each under ten times its number.
  const auto odd = [](int unit) { return unit % 2 ? std::optional<int>(unit * 10) : std::nullopt; };
  lookup.Build(grid, 20, odd);
  EXPECT_EQ(Looked(lookup, Circle(0, 0, 10)), (std::vector<int>{10, 30}));
  EXPECT_EQ(lookup.Size(), 2u);
  // The copy keeps what it took; a new build takes what the grid holds now.
  grid.Remove(1);
  grid.Update(2, Point(Vector2(300, 300)));
  EXPECT_EQ(Looked(lookup, Circle(0, 0, 10)), (std::vector<int>{10, 30}));
  const auto all = [](int unit) { return std::optional<int>(unit); };
  lookup.Build(grid, 20, all);
  EXPECT_EQ(Looked(lookup, Circle(0, 0, 10)), (std::vector<int>{3}));
  EXPECT_EQ(Looked(lookup, Circle(300, 300, 0)), (std::vector<int>{2}));
  // Values changed in place are found from then on.
  EXPECT_TRUE(lookup.RefreshValues([](int& unit) { return unit == 2 ? (unit = 20, true) : false; }));
  EXPECT_EQ(Looked(lookup, Circle(300, 300, 0)), (std::vector<int>{20}));
  EXPECT_FALSE(lookup.RefreshValues([](int&) { return false; }));
}

// A build tells whether the copy is the one it had: then every circle finds what it found.
TEST(PointLookup, ABuildTellsWhetherAnythingChanged) {
  struct Case {
    const char* name;
    void (*change)(Grid& grid);
    bool same;
    bool sameAgain;  // built once more without a change: a unit of another shape always counts
  };
  const Case cases[] = {
      {"nothing", [](Grid&) {}, true, true},
      {"a point moved", [](Grid& g) { g.Update(2, Point(Vector2(5, 1))); }, false, true},
      {"a point left", [](Grid& g) { g.Remove(2); }, false, true},
      {"a point came", [](Grid& g) { g.Add(4, 4, Point(Vector2(9, 9))); }, false, true},
      {"a unit of another shape came", [](Grid& g) { g.Add(4, 4, AABB(Vector2(1, 1), Vector2(2, 2))); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid grid = MakeOffsetGrid();
    grid.Add(1, 1, Point(Vector2(0, 0)));
    grid.Add(2, 2, Point(Vector2(5, 0)));
    PointLookup<int> lookup;
    const auto all = [](int unit) { return std::optional<int>(unit); };
    lookup.Build(grid, 20, all);
    c.change(grid);
    EXPECT_EQ(lookup.Build(grid, 20, all), c.same);
    EXPECT_EQ(lookup.Build(grid, 30, all), c.sameAgain) << "built again on an unchanged grid, at another reach";
  }
  // A value that differs is a change too, and so is another grid.
  Grid grid = MakeOffsetGrid();
  grid.Add(1, 1, Point(Vector2(0, 0)));
  PointLookup<int> lookup;
  lookup.Build(grid, 20, [](int unit) { return std::optional<int>(unit); });
  EXPECT_FALSE(lookup.Build(grid, 20, [](int unit) { return std::optional<int>(unit + 1); }));
  Grid moved(Vector2(-400, -300), 950, 780, 100.0f);
  moved.Add(1, 1, Point(Vector2(0, 0)));
  EXPECT_FALSE(lookup.Build(moved, 20, [](int unit) { return std::optional<int>(unit + 1); }));
}

}  // namespace
}  // namespace Porvane
