#pragma once

#include "systems/economy/GaragePurchase.h"

namespace GameAssets::Scripts::Property {
class PropertyController;
}

namespace GameAssets::Scripts::Economy {

class IGarageCheckout;
class IPropertyPurchaseServices;

// Buying the home a property controller stands for: the price of its tier is paid in its
// currency (crypto for coin, cash for cash, nothing for none; GaragePurchase::Pay), then the
// profile owns it, the offer is no longer pending, the controller reads its ownership again, the
// map shows the change and the profile is saved. A controller without a record is not for sale;
// a refused payment changes nothing.
class PropertyPurchase {
 public:
  static PurchaseRefusal Buy(Property::PropertyController& controller, IGarageCheckout& checkout,
                             IPropertyPurchaseServices& services);
};

}  // namespace GameAssets::Scripts::Economy
