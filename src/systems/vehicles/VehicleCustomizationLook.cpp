/*
 * Passes paint, wheel and reload requests from the preview on to the customisation component in
 * `target`. The reference is resolved afresh on each call, and paint and reload go on with the
 * player flag true.
 */
#include "systems/vehicles/VehicleCustomizationLook.h"

#include "systems/vehicles/VehicleCustomization.h"

namespace GameAssets::Scripts::Interface {

void VehicleCustomizationLook::SetBodyColor(const Data::PaintCustomizationData* part) {
  if (Vehicles::VehicleCustomization* look = target.Get()) look->SetBodyColor(part, true);
}

void VehicleCustomizationLook::SetWheels(const Data::WheelCustomizationData* part) {
  if (Vehicles::VehicleCustomization* look = target.Get()) look->SetWheels(part);
}

void VehicleCustomizationLook::LoadActiveVehicleCustomization() {
  if (Vehicles::VehicleCustomization* look = target.Get()) look->LoadActiveVehicleCustomization(true);
}

}  // namespace GameAssets::Scripts::Interface
