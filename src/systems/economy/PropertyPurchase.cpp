/*
 * Sells the home held by a property controller, paying through GaragePurchase::Pay and then
 * updating the profile, the controller, the map and the save in turn.
 */
#include "systems/economy/PropertyPurchase.h"

#include "definitions/driving/PropertyData.h"
#include "progress/property/PropertyController.h"
#include "systems/economy/IPropertyPurchaseServices.h"

namespace GameAssets::Scripts::Economy {

PurchaseRefusal PropertyPurchase::Buy(Property::PropertyController& controller, IGarageCheckout& checkout,
                                      IPropertyPurchaseServices& services) {
  const Data::PropertyData* home = controller.propertyData;
  if (!home) return PurchaseRefusal::NotForSale;
  const int32_t price = services.PropertyPrice(home->propertyPriceTier);
  if (const PurchaseRefusal refusal = GaragePurchase::Pay(home->currencyType, price, home->analyticsEvent, checkout);
      refusal != PurchaseRefusal::None)
    return refusal;
  // Nothing before this line changes the profile's flag or the controller, so after a refusal
  // purchasePending keeps its value.
  services.SetPropertyOwned(home->entityIndex);
  controller.purchasePending = false;
  controller.SetPropertyState();
  services.UpdateMap();
  services.Save();
  return PurchaseRefusal::None;
}

}  // namespace GameAssets::Scripts::Economy
