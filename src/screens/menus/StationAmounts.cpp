#include "screens/menus/StationAmounts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/game/VehicleData.h"
#include "engine/util/NumberText.h"
#include "screens/OptionsScreen.h"

namespace GameAssets::Scripts::Interface {

float StationAmounts::FuelRoom(float capacity, float fuel) {
  const float room = std::floor(capacity - fuel);
  if (!std::isfinite(room) || room <= 1.0f) return 0.0f;
  return room;
}

float StationAmounts::WholeWithin(float value, float maximum) {
  if (!std::isfinite(value) || !(maximum > 0.0f)) return 0.0f;
  return std::clamp(std::trunc(value), 0.0f, maximum);
}

int32_t StationAmounts::Price(float amount, float unitPrice) {
  const double price = std::nearbyint(static_cast<double>(amount) * static_cast<double>(unitPrice));
  if (!std::isfinite(price) || price <= 0) return 0;
  return price >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(price);
}

std::string StationAmounts::PriceText(int32_t price) { return Engine::NumberText::Spaced(price, 0); }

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
    out = Engine::NumberText::Fixed(amount * OptionsScreen::GallonMultiplier, 1) + " Gal";
    return true;
  }
  return false;
}

}  // namespace GameAssets::Scripts::Interface
