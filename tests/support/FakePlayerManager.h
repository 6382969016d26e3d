/*
 * The interface getters read public fields at call time, so a value the test changes shows at the
 * next query. Awake enters this one object in the world under both interfaces and OnDestroy takes
 * both entries out, so a lookup through either interface reaches the same fields.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "net/IPlayerSpawnPoints.h"
#include "ui/player/IPlayerManager.h"

// Stands in for the player manager: the current car and avatar, the character's HP and MP, and
// the spawn points of the car's location are whatever the test sets; teleports are recorded.
class FakePlayerManager : public Engine::Behaviour,
                          public GameAssets::Scripts::Managers::IPlayerManager,
                          public Varkendel::IPlayerSpawnPoints {
 public:
  using Pose = std::optional<GameAssets::Scripts::Data::WorldPosition>;
  Pose characterSpawnPoint;
  Pose vehicleSpawnPoint;
  // Character pose first, vehicle pose second, in call order. Either can be empty, and recording a
  // teleport leaves both spawn points as they were.
  std::vector<std::pair<Pose, Pose>> teleports;

  Pose CurrentCharacterSpawnPoint() const override { return characterSpawnPoint; }
  Pose CurrentVehicleSpawnPoint() const override { return vehicleSpawnPoint; }
  void Teleport(const Pose& character, const Pose& vehicle) override { teleports.emplace_back(character, vehicle); }

  // Borrowed pointers, null until the test sets them; the data must outlive their use here.
  const GameAssets::Scripts::Data::VehicleData* vehicle = nullptr;
  const GameAssets::Scripts::Data::AvatarData* avatar = nullptr;
  int32_t hp = 100;
  int32_t mp = 200;

  const GameAssets::Scripts::Data::VehicleData* CurrentVehicleData() const override { return vehicle; }
  const GameAssets::Scripts::Data::AvatarData* CurrentAvatarData() const override { return avatar; }
  int32_t CurrentHp() const override { return hp; }
  int32_t CurrentMp() const override { return mp; }

 protected:
  void Awake() override {
    GetWorld().RegisterSingle<IPlayerManager>(this);
    GetWorld().RegisterSingle<Varkendel::IPlayerSpawnPoints>(this);
  }
  void OnDestroy() override {
    GetWorld().UnregisterSingle<IPlayerManager>(this);
    GetWorld().UnregisterSingle<Varkendel::IPlayerSpawnPoints>(this);
  }
};
