#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "kinds/hud_api/IVehicleDashboard.h"
#include "screens/hud/IGameplayHudSources.h"

namespace TestSupport {

// Stands in for the player manager, the input manager and the screens as the gameplay HUD reads
// them: every reading is what the test sets. Registered as its world's instance while it lives.
class FakeHudSources : public Varkendel::IGameplayHudSources {
 public:
  bool ready = true;
  bool hidingScreen = false;
  int32_t characterState = 3;  // Outdoor
  bool sprint = false;
  std::optional<CarReadings> car;

  explicit FakeHudSources(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IGameplayHudSources>(this);
  }
  ~FakeHudSources() override { world_.UnregisterSingle<Varkendel::IGameplayHudSources>(this); }
  FakeHudSources(const FakeHudSources&) = delete;
  FakeHudSources& operator=(const FakeHudSources&) = delete;

  bool Ready() const override { return ready; }
  bool HudHidingScreenVisible() const override { return hidingScreen; }
  int32_t CharacterState() const override { return characterState; }
  bool Sprint() const override { return sprint; }
  bool ReadCurrentCar(CarReadings& out) const override {
    if (!car) return false;
    out = *car;
    return true;
  }

 private:
  Engine::World& world_;
};

// Stands in for the car dashboard: writes down what the root binds.
class FakeVehicleDashboard : public Engine::Behaviour, public Varkendel::IVehicleDashboard {
 public:
  std::vector<std::string> calls;
  template <class V>
  void Fields(V& /*v*/) {}
  void SetPlayerCarFuelType(int32_t fuelType) override { calls.push_back("FuelType " + std::to_string(fuelType)); }
  void SetVehicleFuel(float fuel) override { calls.push_back("Fuel " + std::to_string(static_cast<int>(fuel))); }
  void SetVehicleHealth(float health) override {
    calls.push_back("Health " + std::to_string(static_cast<int>(health)));
  }
};

}  // namespace TestSupport
