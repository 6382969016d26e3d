#pragma once

#include <optional>

#include "systems/events/EventResult.h"
#include "systems/events/IEventLedger.h"

namespace GameAssets::Scripts::Economy {
class EconomyManager;
}
namespace GameAssets::Scripts::Progress {
class DataHolder;
}

namespace GameAssets::Scripts::Racing {

// The ledger of the running game: the economy's prices, cash wallet and level-end report, the
// profile's best results and its save, and the locations registry's map data.
class EventSettlement : public IEventLedger {
 public:
  EventSettlement(Economy::EconomyManager& economy, Progress::DataHolder& holder);

  // Settles the event the player entered (the locations registry's current event record) for the
  // club of the player's car. Nothing is settled without that record, the economy or the profile.
  static std::optional<EventResult> SettleCurrent(EventKind kind, const EventStanding& standing);

  const Economy::EconomyPrices& Prices() const override;
  int32_t BestPlace(EventKind kind, int32_t index) override;
  float BestTime(EventKind kind, int32_t index) override;
  void SetBestPlace(EventKind kind, int32_t index, int32_t place) override;
  void SetBestTime(EventKind kind, int32_t index, float time) override;
  void AddCash(int32_t amount) override;
  void ReportLevelEnd(int32_t level, bool success, int32_t place, EventKind kind) override;
  void Save() override;

 private:
  Economy::EconomyManager& economy_;
  Progress::DataHolder& holder_;
};

}  // namespace GameAssets::Scripts::Racing
