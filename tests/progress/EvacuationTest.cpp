// How an evacuation is paid and carried out: the place found before the payment, the analytics
// item by kind, and the arrival's steps in order; and once through the running game's services.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/FakeEvacuationServices.h"
#include "systems/economy/Evacuation.h"

namespace GameAssets::Scripts::Economy {
namespace {

// Every row runs against a fake with a price of 300. The refusal order follows from the rows: a
// missing place is reported even when the cash is 0 as well, so the place is looked up before the
// wallet.
TEST(Evacuation, PaysThenCarriesOutTheArrivalByKindPlaceAndCash) {
  using Steps = std::vector<std::string>;
  // The two lists differ only in the art and in the extra "health" step, which comes before the
  // teleport. They are compared whole, so a missing, extra or swapped step fails the row.
  const Steps hospital = {"location", "emergency art", "health", "teleport", "announce", "save"};
  const Steps station = {"location", "evacuation art", "teleport", "announce", "save"};
  struct Case {
    const char* name;
    EvacuationKind kind;
    bool hasPlace;
    int32_t cash;
    EvacuationRefusal refusal;
    const char* item;  // paid under it; none when nothing is paid
    Steps steps;
  };
  const std::vector<Case> cases = {
      {"to a hospital", EvacuationKind::Hospital, true, 500, EvacuationRefusal::None, "med", hospital},
      {"to a fuel station", EvacuationKind::FuelStation, true, 500, EvacuationRefusal::None, "evac_fuel", station},
      {"to a service station", EvacuationKind::ServiceStation, true, 500, EvacuationRefusal::None, "evac_repair",
       station},
      {"exactly enough cash", EvacuationKind::FuelStation, true, 300, EvacuationRefusal::None, "evac_fuel", station},
      {"too little cash", EvacuationKind::Hospital, true, 299, EvacuationRefusal::NotEnoughCash, nullptr, {}},
      {"no place: nothing charged", EvacuationKind::Hospital, false, 500, EvacuationRefusal::NoPlace, nullptr, {}},
      {"no place and no cash", EvacuationKind::ServiceStation, false, 0, EvacuationRefusal::NoPlace, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fake per row keeps the paid items and steps of one trip out of the next.
    FakeEvacuationServices services;
    services.hasPlace = c.hasPlace;
    services.price = 300;
    services.cash = c.cash;
    const EvacuationReceipt receipt = Evacuation::Run(c.kind, services);
    EXPECT_EQ(receipt.refusal, c.refusal);
    // A refusal for cash still hands back the place and its cost: with 299 in the wallet the
    // receipt holds the place and 300. Without a place it holds null and 0.
    EXPECT_EQ(receipt.place, c.hasPlace ? &services.place : nullptr);
    EXPECT_EQ(receipt.cost, c.hasPlace ? 300 : 0);
    EXPECT_EQ(services.paidItems, c.item ? std::vector<std::string>{c.item} : std::vector<std::string>{});
    // A named item doubles as the sign that the trip was paid: 500 becomes 200 and 300 becomes 0,
    // while 299 stays as it is.
    EXPECT_EQ(services.cash, c.cash - (c.item ? 300 : 0));
    EXPECT_EQ(services.steps, c.steps);
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Economy
