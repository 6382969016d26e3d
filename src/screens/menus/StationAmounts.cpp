/*
 * Turns prices and fuel amounts into display text, choosing the fuel unit by engine type first and
 * by the measurement option only for petrol.
 */
#include "screens/menus/StationAmounts.h"

#include "definitions/driving/VehicleData.h"
#include "engine/util/NumberText.h"
#include "progress/options/OptionsValues.h"

namespace GameAssets::Scripts::Interface {

std::string StationAmounts::PriceText(int32_t price) { return Engine::NumberText::Spaced(price, 0); }

// `out` is written only when the result is true; on false it keeps its previous content.
bool StationAmounts::FuelText(const Data::VehicleData& car, float amount, int32_t measurement, std::string& out) {
  if (car.vehicleFuelType == Data::VehicleFuelType::ElectricEngine) {
    out = Engine::NumberText::Fixed(amount, 1) + " kWh";
    return true;
  }
  if (car.vehicleFuelType != Data::VehicleFuelType::PetrolEngine) return false;
  if (measurement == 1) {
    out = Engine::NumberText::Fixed(amount, 1) + " L";
    return true;
  }
  if (measurement == 0) {
    // With the multiplier of 0.26, an amount of 40 reads "10.4 Gal".
    out = Engine::NumberText::Fixed(amount * OptionsValues::GallonMultiplier, 1) + " Gal";
    return true;
  }
  return false;
}

}  // namespace GameAssets::Scripts::Interface
