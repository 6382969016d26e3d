#pragma once

// A dynamic grid off the origin, whose last column and row reach past its width and height, filled
// with a scatter of units, and random circles over it: the fixture against which the grid's batched
// look-ups are compared with Contact, circle for circle.

#include <cmath>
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

}  // namespace Porvane::TestSupport
