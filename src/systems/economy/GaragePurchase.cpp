/*
 * Sells and selects records by their runtime type, found with dynamic_cast, and keeps no state:
 * ownership and the active choice live behind the services, money behind the checkout. Buy runs
 * its checks first, then Pay, then sets the owned flag and hands over to Select, which makes the
 * record active and saves. Pay is also the payment step for parts and homes.
 */
#include "systems/economy/GaragePurchase.h"

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/VehicleData.h"
#include "systems/economy/IGarageCheckout.h"
#include "systems/economy/IGaragePurchaseServices.h"

namespace GameAssets::Scripts::Economy {

PurchaseRefusal GaragePurchase::Pay(Data::CurrencyType currency, int32_t price, const std::string& item,
                                    IGarageCheckout& checkout) {
  // Tested before the economy, so an item in no currency succeeds even when nothing can be
  // charged, whatever price was passed.
  if (currency == Data::CurrencyType::None) return PurchaseRefusal::None;
  // Nothing can be charged without the economy.
  if (!checkout.CanCharge()) return PurchaseRefusal::NoEconomy;
  // Only Coin goes to crypto; any other currency that gets this far, including one added to the
  // enum later, is charged as cash.
  const bool paid =
      currency == Data::CurrencyType::Coin ? checkout.PayCrypto(price, item) : checkout.PayCash(price, item);
  return paid ? PurchaseRefusal::None : PurchaseRefusal::NotEnoughMoney;
}

bool GaragePurchase::Owned(const BaseGameData& record, const IGaragePurchaseServices& services) {
  // A free tier counts as owned without its flag being set, so Buy answers AlreadyOwned for it and
  // never reaches the payment.
  if (const auto* car = dynamic_cast<const Data::VehicleData*>(&record))
    return car->priceTier == Data::VehiclePriceTier::Free || services.VehicleOwned(car->entityIndex);
  if (const auto* avatar = dynamic_cast<const Data::AvatarData*>(&record))
    return avatar->priceTier == Data::AvatarPriceTier::Free || services.AvatarOwned(avatar->entityIndex);
  return false;
}

int32_t GaragePurchase::Price(const BaseGameData& record, const IGarageCheckout& checkout) {
  if (const auto* car = dynamic_cast<const Data::VehicleData*>(&record)) return checkout.VehiclePrice(car->priceTier);
  if (const auto* avatar = dynamic_cast<const Data::AvatarData*>(&record))
    return checkout.AvatarPrice(avatar->priceTier);
  return 0;
}

PurchaseRefusal GaragePurchase::Buy(const BaseGameData& record, IGarageCheckout& checkout,
                                    IGaragePurchaseServices& services) {
  if (!services.HasProfile()) return PurchaseRefusal::NoProfile;
  const auto* car = dynamic_cast<const Data::VehicleData*>(&record);
  const auto* avatar = dynamic_cast<const Data::AvatarData*>(&record);
  if (!car && !avatar) return PurchaseRefusal::NotForSale;
  // What is owned is selected, never paid for again.
  if (Owned(record, services)) return PurchaseRefusal::AlreadyOwned;
  const Data::CurrencyType currency = car ? car->currencyType : avatar->currencyType;
  // The currency comes from the record but the amount from its tier. A refusal returns here before
  // any flag is set, leaving the profile as it was.
  if (const PurchaseRefusal refusal = Pay(currency, Price(record, checkout), record.analyticsEvent, checkout);
      refusal != PurchaseRefusal::None)
    return refusal;
  if (avatar) services.SetAvatarOwned(record.entityIndex);
  else services.SetVehicleOwned(record.entityIndex);
  // Select does the saving, so the owned flag must be set before this call to be part of that
  // save. Its result can be ignored: the profile and the record's type were checked above.
  Select(record, services);
  return PurchaseRefusal::None;
}

bool GaragePurchase::Select(const BaseGameData& record, IGaragePurchaseServices& services) {
  if (!services.HasProfile()) return false;
  if (dynamic_cast<const Data::VehicleData*>(&record)) {
    services.SetActiveVehicle(record.entityIndex);
  } else if (dynamic_cast<const Data::AvatarData*>(&record)) {
    services.SetActiveAvatar(record.entityIndex);
    services.SaveAvatarToCharacter(record.entityPrefabName);
  } else {
    return false;
  }
  services.ReportSelect(record.analyticsEvent);
  services.ShowChanges();
  // Saved last, after the active record is set.
  services.Save();
  return true;
}

}  // namespace GameAssets::Scripts::Economy
