#pragma once

#include "definitions/driving/CustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "engine/core/Behaviour.h"

namespace GameAssets::Scripts::Property {

// The home the player is at: whether the profile owns it, its record and its current furniture
// set (whose level points add to the energy regained there). The progress subsystem builds it out.
class PropertyController : public Engine::Behaviour {
 public:
  bool owned = false;
  Data::PropertyData* propertyData = nullptr;
  Data::CustomizationData* currentCustomization = nullptr;
};

}  // namespace GameAssets::Scripts::Property
