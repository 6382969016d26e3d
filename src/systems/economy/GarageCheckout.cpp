/*
 * Forwards price queries and payments to the economy instance, fetched anew in each call so that
 * no pointer to it is kept between calls. A price of 0 can also mean that there is no economy, so
 * it must not be read as free on its own; CanCharge tells the two apart, and GaragePurchase::Pay
 * asks it before charging.
 */
#include "systems/economy/GarageCheckout.h"

#include "systems/economy/EconomyManager.h"

namespace GameAssets::Scripts::Economy {

bool GarageCheckout::CanCharge() const { return EconomyManager::Instance() != nullptr; }

int32_t GarageCheckout::VehiclePrice(Data::VehiclePriceTier tier) const {
  const EconomyManager* economy = EconomyManager::Instance();
  return economy ? economy->Prices().VehiclePrice(tier) : 0;
}

int32_t GarageCheckout::AvatarPrice(Data::AvatarPriceTier tier) const {
  const EconomyManager* economy = EconomyManager::Instance();
  return economy ? economy->Prices().AvatarPrice(tier) : 0;
}

int32_t GarageCheckout::CarPartPrice(const Data::CustomizationData& part, Data::RacingClubType club) const {
  const EconomyManager* economy = EconomyManager::Instance();
  return economy ? economy->Prices().VehicleCustomizationPrice(&part, club) : 0;
}

int32_t GarageCheckout::HomePartPrice(const Data::CustomizationData& part, Data::PropertyClassType homeClass) const {
  const EconomyManager* economy = EconomyManager::Instance();
  return economy ? economy->Prices().PropertyCustomizationPrice(&part, homeClass) : 0;
}

bool GarageCheckout::PayCash(int32_t amount, const std::string& item) {
  EconomyManager* economy = EconomyManager::Instance();
  // The && skips the deduction without an economy, so false covers both that case and a refused
  // deduction.
  return economy && economy->DeductCash(amount, item);
}

bool GarageCheckout::PayCrypto(int32_t amount, const std::string& item) {
  EconomyManager* economy = EconomyManager::Instance();
  return economy && economy->DeductCrypto(amount, item);
}

}  // namespace GameAssets::Scripts::Economy
