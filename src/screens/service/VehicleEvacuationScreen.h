#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "systems/economy/IWalletScreens.h"
#include "ui/framework/ScreenBase.h"

namespace Engine {
class Text;
}

namespace GameAssets::Scripts::Interface {

// The screen that offers to take car and character to the nearest fuel or service station (the
// nearest to the character, discovered or not) for `evacuationServiceCost` in cash, when the fuel
// cannot pay for a trip. One per process, kept across scene loads; a later instance destroys its
// own object. Children: `Window/Price` (text), `Window/FuelStation`, `Window/ServiceStation` and
// `Window/Close` (buttons).
class VehicleEvacuationScreen : public ScreenBase, public Economy::IVehicleEvacuation {
 public:
  static VehicleEvacuationScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<VehicleEvacuationScreen>() : nullptr;
  }

  Engine::Ref<Engine::Text> priceText;

  // Shows the screen unless there is no live player character or it is dead.
  void ShowEvacuationScreen() override;
  void EvacuateToFuelStation();
  void EvacuateToServiceStation();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class Station { Fuel, Service };
  void Evacuate(Station station);

  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
