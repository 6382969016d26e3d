#pragma once

#include <cstdint>

// A level curve from minValue at level 1 to maxValue at maxLevel, shaped by the exponent
// growth (1 a straight line, above 1 slow at first, below 1 fast at first). Settings records
// hold one to fill experience tables ahead of time. Beyond maxLevel the curve goes on unclamped.
template <class T>
class GraphCalculator {
 public:
  T minValue{};
  T maxValue{};
  float growth = 0;

  virtual ~GraphCalculator() = default;
  virtual T Calculate(int16_t currentLevel, int16_t maxLevel) const = 0;

  template <class V>
  void Fields(V& v) {
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("growth", growth);
  }

 protected:
  // The shared first steps. Returns true with the answer in result when no power is needed.
  // A curve whose top level is 1 or less has no span to walk: every level above 1 is its top.
  bool Ends(int16_t currentLevel, int16_t maxLevel, T& result) const {
    if (currentLevel <= 1) {
      result = minValue;
      return true;
    }
    if (maxLevel <= 1 || currentLevel == maxLevel) {
      result = maxValue;
      return true;
    }
    return false;
  }
  // (currentLevel - 1) / (maxLevel - 1) raised to growth, for maxLevel >= 2.
  float Progress(int16_t currentLevel, int16_t maxLevel) const;
};

class Int32GraphCalculator : public GraphCalculator<int32_t> {
 public:
  int32_t Calculate(int16_t currentLevel, int16_t maxLevel) const override;
  Int32GraphCalculator Clone() const { return *this; }
  // Both ends scaled and rounded to the nearest integer, halves to even; growth kept.
  friend Int32GraphCalculator operator*(const Int32GraphCalculator& curve, float multiplier);
};

class SingleGraphCalculator : public GraphCalculator<float> {
 public:
  float Calculate(int16_t currentLevel, int16_t maxLevel) const override;
  SingleGraphCalculator Clone() const { return *this; }
  friend SingleGraphCalculator operator*(const SingleGraphCalculator& curve, float multiplier);
};
