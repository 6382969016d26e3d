#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "ui/player/IVehicleHelpPanels.h"

namespace TestSupport {

// Stands in for the help screen's car topics: writes down each panel opened. Registered as its
// world's single while it lives.
class FakeVehicleHelpPanels : public GameAssets::Scripts::Interface::IVehicleHelpPanels {
 public:
  std::vector<std::string> opened;

  explicit FakeVehicleHelpPanels(Engine::World& world) : world_(world) {
    world_.RegisterSingle<GameAssets::Scripts::Interface::IVehicleHelpPanels>(this);
  }
  ~FakeVehicleHelpPanels() override {
    world_.UnregisterSingle<GameAssets::Scripts::Interface::IVehicleHelpPanels>(this);
  }
  FakeVehicleHelpPanels(const FakeVehicleHelpPanels&) = delete;
  FakeVehicleHelpPanels& operator=(const FakeVehicleHelpPanels&) = delete;

  void ShowFuelPanel() override { opened.emplace_back("Fuel"); }
  void ShowDamagePanel() override { opened.emplace_back("Damage"); }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
