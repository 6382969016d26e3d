/*
 * Interpolates from minValue towards maxValue by level, in an integer and a float form. Calculate
 * first asks Ends, which may settle the result alone; otherwise Progress supplies the fraction of
 * the span to add to minValue. Multiplying a curve rescales both end values on a clone.
 */
#include "base/utils/GraphCalculator.h"

#include <cmath>

namespace {

// Nearest integer, halves to even (the default rounding mode), saturated into 32 bits.
int32_t RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);
  // Saturates before the cast, because converting an out-of-range double to int32_t is undefined.
  if (rounded >= 2147483647.0) return INT32_MAX;
  if (rounded <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(rounded);
}

// Adds as unsigned so that overflow wraps, where signed overflow would be undefined.
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

template <class T>
float GraphCalculator<T>::Progress(int16_t currentLevel, int16_t maxLevel) const {
  // Level 3 of 5 gives 2 / 4 = 0.5, which a growth of 2 bends down to 0.25.
  const float p = static_cast<float>(static_cast<int32_t>(currentLevel) - 1) /
                  static_cast<float>(static_cast<int32_t>(maxLevel) - 1);
  return std::pow(p, growth);
}

// Progress is defined in this source file, so both element types are instantiated here for other
// files to link against.
template class GraphCalculator<int32_t>;
template class GraphCalculator<float>;

int32_t Int32GraphCalculator::Calculate(int16_t currentLevel, int16_t maxLevel) const {
  int32_t result = 0;
  if (Ends(currentLevel, maxLevel, result)) return result;
  const float span =
      static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(maxValue) - static_cast<uint32_t>(minValue)));
  // With ends 10 and 110, a progress of 0.25 adds 25 and gives 35.
  const float product = Progress(currentLevel, maxLevel) * span;
  return WrapAdd(minValue, RoundHalfEven(static_cast<double>(product)));
}

Int32GraphCalculator operator*(const Int32GraphCalculator& curve, float multiplier) {
  Int32GraphCalculator result = curve.Clone();
  result.minValue = RoundHalfEven(static_cast<double>(static_cast<float>(curve.minValue) * multiplier));
  result.maxValue = RoundHalfEven(static_cast<double>(static_cast<float>(curve.maxValue) * multiplier));
  return result;
}

float SingleGraphCalculator::Calculate(int16_t currentLevel, int16_t maxLevel) const {
  float result = 0;
  if (Ends(currentLevel, maxLevel, result)) return result;
  return minValue + (maxValue - minValue) * Progress(currentLevel, maxLevel);
}

SingleGraphCalculator operator*(const SingleGraphCalculator& curve, float multiplier) {
  SingleGraphCalculator result = curve.Clone();
  result.minValue = curve.minValue * multiplier;
  result.maxValue = curve.maxValue * multiplier;
  return result;
}
