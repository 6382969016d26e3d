#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "systems/economy/IWalletPlayer.h"
#include "ui/player/IPlayerManager.h"

// A player character as the wallets see it: HP and MP with their caps, the car it sits in, and
// the last attacker of every death it was dealt.
class FakeWalletCharacter : public GameAssets::Scripts::Economy::IWalletLiveCharacter {
 public:
  int32_t hp = 100;
  int32_t mp = 200;
  int32_t maxHp = 100;
  int32_t maxMp = 200;
  Varkendel::IVehicleEntity* vehicle = nullptr;
  std::vector<Varkendel::IVehicleEntity*> deaths;

  int32_t CurrentHp() const override { return hp; }
  void SetCurrentHp(int32_t value) override { hp = value; }
  int32_t CurrentMp() const override { return mp; }
  void SetCurrentMp(int32_t value) override { mp = value; }
  int32_t MaxHp() const override { return maxHp; }
  int32_t MaxMp() const override { return maxMp; }
  Varkendel::IVehicleEntity* PassengingVehicleEntity() const override { return vehicle; }
  void Killed(Varkendel::IVehicleEntity* lastAttacker) override { deaths.push_back(lastAttacker); }
};

// Stands in for the player manager and the player controller, as the wallets and the stats bar
// read them: the current car, the profile's saved character record and, while `controller` is
// set (the open world), the live character entity. The stats bar reads the character in use.
class FakeWalletPlayer : public Engine::Behaviour,
                         public GameAssets::Scripts::Economy::IWalletPlayer,
                         public GameAssets::Scripts::Managers::IPlayerManager {
 public:
  const GameAssets::Scripts::Data::VehicleData* vehicle = nullptr;
  const GameAssets::Scripts::Data::AvatarData* avatar = nullptr;
  FakeWalletCharacter saved;
  FakeWalletCharacter live;
  bool controller = false;

  FakeWalletCharacter& InUse() { return controller ? live : saved; }

  const GameAssets::Scripts::Data::VehicleData* CurrentVehicleData() const override { return vehicle; }
  GameAssets::Scripts::Economy::IWalletLiveCharacter* PlayerCharacterEntity() override {
    return controller ? &live : nullptr;
  }
  GameAssets::Scripts::Economy::IWalletCharacter* PlayerCharacterData() override { return &saved; }

  const GameAssets::Scripts::Data::AvatarData* CurrentAvatarData() const override { return avatar; }
  int32_t CurrentHp() const override { return controller ? live.hp : saved.hp; }
  int32_t CurrentMp() const override { return controller ? live.mp : saved.mp; }

 protected:
  void Awake() override {
    GetWorld().RegisterSingle<GameAssets::Scripts::Economy::IWalletPlayer>(this);
    GetWorld().RegisterSingle<GameAssets::Scripts::Managers::IPlayerManager>(this);
  }
  void OnDestroy() override {
    GetWorld().UnregisterSingle<GameAssets::Scripts::Economy::IWalletPlayer>(this);
    GetWorld().UnregisterSingle<GameAssets::Scripts::Managers::IPlayerManager>(this);
  }
};
