#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "screens/framework/IProfileProgress.h"

// Stands in for the profile's progress: wallets and per-car fuel and condition as the test sets
// them (a car not in the maps reads 0).
class FakeProfileProgress : public Engine::Behaviour, public GameAssets::Scripts::Interface::IProfileProgress {
 public:
  int32_t cash = 0;
  int32_t crypto = 0;
  std::map<int32_t, float> fuel;
  std::map<int32_t, int32_t> health;

  int32_t Cash() const override { return cash; }
  int32_t Crypto() const override { return crypto; }
  float GetVehicleFuel(int32_t index) const override {
    auto it = fuel.find(index);
    return it == fuel.end() ? 0.0f : it->second;
  }
  int32_t GetVehicleHealth(int32_t index) const override {
    auto it = health.find(index);
    return it == health.end() ? 0 : it->second;
  }

 protected:
  void Awake() override { GetWorld().RegisterSingle<IProfileProgress>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IProfileProgress>(this); }
};
