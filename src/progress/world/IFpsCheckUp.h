#pragma once

#include "engine/core/World.h"

namespace GameAssets::Scripts::Managers {

// The first-run frame-rate check as world streaming starts it once play begins. The options
// screen implements it; it is found as the world's single instance of this interface.
class IFpsCheckUp {
 public:
  virtual ~IFpsCheckUp() = default;

  static IFpsCheckUp* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IFpsCheckUp>() : nullptr;
  }

  // Whether the check has ever run to its end (stored across launches).
  virtual bool FpsCheckUpDone() const = 0;
  // Sets the loading flag that keeps the buttons off until the check has run.
  virtual void HoldInputForFpsCheckUp() = 0;
  virtual void RunFpsCheckUp() = 0;
};

}  // namespace GameAssets::Scripts::Managers
