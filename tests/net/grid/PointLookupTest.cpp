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
  TestSupport::AddEdgeUnits(grid);
  const std::vector<Circle> circles = TestSupport::EdgeCircles();
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::nanf("");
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
