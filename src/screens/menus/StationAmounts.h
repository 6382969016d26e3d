#pragma once

#include <cstdint>
#include <string>

namespace GameAssets::Scripts::Data {
class VehicleData;
}

namespace GameAssets::Scripts::Interface {

// The texts of the refuel and repair screens (the amounts and prices are the economy's
// `StationSale`).
struct StationAmounts {
  // A price with a space between thousands ("1 250").
  static std::string PriceText(int32_t price);
  // The fuel amount as the player reads it: "F1" with " kWh" for an electric car, " L" in metric
  // units (1) or times 0.26 with " Gal" in imperial units (0). False (nothing to show) for another
  // measurement of a petrol car or another fuel type.
  static bool FuelText(const Data::VehicleData& car, float amount, int32_t measurement, std::string& out);
};

}  // namespace GameAssets::Scripts::Interface
