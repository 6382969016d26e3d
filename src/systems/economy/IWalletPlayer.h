#pragma once

#include <cstdint>

#include "engine/core/World.h"

namespace GameAssets::Scripts::Data {
class VehicleData;
}
namespace Varkendel {
class IVehicleEntity;
}

namespace GameAssets::Scripts::Economy {

// A player character as the wallets change it: its HP is the player's health, its MP the
// player's energy, both capped by the character's stats cache.
class IWalletCharacter {
 public:
  virtual ~IWalletCharacter() = default;
  virtual int32_t CurrentHp() const = 0;
  virtual void SetCurrentHp(int32_t value) = 0;
  virtual int32_t CurrentMp() const = 0;
  virtual void SetCurrentMp(int32_t value) = 0;
  virtual int32_t MaxHp() const = 0;
  virtual int32_t MaxMp() const = 0;
};

// The live character entity of the player controller, which can die.
class IWalletLiveCharacter : public IWalletCharacter {
 public:
  // The car it sits in; none on foot.
  virtual Varkendel::IVehicleEntity* PassengingVehicleEntity() const = 0;
  // Dies with `lastAttacker` as its last attacker (none: no motion for the ragdoll).
  virtual void Killed(Varkendel::IVehicleEntity* lastAttacker) = 0;
};

// What the wallets ask of the player: the current car, the live character while a player
// controller holds one, and the profile's saved character record. The player manager registers
// itself as the world's single instance of this interface.
class IWalletPlayer {
 public:
  virtual ~IWalletPlayer() = default;

  static IWalletPlayer* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IWalletPlayer>() : nullptr;
  }

  // None before a profile's car is set.
  virtual const Data::VehicleData* CurrentVehicleData() const = 0;
  // None without a player controller or before its character has spawned.
  virtual IWalletLiveCharacter* PlayerCharacterEntity() = 0;
  // None before a profile's character is loaded.
  virtual IWalletCharacter* PlayerCharacterData() = 0;
};

}  // namespace GameAssets::Scripts::Economy
