// The server's storage rules on one character in a single-player game: moves by index and
// amount, padding to the slot limit, merges and swaps, the access check, and what storage
// buildings add and take.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "definitions/items/JunkItem.h"
#include "engine/core/TextHash.h"
#include "support/SessionWorlds.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using TestSupport::SessionPeer;
using TestSupport::SessionWorlds;
using TestSupport::TestSessionCharacter;
using TestSupport::TestStorageEntity;
using Varkendel::StorageId;
using Varkendel::StorageType;

// "Ore 10" for a stack, "-" for an empty slot.
using Slots = std::vector<std::string>;

// Drives the server's storage calls directly on one character and compares both sides, storage and
// inventory, as short texts such as "Ore 10" or "-". SetUp starts a single-player game and waits
// until the hero exists; each test then sets limits, fills the lists with Fill or Make, calls the
// manager and reads the result with Stored and Carried. Storage changes are visible as soon as a
// call returns, but refusals reach the notices list as messages, so the clock steps a few frames
// before that list is checked. The host's world stays in scope for the whole test.
class StorageRulesTest : public ::testing::Test {
 protected:
  SessionWorlds worlds;
  SessionPeer& host = worlds.host;
  Engine::World::Scope scope{host.world};
  std::unique_ptr<JunkItem> herb = std::make_unique<JunkItem>();
  // The owner id equals the id of the hero's record, which is what makes this storage the hero's
  // own.
  const StorageId mine{StorageType::Player, "hero-1"};
  std::vector<GameMessage::Type> notices;

  void SetUp() override {
    herb->SetName("Herb");
    // Herbs stack to 99 while ore stops at 20, as the cases show when 18 and 4 become 20 and 2.
    // The merge cases use herbs to have room for larger sums.
    herb->maxStack = 99;
    Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{herb.get()});
    worlds.StartHost(GameStartType::SinglePlayer, host.Record("hero-1", "Hero"));
    // Hero() dereferences the spawned character, so nothing may call it before this wait has
    // succeeded.
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.spawner->vehicles > 0; }));
    // OpenStorage takes no storage id and goes by this field, so a test that opens another storage
    // sets it first.
    Hero().currentStorageId = mine;
    host.manager->onClientReceiveGameMessage.Add(
        [this](const Varkendel::GameMessageRecord& notice) { notices.push_back(notice.type); });
  }

  // Looks the character up by the client's connection at each call instead of keeping a pointer.
  TestSessionCharacter& Hero() { return *host.CharacterOf(host.manager->ClientConnectionId()); }

  // Splits each text at its space: "Ore 10" gives the name Ore and the amount 10. The "-" has to
  // be handled first, as it has no space to split at. A name other than Ore gives a herb.
  std::vector<CharacterItemPtr> Make(const Slots& slots) const {
    std::vector<CharacterItemPtr> items;
    for (const std::string& slot : slots) {
      if (slot == "-") {
        items.push_back(CharacterItem::CreateEmptySlot());
        continue;
      }
      const auto space = slot.find(' ');
      BaseItem* item = slot.substr(0, space) == "Ore" ? static_cast<BaseItem*>(host.ore.get()) : herb.get();
      items.push_back(CharacterItem::Create(*item, 1, static_cast<int16_t>(std::stoi(slot.substr(space + 1)))));
    }
    return items;
  }
  // A null entry, an entry without an item and one with no amount left all read as "-", so the
  // comparisons do not tell these forms of an empty slot apart.
  static Slots Describe(const std::vector<CharacterItemPtr>& items) {
    Slots out;
    for (const CharacterItemPtr& item : items)
      out.push_back(item && item->GetItem() && item->amount > 0
                        ? item->GetItem()->Id() + " " + std::to_string(item->amount)
                        : "-");
    return out;
  }
  Slots Stored(const StorageId& storage) { return Describe(host.manager->storageItems[storage]); }
  Slots Carried() { return Describe(Hero().record.NonEquipItems().ToVector()); }
  // Replaces both lists with new items, so a case inherits nothing from the one before. It writes
  // past the server's checks, which lets a case begin with a storage that is already over its
  // limit.
  void Fill(const Slots& stored, const Slots& carried) {
    host.manager->storageItems[mine] = Make(stored);
    Hero().record.SetNonEquipItems(Make(carried));
  }
  // Builds the entity from a save record, the way a restored building is made. The id is also the
  // owner part of its StorageId, and the creator decides whether the hero may use it. The result
  // is null if no storage entity comes out, so callers that use the pointer assert it first.
  TestStorageEntity* Chest(const std::string& id, const std::string& creator) {
    Varkendel::BuildingSaveData record;
    record.id = id;
    record.entityId = static_cast<int32_t>(Engine::TextHash32(SessionPeer::kStorageAsset));
    record.currentHp = 50;
    record.rotation = Engine::Quaternion::identity;
    record.creatorId = creator;
    return dynamic_cast<TestStorageEntity*>(host.manager->CreateBuildingEntity(record, true));
  }
};

TEST_F(StorageRulesTest, MovesByIndexAndAmount) {
  struct Case {
    const char* what;
    // 0 stands for no limit: emptied entries are then removed instead of being kept as "-".
    int16_t slotLimit;
    Slots stored, carried;
    bool toStorage;
    // "from" indexes the list the item leaves and "to" the list it enters. A target of -1 or past
    // the end names no slot, so the amount is stacked or added wherever it fits.
    int16_t from, amount, to;
    Slots storedAfter, carriedAfter;
  };
  // clang-format off
  const Case cases[] = {
      {"3 of 10 onto an empty slot: the whole stack trades places", 3, {"-", "-", "-"}, {"Ore 10"}, true, 0, 3, 1,
       {"-", "Ore 10", "-"}, {}},
      {"3 of 10 past the end: stacked onto the storage's first", 0, {"Herb 2", "Ore 5"}, {"Ore 10"}, true, 0, 3, 9,
       {"Herb 2", "Ore 8"}, {"Ore 7"}},
      {"onto a slot of the same item: topped up, the rest to the next", 0, {"Ore 18", "Herb 1"}, {"Ore 10"}, true, 0,
       4, 0, {"Ore 20", "Herb 1", "Ore 2"}, {"Ore 6"}},
      {"onto a slot of another item: swapped", 0, {"Herb 4"}, {"Ore 10"}, true, 0, 3, 0, {"Ore 10"}, {"Herb 4"}},
      {"more than the stack holds", 0, {}, {"Ore 10"}, true, 0, 12, -1, {}, {"Ore 10"}},
      {"a zero amount", 0, {}, {"Ore 10"}, true, 0, 0, -1, {}, {"Ore 10"}},
      {"a negative amount", 0, {}, {"Ore 10"}, true, 0, -3, -1, {}, {"Ore 10"}},
      {"an inventory index past the end", 0, {}, {"Ore 10"}, true, 1, 3, -1, {}, {"Ore 10"}},
      {"a negative inventory index", 0, {}, {"Ore 10"}, true, -1, 3, -1, {}, {"Ore 10"}},
      {"a full storage takes no new kind", 2, {"Herb 5", "Herb 6"}, {"Ore 10"}, true, 0, 3, -1, {"Herb 5", "Herb 6"},
       {"Ore 10"}},
      {"3 of 10 from the storage past the inventory's end", 0, {"Ore 10"}, {"Herb 1"}, false, 0, 3, -1, {"Ore 7"},
       {"Herb 1", "Ore 3"}},
      {"the whole stack with a slot limit: the slot stays empty", 2, {"Ore 10", "Herb 1"}, {}, false, 0, 10, -1,
       {"-", "Herb 1"}, {"Ore 10"}},
      {"the whole stack without a slot limit: the entry goes", 0, {"Ore 10", "Herb 1"}, {}, false, 0, 10, -1,
       {"Herb 1"}, {"Ore 10"}},
      {"onto an inventory slot of the same item", 0, {"Ore 10"}, {"Ore 2"}, false, 0, 5, 0, {"Ore 5"}, {"Ore 7"}},
      {"onto an inventory slot of another item: swapped", 0, {"Ore 10"}, {"Herb 2"}, false, 0, 3, 0, {"Herb 2"},
       {"Ore 10"}},
      {"more than the storage entry holds", 0, {"Ore 10"}, {}, false, 0, 11, -1, {"Ore 10"}, {}},
      {"a zero amount from the storage", 0, {"Ore 10"}, {}, false, 0, 0, -1, {"Ore 10"}, {}},
      {"a storage index past the end", 0, {"Ore 10"}, {}, false, 1, 3, -1, {"Ore 10"}, {}},
      {"an empty storage slot", 2, {"-", "Ore 1"}, {}, false, 0, 1, -1, {"-", "Ore 1"}, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first number is the weight limit and the second the slot limit.
    host.gameInstance->playerStorage = {0, c.slotLimit};
    Fill(c.stored, c.carried);
    // The same three numbers go to either call, so the table covers both directions; only the
    // meaning of the source and target lists changes.
    if (c.toStorage) host.manager->MoveItemToStorage(Hero(), mine, c.from, c.amount, c.to);
    else host.manager->MoveItemFromStorage(Hero(), mine, c.from, c.amount, c.to);
    EXPECT_EQ(Stored(mine), c.storedAfter);
    EXPECT_EQ(Carried(), c.carriedAfter);
  }
  // Notices arrive as messages, so without these frames the empty list would prove nothing. It
  // shows that the refused moves above, such as a bad index or a full storage, pass without
  // telling the player.
  worlds.clock.StepFrames(3);
  EXPECT_TRUE(notices.empty());
}

// A swap trades two whole entries: the storage that gains weight by it must stay within its
// weight limit; one that loses weight may swap however heavy it is.
TEST_F(StorageRulesTest, SwapsStayWithinTheStoragesWeight) {
  herb->weight = 1;
  // Weightless ore keeps the sums plain: a storage's weight is just its number of herbs, to be
  // held against the limit of 10.
  host.ore->weight = 0;
  host.gameInstance->playerStorage = {10, 2};
  struct Case {
    const char* what;
    Slots stored, carried;
    bool toStorage;
    Slots storedAfter, carriedAfter;
  };
  // Each case asks for an amount of 1, but a move onto an empty or differently filled slot trades
  // whole entries, so the whole stack is weighed. For 20 herbs that is 20 against 10, refused; for
  // 8 it is 8, allowed. In the last case the storage drops from 20 to 0.
  const Case cases[] = {
      {"20 herbs for an ore: past the limit", {"Ore 1", "-"}, {"Herb 20"}, true, {"Ore 1", "-"}, {"Herb 20"}},
      {"8 herbs for an ore: within it", {"Ore 1", "-"}, {"Herb 8"}, true, {"Herb 8", "-"}, {"Ore 1"}},
      {"20 herbs onto an empty slot", {"-", "-"}, {"Herb 20"}, true, {"-", "-"}, {"Herb 20"}},
      {"an ore for stored herbs past the limit: the storage gets lighter",
       {"Herb 20", "-"},
       {"Ore 1"},
       false,
       {"Ore 1", "-"},
       {"Herb 20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(c.stored, c.carried);
    if (c.toStorage) host.manager->MoveItemToStorage(Hero(), mine, 0, 1, 0);
    else host.manager->MoveItemFromStorage(Hero(), mine, 0, 1, 0);
    EXPECT_EQ(Stored(mine), c.storedAfter);
    EXPECT_EQ(Carried(), c.carriedAfter);
  }
}

// Every move checks the reach again: a building storage's from the building, the character's
// own from where it was opened. Too far answers CharacterIsTooFar and moves nothing.
TEST_F(StorageRulesTest, EveryStorageMoveIsInReachOrRefused) {
  host.gameInstance->conversationDistance = 2;
  host.gameInstance->playerStorage = {0, 0};
  TestStorageEntity* chest = Chest("chest-1", "hero-1");
  ASSERT_NE(chest, nullptr);
  const StorageId chestStorage{StorageType::Building, "chest-1"};
  // The hero's starting place, from which all distances in this test are measured.
  const Engine::Vector3 at = Hero().GetTransform().Position();
  chest->GetTransform().SetPosition(at + Engine::Vector3{2.5f, 0, 0});  // within 2 and the buffer of 1
  host.manager->storageItems[chestStorage] = Make({"Herb 3"});
  Hero().record.SetNonEquipItems(Make({"Ore 10"}));
  // The hero's currentStorageId still names the hero's own storage; the id passed in decides which
  // storage is changed and which reach is checked.
  host.manager->MoveItemToStorage(Hero(), chestStorage, 0, 4, -1);
  EXPECT_EQ(Stored(chestStorage), (Slots{"Herb 3", "Ore 4"}));

  // 3.5 is beyond the 2 plus 1 that is allowed, so all three calls that follow are refused, each
  // with its own notice.
  chest->GetTransform().SetPosition(at + Engine::Vector3{3.5f, 0, 0});
  host.manager->MoveItemToStorage(Hero(), chestStorage, 0, 4, -1);
  host.manager->MoveItemFromStorage(Hero(), chestStorage, 0, 1, -1);
  // Both indexes exist in the chest, so only the distance can stop this swap.
  host.manager->SwapOrMergeStorageItem(Hero(), chestStorage, 0, 1);
  EXPECT_EQ(Stored(chestStorage), (Slots{"Herb 3", "Ore 4"}));
  EXPECT_EQ(Carried(), Slots{"Ore 6"});

  // The character's own storage, opened here, then walked away from.
  Fill({"Herb 2"}, {"Ore 6"});
  // Opening fixes the place from which the hero's own storage is reached. The hero has not moved
  // yet, so that place is "at".
  host.manager->OpenStorage(Hero());
  Hero().GetTransform().SetPosition(at + Engine::Vector3{0, 0, 3.5f});
  host.manager->MoveItemFromStorage(Hero(), mine, 0, 2, -1);
  EXPECT_EQ(Stored(mine), Slots{"Herb 2"});
  // Coming back to 2.5 is enough; the storage need not be opened again.
  Hero().GetTransform().SetPosition(at + Engine::Vector3{0, 0, 2.5f});
  host.manager->MoveItemFromStorage(Hero(), mine, 0, 2, -1);
  EXPECT_EQ(Carried(), (Slots{"Ore 6", "Herb 2"}));
  worlds.clock.StepFrames(3);
  // Three refusals at the chest and one at the hero's own storage.
  EXPECT_EQ(std::count(notices.begin(), notices.end(), GameMessage::Type::CharacterIsTooFar), 4);
}

TEST_F(StorageRulesTest, ATradingCharacterMovesNothingInOrOut) {
  host.gameInstance->playerStorage = {0, 0};
  Fill({"Ore 10"}, {"Herb 4"});
  // Amounts, indexes and access are all in order here, so the flag alone blocks both calls.
  Hero().trading = true;
  host.manager->MoveItemToStorage(Hero(), mine, 0, 2, -1);
  host.manager->MoveItemFromStorage(Hero(), mine, 0, 3, -1);
  EXPECT_EQ(Stored(mine), Slots{"Ore 10"});
  EXPECT_EQ(Carried(), Slots{"Herb 4"});
  Hero().trading = false;
  // The first call again, now accepted: 2 of the 4 herbs leave. This rules out another cause for
  // the refusal above.
  host.manager->MoveItemToStorage(Hero(), mine, 0, 2, -1);
  EXPECT_EQ(Carried(), Slots{"Herb 2"});
}

TEST_F(StorageRulesTest, OpeningPadsToTheSlotLimitAndShowsACopy) {
  struct Case {
    int16_t slotLimit;
    Slots stored, shown;
  };
  // With a limit of 3, five slots lose only the empty ones at the end, and the leading "-" keeps
  // its place so that indexes stay stable. With no limit the empty slots go wherever they are.
  const Case cases[] = {
      {20, {"Ore 1", "Ore 2", "Ore 3", "Ore 4", "Ore 5"}, {"Ore 1", "Ore 2", "Ore 3", "Ore 4", "Ore 5"}},
      {3, {"-", "Ore 1", "-", "-", "-"}, {"-", "Ore 1", "-"}},
      {0, {"-", "Ore 1", "-", "Herb 2"}, {"Ore 1", "Herb 2"}},
      {1, {"Ore 1", "Ore 2"}, {"Ore 1", "Ore 2"}},  // occupied slots are never dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slotLimit);
    host.gameInstance->playerStorage = {0, c.slotLimit};
    Fill(c.stored, {});
    host.manager->OpenStorage(Hero());
    Slots expected = c.shown;
    // The table lists only what comes before the padding. With a limit of 20, five stacks get 15
    // empty slots; with a limit of 1, the two stacks stay because the larger of both sizes is
    // used.
    expected.resize(std::max<size_t>(expected.size(), static_cast<size_t>(c.slotLimit)), "-");
    EXPECT_EQ(Describe(Hero().storageItems), expected);
    // The padding and trimming also change the stored list, not just what the character is shown.
    EXPECT_EQ(Stored(mine), expected);
  }
  // What the character is shown is its own copy: changing the storage leaves it as it was
  // until the storage is published again.
  const std::vector<CharacterItemPtr> shown = Hero().storageItems;
  // The last case left "Ore 1" in the first slot. Had the storage and the shown list shared that
  // item, the 9 would turn up in both.
  host.manager->storageItems[mine][0]->amount = 9;
  EXPECT_EQ(shown[0]->amount, 1);
  host.manager->CloseStorage(Hero());
  EXPECT_TRUE(Hero().storageItems.empty());
}

TEST_F(StorageRulesTest, MergesAndSwapsOfStorageSlots) {
  struct Case {
    const char* what;
    Slots stored;
    int16_t from, to;
    Slots after;
  };
  // A merge fills the target up to the maximum and leaves the rest at the source: 60 and 70 make
  // 130, so 99 and 31. For 99 onto 5, a swap and a top-up would end with the same amounts. Bad
  // indexes leave the list as it was.
  const Case cases[] = {
      {"60 onto 70 of max 99", {"Herb 60", "Herb 70", "-"}, 0, 1, {"Herb 31", "Herb 99", "-"}},
      {"20 onto 30", {"Herb 20", "Herb 30", "Ore 1"}, 0, 1, {"-", "Herb 50", "Ore 1"}},
      {"a full stack is swapped", {"Herb 99", "Herb 5", "-"}, 0, 1, {"Herb 5", "Herb 99", "-"}},
      {"other items are swapped", {"Herb 5", "Ore 3", "-"}, 0, 1, {"Ore 3", "Herb 5", "-"}},
      {"onto an empty slot", {"Herb 5", "-", "-"}, 0, 2, {"-", "-", "Herb 5"}},
      {"a slot with itself", {"Herb 5", "Ore 3", "-"}, 1, 1, {"Herb 5", "Ore 3", "-"}},
      {"an index past the end", {"Herb 5", "Ore 3", "-"}, 0, 3, {"Herb 5", "Ore 3", "-"}},
      {"a negative index", {"Herb 5", "Ore 3", "-"}, -1, 0, {"Herb 5", "Ore 3", "-"}},
  };
  // The limit equals the three slots of each case, so an emptied slot stays in the list as "-".
  host.gameInstance->playerStorage = {0, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(c.stored, {});
    host.manager->SwapOrMergeStorageItem(Hero(), mine, c.from, c.to);
    EXPECT_EQ(Stored(mine), c.after);
  }
  // Without a slot limit the emptied slot is dropped.
  host.gameInstance->playerStorage = {0, 0};
  Fill({"Herb 20", "Herb 30"}, {});
  host.manager->SwapOrMergeStorageItem(Hero(), mine, 0, 1);
  EXPECT_EQ(Stored(mine), (Slots{"Herb 50"}));
}

TEST_F(StorageRulesTest, AStorageTheCharacterMayNotUseIsRefusedAndUnchanged) {
  Chest("theirs", "someone");
  const StorageId theirs{StorageType::Building, "theirs"};
  const StorageId nobodys{StorageType::Player, "someone"};
  // One storage belongs to another player's building and one to another player directly, so the
  // access check is tried for both types.
  for (const StorageId& denied : {theirs, nobodys}) {
    SCOPED_TRACE(denied.GetId());
    host.manager->storageItems[denied] = Make({"Herb 4"});
    Hero().record.SetNonEquipItems(Make({"Ore 10"}));
    Hero().currentStorageId = denied;
    // The list is shared by both passes, and the count below is for one pass only.
    notices.clear();
    host.manager->OpenStorage(Hero());
    host.manager->MoveItemToStorage(Hero(), denied, 0, 3, -1);
    host.manager->MoveItemFromStorage(Hero(), denied, 0, 3, -1);
    // The storage has one entry, so index 1 does not exist, yet the answer is still the access
    // notice: access is checked before the indexes.
    host.manager->SwapOrMergeStorageItem(Hero(), denied, 0, 1);
    // The storage changed is the one checked, whatever the character opened last.
    Hero().currentStorageId = mine;
    host.manager->MoveItemFromStorage(Hero(), denied, 0, 3, -1);
    worlds.clock.StepFrames(3);
    // One notice for each refused call: the opening, the two moves, the swap, and the move made
    // after currentStorageId was set back.
    EXPECT_EQ(notices, std::vector<GameMessage::Type>(5, GameMessage::Type::CannotAccessStorage));
    EXPECT_EQ(Stored(denied), (Slots{"Herb 4"}));
    EXPECT_EQ(Carried(), (Slots{"Ore 10"}));
    EXPECT_TRUE(Hero().storageItems.empty());
  }
}

TEST_F(StorageRulesTest, StorageBuildingsAddAndTakeThroughTheirStorage) {
  TestStorageEntity* fire = Chest("fire", "hero-1");
  ASSERT_NE(fire, nullptr);
  // No weight limit and two slots, so the third kind of change below, a herb beside two ore
  // stacks, finds no room.
  fire->storage = {0, 2};
  const StorageId fireStorage{StorageType::Building, "fire"};

  std::vector<bool> added;
  const auto add = [&](const CharacterItemPtr& item) {
    // The results are compared without stepping the clock, so the callback has to run before
    // IncreaseStorageItems returns.
    host.manager->IncreaseStorageItems(fireStorage, *item, [&](bool ok) { added.push_back(ok); });
  };
  add(CharacterItem::Create(*host.ore, 1, 15));
  add(CharacterItem::Create(*host.ore, 1, 10));  // tops up 15 to 20, the rest to the second slot
  add(CharacterItem::CreateEmptySlot());
  add(CharacterItem::Create(*herb, 1, 1));  // no slot left
  EXPECT_EQ(added, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(Stored(fireStorage), (Slots{"Ore 20", "Ore 5"}));

  struct Take {
    int16_t amount;
    bool ok;
    // Maps the index of an entry to the amount taken from it, and stays empty when the request
    // fails.
    std::map<int32_t, int16_t> taken;
    Slots after;
  };
  // 30 is more than the 25 in store, so nothing is taken. For 8, the last entry gives its 5 and
  // the first the other 3, leaving 17 and an empty slot.
  const Take takes[] = {
      {30, false, {}, {"Ore 20", "Ore 5"}},  // all or nothing
      {0, false, {}, {"Ore 20", "Ore 5"}},
      {-2, false, {}, {"Ore 20", "Ore 5"}},
      {8, true, {{1, 5}, {0, 3}}, {"Ore 17", "-"}},  // from the last entry backwards
  };
  // The storage is not refilled between these cases. The refused ones come first, so the last
  // still finds 20 and 5.
  for (const Take& take : takes) {
    SCOPED_TRACE(take.amount);
    // Starts as the opposite of the expected answer, so a callback that did not run would fail the
    // check.
    bool ok = !take.ok;
    std::map<int32_t, int16_t> taken;
    host.manager->DecreaseStorageItems(fireStorage, host.ore->DataId(), take.amount,
                                       [&](bool success, const std::map<int32_t, int16_t>& perIndex) {
                                         ok = success;
                                         taken = perIndex;
                                       });
    EXPECT_EQ(ok, take.ok);
    EXPECT_EQ(taken, take.taken);
    EXPECT_EQ(Stored(fireStorage), take.after);
  }
  // The callback may be left out; the ore is still taken, 17 down to 16.
  host.manager->DecreaseStorageItems(fireStorage, host.ore->DataId(), 1, nullptr);
  EXPECT_EQ(Stored(fireStorage), (Slots{"Ore 16", "-"}));

  // The building's live list; no building gives a list that is not kept.
  EXPECT_EQ(&host.manager->GetStorageEntityItems(fire), &host.manager->storageItems[fireStorage]);
  // Adding to the list returned for no building must leave no trace: the next call has to give an
  // empty list again.
  host.manager->GetStorageEntityItems(nullptr).push_back(CharacterItem::Create(*herb, 1, 1));
  EXPECT_TRUE(host.manager->GetStorageEntityItems(nullptr).empty());
  EXPECT_FALSE(host.manager->IsStorageEntityOpen(nullptr));
  // Adding to and taking from the storage did not count as opening it; only OpenStorage by a
  // character does.
  EXPECT_FALSE(host.manager->IsStorageEntityOpen(fire));
  Hero().currentStorageId = fireStorage;
  host.manager->OpenStorage(Hero());
  EXPECT_TRUE(host.manager->IsStorageEntityOpen(fire));
  // Opening another storage lets go of this one.
  Hero().currentStorageId = mine;
  host.manager->OpenStorage(Hero());
  EXPECT_FALSE(host.manager->IsStorageEntityOpen(fire));
}

}  // namespace
