/*
 * Prices and carries out a station sale against any goods that can make an offer, take payment,
 * deliver and save. A purchase takes a fresh offer, cuts the wanted amount to it, and passes
 * through the refusals before money moves. The helpers turn odd floats into 0, so a bad number
 * ends as a refusal.
 */
#include "systems/economy/StationSale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace GameAssets::Scripts::Economy {

float StationSale::FuelRoom(float capacity, float fuel) {
  const float room = std::floor(capacity - fuel);
  if (!std::isfinite(room) || room <= 1.0f) return 0.0f;
  return room;
}

float StationSale::WholeWithin(float value, float maximum) {
  // Written as a negated comparison so a NaN maximum is caught too; the clamp below needs an upper
  // bound not under 0.
  if (!std::isfinite(value) || !(maximum > 0.0f)) return 0.0f;
  return std::clamp(std::trunc(value), 0.0f, maximum);
}

int32_t StationSale::Price(float amount, float unitPrice) {
  // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  const double price = std::nearbyint(static_cast<double>(amount) * static_cast<double>(unitPrice));
  if (!std::isfinite(price) || price <= 0) return 0;
  // Compared while still a double, because casting a value beyond the int32_t range is undefined.
  return price >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(price);
}

StationQuote StationSale::Quote(const StationOffer& offer, float wanted) {
  StationQuote quote;
  quote.room = offer.room;
  quote.amount = WholeWithin(wanted, offer.room);
  quote.cost = Price(quote.amount, offer.unitPrice);
  return quote;
}

StationReceipt StationSale::Buy(StationGoods& goods, const Data::VehicleData* car, float wanted) {
  const StationOffer offer = goods.Offer(car);
  StationReceipt receipt;
  receipt.quote = Quote(offer, wanted);
  if (receipt.quote.room <= offer.leastRoom || receipt.quote.amount <= offer.leastAmount) {
    receipt.refusal = StationRefusal::NothingToSell;
    return receipt;
  }
  // Must come before the payment: the car is dereferenced for delivery afterwards, when the money
  // is already gone.
  if (!car || !offer.carKnown) {
    receipt.refusal = StationRefusal::UnknownCar;
    return receipt;
  }
  if (!goods.Pay(receipt.quote.cost)) {
    receipt.refusal = StationRefusal::NotEnoughCash;
    return receipt;
  }
  receipt.refusal = StationRefusal::None;
  receipt.delivery = goods.Deliver(*car, receipt.quote.amount);
  goods.Save();
  return receipt;
}

}  // namespace GameAssets::Scripts::Economy
