#pragma once

#include <cstdint>

#include "engine/core/World.h"

namespace GameAssets::Scripts::Data {
class AvatarData;
class VehicleData;
}  // namespace GameAssets::Scripts::Data

namespace GameAssets::Scripts::Managers {

// What the screens read of the player: the current car and avatar and the character's health
// (HP) and energy (MP). The player manager implements it; it is found as the world's single
// instance of this interface.
class IPlayerManager {
 public:
  virtual ~IPlayerManager() = default;

  static IPlayerManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IPlayerManager>() : nullptr;
  }

  virtual const Data::VehicleData* CurrentVehicleData() const = 0;
  virtual const Data::AvatarData* CurrentAvatarData() const = 0;
  // The live character's values while a player controller exists, else the saved record's.
  virtual int32_t CurrentHp() const = 0;
  virtual int32_t CurrentMp() const = 0;
};

}  // namespace GameAssets::Scripts::Managers
