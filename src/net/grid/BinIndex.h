#pragma once

#include <cstdint>

// The bin column or row of a coordinate given in bins, held to the `count` bins: from below and from
// above, apart only for not-a-number (the first and the last bin, so a range of unknown ends takes
// every bin). Neither ever decreases as the coordinate grows.
namespace Porvane::BinIndex {

inline int32_t Low(double v, int32_t count) {
  if (!(v > 0)) return 0;
  if (v >= count - 1) return count - 1;
  return static_cast<int32_t>(v);
}

inline int32_t High(double v, int32_t count) {
  if (!(v < count - 1)) return count - 1;
  if (v <= 0) return 0;
  return static_cast<int32_t>(v);
}

}  // namespace Porvane::BinIndex
