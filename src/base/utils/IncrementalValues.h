#pragma once

#include <cstdint>

#include "base/utils/MinMaxFloat.h"

// Values that grow linearly with a level: base + growth x (level - 1). Levels are not clamped,
// so level 0 gives base - growth. The integer forms truncate only the product toward zero.

struct IncrementalFloat {
  float baseAmount = 0;
  float amountIncreaseEachLevel = 0;

  float GetAmount(int16_t level) const;

  template <class V>
  void Fields(V& v) {
    v("baseAmount", baseAmount);
    v("amountIncreaseEachLevel", amountIncreaseEachLevel);
  }
};

struct IncrementalInt {
  int32_t baseAmount = 0;
  float amountIncreaseEachLevel = 0;

  // Wraps in 32 bits.
  int32_t GetAmount(int16_t level) const;

  template <class V>
  void Fields(V& v) {
    v("baseAmount", baseAmount);
    v("amountIncreaseEachLevel", amountIncreaseEachLevel);
  }
};

struct IncrementalShort {
  int16_t baseAmount = 0;
  float amountIncreaseEachLevel = 0;

  // Keeps the low 16 bits of the sum.
  int16_t GetAmount(int16_t level) const;

  template <class V>
  void Fields(V& v) {
    v("baseAmount", baseAmount);
    v("amountIncreaseEachLevel", amountIncreaseEachLevel);
  }
};

struct IncrementalMinMaxFloat {
  MinMaxFloat baseAmount;
  MinMaxFloat amountIncreaseEachLevel;

  MinMaxFloat GetAmount(int16_t level) const;

  template <class V>
  void Fields(V& v) {
    v("baseAmount", baseAmount);
    v("amountIncreaseEachLevel", amountIncreaseEachLevel);
  }
};

// The growth steps of a level, (level - 1) as an integer first, then as a float.
inline float LevelSteps(int16_t level) { return static_cast<float>(static_cast<int32_t>(level) - 1); }

// A float truncated toward zero into a 64-bit integer; out-of-range and NaN values saturate
// (NaN gives 0) so no conversion is undefined.
int64_t TruncateTowardZero(float value);
