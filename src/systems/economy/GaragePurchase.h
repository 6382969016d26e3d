#pragma once

#include <cstdint>
#include <string>

#include "definitions/driving/GameEnums.h"

class BaseGameData;

namespace GameAssets::Scripts::Economy {

class IGarageCheckout;
class IGaragePurchaseServices;

enum class PurchaseRefusal : uint8_t { None, NoProfile, NotForSale, AlreadyOwned, NoEconomy, NotEnoughMoney };

// How the garage charges for what it sells, and how it sells cars and avatars:
//   - a payment in no currency is free; any other is refused without an economy and when the
//     wallet is short; a coin price is paid in crypto, any other in cash;
//   - a car or avatar is owned when its price tier is free or the profile's flag is set; it
//     costs the price of its tier;
//   - buying one is refused, in this order, without a profile, for any other record, for one
//     already owned and when its payment is refused; a paid record is owned, then selected;
//   - selecting one makes it the profile's active car or avatar (an avatar's template also goes
//     into the character save), reports the selection, shows the change and saves the profile;
//     without a profile or for any other record nothing happens.
class GaragePurchase {
 public:
  static PurchaseRefusal Pay(Data::CurrencyType currency, int32_t price, const std::string& item,
                             IGarageCheckout& checkout);
  static bool Owned(const BaseGameData& record, const IGaragePurchaseServices& services);
  // 0 for a record that is neither a car nor an avatar.
  static int32_t Price(const BaseGameData& record, const IGarageCheckout& checkout);
  static PurchaseRefusal Buy(const BaseGameData& record, IGarageCheckout& checkout, IGaragePurchaseServices& services);
  // False when nothing was selected.
  static bool Select(const BaseGameData& record, IGaragePurchaseServices& services);
};

}  // namespace GameAssets::Scripts::Economy
