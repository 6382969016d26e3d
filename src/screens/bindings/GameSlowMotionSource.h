#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "systems/vehicles/ICarSceneServices.h"

namespace GameAssets::Scripts::Bindings {

// Slow motion as the car scene service asks for it: the player input manager's slow-motion
// button. Without an input manager it is an event nobody raises. The world's ISlowMotionSource
// while it lives.
class GameSlowMotionSource : public Engine::Behaviour, public Vehicles::ISlowMotionSource {
 public:
  Engine::Event<bool>& OnSlowMotion() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Event<bool> silent_;
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Bindings
