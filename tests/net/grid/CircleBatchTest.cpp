// The batched contact of many circles against a dynamic grid must find, circle for circle, what
// Contact finds for each circle alone: the same units, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "net/grid/CircleBatch.h"
#include "net/grid/DynamicGrid2D.h"
#include "support/ScatteredGridUnits.h"

namespace Porvane {
namespace {

using Grid = TestSupport::UnitGrid;
using TestSupport::MakeOffsetGrid;

// Per circle, the units Contact finds and the units the batch finds, both sorted.
struct Found {
  std::vector<std::vector<int>> alone;
  std::vector<std::vector<int>> batched;
};

Found Compare(Grid& grid, const std::vector<Circle>& circles, CircleBatch& batch) {
  Found out;
  for (const Circle& c : circles) {
    std::vector<int> units;
    for (int unit : grid.Contact(c)) units.push_back(unit);
    std::sort(units.begin(), units.end());
    out.alone.push_back(units);
  }
  batch.Build(grid, circles);
  out.batched.assign(circles.size(), {});
  grid.ContactBatch(batch, [&](int32_t i, int unit) { out.batched[static_cast<size_t>(i)].push_back(unit); });
  for (std::vector<int>& units : out.batched) std::sort(units.begin(), units.end());
  return out;
}

void ExpectSame(const Found& found, const std::vector<Circle>& circles) {
  ASSERT_EQ(found.alone.size(), found.batched.size());
  for (size_t i = 0; i < circles.size(); ++i)
    EXPECT_EQ(found.batched[i], found.alone[i]) << "circle " << i << " at (" << circles[i].center.x << ", "
                                                << circles[i].center.y << ") radius " << circles[i].radius;
}

TEST(CircleBatch, RandomCirclesFindWhatContactFindsForEachAlone) {
  Grid grid = MakeOffsetGrid();
  TestSupport::ScatteredGridUnits units(7);
  units.Fill(grid);
  const std::vector<Circle> circles = units.Circles(2000);
  CircleBatch batch;
  const Found found = Compare(grid, circles, batch);
  ExpectSame(found, circles);
  size_t pairs = 0;
  for (const auto& units : found.batched) pairs += units.size();
  EXPECT_GT(pairs, 1000u) << "the fixture should meet plenty of units";
}

TEST(CircleBatch, EdgeCirclesFindWhatContactFindsForEachAlone) {
  Grid grid = MakeOffsetGrid();
  grid.Add(1, 1, Point(Vector2(0, 0)));
  grid.Add(2, 2, Point(Vector2(100, 0)));       // on a cell border
  grid.Add(3, 3, Point(Vector2(-800, 100)));    // left of the grid: held by column 0
  grid.Add(4, 4, Point(Vector2(449.5f, 479)));  // in the last, partial column and row
  grid.Add(5, 5, AABB(Vector2(200, 200), Vector2(260, 260)));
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
  CircleBatch batch;
  ExpectSame(Compare(grid, circles, batch), circles);
}

TEST(CircleBatch, ABatchIsBuiltAgainForNewCirclesAndRefusesAnotherLayout) {
  Grid grid = MakeOffsetGrid();
  grid.Add(1, 1, Point(Vector2(0, 0)));
  grid.Add(2, 2, Point(Vector2(300, 300)));
  CircleBatch batch;
  const std::vector<Circle> many = {Circle(0, 0, 10), Circle(300, 300, 10), Circle(150, 150, 300)};
  ExpectSame(Compare(grid, many, batch), many);
  // Fewer circles and a longer reach: nothing of the first build is left over.
  const std::vector<Circle> few = {Circle(290, 290, 500)};
  const Found again = Compare(grid, few, batch);
  ExpectSame(again, few);
  EXPECT_EQ(again.batched[0], (std::vector<int>{1, 2}));

  const std::vector<Circle> none;
  EXPECT_TRUE(Compare(grid, none, batch).batched.empty());

  batch.Build(grid, many);
  Grid shifted(Vector2(-500, -299), 950, 780, 100.0f);
  EXPECT_THROW(shifted.ContactBatch(batch, [](int32_t, int) {}), std::invalid_argument);
  Grid finer(Vector2(-500, -300), 950, 780, 50.0f);
  EXPECT_THROW(finer.ContactBatch(batch, [](int32_t, int) {}), std::invalid_argument);
}

}  // namespace
}  // namespace Porvane
