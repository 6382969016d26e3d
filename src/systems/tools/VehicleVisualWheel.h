#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace GameAssets::Scripts::Tools {

// On a wheel template: the wheel's model and the brake model (optional) that belongs to it.
class VehicleVisualWheel : public Engine::Behaviour {
 public:
  Engine::GameObject* brakeObject = nullptr;
  Engine::GameObject* wheelObject = nullptr;

  template <class V>
  void Fields(V& v) {
    v("brakeObject", brakeObject);
    v("wheelObject", wheelObject);
  }
};

}  // namespace GameAssets::Scripts::Tools
