// A LAN host with two clients, Ann and Bob, sharing a building storage, moving gold to their
// banks and their guild, and searching each other by name; one clock driven by hand.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/TextHash.h"
#include "support/SocialSessionWorlds.h"

namespace {

using TestSupport::SessionPeer;
using TestSupport::SocialSessionWorlds;
using TestSupport::TestSessionCharacter;
using TestSupport::TestStorageEntity;
using Varkendel::StorageId;
using Varkendel::StorageType;
using Type = GameMessage::Type;
constexpr int kHero = SocialSessionWorlds::kHero, kAnn = SocialSessionWorlds::kAnn, kBob = SocialSessionWorlds::kBob;

// Starts a fresh host and both clients for each test, so no test sees the storage, gold or notices
// left by another.
class StorageSessionTest : public ::testing::Test {
 protected:
  SocialSessionWorlds worlds;
  // Bound to a part of worlds, so it has to be declared after it: members are initialised in the
  // order of declaration.
  SessionPeer& host = worlds.host;

  // A fatal assertion here keeps the test body from running, so the tests can use the players
  // without checking that they joined.
  void SetUp() override { ASSERT_TRUE(worlds.Start(2)); }

  GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager& Server() { return *host.manager; }
  TestSessionCharacter& Live(int player) { return worlds.Character(player); }

  // Builds the record by hand and lets the server create the entity from it. The scope is entered
  // here because callers may not have one open yet. The result is null when the server refuses the
  // record or makes another kind of entity, so check it before use.
  TestStorageEntity* Chest(const std::string& id, const std::string& creator, bool everyone) {
    Engine::World::Scope scope(host.world);
    Varkendel::BuildingSaveData record;
    record.id = id;
    record.entityId = static_cast<int32_t>(Engine::TextHash32(SessionPeer::kStorageAsset));
    record.currentHp = 50;
    record.rotation = Engine::Quaternion::identity;
    record.creatorId = creator;
    auto* chest = dynamic_cast<TestStorageEntity*>(Server().CreateBuildingEntity(record, true));
    if (chest) chest->canUseByEveryone = everyone;
    return chest;
  }
  // The amounts a character is shown, 0 for an empty slot.
  static std::vector<int> Shown(const TestSessionCharacter& character) {
    // Positions are kept: four slots with 14 in the last give {0, 0, 0, 14}. A closed storage
    // gives an empty list, which is not the same as four zeros.
    std::vector<int> out;
    for (const CharacterItemPtr& item : character.storageItems) out.push_back(item ? item->amount : 0);
    return out;
  }
  // Replaces the character's whole list of carried items with one stack, so the ore sits at index
  // 0, the index the moves below start from.
  void Carry(int player, int16_t ore) {
    Live(player).record.SetNonEquipItems({CharacterItem::Create(*host.ore, 1, ore)});
  }
};

TEST_F(StorageSessionTest, TwoPlayersShareABuildingStorageUntilTheLastClosesIt) {
  TestStorageEntity* chest = Chest("chest", "hero-1", true);
  ASSERT_NE(chest, nullptr);
  // The second number is the slot limit, which is why each expected list below has four entries.
  chest->storage = {0, 4};
  const StorageId storage{StorageType::Building, "chest"};
  Engine::World::Scope scope(host.world);
  for (int player : {kAnn, kBob}) {
    // OpenStorage is given just the character, so the storage to open has to be set on it first.
    Live(player).currentStorageId = storage;
    Carry(player, 10);
    Server().OpenStorage(Live(player));
  }
  EXPECT_TRUE(Server().IsStorageEntityOpen(chest));

  struct Step {
    const char* what;
    int player;
    int op;  // 0 into the storage, 1 out of it, 2 within it
    // The meaning follows op. Into the storage, a is the index among the carried items and b the
    // storage slot; out of it, a is the storage slot and b the place among the carried items.
    // Within it, both are storage slots and amount is not passed on. A b of -1 names no particular
    // target.
    int16_t a, amount, b;
    std::vector<int> ann, bob;
  };
  // The rows build on each other, so their order matters. Both players start with 10 ore. The
  // storage total runs 4, 4 + 6 = 10, then 10 + 4 = 14 over two slots until Bob merges them, and
  // 14 - 2 = 12 at the end. The move of slot 3 onto itself must neither double the stack nor lose
  // it.
  const Step steps[] = {
      {"Ann moves 4 in", kAnn, 0, 0, 4, -1, {4, 0, 0, 0}, {4, 0, 0, 0}},
      {"Bob moves 6 onto them", kBob, 0, 0, 6, 0, {10, 0, 0, 0}, {10, 0, 0, 0}},
      {"Ann moves the stack to the last slot", kAnn, 2, 0, 0, 3, {0, 0, 0, 10}, {0, 0, 0, 10}},
      {"Bob's last 4 onto the empty first slot: the whole stack", kBob, 0, 0, 4, 0, {4, 0, 0, 10}, {4, 0, 0, 10}},
      {"Bob merges them onto the 10", kBob, 2, 0, 0, 3, {0, 0, 0, 14}, {0, 0, 0, 14}},
      {"Ann moves a slot onto itself", kAnn, 2, 3, 0, 3, {0, 0, 0, 14}, {0, 0, 0, 14}},
      {"Ann takes 2 out", kAnn, 1, 3, 2, -1, {0, 0, 0, 12}, {0, 0, 0, 12}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.op == 0) Server().MoveItemToStorage(Live(step.player), storage, step.a, step.amount, step.b);
    if (step.op == 1) Server().MoveItemFromStorage(Live(step.player), storage, step.a, step.amount, step.b);
    if (step.op == 2) Server().SwapOrMergeStorageItem(Live(step.player), storage, step.a, step.b);
    // Both characters are checked after each step, the one who moved and the one who just looks
    // on. No clock step lies in between, so the lists have to be up to date when the server call
    // returns.
    EXPECT_EQ(Shown(Live(kAnn)), step.ann);
    EXPECT_EQ(Shown(Live(kBob)), step.bob);
  }
  // Bob put in 6 and then 4 of his 10. The spent stack has to leave the list, not stay in it with
  // amount 0.
  EXPECT_TRUE(Live(kBob).record.NonEquipItems().Empty());
  // Ann's 10 less the 4 she put in, plus the 2 she took out.
  EXPECT_EQ(Live(kAnn).record.NonEquipItems().At(0)->amount, 8);

  // Ann closes: she is shown nothing and no longer updated; the storage stays open for Bob.
  Server().CloseStorage(Live(kAnn));
  EXPECT_TRUE(Live(kAnn).storageItems.empty());
  EXPECT_TRUE(Server().IsStorageEntityOpen(chest));
  // 12 - 5 leaves 7 in the slot. Bob carried nothing any more, so the 5 he takes become his stack
  // at index 0.
  Server().MoveItemFromStorage(Live(kBob), storage, 3, 5, -1);
  EXPECT_EQ(Shown(Live(kBob)), (std::vector<int>{0, 0, 0, 7}));
  EXPECT_TRUE(Live(kAnn).storageItems.empty());
  EXPECT_EQ(Live(kBob).record.NonEquipItems().At(0)->amount, 5);

  // Leaving the game closes Bob's hold too.
  Server().UnregisterPlayerCharacter(worlds.Connection(kBob));
  // Ann had closed already and Bob was the last holder, so the storage ends up closed although
  // CloseStorage was not called for him.
  EXPECT_FALSE(Server().IsStorageEntityOpen(chest));
}

TEST_F(StorageSessionTest, AStorageOfSomeoneElseAnswersItsClientOnly) {
  // Ann's id is the creator and the storage is not open to everyone, so Ann may use it as its
  // builder and Bob has no right to it.
  ASSERT_NE(Chest("hers", "Ann-1", false), nullptr);
  {
    Engine::World::Scope scope(host.world);
    Live(kBob).currentStorageId = {StorageType::Building, "hers"};
    Server().OpenStorage(Live(kBob));
    Live(kAnn).currentStorageId = {StorageType::Building, "hers"};
    Server().OpenStorage(Live(kAnn));
  }
  // Notices travel to the clients as messages, so they can be compared only after the worlds have
  // settled.
  worlds.Settle();
  // Each entry is a client's name and the number of the notice it received. Ann opened the same
  // storage without a notice, and Bob's refusal did not reach her.
  EXPECT_EQ(worlds.Notices(), (std::vector<std::string>{"Bob 60"}));
  EXPECT_TRUE(Live(kBob).storageItems.empty());
}

TEST_F(StorageSessionTest, GoldMovesToTheBankAndTheGuildAndEveryMemberSeesTheGuildGold) {
  Engine::World::Scope scope(host.world);
  Live(kHero).record.SetGold(1000);
  Server().CreateGuild(Live(kHero), "Vault");
  Server().AddGuildMember(&Live(kHero), &Live(kAnn));
  worlds.Settle();
  const int32_t guildId = Live(kHero).record.GuildId();
  // The id is read back from the leader's record; anything above 0 shows that the guild was made.
  ASSERT_GT(guildId, 0);
  // Points at the server's own guild, not at a copy: the cases set its gold through this pointer
  // and read the result from it.
  Varkendel::GuildData* guild = nullptr;
  ASSERT_TRUE(Server().TryGetGuild(guildId, guild));
  const int32_t kMax = std::numeric_limits<int32_t>::max();

  // One call with the amounts before and after it. Unlike the storage steps, the rows are
  // independent, because the loop sets all three amounts anew.
  struct Case {
    const char* what;
    int op;  // 0 deposit, 1 withdraw, 2 guild deposit, 3 guild withdrawal
    int player;
    int32_t gold, bank, guildGold, amount;
    int32_t goldAfter, bankAfter, guildGoldAfter;
    std::vector<std::string> notices;
  };
  // A transfer goes through whole or not at all: a refused one leaves both sides as they were and
  // sends one notice. The limits are tested on both sides: a bank at kMax - 5 takes 5 and ends at
  // kMax, but refuses 6. Adding kMax to kMax would overflow 32 bits, so the check must not rest on
  // that sum. Zero and negative amounts change nothing and send no notice; a deposit of -5 taken
  // literally would turn 10 and 20 into 15 and 15.
  const Case cases[] = {
      {"deposit", 0, kAnn, 100, 5, 0, 60, 40, 65, 0, {}},
      {"deposit all", 0, kAnn, 100, 0, 0, 100, 0, 100, 0, {}},
      {"deposit 100 with 99", 0, kAnn, 99, 0, 0, 100, 99, 0, 0, {"Ann 58"}},
      {"deposit into a full bank", 0, kAnn, 10, kMax - 5, 0, 6, 10, kMax - 5, 0, {"Ann 7"}},
      {"deposit that just fills the bank", 0, kAnn, 10, kMax - 5, 0, 5, 5, kMax, 0, {}},
      {"deposit of everything into a bank of everything", 0, kAnn, kMax, kMax, 0, kMax, kMax, kMax, 0, {"Ann 7"}},
      {"deposit nothing", 0, kAnn, 10, 0, 0, 0, 10, 0, 0, {}},
      {"deposit less than nothing", 0, kAnn, 10, 20, 0, -5, 10, 20, 0, {}},
      {"withdraw", 1, kAnn, 1, 50, 0, 20, 21, 30, 0, {}},
      {"withdraw more than banked", 1, kAnn, 1, 50, 0, 51, 1, 50, 0, {"Ann 59"}},
      {"withdraw into a full pocket", 1, kAnn, kMax, 50, 0, 1, kMax, 50, 0, {"Ann 7"}},
      {"withdraw past a nearly full pocket", 1, kAnn, kMax - 10, 50, 0, 11, kMax - 10, 50, 0, {"Ann 7"}},
      {"withdraw that just fills the pocket", 1, kAnn, kMax - 10, 50, 0, 10, kMax, 40, 0, {}},
      {"guild deposit", 2, kAnn, 30, 0, 5, 30, 0, 0, 35, {}},
      {"guild deposit without the gold", 2, kAnn, 3, 0, 5, 4, 3, 0, 5, {"Ann 58"}},
      {"guild deposit into a full guild", 2, kAnn, 30, 0, kMax, 1, 30, 0, kMax, {"Ann 7"}},
      {"guild deposit past a nearly full guild", 2, kAnn, 30, 0, kMax - 29, 30, 30, 0, kMax - 29, {"Ann 7"}},
      {"guild deposit that just fills the guild", 2, kAnn, 30, 0, kMax - 30, 30, 0, 0, kMax, {}},
      {"guild deposit outside a guild", 2, kBob, 30, 0, 5, 10, 30, 0, 5, {"Bob 48"}},
      {"guild withdrawal by a member", 3, kAnn, 0, 0, 40, 25, 25, 0, 15, {}},
      {"guild withdrawal of more than the guild has", 3, kAnn, 0, 0, 40, 41, 0, 0, 40, {"Ann 59"}},
      {"guild withdrawal into a full pocket", 3, kAnn, kMax, 0, 40, 1, kMax, 0, 40, {"Ann 7"}},
      {"guild withdrawal past a nearly full pocket", 3, kAnn, kMax - 3, 0, 40, 4, kMax - 3, 0, 40, {"Ann 7"}},
      {"guild withdrawal that just fills the pocket", 3, kAnn, kMax - 4, 0, 40, 4, kMax, 0, 36, {}},
      {"guild withdrawal outside a guild", 3, kBob, 0, 0, 40, 1, 0, 0, 40, {"Bob 48"}},
      {"guild withdrawal of nothing", 3, kAnn, 0, 0, 40, 0, 0, 0, 40, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IPlayerCharacterData& record = Live(c.player).record;
    record.SetGold(c.gold);
    record.SetUserGold(c.bank);
    // Written straight into the server's data, so the clients are not told of this starting
    // amount.
    guild->gold = c.guildGold;
    // Drops what earlier cases left behind, so the notices and update counts below belong to this
    // case alone.
    worlds.ClearReceived();
    switch (c.op) {
      case 0: Server().DepositGold(Live(c.player), c.amount); break;
      case 1: Server().WithdrawGold(Live(c.player), c.amount); break;
      case 2: Server().DepositGuildGold(Live(c.player), c.amount); break;
      default: Server().WithdrawGuildGold(Live(c.player), c.amount); break;
    }
    worlds.Settle();
    EXPECT_EQ(record.Gold(), c.goldAfter);
    EXPECT_EQ(record.UserGold(), c.bankAfter);
    EXPECT_EQ(guild->gold, c.guildGoldAfter);
    EXPECT_EQ(worlds.Notices(), c.notices);
    // A guild change reaches every member's client, and only theirs.
    const bool guildChanged = c.guildGoldAfter != c.guildGold;
    for (int player : {kHero, kAnn, kBob}) {
      const Varkendel::GuildData* seen = worlds.players[player].Manager().State().clientGuild.get();
      size_t updates = 0;
      // Counts the gold updates and skips other kinds of guild update.
      for (const Varkendel::UpdateGuildMessage& update : worlds.players[player].Manager().guildUpdates)
        if (update.type == Varkendel::UpdateGuildMessage::UpdateType::SetGold) ++updates;
      if (player == kBob) {
        EXPECT_EQ(updates, 0u);
      } else {
        // One update for one change: a second message for the same transfer would fail here as
        // surely as a missing one.
        EXPECT_EQ(updates, guildChanged ? 1u : 0u) << worlds.players[player].name;
        // The client's copy is compared only after a change, because it may be stale otherwise.
        // After the first guild deposit the clients hold 35; the next case sets the server's gold
        // to 5 and is refused, so nothing corrects their 35.
        if (guildChanged) {
          ASSERT_NE(seen, nullptr);
          EXPECT_EQ(seen->gold, c.guildGoldAfter) << worlds.players[player].name;
        }
      }
    }
  }

  // A character whose saved guild id names a guild it never joined is not one of its members.
  Live(kBob).record.SetGuildId(guildId);
  Live(kBob).record.SetGold(0);
  guild->gold = 40;
  worlds.ClearReceived();
  // The id on the record matches an existing guild, so the refusal has to come from the guild's
  // member list.
  Server().WithdrawGuildGold(Live(kBob), 10);
  EXPECT_FALSE(Server().CanAccessStorage(Live(kBob), {StorageType::Guild, std::to_string(guildId)}));
  EXPECT_TRUE(Server().CanAccessStorage(Live(kAnn), {StorageType::Guild, std::to_string(guildId)}));
  worlds.Settle();
  EXPECT_EQ(guild->gold, 40);
  EXPECT_EQ(Live(kBob).record.Gold(), 0);
  // The same notice Bob got in the table while his record named no guild.
  EXPECT_EQ(worlds.Notices(), (std::vector<std::string>{"Bob 48"}));
}

TEST_F(StorageSessionTest, ASearchByExactNameAnswersAlsoWhenNobodyIsFound) {
  std::vector<std::vector<std::string>> found;
  // Runs on Ann's client and stores one entry per answer, so an empty answer leaves a trace too.
  worlds.players[kAnn].Manager().onClientUpdateFoundCharacters.Add(
      [&](const Varkendel::SocialGroupData& group) { found.push_back(group.GetMemberIds()); });
  for (const char* name : {"Bob", "Ann", "bob", "Nobody", "Hero"}) {
    {
      Engine::World::Scope scope(host.world);
      Server().FindCharacters(Live(kAnn), name);
    }
    // Settling after each search keeps the answers in the order of the names.
    worlds.Settle();
  }
  // Answers hold character ids, not names. The searcher's own name finds nobody, and "bob" does
  // not match "Bob".
  EXPECT_EQ(found, (std::vector<std::vector<std::string>>{{"Bob-1"}, {}, {}, {}, {"hero-1"}}));
  // ClientFoundCharacters is static and finds its data through the current world, so Ann's world
  // has to be entered first.
  Engine::World::Scope scope(worlds.players[kAnn].peer->world);
  const Varkendel::SocialGroupData& last = Varkendel::BaseGameNetworkManager::ClientFoundCharacters();
  // Each answer replaces the one before: the list holds the hero alone, not Bob and the hero.
  ASSERT_EQ(last.CountMember(), 1);
}

TEST_F(StorageSessionTest, FriendRequestsAnswerThatTheServiceIsNotAvailable) {
  {
    Engine::World::Scope scope(host.world);
    Server().AddFriend(Live(kAnn), "Bob-1");
    Server().RemoveFriend(Live(kAnn), "Bob-1");
    Server().GetFriends(Live(kBob));
  }
  worlds.Settle();
  // One notice per call, to the player who made it. GetFriends answers with the notice as well.
  EXPECT_EQ(worlds.Notices(), (std::vector<std::string>{"Ann 1", "Ann 1", "Bob 1"}));
}

}  // namespace
