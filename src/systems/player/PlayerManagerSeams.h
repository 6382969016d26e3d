#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "definitions/character/PlayerCharacterData.h"
#include "kinds/types/IVehicleExitRules.h"
#include "progress/save/IProfilePlayer.h"
#include "systems/economy/IWalletPlayer.h"

namespace Varkendel {
class CharacterEntity;
}

namespace GameAssets::Scripts::Managers {

class PlayerManager;

// The profile's saved character record as the wallets change it; its maxima come from its stats.
class RecordWallet : public Economy::IWalletCharacter {
 public:
  std::shared_ptr<PlayerCharacterData> record;

  int32_t CurrentHp() const override { return record ? record->CurrentHp() : 0; }
  void SetCurrentHp(int32_t value) override {
    if (record) record->SetCurrentHp(value);
  }
  int32_t CurrentMp() const override { return record ? record->CurrentMp() : 0; }
  void SetCurrentMp(int32_t value) override {
    if (record) record->SetCurrentMp(value);
  }
  int32_t MaxHp() const override;
  int32_t MaxMp() const override;
};

// The player controller's live character as the wallets change it.
class LiveCharacterWallet : public Economy::IWalletLiveCharacter {
 public:
  Varkendel::CharacterEntity* character = nullptr;

  int32_t CurrentHp() const override;
  void SetCurrentHp(int32_t value) override;
  int32_t CurrentMp() const override;
  void SetCurrentMp(int32_t value) override;
  int32_t MaxHp() const override;
  int32_t MaxMp() const override;
  Varkendel::IVehicleEntity* PassengingVehicleEntity() const override;
  void Killed(Varkendel::IVehicleEntity* lastAttacker) override;
};

// What the profile reads of the player manager.
class ProfilePlayerSeam : public Progress::IProfilePlayer {
 public:
  explicit ProfilePlayerSeam(PlayerManager& manager) : manager_(manager) {}
  std::span<Data::VehicleData* const> VehiclesDataBase() const override;
  std::span<Data::AvatarData* const> AvatarsDataBase() const override;
  std::span<Data::PaintCustomizationData* const> PaintData() const override;
  std::span<Data::PaintCustomizationData* const> VinylData() const override;
  std::span<Data::WheelCustomizationData* const> WheelsData() const override;
  Data::VehicleData* DefaultVehicle() const override;
  Data::AvatarData* DefaultAvatar() const override;
  void LoadCurrentCharacterData() override;
  void SaveCharacterStats() override;

 private:
  PlayerManager& manager_;
};

// The jump-out rule of the cars: the game instance's gameplay rule gives the speed; a character
// that leaves faster dies with the car as its attacker, and the damage flash shows when it was
// the local player's character. A driver's seat without an exit point lets out at the character
// spawn pose of the car's location.
class VehicleExitRules : public Varkendel::IVehicleExitRules {
 public:
  explicit VehicleExitRules(PlayerManager& manager) : manager_(manager) {}
  float MinVelocityToJumpFromCar() const override;
  bool KillJumpingPassenger(Varkendel::BaseGameEntity& passenger, Varkendel::VehicleEntity& vehicle) override;
  std::optional<Engine::Vector3> DriverExitFallback() const override;

 private:
  PlayerManager& manager_;
};

}  // namespace GameAssets::Scripts::Managers
