#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class Collider;
}

namespace Varkendel {

// A trigger that knows whether it is in water and the height of the water's top.
class WaterDetector : public Engine::Behaviour {
 public:
  bool touchWater = false;
  float heightOfWater = 0;

  // What the physics world's trigger contacts report.
  void Stay(Engine::Collider& other);
  void Leave(Engine::Collider& other);

 protected:
  void OnTriggerStay(Engine::Collider& other) override { Stay(other); }
  void OnTriggerExit(Engine::Collider& other) override { Leave(other); }
};

}  // namespace Varkendel
