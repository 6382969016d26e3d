/*
 * Describes a buyable home as a location with a class, a price and seven plan references. Fields
 * visits the location's members first and then the home's own.
 */
#pragma once

#include "definitions/driving/GameEnums.h"
#include "definitions/driving/LocationData.h"
#include "engine/assets/AssetReference.h"

namespace GameAssets::Scripts::Data {

// A home the player can buy.
class PropertyData : public LocationData {
 public:
  // Class, currency and price tier are set independently, and the defaults describe an unclassed,
  // free home.
  PropertyClassType propertyClass = PropertyClassType::None;
  CurrencyType currencyType = CurrencyType::None;
  PropertyPriceTier propertyPriceTier = PropertyPriceTier::Free;
  // The plans are separate members numbered from L0 to L6, not an array, so code that picks one by
  // number needs its own mapping.
  Engine::AssetReference propertyPlanL0;
  Engine::AssetReference propertyPlanL1;
  Engine::AssetReference propertyPlanL2;
  Engine::AssetReference propertyPlanL3;
  Engine::AssetReference propertyPlanL4;
  Engine::AssetReference propertyPlanL5;
  Engine::AssetReference propertyPlanL6;

  template <class V>
  void Fields(V& v) {
    LocationData::Fields(v);
    v("propertyClass", propertyClass);
    v("currencyType", currencyType);
    v("propertyPriceTier", propertyPriceTier);
    v("propertyPlanL0", propertyPlanL0);
    v("propertyPlanL1", propertyPlanL1);
    v("propertyPlanL2", propertyPlanL2);
    v("propertyPlanL3", propertyPlanL3);
    v("propertyPlanL4", propertyPlanL4);
    v("propertyPlanL5", propertyPlanL5);
    v("propertyPlanL6", propertyPlanL6);
  }
};

}  // namespace GameAssets::Scripts::Data
