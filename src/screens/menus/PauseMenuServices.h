#pragma once

#include "systems/economy/IPauseMenuServices.h"

namespace GameAssets::Scripts::Interface {

// The pause menu's services in the running game: the locations registry's current event, the
// wallet player's character, the economy's fuel wallet and rate (no rate and no payment without
// an economy), the audio and the service player's teleport, the map, the scene loader and the
// profile's save. Each is skipped when the game has none.
class PauseMenuServices : public Economy::IPauseMenuServices {
 public:
  const Data::VehicleEventData* CurrentEvent() const override;
  bool CharacterAlive() const override;
  float FuelPerMetre() const override;
  bool PayFuel(float litres) override;
  void ReturnToStart(const Data::VehicleEventData& event) override;
  void EndCurrentEvent() override;
  void CloseMiniMap() override;
  void LoadMainMenu() override;
  void RemoveMarker() override;
  void Save() override;
};

}  // namespace GameAssets::Scripts::Interface
