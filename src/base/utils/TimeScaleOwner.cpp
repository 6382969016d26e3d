/*
 * Keeps the scale requests and the stops in two separate lists and writes the resulting scale into
 * the world's time after every accepted change. Request, Release, HoldStop and ReleaseStop each
 * end in Apply, which writes whatever Scale works out from the lists.
 */
#include "base/utils/TimeScaleOwner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Varkendel {

TimeScaleOwner::TimeScaleOwner(Engine::World& world) : world_(world), base_(world.GetTime().timeScale) {}

void TimeScaleOwner::Request(const void* owner, float scale) {
  // Tested before Release, so a NaN, infinite or negative scale leaves the owner's earlier request
  // in place.
  if (!std::isfinite(scale) || scale < 0) return;
  // Drops the old entry so that the new one lands at the back, where Scale looks for the request
  // in force.
  Release(owner);
  requests_.push_back({owner, scale});
  Apply();
}

void TimeScaleOwner::Release(const void* owner) {
  std::erase_if(requests_, [owner](const Entry& e) { return e.owner == owner; });
  Apply();
}

void TimeScaleOwner::HoldStop(const void* owner) {
  if (std::find(stops_.begin(), stops_.end(), owner) == stops_.end()) stops_.push_back(owner);
  Apply();
}

void TimeScaleOwner::ReleaseStop(const void* owner) {
  std::erase(stops_, owner);
  Apply();
}

bool TimeScaleOwner::Holds(const void* owner) const {
  return std::any_of(requests_.begin(), requests_.end(), [owner](const Entry& e) { return e.owner == owner; });
}

float TimeScaleOwner::Scale() const {
  if (!stops_.empty()) return kStoppedScale;
  return requests_.empty() ? base_ : requests_.back().scale;
}

void TimeScaleOwner::Apply() { world_.GetTime().timeScale = Scale(); }

}  // namespace Varkendel
