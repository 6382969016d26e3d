// The cash shop over a LAN session: the offers and the player's cash, purchases and their checks
// in order with what the answer carries on the wire, a request that does not read, the refusal of
// a manager without a shop, an unanswered request's time-out, and a save and reload of what
// storages, gold and purchases left.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "definitions/items/CashShopDatabase.h"
#include "definitions/items/CashShopItem.h"
#include "definitions/items/JunkItem.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "engine/storage/StorageService.h"
#include "support/GameManagerWorlds.h"
#include "support/SessionWorlds.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using TestSupport::SessionPeer;
using TestSupport::SessionWorlds;
using TestSupport::TestSessionCharacter;
using Varkendel::ResponseCashShopBuyMessage;
using Varkendel::ResponseCashShopInfoMessage;
using Code = Engine::AckResponseCode;
using BuyError = ResponseCashShopBuyMessage::Error;

// Runs a host and one joined client, Ann, in worlds stepped by one clock. Requests leave from
// Ann's world through her manager, while her cash, gold and items are set and read on the host's
// record of her character. What a test compares is therefore the host's state next to what the
// answer told the client.
class CashShopTest : public ::testing::Test {
 protected:
  // Declared before host, which is a reference into it.
  SessionWorlds worlds;
  SessionPeer& host = worlds.host;
  SessionPeer* ann = nullptr;
  std::unique_ptr<JunkItem> herb = std::make_unique<JunkItem>();
  // Owns the offers. The shop lists the same objects by raw pointer, and orePack, goldOnly and
  // withEmptyEntry point at them too.
  std::vector<std::unique_ptr<CashShopItem>> offers;
  CashShopDatabase shop;
  CashShopItem* orePack = nullptr;
  CashShopItem* goldOnly = nullptr;
  CashShopItem* withEmptyEntry = nullptr;

  // Puts the items and offers in place before the host starts, then waits until both the host's
  // character and Ann's are in the game, because Ann() dereferences the character it finds.
  void SetUp() override {
    {
      Engine::World::Scope scope(host.world);
      herb->SetName("Herb");
      herb->maxStack = 99;
      Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{herb.get()});
      orePack = Offer("OrePack", 50, 10, {{host.ore.get(), 5}});
      goldOnly = Offer("GoldOnly", 5, 100, {});
      // Of its three reward entries just the last gives something: the first has the amount 0 and
      // the second no item, which leaves 3 herbs for 1 cash.
      withEmptyEntry = Offer("WithEmptyEntry", 1, 0, {{host.ore.get(), 0}, {nullptr, 4}, {herb.get(), 3}});
      // The game instance fills its shop registry from its database once the game data is loaded.
      host.gameInstance->cashShopDatabase = &shop;
    }
    worlds.StartHost(GameStartType::Host, host.Record("hero-1", "Hero"));
    ann = &worlds.Join(host.Record("ann-1", "Ann"));
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.manager->GetPlayerCharacters().size() == 2; }));
  }

  // Lists the offer in the shop before the unique_ptr is moved away, as offer.get() would be null
  // afterwards. The returned pointer stays valid while offers grows, since the vector moves the
  // owning pointers and not the offers.
  CashShopItem* Offer(const std::string& name, int32_t price, int32_t gold, std::vector<ItemAmount> items) {
    auto offer = std::make_unique<CashShopItem>();
    offer->SetName(name);
    offer->sellPrice = price;
    offer->receiveGold = gold;
    offer->receiveItems = std::move(items);
    shop.cashStopItems.push_back(offer.get());
    offers.push_back(std::move(offer));
    return offers.back().get();
  }
  // Looks the character up anew at each call and does not check for null, so it can be used only
  // while Ann's connection has a character.
  TestSessionCharacter& Ann() { return *host.CharacterOf(AnnConnection()); }
  Engine::ConnectionId AnnConnection() const { return TestSupport::ReadyRemoteClient(*host.manager); }

  // The outcome of one request as Ann's callback saw it. If no callback ran, error stays -1, which
  // matches no error the tests expect, so a missing answer fails the comparison.
  struct Answer {
    Code code = Code::Default;
    int error = -1;
    int32_t dataId = 0, cash = 0;
    std::vector<int32_t> ids;
  };
  // Sends the purchase from Ann's world and gives the clock four frames to carry it to the host
  // and the answer back. The callback writes to a local by reference, so the answer has to arrive
  // within those frames.
  Answer Buy(int32_t dataId) {
    Answer answer;
    {
      Engine::World::Scope scope(ann->world);
      ann->manager->RequestCashShopBuy(dataId, [&](Code code, const ResponseCashShopBuyMessage& response) {
        answer = {code, static_cast<int>(response.error), response.dataId, response.cash, {}};
      });
    }
    worlds.clock.StepFrames(4);
    return answer;
  }
  // Works like Buy, with the offer ids filled in and dataId left at 0.
  Answer Info() {
    Answer answer;
    {
      Engine::World::Scope scope(ann->world);
      ann->manager->RequestCashShopInfo([&](Code code, const ResponseCashShopInfoMessage& response) {
        answer = {code, static_cast<int>(response.error), 0, response.cash, response.cashShopItemIds};
      });
    }
    worlds.clock.StepFrames(4);
    return answer;
  }
  // Writes the host's view of Ann's inventory slot by slot, such as "Ore 5" for a stack of five. A
  // slot that is empty or whose item is not found reads "-", so the position of a stack counts in
  // a comparison.
  std::vector<std::string> Carried() {
    std::vector<std::string> out;
    for (const CharacterItemPtr& item : Ann().record.NonEquipItems())
      out.push_back(item && item->GetItem() ? item->GetItem()->Id() + " " + std::to_string(item->amount) : "-");
    return out;
  }
  // Makes one stack for each pair, in order and without merging, so two pairs of the same item
  // stay two stacks. The full inventory case needs this for its "Herb 1" and "Herb 2".
  std::vector<CharacterItemPtr> Make(const std::vector<std::pair<BaseItem*, int16_t>>& stacks) const {
    std::vector<CharacterItemPtr> items;
    for (const auto& [item, amount] : stacks) items.push_back(CharacterItem::Create(*item, 1, amount));
    return items;
  }
};

TEST_F(CashShopTest, TheOffersAndTheCashGoToTheAskingPlayerOnly) {
  Ann().record.SetUserCash(70);
  const Answer answer = Info();
  EXPECT_EQ(answer.code, Code::Success);
  EXPECT_EQ(answer.error, 0);
  EXPECT_EQ(answer.cash, 70);
  std::vector<int32_t> registered;
  {
    // The answer is held against the registry and then against the order in which SetUp made the
    // offers, so a change of order in either place shows.
    Engine::World::Scope scope(host.world);
    for (const auto& [dataId, item] : Varkendel::GameInstance::CashShopItems()) registered.push_back(dataId);
  }
  EXPECT_EQ(answer.ids, registered);
  EXPECT_EQ(answer.ids, (std::vector<int32_t>{orePack->DataId(), goldOnly->DataId(), withEmptyEntry->DataId()}));
  // The host has a client connection of its own, and an answer sent to all connections would have
  // been recorded here.
  EXPECT_TRUE(host.manager->cashShopAnswers.empty());

  // A connection without a character: refused, and the wire carries no cash and no offers.
  {
    // Takes away the character and leaves the connection open, so the host can still answer Ann's
    // requests.
    Engine::World::Scope scope(host.world);
    host.manager->UnregisterPlayerCharacter(AnnConnection());
  }
  // Drops the first answer, so that the count of 1 below stands for the refusal alone.
  ann->manager->cashShopAnswers.clear();
  const Answer refused = Info();
  EXPECT_EQ(refused.code, Code::Error);
  EXPECT_EQ(refused.error, static_cast<int>(ResponseCashShopInfoMessage::Error::UserNotFound));
  EXPECT_TRUE(refused.ids.empty());
  ASSERT_EQ(ann->manager->cashShopAnswers.size(), 1u);
  // Four bytes of ack id and one byte each for code and error make 6.
  EXPECT_EQ(ann->manager->cashShopAnswers[0].second.size(), 6u);  // ack id, response code, error
  const Answer notFound = Buy(orePack->DataId());
  EXPECT_EQ(notFound.code, Code::Error);
  EXPECT_EQ(notFound.error, static_cast<int>(BuyError::UserNotFound));
}

// Each case runs one purchase from a state of its own. The order of the checks shows where two of
// them would fail: an unknown offer with 0 cash gives ItemNotFound, and 0 cash with a full
// inventory gives NotEnoughCash. So the offer is looked up first, then the cash is compared, then
// the room for the rewards.
TEST_F(CashShopTest, PurchasesAreCheckedInOrderAndChangeNothingWhenRefused) {
  const int32_t kMax = std::numeric_limits<int32_t>::max();
  // Cash and gold before and after follow from the offer: orePack takes 50 cash for 10 gold and 5
  // ore, so 80 cash becomes 30 and a stack of 10 ore becomes 15, even with the single slot taken.
  // Gold counts as a reward that must fit: 100 more on top of the 32-bit maximum less 50 would
  // pass it by 50, so the purchase is refused although 9 cash covers the price of 5.
  struct Case {
    const char* what;
    int32_t cash, gold;
    std::vector<std::pair<BaseItem*, int16_t>> carried;
    int16_t slotLimit;  // 0: no slot limit
    CashShopItem* offer;
    BuyError error;
    int32_t cashAfter, goldAfter;
    std::vector<std::string> carriedAfter;
  };
  BaseItem* ore = host.ore.get();
  // clang-format off
  const Case cases[] = {
      {"the exact price", 50, 0, {}, 0, orePack, BuyError::None, 0, 10, {"Ore 5"}},
      {"one cash short", 49, 0, {}, 0, orePack, BuyError::NotEnoughCash, 49, 0, {}},
      {"an unknown offer before the cash", 0, 0, {}, 0, nullptr, BuyError::ItemNotFound, 0, 0, {}},
      {"the cash before the room", 0, 0, {{herb.get(), 1}}, 1, orePack, BuyError::NotEnoughCash, 0, 0, {"Herb 1"}},
      {"a full inventory", 80, 0, {{herb.get(), 1}, {herb.get(), 2}}, 2, orePack, BuyError::CannotCarryAllRewards, 80,
       0, {"Herb 1", "Herb 2"}},
      {"rewards top up a stack of a full inventory", 80, 0, {{ore, 10}}, 1, orePack, BuyError::None, 30, 10,
       {"Ore 15"}},
      {"gold only adds no item", 5, 7, {{ore, 1}}, 0, goldOnly, BuyError::None, 0, 107, {"Ore 1"}},
      {"gold past its range", 9, kMax - 50, {}, 0, goldOnly, BuyError::CannotCarryAllRewards, 9, kMax - 50, {}},
      {"entries without item or amount are skipped", 3, 0, {}, 0, withEmptyEntry, BuyError::None, 2, 0, {"Herb 3"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      Engine::World::Scope scope(host.world);
      // The cases share one host, so the slot rule, the cash, the gold and the items are all set
      // again for each, and no case builds on what the one before it left.
      host.gameInstance->inventorySystem = c.slotLimit > 0 ? InventorySystem::LimitSlots : InventorySystem::Simple;
      host.gameInstance->baseSlotLimit = c.slotLimit;
      Ann().record.SetUserCash(c.cash);
      Ann().record.SetGold(c.gold);
      Ann().record.SetNonEquipItems(Make(c.carried));
      // Follows the setters, because the items and the slot limit were changed by hand and what is
      // cached for the record may still describe the previous case.
      CharacterDataCacheManager::MarkToMakeCaches(&Ann().record);
    }
    ann->manager->cashShopAnswers.clear();
    // A case without an offer asks for an id that no offer of this shop is expected to have.
    const int32_t dataId = c.offer ? c.offer->DataId() : 12345;
    const Answer answer = Buy(dataId);
    Engine::World::Scope scope(host.world);
    EXPECT_EQ(answer.code, c.error == BuyError::None ? Code::Success : Code::Error);
    EXPECT_EQ(answer.error, static_cast<int>(c.error));
    EXPECT_EQ(Ann().record.UserCash(), c.cashAfter);
    EXPECT_EQ(Ann().record.Gold(), c.goldAfter);
    std::vector<std::string> expected = c.carriedAfter;
    // With a slot limit the inventory also lists its empty slots, which Carried writes as "-". The
    // stacks of the present cases already fill their limits, so the padding matters for a case
    // with a free slot. The maximum keeps the list from being cut short.
    if (c.slotLimit > 0) expected.resize(std::max<size_t>(expected.size(), static_cast<size_t>(c.slotLimit)), "-");
    EXPECT_EQ(Carried(), expected);
    // The item and the cash travel only with a purchase.
    ASSERT_EQ(ann->manager->cashShopAnswers.size(), 1u);
    const std::vector<uint8_t>& wire = ann->manager->cashShopAnswers[0].second;
    if (c.error == BuyError::None) {
      EXPECT_EQ(answer.dataId, dataId);
      EXPECT_EQ(answer.cash, c.cashAfter);
      // The 6 bytes of a refusal plus two four-byte numbers, the offer id and the remaining cash.
      EXPECT_EQ(wire.size(), 14u);
    } else {
      // The client reads 0 here even where the host still holds cash, as in the case with 80,
      // because a refusal leaves the amount out.
      EXPECT_EQ(answer.cash, 0);
      ASSERT_EQ(wire.size(), 6u);
      EXPECT_EQ(wire[4], 3);  // response code: error
      EXPECT_EQ(wire[5], static_cast<uint8_t>(c.error));
    }
  }
}

// A payload must have exactly the size of the request: 5 bytes of header and 4 of offer id. Those
// of 5, 7 and 12 bytes are dropped without an answer, a charge or a disconnect.
TEST_F(CashShopTest, ARequestThatDoesNotReadIsDroppedUnanswered) {
  Ann().record.SetUserCash(100);
  const std::vector<std::vector<uint8_t>> payloads = {
      {1, 0, 0, 0, 0},                       // the header without the offer
      {1, 0, 0, 0, 0, 1, 2},                 // half an offer id
      {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // more than the request holds
  };
  for (const auto& payload : payloads) {
    Engine::World::Scope scope(ann->world);
    // Writes the raw bytes past RequestCashShopBuy, so there is no callback to watch, and the
    // recorded answers have to show that none came.
    ann->manager->ClientSendMessage(Varkendel::MsgTypes::CashShopBuy, Engine::Delivery::ReliableOrdered,
                                    [&](Engine::NetWriter& w) { w.WriteBytes(payload.data(), payload.size()); });
  }
  worlds.clock.StepFrames(4);
  EXPECT_TRUE(ann->manager->cashShopAnswers.empty());
  EXPECT_EQ(Ann().record.UserCash(), 100);
  // The connection goes on: a sound request is still answered.
  EXPECT_EQ(Buy(goldOnly->DataId()).code, Code::Success);
  // 100 less the 5 of goldOnly, so the sound request is the one that was charged.
  EXPECT_EQ(Ann().record.UserCash(), 95);
}

// Uses a plain pair of managers without the shop fixture. Every callback appends its kind, code
// and error to one list, so a second answer or a wrong order would show up as well.
TEST(CashShopRequestTest, AManagerWithoutAShopRefusesAndAnUnansweredRequestTimesOutAt30Seconds) {
  TestSupport::GameManagerWorlds worlds;
  ASSERT_TRUE(worlds.Start());
  auto& client = *worlds.client.manager;
  std::vector<std::string> heard;
  const auto buy = [&](Code code, const ResponseCashShopBuyMessage& response) {
    heard.push_back("buy " + std::to_string(static_cast<int>(code)) + " " +
                    std::to_string(static_cast<int>(response.error)));
  };
  const auto info = [&](Code code, const ResponseCashShopInfoMessage& response) {
    heard.push_back("info " + std::to_string(static_cast<int>(code)) + " " +
                    std::to_string(static_cast<int>(response.error)));
  };

  worlds.host.manager->refuseCashShop = true;
  {
    Engine::World::Scope scope(worlds.client.world);
    client.RequestCashShopInfo(info);
    client.RequestCashShopBuy(7, buy);
  }
  worlds.clock.StepFrames(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"info 3 1", "buy 3 1"}));

  heard.clear();
  // With the refusal switched off the host leaves the request unanswered, and the client's own
  // time limit has to end it.
  worlds.host.manager->refuseCashShop = false;
  {
    Engine::World::Scope scope(worlds.client.world);
    client.RequestCashShopBuy(7, buy);
  }
  // The two steps lie on both sides of the limit: nothing is heard at 29.5 seconds, and at 30.5
  // the callback has run once with code 2 and the error still 0.
  worlds.clock.StepSeconds(29.5f);
  EXPECT_TRUE(heard.empty());
  worlds.clock.StepSeconds(1.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"buy 2 0"}));
}

// Changes the host's character through a deposit, a storage move and a purchase, saves, and loads
// the files in a second set of worlds. The cash goes from 60 to 10 by the price of 50.
TEST_F(CashShopTest, ASaveAndReloadKeepsStoragesGoldAndBoughtItems) {
  {
    Engine::World::Scope scope(host.world);
    TestSessionCharacter& hero = *host.CharacterOf(host.manager->ClientConnectionId());
    hero.record.SetUserCash(60);
    hero.record.SetGold(40);
    hero.record.SetNonEquipItems(Make({{host.ore.get(), 12}}));
    host.manager->DepositGold(hero, 15);
    hero.currentStorageId = {Varkendel::StorageType::Player, "hero-1"};
    // Takes 9 of the 12 ore in slot 0, which leaves the 3 that the purchase adds to.
    host.manager->MoveItemToStorage(hero, hero.currentStorageId, 0, 9, -1);
    // Needs no callback, because the result is read from the save. The purchase needs the frames
    // stepped below, so the save has to come after them.
    host.manager->RequestCashShopBuy(orePack->DataId(), nullptr);
  }
  worlds.clock.StepFrames(4);
  {
    Engine::World::Scope scope(host.world);
    host.manager->SaveGame();
  }

  SessionWorlds again;
  std::shared_ptr<PlayerCharacterData> saved;
  {
    Engine::World::Scope scope(again.host.world);
    // Points the new world at the first host's save folder. The first worlds are still alive here,
    // and their folder with them.
    again.host.world.Service<Engine::StorageService>().SetRoot(host.saves.Path());
    for (const auto& record : again.host.SaveSystem().LoadCharacters())
      if (record->Id() == "hero-1") saved = record;
  }
  // Stays null if no saved record has the id, so it is checked before its first use.
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->UserCash(), 10);
  EXPECT_EQ(saved->Gold(), 35);  // 40 - 15 deposited + 10 bought
  EXPECT_EQ(saved->UserGold(), 15);
  ASSERT_EQ(saved->NonEquipItems().Count(), 1u);
  EXPECT_EQ(saved->NonEquipItems().At(0)->amount, 8);  // 3 left, 5 bought onto them

  // The storages are not part of the character record. They come back when a game starts with it,
  // and the first vehicle is the sign that the world has been spawned.
  again.StartHost(GameStartType::SinglePlayer, saved);
  ASSERT_TRUE(again.clock.StepUntil([&] { return again.host.spawner->vehicles > 0; }));
  const auto& stored = again.host.manager->storageItems.at({Varkendel::StorageType::Player, "hero-1"});
  ASSERT_EQ(stored.size(), 1u);
  // The two worlds have item objects of their own, so the ore is compared by its data id.
  EXPECT_EQ(stored[0]->dataId, host.ore->DataId());
  EXPECT_EQ(stored[0]->amount, 9);
}

}  // namespace
