#include "net/interest/SubscriberBatch.h"

#include "engine/net/NetworkIdentity.h"

namespace Porvane {

void SubscriberBatch::Find(const ObjectGrid& grid) {
  batch_.Build(grid, circles_);
  pairs_.clear();
  grid.ContactBatch(batch_, [&](int32_t circle, const Engine::Ref<Engine::NetworkIdentity>& unit) {
    if (const Engine::NetworkIdentity* identity = unit.Get(); identity && identity->IsSpawned())
      if (const Engine::ConnectionId owner = identity->OwnerConnectionId(); owner >= 0)
        pairs_.emplace_back(circle, owner);
  });
  // Grouped by circle in linear time: counts (shifted by one), running sums, then each pair into
  // its circle's run.
  starts_.assign(circles_.size() + 1, 0);
  for (const auto& [circle, owner] : pairs_) ++starts_[static_cast<size_t>(circle) + 1];
  for (size_t i = 0; i < circles_.size(); ++i) starts_[i + 1] += starts_[i];
  owners_.resize(pairs_.size());
  for (const auto& [circle, owner] : pairs_) owners_[starts_[static_cast<size_t>(circle)]++] = owner;
  for (size_t i = circles_.size(); i > 0; --i) starts_[i] = starts_[i - 1];
  starts_[0] = 0;
}

}  // namespace Porvane
