#pragma once

#include <string>
#include <utility>
#include <vector>

#include "definitions/driving/WorldPosition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"
#include "support/FakeWalletPlayer.h"
#include "ui/player/IServicePlayer.h"

// Stands in for the player manager as the stations, hospitals, evacuations and location triggers
// use it: the car and the live character come from the wallet stand-in (its current car, its
// live character's HP), the rest is set by the test; every call that acts is recorded by name
// ("ResetMotion", "Control on", "Control off", "InitFuel", "Repair", "LeaveRagdoll", "Teleport", "ReturnToEventStart"),
// teleports with their poses.
class FakeServicePlayer : public Engine::Behaviour, public GameAssets::Scripts::Interface::IServicePlayer {
 public:
  using WorldPosition = GameAssets::Scripts::Data::WorldPosition;

  FakeWalletPlayer* wallet = nullptr;
  bool handler = true;
  bool driving = true;
  bool control = true;
  Engine::Vector3 characterPosition;
  std::vector<std::string> calls;
  std::vector<std::pair<WorldPosition, WorldPosition>> teleports;  // character, vehicle

  const GameAssets::Scripts::Data::VehicleData* CurrentVehicleData() const override {
    return wallet ? wallet->vehicle : nullptr;
  }
  bool HasVehicleHandler() const override { return handler; }
  bool Driving() const override { return driving; }
  bool CharacterHurt() const override { return wallet && wallet->controller && wallet->live.hp < wallet->live.maxHp; }
  void ResetVehicleMotion() override { calls.emplace_back("ResetMotion"); }
  void EnableVehicleControl(bool enable) override {
    control = enable;
    calls.emplace_back(enable ? "Control on" : "Control off");
  }
  void InitFuelConsumption() override { calls.emplace_back("InitFuel"); }
  void RepairPlayerVehicle() override { calls.emplace_back("Repair"); }
  Engine::Vector3 CurrentCharacterPosition() const override { return characterPosition; }
  void Teleport(const WorldPosition& character, const WorldPosition& vehicle) override {
    teleports.emplace_back(character, vehicle);
    calls.emplace_back("Teleport");
  }
  void ReturnToEventStart(const WorldPosition& character, const WorldPosition& vehicle) override {
    teleports.emplace_back(character, vehicle);
    calls.emplace_back("ReturnToEventStart");
  }
  void LeaveRagdoll() override { calls.emplace_back("LeaveRagdoll"); }

  size_t Count(const std::string& call) const {
    size_t n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }

 protected:
  void Awake() override { GetWorld().RegisterSingle<GameAssets::Scripts::Interface::IServicePlayer>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<GameAssets::Scripts::Interface::IServicePlayer>(this); }
};
