// How the fuel and service stations sell: the quote within the room, and the order of the
// refusals before anything is paid, delivered or saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "definitions/driving/VehicleData.h"
#include "support/FakeStationGoods.h"
#include "systems/economy/StationSale.h"

namespace GameAssets::Scripts::Economy {
namespace {

TEST(StationSale, QuotesAndSalesByRoomAmountCarAndCash) {
  const Data::VehicleData car;
  // `refusal`, `amount` and `cost` are the expected receipt; the fields before them are the input.
  struct Case {
    const char* name;
    StationOffer offer;
    float wanted;
    int32_t cash;
    bool withCar;
    StationRefusal refusal;
    float amount;
    int32_t cost;
  };
  // Offers as the stations make them: fuel sells above 0.1 of an amount, repair above 1 % of room.
  const StationOffer fuel{15, 10, 0, 0.1f, true};
  // In order: the room, the price of a unit, the room and the amount that must be exceeded, and
  // whether the profile holds the car.
  const StationOffer repair{2, 35, 1, 0, true};
  // A pick is cut to whole units and to the room before pricing: 7.9 becomes 7 and costs 7 * 10 =
  // 70, 99 becomes 15 and costs 150. A refusal can still carry its quote, as for the 1 % repair (1
  // for 35) or the buyer with 149 of the 150 needed.
  const std::vector<Case> cases = {
      {"the whole room", fuel, 15, 1000, true, StationRefusal::None, 15, 150},
      {"a pick in whole units", fuel, 7.9f, 1000, true, StationRefusal::None, 7, 70},
      {"beyond the room: the room", fuel, 99, 1000, true, StationRefusal::None, 15, 150},
      {"nothing picked", fuel, 0, 1000, true, StationRefusal::NothingToSell, 0, 0},
      {"no room", {0, 10, 0, 0.1f, true}, 5, 1000, true, StationRefusal::NothingToSell, 0, 0},
      {"a repair of 2 %", repair, 2, 1000, true, StationRefusal::None, 2, 70},
      {"a repair of 1 % left", {1, 35, 1, 0, true}, 1, 1000, true, StationRefusal::NothingToSell, 1, 35},
      {"a car the profile does not hold",
       {15, 10, 0, 0.1f, false},
       15,
       1000,
       true,
       StationRefusal::UnknownCar,
       15,
       150},
      {"no car", fuel, 15, 1000, false, StationRefusal::NothingToSell, 0, 0},
      {"not enough cash", fuel, 15, 149, true, StationRefusal::NotEnoughCash, 15, 150},
      {"exactly enough cash", fuel, 15, 150, true, StationRefusal::None, 15, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New goods for every case, so the recorded payments, deliveries and saves belong to one sale.
    FakeStationGoods goods;
    goods.offer = c.offer;
    goods.cash = c.cash;
    goods.stock = 40;
    const StationReceipt receipt = StationSale::Buy(goods, c.withCar ? &car : nullptr, c.wanted);
    EXPECT_EQ(receipt.refusal, c.refusal);
    EXPECT_FLOAT_EQ(receipt.quote.amount, c.amount);
    EXPECT_EQ(receipt.quote.cost, c.cost);
    const bool sold = c.refusal == StationRefusal::None;
    // Comparing whole lists also catches a second payment or delivery, not just a wrong amount.
    EXPECT_EQ(goods.payments, sold ? std::vector<int32_t>{c.cost} : std::vector<int32_t>{});
    EXPECT_EQ(goods.deliveries, sold ? std::vector<float>{c.amount} : std::vector<float>{});
    EXPECT_EQ(goods.saves, sold ? 1 : 0);
    EXPECT_EQ(goods.cash, c.cash - (sold ? c.cost : 0));
    // From a stock of 40 a sale of 15 ends at 55; a refused sale leaves the receipt's delivery at
    // 0.
    EXPECT_FLOAT_EQ(receipt.delivery.after, sold ? 40 + c.amount : 0);
  }
}

TEST(StationSale, AmountsAndPricesStayWholeAndFinite) {
  // 60 - 44.5 leaves 15.5, cut to 15.
  EXPECT_FLOAT_EQ(StationSale::FuelRoom(60, 44.5f), 15);
  EXPECT_FLOAT_EQ(StationSale::FuelRoom(60, 59), 0);     // a room of 1 is none
  EXPECT_FLOAT_EQ(StationSale::FuelRoom(60, 58.5f), 0);  // 1.5 rounds down to 1
  // NaN compares false with every number, so a plain clamp could let it through to the price.
  EXPECT_FLOAT_EQ(StationSale::WholeWithin(std::numeric_limits<float>::quiet_NaN(), 10), 0);
  EXPECT_FLOAT_EQ(StationSale::WholeWithin(-3, 10), 0);
  EXPECT_FLOAT_EQ(StationSale::WholeWithin(5, 0), 0);
  EXPECT_EQ(StationSale::Price(2.5f, 1), 2);  // halves to even
  EXPECT_EQ(StationSale::Price(3.5f, 1), 4);
  // The product 1e20 does not fit an int32_t, and converting it unchecked would be undefined
  // behaviour, so the price stops at the largest value.
  EXPECT_EQ(StationSale::Price(1e10f, 1e10f), INT32_MAX);
  EXPECT_EQ(StationSale::Price(-1, 10), 0);
}

}  // namespace
}  // namespace GameAssets::Scripts::Economy
