/*
 * Computes a base plus growth per level. The integer forms truncate the product in 64 bits and
 * then narrow the sum, while the float forms add directly.
 */
#include "base/utils/IncrementalValues.h"

#include <cmath>

int64_t TruncateTowardZero(float value) {
  if (std::isnan(value)) return 0;
  constexpr float limit = 0x1p63f;  // 2^63: the first float past the 64-bit range
  if (value >= limit) return INT64_MAX;
  // -2^63 itself fits in 64 bits, so only values below it saturate.
  if (value < -limit) return INT64_MIN;
  return static_cast<int64_t>(value);
}

float IncrementalFloat::GetAmount(int16_t level) const {
  return baseAmount + amountIncreaseEachLevel * LevelSteps(level);
}

int32_t IncrementalInt::GetAmount(int16_t level) const {
  const int64_t growth = TruncateTowardZero(amountIncreaseEachLevel * LevelSteps(level));
  // Unsigned addition wraps where signed overflow would be undefined. Base 10 with growth 1.5 at
  // level 4 gives 10 + 4 = 14.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(baseAmount) + static_cast<uint64_t>(growth)));
}

int16_t IncrementalShort::GetAmount(int16_t level) const {
  const int64_t growth = TruncateTowardZero(amountIncreaseEachLevel * LevelSteps(level));
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(baseAmount) + static_cast<uint64_t>(growth)));
}

MinMaxFloat IncrementalMinMaxFloat::GetAmount(int16_t level) const {
  const float steps = LevelSteps(level);
  return {baseAmount.min + amountIncreaseEachLevel.min * steps, baseAmount.max + amountIncreaseEachLevel.max * steps};
}
