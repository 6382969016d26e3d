#pragma once

// A dynamic grid off the origin, whose last column and row reach past its width and height, filled
// with a scatter of units, and random circles over it: the fixture against which the grid's batched
// look-ups are compared with Contact, circle for circle.

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "net/grid/DynamicGrid2D.h"

namespace Porvane::TestSupport {

using UnitGrid = DynamicGrid2D<int, int>;

inline UnitGrid MakeOffsetGrid() { return UnitGrid(Vector2(-500, -300), 950, 780, 100.0f); }

struct ScatteredGridUnits {
  std::mt19937 rng;
  std::uniform_real_distribution<float> x{-700, 650}, y{-500, 680}, radius{0, 160};

  explicit ScatteredGridUnits(unsigned seed) : rng(seed) {}

  // Points inside and outside the grid (those are kept in a border cell), some on cell borders,
  // units of other shapes, some over many cells, and a not-a-number point (stored, in no cell).
  void Fill(UnitGrid& grid) {
    int key = 0;
    const auto add = [&](const auto& shape) {
      ++key;
      grid.Add(key, key, shape);
    };
    for (int i = 0; i < 300; ++i) add(Point(Vector2(x(rng), y(rng))));
    for (int i = 0; i < 20; ++i)
      add(Point(Vector2(-500 + 100.0f * static_cast<float>(i % 10), -300 + 100.0f * static_cast<float>(i / 10))));
    add(Circle(0, 0, 180));
    add(AABB(Vector2(100, 100), Vector2(330, 170)));
    add(Line(-450, -250, 400, 420));
    add(Line(300, -280, 300, 400));
    add(Point(Vector2(std::nanf(""), 0)));
  }

  std::vector<Circle> Circles(int count) {
    std::vector<Circle> circles;
    for (int i = 0; i < count; ++i) circles.emplace_back(Vector2(x(rng), y(rng)), radius(rng));
    return circles;
  }
};

// A few units at the grid's edges and borders, and circles that meet them exactly, barely miss
// them, reach from outside the grid or have no cell at all.
inline void AddEdgeUnits(UnitGrid& grid) {
  grid.Add(1, 1, Point(Vector2(0, 0)));
  grid.Add(2, 2, Point(Vector2(100, 0)));       // on a cell border
  grid.Add(3, 3, Point(Vector2(-800, 100)));    // left of the grid: held by column 0
  grid.Add(4, 4, Point(Vector2(449.5f, 479)));  // in the last, partial column and row
  grid.Add(5, 5, AABB(Vector2(200, 200), Vector2(260, 260)));
  grid.Add(6, 6, Point(Vector2(std::numeric_limits<float>::infinity(), 0)));  // in the last column
}

inline std::vector<Circle> EdgeCircles() {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::nanf("");
  return {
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
}

}  // namespace Porvane::TestSupport
