#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "screens/menus/StationScreenBase.h"
#include "systems/economy/FuelGoods.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

// The fuel station's screen: a slider of whole fuel units (litres, or kWh for an electric car)
// from 0 to the room left in the current car's tank, the amount and its cash price, and the
// purchase, which pays, fills the tank, saves and leaves the screen open at the room now left.
// Only fuel the tank takes is ever priced (`Economy::FuelGoods`). One per process, kept across
// scene loads; a later instance destroys its own object. Children: `Window/Amount`, `Window/Cost`
// (texts), `Window/Slider`, `Window/Refuel` and `Window/Close` (buttons), `ArtPanel`.
class RefuelVehicleScreen : public StationScreenBase {
 public:
  static RefuelVehicleScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<RefuelVehicleScreen>() : nullptr;
  }

  Engine::Ref<Engine::Text> desiredFuelAmountText;
  Engine::Ref<Engine::Text> desiredFuelCostText;
  Engine::Ref<Engine::Slider> refuelSlider;
  float desiredFuelAmount = 0;
  int32_t desiredFuelCost = 0;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
  }

  // The room left in the tank in whole units, rounded down; a room of 1 or less is 0. 0 without
  // a car.
  float MaxFuelAllowed() const { return Maximum(); }
  void SetMaxDesiredFuel() { PresetToMaximum(); }
  // The amount (whole units, within the slider's range), its price and the two texts.
  void SetDesiredFuel(float value) { SetDesired(value); }
  void OnRefuelSliderValueChanged(float value) { OnSliderValueChanged(value); }
  void RefuelCar() { Buy(); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  StationControls Controls() override;
  const Economy::StationGoods& Goods() const override { return goods_; }
  Economy::StationGoods& Goods() override { return goods_; }
  float Desired() const override { return desiredFuelAmount; }
  void Keep(const Economy::StationQuote& quote) override;
  // The amount in the player's units; a unit the options do not name leaves the text as it is.
  void ShowAmount(const Data::VehicleData* car, float amount) override;
  // The refuel sound, and the player's consumption taken again from the tank.
  void Sold(const Economy::StationReceipt& receipt) override;
  void Refused(Economy::StationRefusal refusal) override;

 private:
  Economy::FuelGoods goods_;
};

}  // namespace GameAssets::Scripts::Interface
