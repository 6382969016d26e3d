#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/net/NetTypes.h"
#include "net/grid/CircleBatch.h"
#include "net/grid/Shapes.h"
#include "net/interest/InterestTypes.h"

namespace Porvane {

// The owners within reach of many objects at once: each object's interest circle, met by the
// interest grid's owned objects in one walk (CircleBatch) instead of one grid query per object.
// Finds, circle for circle, the owners a Contact query of that circle finds (an owner reached
// through several of its objects is listed for each). The storage is kept from batch to batch.
class SubscriberBatch {
 public:
  void Clear() { circles_.clear(); }
  // Adds a circle; its index is the number of circles added before it.
  void Add(const Circle& circle) { circles_.push_back(circle); }
  size_t Size() const { return circles_.size(); }

  // Meets every circle added with the units of `grid`: spawned objects with an owner count.
  void Find(const ObjectGrid& grid);
  // What Find found for circle `i`, grouped by circle.
  std::span<const Engine::ConnectionId> Owners(size_t i) const {
    return std::span<const Engine::ConnectionId>(owners_).subspan(starts_[i], starts_[i + 1] - starts_[i]);
  }

 private:
  std::vector<Circle> circles_;
  CircleBatch batch_;
  std::vector<std::pair<int32_t, Engine::ConnectionId>> pairs_;  // (circle, owner) as the walk met them
  std::vector<uint32_t> starts_;                                 // [i] .. [i + 1]: circle i's run of owners_
  std::vector<Engine::ConnectionId> owners_;
};

}  // namespace Porvane
