#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

// A world's random source. Injectable (a test hands the world its own) and seedable.
class RandomSource {
 public:
  explicit RandomSource(uint32_t seed = 5489u);
  RandomSource(const RandomSource& other);
  RandomSource& operator=(const RandomSource& other);
  virtual ~RandomSource();

  // Uniform float in [0, 1], both ends included.
  virtual float Value();
  // Uniform int in [min, maxExclusive); returns min when the range is empty.
  virtual int32_t Range(int32_t min, int32_t maxExclusive);
  // Uniform float in [min, max], both ends included.
  virtual float Range(float min, float max);
  virtual void Seed(uint32_t seed);

 protected:
  // The generator (a 32-bit Mersenne twister) lives in Random.cpp: this header is read by many
  // units that never draw, and the generator's header is one of the heaviest of the library.
  struct Generator;
  std::unique_ptr<Generator> engine_;
};

// Gives scripted draws in order (falling back to a seeded source when they run out) and
// records every draw, so a test can assert exactly which rolls were made.
class ScriptedRandom : public RandomSource {
 public:
  enum class DrawKind : uint8_t { Value, IntRange, FloatRange };
  struct Draw {
    DrawKind kind;
    double result;
  };

  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<float> values) { PushValues(values); }

  void PushValues(const std::vector<float>& values) { values_.insert(values_.end(), values.begin(), values.end()); }
  void PushInts(const std::vector<int32_t>& ints) { ints_.insert(ints_.end(), ints.begin(), ints.end()); }

  float Value() override;
  int32_t Range(int32_t min, int32_t maxExclusive) override;
  float Range(float min, float max) override;

  const std::vector<Draw>& Draws() const { return draws_; }
  size_t RemainingValues() const { return values_.size() - nextValue_; }

 private:
  // The scripted draws in order; those before next* are used.
  std::vector<float> values_;
  std::vector<int32_t> ints_;
  size_t nextValue_ = 0;
  size_t nextInt_ = 0;
  std::vector<Draw> draws_;
};

// Facade over the current world's source: `Random::Value()`, `Random::Range(0, 10)`.
class Random {
 public:
  static float Value();
  static int32_t Range(int32_t min, int32_t maxExclusive);
  static float Range(float min, float max);
  static void InitState(uint32_t seed);
};

// Cryptographically strong bytes from the system's source.
class CryptoRandom {
 public:
  static void Bytes(std::span<uint8_t> out);
  // Bytes that are never zero (each zero is drawn again).
  static void NonZeroBytes(std::span<uint8_t> out);
};

}  // namespace Engine
