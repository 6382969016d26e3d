#pragma once

#include <cstdint>

#include "systems/events/EventResult.h"

namespace GameAssets::Scripts::Economy {
class EconomyPrices;
}

namespace GameAssets::Scripts::Racing {

// What settling an event reads and changes: the prices, the profile's club-scoped best results
// (a stored 0 is none yet), the cash wallet, the level-end report and the save. `EventSettlement`
// answers it from the live economy, profile and map.
class IEventLedger {
 public:
  virtual ~IEventLedger() = default;
  virtual const Economy::EconomyPrices& Prices() const = 0;
  virtual int32_t BestPlace(EventKind kind, int32_t index) = 0;
  virtual float BestTime(EventKind kind, int32_t index) = 0;
  virtual void SetBestPlace(EventKind kind, int32_t index, int32_t place) = 0;
  virtual void SetBestTime(EventKind kind, int32_t index, float time) = 0;
  virtual void AddCash(int32_t amount) = 0;
  virtual void ReportLevelEnd(int32_t level, bool success, int32_t place, EventKind kind) = 0;
  // The map's view of the progress brought up to date, then the profile written.
  virtual void Save() = 0;
};

}  // namespace GameAssets::Scripts::Racing
