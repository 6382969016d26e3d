#pragma once

namespace GameAssets::Scripts::Data {
class PaintCustomizationData;
class WheelCustomizationData;
}  // namespace GameAssets::Scripts::Data

namespace GameAssets::Scripts::Interface {

// The look of the car the garage shows: the customisation screens try paints and wheels on it
// and put its saved look back.
class IPreviewCarLook {
 public:
  virtual ~IPreviewCarLook() = default;

  virtual void SetBodyColor(const Data::PaintCustomizationData* part) = 0;
  virtual void SetWheels(const Data::WheelCustomizationData* part) = 0;
  // The car's active parts from the profile, each falling back to the car's default part.
  virtual void LoadActiveVehicleCustomization() = 0;
};

}  // namespace GameAssets::Scripts::Interface
