#pragma once

#include <cstdint>
#include <string>

namespace GameAssets::Scripts::Data {
class VehicleData;
}

namespace GameAssets::Scripts::Interface {

// The numbers and texts of the refuel and repair screens.
struct StationAmounts {
  // The room left in a tank in whole units, rounded down; 1 or less (or no number) is 0.
  static float FuelRoom(float capacity, float fuel);
  // `value` truncated to a whole number within 0..`maximum` (0 for no number).
  static float WholeWithin(float value, float maximum);
  // A whole price of `amount` at `unitPrice`, halves to even.
  static int32_t Price(float amount, float unitPrice);
  // A price with a space between thousands ("1 250").
  static std::string PriceText(int32_t price);
  // The fuel amount as the player reads it: "F1" with " kWh" for an electric car, " L" in metric
  // units (1) or times 0.26 with " Gal" in imperial units (0). False (nothing to show) for another
  // measurement of a petrol car or another fuel type.
  static bool FuelText(const Data::VehicleData& car, float amount, int32_t measurement, std::string& out);
};

}  // namespace GameAssets::Scripts::Interface
