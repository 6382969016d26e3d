#pragma once

#include "screens/hud/IGameplayHudSources.h"

namespace Varkendel {

// The game's HUD readings: the player manager's character state and current car, the input
// manager's sprint flag, the profile's stored fuel and condition of that car, and photo mode
// from the input's screens. The refuel and repair screens do not exist yet and count as closed.
class PlayerManagerHudSources : public IGameplayHudSources {
 public:
  bool Ready() const override;
  bool HudHidingScreenVisible() const override;
  int32_t CharacterState() const override;
  bool Sprint() const override;
  bool ReadCurrentCar(CarReadings& out) const override;
};

}  // namespace Varkendel
