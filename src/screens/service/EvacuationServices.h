#pragma once

#include <optional>

#include "systems/economy/Evacuation.h"

namespace GameAssets::Scripts::Economy {
class EconomyManager;
}

namespace GameAssets::Scripts::Interface {

// The evacuation's services in the running game: the economy's prices, cash and health wallets,
// the locations registry's nearest places to the service player's character, the profile's
// active locations and save, the overlay's loading art, the audio and the big map.
class EvacuationServices : public Economy::IEvacuationServices {
 public:
  explicit EvacuationServices(Economy::EconomyManager& economy) : economy_(economy) {}

  // The price the screen shows; none without an economy.
  static std::optional<int32_t> CurrentQuote(Economy::EvacuationKind kind);
  // Runs the evacuation over the running game; none without an economy.
  static std::optional<Economy::EvacuationReceipt> RunCurrent(Economy::EvacuationKind kind);

  int32_t Price(Economy::EvacuationKind kind) const override;
  const Data::LocationData* NearestPlace(Economy::EvacuationKind kind) override;
  bool Pay(int32_t cost, const std::string& item) override;
  void SetCarLocation(const Data::LocationData& place) override;
  void ShowArrivalArt(LoadingScreenState art) override;
  void RestoreHealth() override;
  void Teleport(const Data::LocationData& place) override;
  void Announce() override;
  void Save() override;

 private:
  Economy::EconomyManager& economy_;
};

}  // namespace GameAssets::Scripts::Interface
