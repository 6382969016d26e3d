#pragma once

#include "engine/core/World.h"
#include "progress/economy/IWalletScreens.h"
#include "screens/framework/ScreenBase.h"

namespace GameAssets::Scripts::Interface {

// The screen that offers to take car and character to the nearest station when the fuel cannot
// pay for a trip. So far it only opens; the evacuations are added with the location services.
// One per process, kept across scene loads; a later instance destroys its own object.
class VehicleEvacuationScreen : public ScreenBase, public Economy::IVehicleEvacuation {
 public:
  static VehicleEvacuationScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<VehicleEvacuationScreen>() : nullptr;
  }

  // Shows the screen unless there is no live player character or it is dead.
  void ShowEvacuationScreen() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace GameAssets::Scripts::Interface
