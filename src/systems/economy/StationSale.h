#pragma once

#include <cstdint>

#include "systems/economy/StationGoods.h"

namespace GameAssets::Scripts::Economy {

// An amount the player picked, within the room, and its price.
struct StationQuote {
  float room = 0;
  float amount = 0;
  int32_t cost = 0;
};

enum class StationRefusal : uint8_t { None, NothingToSell, UnknownCar, NotEnoughCash };

struct StationReceipt {
  StationRefusal refusal = StationRefusal::NothingToSell;
  StationQuote quote;
  StationDelivery delivery;  // set only for a sale
};

// How the fuel and service stations price and sell: a whole amount within the room the car has,
// priced at the unit price halves to even, so only what the car takes is ever paid.
class StationSale {
 public:
  // The room left in a tank in whole units, rounded down; 1 or less (or no number) is 0.
  static float FuelRoom(float capacity, float fuel);
  // `value` truncated to a whole number within 0..`maximum` (0 for no number).
  static float WholeWithin(float value, float maximum);
  // A whole price of `amount` at `unitPrice`, halves to even; 0 for none, capped at INT32_MAX.
  static int32_t Price(float amount, float unitPrice);

  static StationQuote Quote(const StationOffer& offer, float wanted);
  // Quotes `wanted` again at the room left now, then refuses, in this order: a room or amount too
  // small to sell, a car the profile does not hold, a price the wallet cannot cover; otherwise
  // pays, delivers and saves.
  static StationReceipt Buy(StationGoods& goods, const Data::VehicleData* car, float wanted);
};

}  // namespace GameAssets::Scripts::Economy
