// The shipped cash shop in a client world of a LAN session, driven through the UI driver: the
// client's player has 100 cash and the shop three offers; a purchase the player can pay, one too
// dear, and one whose answer the server holds back until the request times out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/items/CashShopDatabase.h"
#include "definitions/items/CashShopItem.h"
#include "rpg_ui/shop/ShopWindowKit.h"
#include "screens/shop/UICashShop.h"
#include "screens/shop/UICashShopSelectionManager.h"
#include "support/SessionWorlds.h"

namespace ShopTesting {
namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using TestSupport::SessionPeer;
using TestSupport::SessionWorlds;
using TestSupport::TestSessionCharacter;

class CashShopSessionTest : public ::testing::Test {
 protected:
  SessionWorlds worlds;
  SessionPeer& host = worlds.host;
  SessionPeer* ann = nullptr;
  std::vector<std::unique_ptr<CashShopItem>> offers;
  CashShopDatabase shop;
  std::unique_ptr<ShopWindows> windows;
  Varkendel::UICashShop* window = nullptr;

  void SetUp() override {
    Offer("OrePack", "Ore pack", 30, 20, {{host.ore.get(), 5}});
    Offer("GoldBar", "Gold bar", 500, 1000, {});
    Offer("Pebble", "Pebble", 10, 1, {});
    host.gameInstance->cashShopDatabase = &shop;
    worlds.StartHost(GameStartType::Host, host.Record("hero-1", "Hero"));
    ann = &worlds.Join(host.Record("ann-1", "Ann"));
    // The client knows the same offers: its game data loads on its first frame.
    ann->gameInstance->cashShopDatabase = &shop;
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.manager->GetPlayerCharacters().size() == 2; }));
    {
      Engine::World::Scope scope(host.world);
      Ann().record.SetUserCash(100);
    }
    windows = std::make_unique<ShopWindows>(ann->world);
  }
  void Offer(const std::string& id, const std::string& name, int32_t price, int32_t gold,
             std::vector<ItemAmount> items) {
    auto offer = std::make_unique<CashShopItem>();
    offer->SetName(id);
    offer->entityName = name;
    offer->sellPrice = price;
    offer->receiveGold = gold;
    offer->receiveItems = std::move(items);
    shop.cashStopItems.push_back(offer.get());
    offers.push_back(std::move(offer));
  }
  TestSessionCharacter& Ann() { return *host.CharacterOf(TestSupport::ReadyRemoteClient(*host.manager)); }
  std::vector<std::string> Carried() {
    std::vector<std::string> out;
    for (const CharacterItemPtr& item : Ann().record.NonEquipItems())
      if (item && item->GetItem()) out.push_back(item->GetItem()->Id() + " " + std::to_string(item->amount));
    return out;
  }
  std::string Read(const std::string& path) { return windows->Ui().ReadText("CashShop/Window/" + path); }
  // The rows named Row0, Row1, ... in list order.
  Varkendel::UICashShopSelectionManager* NameRows() {
    Varkendel::UICashShopSelectionManager* manager = window->CacheCashShopSelectionManager();
    for (int32_t i = 0; i < manager->Count(); ++i) manager->Get(i)->GetGameObject().SetName("Row" + std::to_string(i));
    return manager;
  }
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (int32_t i = 0; i < NameRows()->Count(); ++i)
      titles.push_back(Read("Items/Row" + std::to_string(i) + "/Title"));
    return titles;
  }
  // Selects the offer at `row` and clicks the detail dialog's buy button.
  void BuyAt(int32_t row) {
    Engine::World::Scope scope(ann->world);
    Varkendel::UICashShopSelectionManager* manager = NameRows();
    ASSERT_LT(row, manager->Count());
    if (manager->SelectedUI() != manager->Get(row)) {
      EXPECT_TRUE(windows->Ui().Click("CashShop/Window/Items/Row" + std::to_string(row)));
    }
    EXPECT_TRUE(windows->Ui().Click("CashShop/Window/ItemDialog/Buy"));
  }
};

TEST_F(CashShopSessionTest, APurchaseARefusalAndATimeOutAsThePlayerSeesThem) {
  window = windows->Make<Varkendel::UICashShop>("CashShop");
  ASSERT_NE(window, nullptr);
  {
    Engine::World::Scope scope(ann->world);
    window->Show();
  }
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Read("Cash") == "100"; }));
  worlds.clock.StepFrames(2);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Ore pack", "Gold bar", "Pebble"}));

  // Affordable: paid, granted, told, and the shop asks again for the new cash.
  BuyAt(0);
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return windows->MessageOpen(); }));
  EXPECT_EQ(windows->TakeMessage(), "Successful! Let's check inventory");
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Read("Cash") == "70"; }));
  {
    Engine::World::Scope scope(host.world);
    EXPECT_EQ(Ann().record.UserCash(), 70);
    EXPECT_EQ(Ann().record.Gold(), 20);
    EXPECT_EQ(Carried(), std::vector<std::string>{"Ore 5"});
  }
  EXPECT_EQ(Read("ItemDialog/Title"), "Ore pack") << "the selection came back at its position";

  // Too dear: refused, nothing changes and nothing is asked again.
  BuyAt(1);
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return windows->MessageOpen(); }));
  EXPECT_EQ(windows->TakeMessage(), "Not enough cryptocurrency!");
  worlds.clock.StepFrames(5);
  EXPECT_EQ(Read("Cash"), "70");
  {
    Engine::World::Scope scope(host.world);
    EXPECT_EQ(Ann().record.UserCash(), 70);
    EXPECT_EQ(Ann().record.Gold(), 20);
    EXPECT_EQ(Carried(), std::vector<std::string>{"Ore 5"});
  }

  // Held back: nothing shows until the request's time-out, then the time-out dialog.
  host.manager->holdCashShopPurchases = true;
  BuyAt(2);
  worlds.clock.StepSeconds(29.0f);
  EXPECT_FALSE(windows->MessageOpen());
  worlds.clock.StepSeconds(2.0f);
  EXPECT_EQ(windows->TakeMessage(), "Connection timeout");
  {
    Engine::World::Scope scope(host.world);
    EXPECT_EQ(Ann().record.UserCash(), 70);
  }
  EXPECT_EQ(Read("Cash"), "70");
}

}  // namespace
}  // namespace ShopTesting
