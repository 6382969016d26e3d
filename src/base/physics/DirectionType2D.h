#pragma once

#include <cstdint>

namespace Varkendel {

// The facings of 2D characters; a diagonal is the sum of its two sides.
enum class DirectionType2D : uint8_t {
  Down = 1,
  Up = 2,
  Left = 4,
  Right = 8,
  DownLeft = Down | Left,
  DownRight = Down | Right,
  UpLeft = Up | Left,
  UpRight = Up | Right,
};

}  // namespace Varkendel
