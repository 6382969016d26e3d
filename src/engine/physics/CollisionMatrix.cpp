/*
 * Stores layer filtering as 32 rows of 32 bits and ignored pairs as a set of 64-bit keys, with
 * both setters reporting whether the stored state really changed.
 */
#include "engine/physics/CollisionMatrix.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Object.h"

namespace Engine::detail {

namespace {

bool IsLayer(int32_t layer) { return layer >= 0 && layer <= 31; }

}  // namespace

bool CollisionMatrix::SetLayersCollide(int32_t layer1, int32_t layer2, bool collide) {
  if (!IsLayer(layer1) || !IsLayer(layer2)) throw std::out_of_range("IgnoreLayerCollision: layers are 0 to 31");
  const bool before = LayersCollide(layer1, layer2);
  // Both rows are written because LayersCollide reads only the first layer's row. For layers 3 and
  // 5 that is bit 5 of row 3 and bit 3 of row 5.
  const uint32_t bit2 = 1u << layer2, bit1 = 1u << layer1;
  uint32_t& row1 = layers_[static_cast<size_t>(layer1)];
  uint32_t& row2 = layers_[static_cast<size_t>(layer2)];
  if (collide) {
    row1 |= bit2;
    row2 |= bit1;
  } else {
    row1 &= ~bit2;
    row2 &= ~bit1;
  }
  return before != collide;
}

bool CollisionMatrix::LayersCollide(int32_t layer1, int32_t layer2) const {
  if (!IsLayer(layer1) || !IsLayer(layer2)) return false;
  return (layers_[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

bool CollisionMatrix::SetIgnored(const Object& a, const Object& b, bool ignore) {
  const uint64_t key = PairKey(a, b);
  return ignore ? ignored_.insert(key).second : ignored_.erase(key) > 0;
}

uint64_t CollisionMatrix::PairKey(const Object& a, const Object& b) {
  auto x = static_cast<uint32_t>(a.InstanceId()), y = static_cast<uint32_t>(b.InstanceId());
  if (x > y) std::swap(x, y);
  // Sorted ids make the key independent of argument order: 7 and 3 both give 3 in the high half
  // and 7 in the low.
  return (static_cast<uint64_t>(x) << 32) | y;
}

}  // namespace Engine::detail
