#pragma once

#include "systems/economy/IGarageCheckout.h"

namespace GameAssets::Scripts::Economy {

// The garage's checkout in the running game: the economy's prices and wallets, looked up at each
// call; without an economy nothing can be charged and every price is 0.
class GarageCheckout : public IGarageCheckout {
 public:
  bool CanCharge() const override;
  int32_t VehiclePrice(Data::VehiclePriceTier tier) const override;
  int32_t AvatarPrice(Data::AvatarPriceTier tier) const override;
  int32_t CarPartPrice(const Data::CustomizationData& part, Data::RacingClubType club) const override;
  int32_t HomePartPrice(const Data::CustomizationData& part, Data::PropertyClassType homeClass) const override;
  bool PayCash(int32_t amount, const std::string& item) override;
  bool PayCrypto(int32_t amount, const std::string& item) override;
};

}  // namespace GameAssets::Scripts::Economy
