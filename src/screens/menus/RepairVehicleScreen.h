#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "screens/menus/StationScreenBase.h"
#include "systems/economy/RepairGoods.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

// The service station's screen: a slider of whole percent from 0 to the damage of the current
// car, the amount and its cash price (whole percent times the club's price per percent), and the
// repair, which pays, restores the condition, repairs the visible damage, animates the stats bar,
// saves and leaves the screen open. A repair of 1 % or less is refused (`Economy::RepairGoods`).
// One per process, kept across scene loads; a later instance destroys its own object. Children:
// `Window/Amount`, `Window/Cost` (texts), `Window/Slider`, `Window/Repair` and `Window/Close`
// (buttons), `ArtPanel`.
class RepairVehicleScreen : public StationScreenBase {
 public:
  static RepairVehicleScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<RepairVehicleScreen>() : nullptr;
  }

  Engine::Ref<Engine::Text> desiredRepairAmountText;
  Engine::Ref<Engine::Text> desiredRepairCostText;
  Engine::Ref<Engine::Slider> repairSlider;
  int32_t desiredRepairAmount = 0;
  int32_t desiredRepairCost = 0;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
  }

  // 100 - the car's condition, at least 0; 0 without a car.
  int32_t MaxRepairAllowed() const { return static_cast<int32_t>(Maximum()); }
  void SetMaxDesiredRepair() { PresetToMaximum(); }
  // The amount (whole percent, within the slider's range), its price and the two texts.
  void SetDesiredRepair(float value) { SetDesired(value); }
  void OnRepairSliderValueChanged(float value) { OnSliderValueChanged(value); }
  void RepairCar() { Buy(); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  StationControls Controls() override;
  const Economy::StationGoods& Goods() const override { return goods_; }
  Economy::StationGoods& Goods() override { return goods_; }
  float Desired() const override { return static_cast<float>(desiredRepairAmount); }
  void Keep(const Economy::StationQuote& quote) override;
  void ShowAmount(const Data::VehicleData* car, float amount) override;
  // The repair sound, the visible damage repaired and the stats bar counting up.
  void Sold(const Economy::StationReceipt& receipt) override;

 private:
  Economy::RepairGoods goods_;
};

}  // namespace GameAssets::Scripts::Interface
