#pragma once

#include "engine/core/Ref.h"
#include "systems/vehicles/IPreviewCarLook.h"

namespace GameAssets::Scripts::Vehicles {
class VehicleCustomization;
}

namespace GameAssets::Scripts::Interface {

// The preview car's look as its customisation component draws it; nothing while it has none.
class VehicleCustomizationLook : public IPreviewCarLook {
 public:
  Engine::Ref<Vehicles::VehicleCustomization> target;

  void SetBodyColor(const Data::PaintCustomizationData* part) override;
  void SetWheels(const Data::WheelCustomizationData* part) override;
  void LoadActiveVehicleCustomization() override;
};

}  // namespace GameAssets::Scripts::Interface
