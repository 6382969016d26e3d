#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "vehicles/player/IPlayerManager.h"

namespace GameAssets::Scripts::Managers {

// The owner of the player's current car and avatar, as far as the screens read it. The player
// subsystem builds it out (spawning, fuel, condition and energy bookkeeping, the character's
// save file); until then the character's HP and MP are plain values here.
class PlayerManager : public Engine::Behaviour, public IPlayerManager {
 public:
  const Data::VehicleData* currentVehicleData = nullptr;
  const Data::AvatarData* currentAvatarData = nullptr;
  int32_t currentHp = 0;
  int32_t currentMp = 0;

  const Data::VehicleData* CurrentVehicleData() const override { return currentVehicleData; }
  const Data::AvatarData* CurrentAvatarData() const override { return currentAvatarData; }
  int32_t CurrentHp() const override { return currentHp; }
  int32_t CurrentMp() const override { return currentMp; }

 protected:
  void Awake() override { GetWorld().RegisterSingle<IPlayerManager>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IPlayerManager>(this); }
};

}  // namespace GameAssets::Scripts::Managers
