#pragma once

#include <cstdint>
#include <string>

#include "definitions/driving/GameEnums.h"

namespace GameAssets::Scripts::Data {
class CustomizationData;
}

namespace GameAssets::Scripts::Economy {

// What the garage's purchases cost and how they are paid: whether there is an economy to charge
// with, the prices of cars and avatars by tier and of a part on a car or in a home, and the cash
// and crypto wallets. `GarageCheckout` answers it from the live economy.
class IGarageCheckout {
 public:
  virtual ~IGarageCheckout() = default;
  virtual bool CanCharge() const = 0;
  virtual int32_t VehiclePrice(Data::VehiclePriceTier tier) const = 0;
  virtual int32_t AvatarPrice(Data::AvatarPriceTier tier) const = 0;
  virtual int32_t CarPartPrice(const Data::CustomizationData& part, Data::RacingClubType club) const = 0;
  virtual int32_t HomePartPrice(const Data::CustomizationData& part, Data::PropertyClassType homeClass) const = 0;
  // False when the wallet is short (the economy plays the failure and opens the store).
  virtual bool PayCash(int32_t amount, const std::string& item) = 0;
  virtual bool PayCrypto(int32_t amount, const std::string& item) = 0;
};

}  // namespace GameAssets::Scripts::Economy
