/*
 * Prices, sells and fits parts, with the owner's runtime type choosing between car and home. Buy
 * and Select both go through Fit, which writes the profile, and then refresh the list and save;
 * Fit itself does not save, so a direct caller has to. On a car, the part's own type picks the
 * slot.
 */
#include "systems/economy/PartPurchase.h"

#include <optional>

#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "systems/economy/IGarageCheckout.h"
#include "systems/economy/IPartPurchaseServices.h"

namespace GameAssets::Scripts::Economy {

namespace {

// Where the part goes on a car; none for a part of another kind.
std::optional<CarPartSlot> SlotOf(const Data::CustomizationData& part) {
  // Paints and vinyls share one class, and isVinyl alone decides which of the two slots is used.
  if (const auto* paint = dynamic_cast<const Data::PaintCustomizationData*>(&part))
    return paint->isVinyl ? CarPartSlot::Vinyl : CarPartSlot::Paint;
  if (dynamic_cast<const Data::WheelCustomizationData*>(&part)) return CarPartSlot::Wheels;
  if (dynamic_cast<const Data::EngineCustomizationData*>(&part)) return CarPartSlot::Engine;
  if (dynamic_cast<const Data::TurboCustomizationData*>(&part)) return CarPartSlot::Turbo;
  return std::nullopt;
}

void FitOnCar(const Data::CustomizationData& part, const Data::VehicleData& car, IPartPurchaseServices& services) {
  const std::optional<CarPartSlot> slot = SlotOf(part);
  // A part with no slot leaves the car, the stat card and the sounds alone, though Fit still
  // updates the map afterwards.
  if (!slot) return;
  services.FitCarPart(car.entityIndex, *slot, part.entityIndex);
  // Paints, vinyls and wheels are owned once fitted; engines and turbos follow the upgrade path.
  const bool paint = *slot == CarPartSlot::Paint || *slot == CarPartSlot::Vinyl;
  if (paint || *slot == CarPartSlot::Wheels) services.SetPartOwned(part.entityIndex);
  // Has to follow FitCarPart, since the card shows the car as fitted at this moment.
  services.ShowFitted(car);
  if (paint) services.PlayPaintSound();
  else services.PlayRepairSound();
}

}  // namespace

int32_t PartPurchase::Price(const Data::CustomizationData& part, const EntityData& owner,
                            const IGarageCheckout& checkout) {
  if (const auto* car = dynamic_cast<const Data::VehicleData*>(&owner))
    return checkout.CarPartPrice(part, car->racingClubType);
  if (const auto* home = dynamic_cast<const Data::PropertyData*>(&owner))
    return checkout.HomePartPrice(part, home->propertyClass);
  return 0;
}

PurchaseRefusal PartPurchase::Buy(const Data::CustomizationData& part, const EntityData& owner,
                                  IGarageCheckout& checkout, IPartPurchaseServices& services) {
  // Payment comes before fitting, so a refused part is never made active. A part whose currency is
  // None passes here without a charge.
  if (const PurchaseRefusal refusal = GaragePurchase::Pay(part.currencyType, Price(part, owner, checkout),
                                                          "upgrade_" + part.analyticsEvent, checkout);
      refusal != PurchaseRefusal::None)
    return refusal;
  Fit(part, owner, services);
  services.ShowChanges();
  services.Save();
  return PurchaseRefusal::None;
}

void PartPurchase::Select(const Data::CustomizationData& part, const EntityData& owner,
                          IPartPurchaseServices& services) {
  bool restoreLook = false;
  const auto* car = dynamic_cast<const Data::VehicleData*>(&owner);
  if (const auto* paint = dynamic_cast<const Data::PaintCustomizationData*>(&part); paint && car) {
    // An empty part shows the car's look once it is active, not the look it replaces.
    restoreLook = paint->isEmpty;
    // Paint and vinyl are separate slots, so a new paint alone would leave the old vinyl active.
    // Choosing paint 7 on a car whose default vinyl is 3 fits vinyl 3, then paint 7. The profile
    // is checked here because this call comes ahead of the check in Fit. Doing it before Fit also
    // lets the stat card show both changes.
    if (!paint->isVinyl && car->vinyl && services.HasProfile())
      services.FitCarPart(car->entityIndex, CarPartSlot::Vinyl, car->vinyl->entityIndex);
  }
  Fit(part, owner, services);
  // Must come after Fit: the look is taken from the profile's active parts, which Fit has just
  // changed.
  if (restoreLook) services.RestoreLook();
  services.ShowChanges();
  services.Save();
}

void PartPurchase::Fit(const Data::CustomizationData& part, const EntityData& owner, IPartPurchaseServices& services) {
  if (!services.HasProfile()) return;
  if (const auto* car = dynamic_cast<const Data::VehicleData*>(&owner)) FitOnCar(part, *car, services);
  else if (const auto* home = dynamic_cast<const Data::PropertyData*>(&owner))
    services.FitHomePart(home->entityIndex, part.entityIndex);
  services.UpdateMap();
}

}  // namespace GameAssets::Scripts::Economy
