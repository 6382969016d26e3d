#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
struct VehicleCollisionInfo;
class VehicleDamage;
}  // namespace Engine

namespace GameAssets::Scripts::Vehicles {

// Sparks where the car hits something: each collision the car's damage part counts moves the
// `sparks` particle system to the first contact, turns it out of the car along the contact's
// normal and plays it once more.
class ImpactSparks : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::ParticleSystem> sparks;

  template <class V>
  void Fields(V& v) {
    v("sparks", sparks);
  }

  void OnImpact(const Engine::VehicleCollisionInfo& info);

 protected:
  void Start() override;

 private:
  bool hooked_ = false;
};

}  // namespace GameAssets::Scripts::Vehicles
