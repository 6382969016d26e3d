// The batched contact of many circles against a dynamic grid must find, circle for circle, what
// Contact finds for each circle alone: the same units, each once.
#include <gtest/gtest.h>

#include <algorithm>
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

// Contact runs circle by circle first, then a single Build and ContactBatch run over the same grid
// with no change in between, so a difference can only come from the batching. The caller owns the
// batch, which lets a test build one object several times and catch leftovers.
Found Compare(Grid& grid, const std::vector<Circle>& circles, CircleBatch& batch) {
  Found out;
  for (const Circle& c : circles) {
    std::vector<int> units;
    for (int unit : grid.Contact(c)) units.push_back(unit);
    // The order in which units are found is not compared, so both sides are sorted. Sorting keeps
    // duplicates, so a unit reported twice for one circle still fails.
    std::sort(units.begin(), units.end());
    out.alone.push_back(units);
  }
  batch.Build(grid, circles);
  // One empty list for each circle beforehand: the callback indexes by circle number, and a circle
  // that meets nothing still needs an entry to compare.
  out.batched.assign(circles.size(), {});
  grid.ContactBatch(batch, [&](int32_t i, int unit) { out.batched[static_cast<size_t>(i)].push_back(unit); });
  for (std::vector<int>& units : out.batched) std::sort(units.begin(), units.end());
  return out;
}

// The circles must be those given to Compare, since the loop indexes both lists by their count. A
// failed ASSERT_EQ returns from this function only; the calling test goes on.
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
  // Two empty results would agree as well, so the pairs are counted to show that the comparison
  // had something to compare.
  size_t pairs = 0;
  for (const auto& units : found.batched) pairs += units.size();
  EXPECT_GT(pairs, 1000u) << "the fixture should meet plenty of units";
}

TEST(CircleBatch, EdgeCirclesFindWhatContactFindsForEachAlone) {
  Grid grid = MakeOffsetGrid();
  TestSupport::AddEdgeUnits(grid);
  const std::vector<Circle> circles = TestSupport::EdgeCircles();
  CircleBatch batch;
  ExpectSame(Compare(grid, circles, batch), circles);
}

TEST(CircleBatch, ABatchIsBuiltAgainForNewCirclesAndRefusesAnotherLayout) {
  Grid grid = MakeOffsetGrid();
  grid.Add(1, 1, Point(Vector2(0, 0)));
  grid.Add(2, 2, Point(Vector2(300, 300)));
  CircleBatch batch;
  // The third circle meets both points, each about 212 from its centre and within 300, so one unit
  // has to be reported for two circles of the batch.
  const std::vector<Circle> many = {Circle(0, 0, 10), Circle(300, 300, 10), Circle(150, 150, 300)};
  ExpectSame(Compare(grid, many, batch), many);
  // Fewer circles and a longer reach: nothing of the first build is left over.
  const std::vector<Circle> few = {Circle(290, 290, 500)};
  const Found again = Compare(grid, few, batch);
  ExpectSame(again, few);
  EXPECT_EQ(again.batched[0], (std::vector<int>{1, 2}));

  const std::vector<Circle> none;
  EXPECT_TRUE(Compare(grid, none, batch).batched.empty());

  // The last build was for no circles, so the batch is filled again before other grids are offered
  // it. Neither of those grids holds a unit: the refusal has to come from the layout, not from the
  // contents.
  batch.Build(grid, many);
  Grid shifted(Vector2(-500, -299), 950, 780, 100.0f);
  EXPECT_THROW(shifted.ContactBatch(batch, [](int32_t, int) {}), std::invalid_argument);
  Grid finer(Vector2(-500, -300), 950, 780, 50.0f);
  EXPECT_THROW(finer.ContactBatch(batch, [](int32_t, int) {}), std::invalid_argument);
}

}  // namespace
}  // namespace Porvane
