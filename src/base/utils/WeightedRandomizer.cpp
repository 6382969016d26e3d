/*
 * Builds a random source as a lambda that owns its engine, so successive calls continue one
 * sequence.
 */
#include "base/utils/WeightedRandomizer.h"

#include <random>

std::function<int32_t(int32_t maxExclusive)> MakeWeightedRandomizerGenerator() {
  return [engine = std::mt19937{}](int32_t maxExclusive) mutable -> int32_t {
    // Handled first, because the distribution's upper bound must not lie below its lower bound of
    // 0.
    if (maxExclusive <= 0) return 0;
    return std::uniform_int_distribution<int32_t>(0, maxExclusive - 1)(engine);
  };
}
