#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "kinds/hud_api/IVehicleDashboard.h"
#include "screens/dashboard/IDashboardSources.h"
#include "systems/vehicles/ICarSceneServices.h"

namespace Engine {
class Dropdown;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

class VehicleUiDashboardInputs;

// The car's instrument panel in the gameplay HUD. Every frame it shows the button and gauge groups
// of its layout; after every frame, while the player has a current car, it writes the rev, speed,
// unit, gear and recording labels and the lamp colours from the VehicleUiDashboardInputs on the same
// object (without one it does no per-frame work). The player's car bookkeeping and the HUD root push
// the fuel type, the fuel and the condition through IVehicleDashboard; the car scene service
// switches the layout through IDashboardDisplay.
//
// Children, each optional: groups "TopButtons", "ControllerButtons", "Gauges", "CustomizationMenu";
// labels "Gauges/RPMLabel", "Gauges/KMHLabel", "Gauges/SpeedMeasurementLabel", "Gauges/GearLabel",
// "RecordingLabel"; lamps "Gauges/Lamps/<ABS|ESP|Park|Headlights|LeftIndicator|RightIndicator|
// HeatIndicator|FuelIndicator|RpmIndicator>"; "Fuel/Icon", "Fuel/Fill", "Fuel/Label",
// "Fuel/Warning", "Damage/Fill", "Damage/Label", "Damage/Warning"; the touch-controller drop-down
// "ControllerButtons/MobileControllers".
class VehicleUiDashboardDisplay : public Engine::Behaviour,
                                  public Varkendel::IVehicleDashboard,
                                  public Vehicles::IDashboardDisplay {
 public:
  Engine::Ref<VehicleUiDashboardInputs> inputs;
  Vehicles::DashboardDisplayType displayType = Vehicles::DashboardDisplayType::Full;
  Engine::Ref<Engine::GameObject> topButtons, controllerButtons, gauges, customizationMenu;
  Engine::Ref<Engine::Text> RPMLabel, KMHLabel, SpeedMeasurementLabel, GearLabel, recordingLabel, fuelLabel,
      damageLabel;
  Engine::Ref<Engine::Image> fuelIcon, fuelFill, damageFill;
  Engine::Ref<Engine::Image> ABS, ESP, Park, Headlights, leftIndicator, rightIndicator, heatIndicator, fuelIndicator,
      rpmIndicator;
  Engine::Ref<Engine::Dropdown> mobileControllers;
  Engine::Ref<Engine::GameObject> fuelWarning, damageWarning;
  int32_t vehicleFuelType = 0;

  template <class V>
  void Fields(V& /*v*/) {}

  // IDashboardDisplay: the layout.
  Vehicles::DashboardDisplayType DisplayType() const override { return displayType; }
  void SetDisplayType(Vehicles::DashboardDisplayType type) override { displayType = type; }

  // IVehicleDashboard: the car's bookkeeping.
  void SetPlayerCarFuelType(int32_t fuelType) override;
  void SetVehicleFuel(float fuel) override;      // litres, or kWh for an electric car
  void SetVehicleHealth(float health) override;  // per cent

  float FuelPercentage() const { return fuelPercentage_; }

  // The touch-controller choice can be changed only while the car physics lets those controllers
  // drive; checked when the dashboard starts.
  void CheckController();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void BindChildren();
  void ShowLayout();
  void WriteLabels();
  void WriteLamps(const IDashboardSources::CarReadings& car);

  float fuelPercentage_ = 0;
  float percent_ = 0;
  bool bound_ = false;
};

}  // namespace GameAssets::Scripts::Interface
