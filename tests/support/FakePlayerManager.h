#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "vehicles/player/IPlayerManager.h"

// Stands in for the player manager: the current car and avatar and the character's HP and MP
// are whatever the test sets.
class FakePlayerManager : public Engine::Behaviour, public GameAssets::Scripts::Managers::IPlayerManager {
 public:
  const GameAssets::Scripts::Data::VehicleData* vehicle = nullptr;
  const GameAssets::Scripts::Data::AvatarData* avatar = nullptr;
  int32_t hp = 100;
  int32_t mp = 200;

  const GameAssets::Scripts::Data::VehicleData* CurrentVehicleData() const override { return vehicle; }
  const GameAssets::Scripts::Data::AvatarData* CurrentAvatarData() const override { return avatar; }
  int32_t CurrentHp() const override { return hp; }
  int32_t CurrentMp() const override { return mp; }

 protected:
  void Awake() override { GetWorld().RegisterSingle<IPlayerManager>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IPlayerManager>(this); }
};
