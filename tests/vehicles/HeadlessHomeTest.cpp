#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessHome.h"
#include "definitions/driving/PropertyData.h"
#include "engine/scene/Resources.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "support/HeadlessGameWorld.h"
#include "systems/economy/EconomyManager.h"

namespace GameAssets::Scripts::Data {
namespace {

using TestSupport::HeadlessGameWorld;

std::string StepsOf(const HeadlessHome::Result& result) {
  std::string out;
  for (const std::string& step : result.steps) out += step + "\n";
  return out;
}

// The home road in the running game: the server's car is driven to the Harbor Loft, the
// character leaves it and walks to the door, the offer is bought with the cash the profile was
// given and the owner is let in; without the cash the offer is refused and the home stays unowned.
TEST(HeadlessHome, TheCharacterDrivesToTheHomeBuysItAndWalksIn) {
  struct Case {
    const char* wallet;
    int32_t extraCash;
    bool bought;
  };
  for (const Case& c : {Case{"short", 0, false}, Case{"enough", 60000, true}}) {
    SCOPED_TRACE(c.wallet);
    HeadlessGameWorld g;
    HeadlessHome::Result result;
    int32_t cashBefore = 0;
    int32_t price = 0;
    ASSERT_TRUE(g.Play([&] {
      Progress::DataHolder* holder = Progress::DataHolder::Instance();
      holder->SetPlayerCash(holder->GetPlayerCash() + c.extraCash);
      cashBefore = holder->GetPlayerCash();
      price = Economy::EconomyManager::Instance()->Prices().PropertyPrice(
          Engine::Resources::Load<PropertyData>(g.world, "HarborLoft")->propertyPriceTier);
      result = HeadlessHome::RunFromOpenWorld(g.world);
      return true;
    }));
    ASSERT_TRUE(result.error.empty()) << StepsOf(result);
    EXPECT_EQ(result.home, "HarborLoft");
    EXPECT_TRUE(result.offered) << StepsOf(result);
    EXPECT_EQ(result.bought, c.bought) << StepsOf(result);
    EXPECT_EQ(result.entered, c.bought) << StepsOf(result);
    Progress::DataHolder* holder = Progress::DataHolder::Instance();
    const int32_t index = Engine::Resources::Load<PropertyData>(g.world, "HarborLoft")->entityIndex;
    EXPECT_EQ(holder->GetPropertyUnlocked(index), c.bought);
    EXPECT_EQ(Progress::GameData::GetPropertyOwned(index, holder->ProfileName()), c.bought);
    EXPECT_EQ(holder->GetPlayerCash(), c.bought ? cashBefore - price : cashBefore);
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Data
