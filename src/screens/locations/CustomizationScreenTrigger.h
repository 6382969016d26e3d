#pragma once

#include "engine/core/Behaviour.h"

namespace GameAssets::Scripts::Locations {

// A trigger volume inside a property's interior: the avatar (tag "Player") walking onto it opens
// the furniture screen of the property the player is at. Anything else is ignored.
class CustomizationScreenTrigger : public Engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}

 protected:
  void Awake() override;
  void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace GameAssets::Scripts::Locations
