#pragma once

#include <cstdint>

#include "engine/core/World.h"

namespace Varkendel {

// What the gameplay HUD reads of the player manager, the input manager and the screens each
// frame: the character state, the sprint flag, whether a screen that hides the HUD is open, and
// the current car's fuel and condition for the dashboard. The game's own reader
// (PlayerManagerHudSources) is used unless another instance is registered with the world.
class IGameplayHudSources {
 public:
  struct CarReadings {
    int32_t fuelType = 0;
    float fuel = 0;
    int32_t health = 0;
  };

  virtual ~IGameplayHudSources() = default;

  // The player manager, the input manager and the interface manager all exist.
  virtual bool Ready() const = 0;
  // The photo-mode, refuel or repair screen is visible.
  virtual bool HudHidingScreenVisible() const = 0;
  // The player manager's character state (Driving 2, Dead 5, ...).
  virtual int32_t CharacterState() const = 0;
  virtual bool Sprint() const = 0;
  // The current car's stored fuel and condition; false without a current car.
  virtual bool ReadCurrentCar(CarReadings& out) const = 0;

  static IGameplayHudSources* Registered(Engine::World& world) { return world.Single<IGameplayHudSources>(); }
};

}  // namespace Varkendel
