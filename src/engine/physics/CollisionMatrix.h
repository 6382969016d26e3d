#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>

namespace Engine {
class Object;
}

namespace Engine::detail {

// Which layers meet (every pair at first) and which pairs of colliders were told to ignore each
// other. The 3D and 2D worlds filter by the same rules; each tells its own library when this
// changes.
class CollisionMatrix {
 public:
  CollisionMatrix() { layers_.fill(~0u); }

  // Layers outside 0 to 31 throw std::out_of_range. True when the matrix changed.
  bool SetLayersCollide(int32_t layer1, int32_t layer2, bool collide);
  // False for layers outside 0 to 31.
  bool LayersCollide(int32_t layer1, int32_t layer2) const;

  // True when the set of ignored pairs changed.
  bool SetIgnored(const Object& a, const Object& b, bool ignore);
  bool Ignored(const Object& a, const Object& b) const { return ignored_.contains(PairKey(a, b)); }
  bool AnyIgnored() const { return !ignored_.empty(); }

  // One key for a pair, whichever comes first.
  static uint64_t PairKey(const Object& a, const Object& b);

 private:
  std::array<uint32_t, 32> layers_;
  std::unordered_set<uint64_t> ignored_;
};

}  // namespace Engine::detail
