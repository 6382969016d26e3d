#pragma once

#include "systems/economy/IPropertyPurchaseServices.h"

namespace GameAssets::Scripts::Economy {

// Buying a home in the running game: the economy's property prices (0 without an economy), the
// profile's owned flag and save (nothing without a profile) and the locations' map markers.
class PropertyPurchaseServices : public IPropertyPurchaseServices {
 public:
  int32_t PropertyPrice(Data::PropertyPriceTier tier) const override;
  void SetPropertyOwned(int32_t property) override;
  void UpdateMap() override;
  void Save() override;
};

}  // namespace GameAssets::Scripts::Economy
