/*
 * Draws game randomness from a seeded Mersenne twister, or from a test's script, and strong random
 * bytes from OpenSSL. The Random facade forwards to the current world's source, so a
 * ScriptedRandom installed there answers those calls too. CryptoRandom shares no state with either
 * and can't be seeded.
 */
#include "engine/core/Random.h"

#include <openssl/rand.h>

#include <random>
#include <stdexcept>

#include "engine/core/World.h"

namespace Engine {

struct RandomSource::Generator {
  std::mt19937 engine;
};

RandomSource::RandomSource(uint32_t seed) : engine_(std::make_unique<Generator>(Generator{std::mt19937(seed)})) {}
// Copies the generator's state, so both sources go on to give the same sequence independently.
RandomSource::RandomSource(const RandomSource& other) : engine_(std::make_unique<Generator>(*other.engine_)) {}
RandomSource& RandomSource::operator=(const RandomSource& other) {
  if (this != &other) *engine_ = *other.engine_;
  return *this;
}
RandomSource::~RandomSource() = default;

void RandomSource::Seed(uint32_t seed) { engine_->engine.seed(seed); }

float RandomSource::Value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can be drawn.
  const uint32_t bits = engine_->engine() >> 8;
  // The largest draw, 16777215, divided by 16777215 gives exactly 1.
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

int32_t RandomSource::Range(int32_t min, int32_t maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes both ends, hence the minus one: Range(5, 8) gives 5, 6 or 7.
  std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(maxExclusive) - 1);
  return static_cast<int32_t>(d(engine_->engine));
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

float ScriptedRandom::Value() {
  float v;
  if (nextValue_ < values_.size()) {
    v = values_[nextValue_++];
  } else {
    v = RandomSource::Value();
  }
  draws_.push_back({DrawKind::Value, v});
  return v;
}

int32_t ScriptedRandom::Range(int32_t min, int32_t maxExclusive) {
  int32_t v;
  if (nextInt_ < ints_.size()) {
    // A scripted int is returned as it stands, without being held to min and maxExclusive.
    v = ints_[nextInt_++];
  } else {
    v = RandomSource::Range(min, maxExclusive);
  }
  draws_.push_back({DrawKind::IntRange, static_cast<double>(v)});
  return v;
}

float ScriptedRandom::Range(float min, float max) {
  float t;
  if (nextValue_ < values_.size()) {
    t = values_[nextValue_++];
  } else {
    // The qualified call skips the override, which would record a second draw.
    t = RandomSource::Value();
  }
  // The script supplies a fraction, not the result: 0.5 with Range(10, 20) returns and records 15.
  const float v = min + (max - min) * t;
  draws_.push_back({DrawKind::FloatRange, v});
  return v;
}

float Random::Value() { return World::Current().Rng().Value(); }
int32_t Random::Range(int32_t min, int32_t maxExclusive) { return World::Current().Rng().Range(min, maxExclusive); }
float Random::Range(float min, float max) { return World::Current().Rng().Range(min, max); }
void Random::InitState(uint32_t seed) { World::Current().Rng().Seed(seed); }

void CryptoRandom::Bytes(std::span<uint8_t> out) {
  if (out.empty()) return;
  if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1)
    throw std::runtime_error("CryptoRandom: the system's random source failed");
}

void CryptoRandom::NonZeroBytes(std::span<uint8_t> out) {
  // Later draws replace only the zero bytes, one at a time, leaving the others untouched.
  Bytes(out);
  for (uint8_t& b : out) {
    while (b == 0) Bytes(std::span<uint8_t>(&b, 1));
  }
}

}  // namespace Engine
