#pragma once

#include <cstdint>

#include "systems/economy/GaragePurchase.h"

class EntityData;

namespace GameAssets::Scripts::Data {
class CustomizationData;
}

namespace GameAssets::Scripts::Economy {

class IGarageCheckout;
class IPartPurchaseServices;

// How the part screens of a car and a home's furnishing screen sell and fit a part:
//   - a part costs its car price at the car's racing club, its home price at the home's class
//     and nothing for any other owner;
//   - buying pays as GaragePurchase::Pay does, reported as "upgrade_" and the part's event; a
//     paid part is fitted, the list shows it and the profile is saved;
//   - selecting a part: a plain paint on a car first puts the car's default vinyl back; the part
//     is fitted; after an empty paint or vinyl the preview car takes the active look again; the
//     list shows it and the profile is saved;
//   - fitting needs a profile: a paint or vinyl becomes the car's active one and is owned, with
//     the paint sound; wheels likewise, with the repair sound; an engine or turbo becomes active,
//     with the repair sound; the stat card shows the car before the sound plays; a home's part
//     becomes its active one; any other part or owner changes nothing; then the map is updated.
class PartPurchase {
 public:
  static int32_t Price(const Data::CustomizationData& part, const EntityData& owner, const IGarageCheckout& checkout);
  static PurchaseRefusal Buy(const Data::CustomizationData& part, const EntityData& owner, IGarageCheckout& checkout,
                             IPartPurchaseServices& services);
  static void Select(const Data::CustomizationData& part, const EntityData& owner, IPartPurchaseServices& services);
  static void Fit(const Data::CustomizationData& part, const EntityData& owner, IPartPurchaseServices& services);
};

}  // namespace GameAssets::Scripts::Economy
