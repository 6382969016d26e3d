#pragma once

#include <cstdint>

#include "definitions/driving/GameEnums.h"

namespace GameAssets::Scripts::Economy {

// What buying a home reads and changes besides the wallet: the price of its tier, the profile's
// owned flag, the map's markers and the save. `PropertyPurchaseServices` answers it from the live
// game.
class IPropertyPurchaseServices {
 public:
  virtual ~IPropertyPurchaseServices() = default;
  virtual int32_t PropertyPrice(Data::PropertyPriceTier tier) const = 0;
  virtual void SetPropertyOwned(int32_t property) = 0;
  virtual void UpdateMap() = 0;
  virtual void Save() = 0;
};

}  // namespace GameAssets::Scripts::Economy
