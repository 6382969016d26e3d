#pragma once

// A closed range of floats (damage amounts). Nothing requires min <= max: both ends are
// combined component by component.
struct MinMaxFloat {
  float min = 0;
  float max = 0;

  // Uniform in [min, max], both ends included, from the current world's random source.
  float Random() const;

  friend MinMaxFloat operator+(const MinMaxFloat& a, const MinMaxFloat& b) { return {a.min + b.min, a.max + b.max}; }
  friend MinMaxFloat operator-(const MinMaxFloat& a, const MinMaxFloat& b) { return {a.min - b.min, a.max - b.max}; }
  friend MinMaxFloat operator+(const MinMaxFloat& a, float x) { return {a.min + x, a.max + x}; }
  friend MinMaxFloat operator-(const MinMaxFloat& a, float x) { return {a.min - x, a.max - x}; }
  friend MinMaxFloat operator*(const MinMaxFloat& a, float x) { return {a.min * x, a.max * x}; }
  friend MinMaxFloat operator/(const MinMaxFloat& a, float x) { return {a.min / x, a.max / x}; }

  template <class V>
  void Fields(V& v) {
    v("min", min);
    v("max", max);
  }
};
