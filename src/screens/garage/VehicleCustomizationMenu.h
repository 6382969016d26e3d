#pragma once

#include "engine/core/World.h"
#include "ui/framework/ScreenBase.h"

namespace GameAssets::Scripts::Interface {

// The customisation hub between the garage and the five part screens. One per process, kept
// across scene loads; a later instance destroys its own object. Its buttons "Window/Garage",
// "Window/Engine", "Window/Turbo", "Window/Paint", "Window/Vinyl" and "Window/Wheels" are bound
// at start.
class VehicleCustomizationMenu : public ScreenBase {
 public:
  static VehicleCustomizationMenu* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<VehicleCustomizationMenu>() : nullptr;
  }

  // Each hides the hub and shows the named screen.
  void Button_OpenVehicleSelectionMenu();  // NOLINT(readability-identifier-naming): the hub's button names
  void Button_OpenVehicleEngineMenu();     // NOLINT(readability-identifier-naming)
  void Button_OpenVehicleTurboMenu();      // NOLINT(readability-identifier-naming)
  void Button_OpenVehiclePaintMenu();      // NOLINT(readability-identifier-naming)
  void Button_OpenVehicleVinylMenu();      // NOLINT(readability-identifier-naming)
  void Button_OpenVehicleWheelsMenu();     // NOLINT(readability-identifier-naming)

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Open(ScreenBase* screen);
  bool first_ = false;
};

}  // namespace GameAssets::Scripts::Interface
