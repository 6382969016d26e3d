/*
 * Puts live monsters through hits, kills, summons and respawns on a host world with a client
 * joined to it, and checks what each leaves behind. Most cases share a fixture that starts both
 * worlds. They spawn a wolf and players, deal damage through the kit's Hit, then read the recorded
 * rewards, the drops on the host or the client's copy of the monster. Summon, Respawn and other
 * calls that act on host entities run inside a scope of the host world. Whatever the client should
 * see, or a delay should bring about, needs the clock stepped first. The last two cases build
 * their own setup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterQuest.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/world/Quest.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/MonsterTestKit.h"
#include "support/RecordingMonsterSpawnArea.h"

namespace {

using MonsterTest::BasePlayerCharacterEntity;
using MonsterTest::MonsterCharacterEntity;
using TestSupport::RecordingRewardRule;
using Varkendel::IMonsterRewardGroups;

// A reward as the rule saw it, in one comparable line.
std::string Line(const RecordingRewardRule::Given& g) {
  char text[96];
  // Three decimals hide float rounding, so a third of a reward reads "a exp 0.333 2" and can be
  // compared as text. An id too long for the buffer is cut short by snprintf instead of
  // overrunning it.
  std::snprintf(text, sizeof(text), "%s %s %.3f %d", g.characterId.c_str(), g.exp ? "exp" : "gold", g.multiplier,
                static_cast<int>(g.type));
  return text;
}

// GoogleTest builds a new fixture object for each test, so spawned entities, recorded rewards and
// groups start empty every time. Only process-wide state, such as the interface label, has to be
// put back by hand.
class MonsterEntityTest : public ::testing::Test {
 protected:
  MonsterTest::MonsterWorlds w;

  // The interface labels are shared by the worlds of the process: a label a case sets goes back.
  const std::string unknownTitle_ = GameAssets::Scripts::Interface::TranslationManager::unknownTitle;

  void SetUp() override {
    w.activity = false;
    // A fatal failure here makes GoogleTest skip the test body, so the cases can take running
    // worlds for granted. TearDown still runs.
    ASSERT_TRUE(w.Start());
  }
  // Runs after a failed assertion too, so a case that stops halfway does not leave its label to
  // the next one. The saved value was read when the fixture was built, before a case could change
  // it.
  void TearDown() override { GameAssets::Scripts::Interface::TranslationManager::unknownTitle = unknownTitle_; }
  std::vector<std::string> Rewards() const {
    std::vector<std::string> lines;
    // The lines keep the order in which the rule was called, so comparing the list checks the
    // order of the rewards as well as their size.
    for (const auto& g : w.rule.given) lines.push_back(Line(g));
    return lines;
  }
  // The drops lying on the host.
  std::vector<Varkendel::ItemDropEntity*> Drops() {
    std::vector<Varkendel::ItemDropEntity*> drops;
    for (const auto& [id, identity] : w.worlds.host.manager->Spawned())
      if (auto* drop = w.worlds.host.Find<Varkendel::ItemDropEntity>(id)) drops.push_back(drop);
    return drops;
  }
};

TEST_F(MonsterEntityTest, StatsTitleAndSummonerComeFromTheRecordAndReachTheClient) {
  uint32_t id = 0;
  MonsterCharacterEntity* wolf = w.SpawnMonster({0, 0, 0}, &id);
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(wolf->Level(), 1) << "the record's default level";
  EXPECT_EQ(wolf->CurrentHp(), 100);
  EXPECT_EQ(wolf->DataId(), w.wolf->DataId());
  EXPECT_EQ(wolf->Title(), w.wolf->EntityName());
  // The title has three sources, tried in turn: the entity's own title, the record's name, then
  // the shared "unknown" label. Each step below empties the source in use to uncover the next.
  wolf->characterTitle = "Alpha";
  EXPECT_EQ(wolf->Title(), "Alpha");
  wolf->characterTitle.clear();
  w.wolf->entityName.clear();
  GameAssets::Scripts::Interface::TranslationManager::unknownTitle = "Unknown";
  EXPECT_EQ(wolf->Title(), "Unknown");

  uint32_t playerId = 0;
  BasePlayerCharacterEntity* player = w.SpawnPlayer({5, 0, 0}, w.worlds.ClientConnection(), "p1", &playerId);
  {
    Engine::World::Scope scope(w.worlds.host.world);
    wolf->Summon(player, SummonType::Pet, 3);
  }
  // The summon was made on the host only; these frames let its state reach the client before the
  // client's copy is read.
  w.worlds.clock.StepFrames(3);
  auto* onClient = w.worlds.client.Find<MonsterCharacterEntity>(id);
  ASSERT_NE(onClient, nullptr);
  EXPECT_EQ(onClient->SummonerObjectId(), playerId);
  EXPECT_EQ(onClient->GetSummonType(), SummonType::Pet);
  // The two worlds hold different objects for the same player, so the client's wolf must resolve
  // the summoner to the client's own copy, found by object id. Comparing with the host's player
  // pointer would fail.
  EXPECT_EQ(onClient->GetSummoner(), w.worlds.client.Find<Varkendel::CharacterEntity>(playerId));
  EXPECT_EQ(wolf->Level(), 3);
}

TEST_F(MonsterEntityTest, ATargetIsTakenOnlyWhenNoLiveOneIsSetAndOnlyCharacterHitsAreRecorded) {
  MonsterCharacterEntity* wolf = w.SpawnMonster({0, 0, 0});
  BasePlayerCharacterEntity* a = w.SpawnPlayer({1, 0, 0}, w.worlds.ClientConnection(), "a");
  BasePlayerCharacterEntity* b = w.SpawnPlayer({-1, 0, 0}, w.worlds.HostOwnConnection(), "b");
  ASSERT_TRUE(wolf && a && b);
  w.Hit(*wolf, nullptr, 5);
  EXPECT_TRUE(wolf->ReceivedDamageRecordsOf().Empty()) << "a hit from nothing changes no record";
  EXPECT_EQ(wolf->GetTargetEntity(), nullptr);
  w.Hit(*wolf, a, 10);
  EXPECT_EQ(wolf->GetTargetEntity(), a);
  w.random->PushValues({1.0f, 1.0f, 1.0f, 1.0f});  // three hit rolls, then the switch draw above one half
  w.Hit(*wolf, b, 7);
  EXPECT_EQ(wolf->GetTargetEntity(), a) << "a live target is never replaced";
  w.Hit(*wolf, a, 3);
  // Three hits make two records: the 10 and the later 3 from a add up to 13 in one entry, and b
  // has its 7 in another.
  ASSERT_EQ(wolf->ReceivedDamageRecordsOf().Entries().size(), 2u);
  EXPECT_EQ(wolf->ReceivedDamageRecordsOf().Find(*a)->totalReceivedDamage, 13);
  EXPECT_EQ(wolf->ReceivedDamageRecordsOf().Find(*b)->totalReceivedDamage, 7);
  EXPECT_EQ(wolf->ReceivedDamageRecordsOf().Entries()[0].key, a) << "attackers keep the order of their first hit";

  Engine::World::Scope scope(w.worlds.host.world);
  // The target has to be cleared first. The wolf still holds a, which is alive, and a live target
  // is kept, so the refusals below could not show as null.
  wolf->SetTargetEntity(nullptr);
  wolf->SetAttackTarget(wolf);
  EXPECT_EQ(wolf->GetTargetEntity(), nullptr) << "never itself";
  // Player a was accepted as a target earlier in this test, so its lack of health is what makes
  // the difference now.
  a->SetCurrentHp(0);
  wolf->SetAttackTarget(a);
  EXPECT_EQ(wolf->GetTargetEntity(), nullptr) << "never a dead one";
}

// The reward split over the cases that decide it: the share of each attacker (capped at 1), the
// party's exp and item sharing, the guild's share and a pet halving the killer's experience.
TEST_F(MonsterEntityTest, TheKillRewardIsSplitByShareWithPartiesGuildsAndPets) {
  struct Case {
    const char* name;
    // The order matters: on equal shares the loot goes to whoever hit first, and the last hit
    // listed is the one that kills.
    std::vector<std::pair<int, float>> hits;  // attacker index (0 a, 1 b), damage
    int partyOfA = 0;                         // 1: a party of a and b (3 members) that shares exp, 2: items
    uint8_t guildShareOfA = 0;
    bool aHasPet = false;
    std::vector<std::string> rewards;
    // Indexes into the players array. Both players are tested against the drop, so one not listed
    // here must be refused.
    std::vector<int> looters;
    std::vector<int32_t> guildExp;
  };
  // A share is damage over the wolf's 100 HP: 30 gives 0.300, and 150 is capped at 1.000. A party
  // splits by its 3 members although two are online, so each online member gets 1 / 3 = 0.333 and
  // the remaining third is not handed out. A guild share of 20 is a percentage that leaves the
  // killer 0.800 of the exp and all of the gold. The number ending a line is the reward type, 2
  // for what came through the party and 1 otherwise; party lines come first.
  const std::vector<Case> cases = {
      {"one killer past the max HP", {{0, 150}}, 0, 0, false, {"a exp 1.000 1", "a gold 1.000 1"}, {0}, {}},
      {"equal shares, the first keeps the loot",
       {{0, 50}, {1, 50}},
       0,
       0,
       false,
       {"a exp 0.500 1", "a gold 0.500 1", "b exp 0.500 1", "b gold 0.500 1"},
       {0},
       {}},
      {"a larger later share takes the loot",
       {{0, 30}, {1, 70}},
       0,
       0,
       false,
       {"a exp 0.300 1", "a gold 0.300 1", "b exp 0.700 1", "b gold 0.700 1"},
       {1},
       {}},
      {"party shares exp only", {{0, 100}}, 1, 0, false, {"a exp 0.333 2", "b exp 0.333 2", "a gold 1.000 1"}, {0}, {}},
      {"party shares items only",
       {{0, 100}},
       2,
       0,
       false,
       {"a gold 0.333 2", "b gold 0.333 2", "a exp 1.000 1"},
       {0, 1},
       {}},
      {"guild takes its share", {{0, 100}}, 0, 20, false, {"a exp 0.800 1", "a gold 1.000 1"}, {0}, {20}},
      {"a pet halves the killer's exp", {{0, 100}}, 0, 0, true, {"a exp 0.500 1", "a gold 1.000 1"}, {0}, {}},
  };
  // The same two players serve every row, so each row must reset their party, guild and summons as
  // well as the recorded groups. The wolf is spawned anew because the previous row killed it.
  BasePlayerCharacterEntity* players[2] = {w.SpawnPlayer({1, 0, 0}, w.worlds.ClientConnection(), "a"),
                                           w.SpawnPlayer({-1, 0, 0}, w.worlds.HostOwnConnection(), "b")};
  ASSERT_TRUE(players[0] && players[1]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonsterCharacterEntity* wolf = w.SpawnMonster({0, 0, 0});
    ASSERT_NE(wolf, nullptr);
    Engine::World::Scope scope(w.worlds.host.world);
    w.groups->parties.clear();
    w.groups->guildShares.clear();
    w.groups->guildExp.clear();
    // The ids 7 and 9 only have to match the keys filled in below. Writing 0 in the other rows
    // takes the player out of the party or guild of an earlier row.
    players[0]->SetPartyId(c.partyOfA != 0 ? 7 : 0);
    players[0]->SetGuildId(c.guildShareOfA != 0 ? 9 : 0);
    if (c.partyOfA != 0) {
      IMonsterRewardGroups::Party party;
      party.shareExp = c.partyOfA == 1;
      party.shareItem = c.partyOfA == 2;
      // Set apart from the online list on purpose: the split divides by 3 while two members
      // receive something.
      party.memberCount = 3;
      party.onlineMembers = {players[0], players[1]};
      w.groups->parties[7] = party;
    }
    if (c.guildShareOfA != 0) w.groups->guildShares[9] = c.guildShareOfA;
    std::vector<CharacterSummonPtr> summons;
    if (c.aHasPet) summons.push_back(CharacterSummon::Create(SummonType::Pet, 12345));
    // Assigned even when the list is empty, so a row cannot inherit a pet from the one before it.
    players[0]->SetSummons(summons);
    w.rule.given.clear();
    // Drops from earlier rows still lie in the world, so the new one is found as the drop that was
    // not there before the hits.
    const std::vector<Varkendel::ItemDropEntity*> before = Drops();
    // Each row's damage adds up to at least 100, so the wolf dies on the last hit and the checks
    // below read the result at once.
    for (const auto& [attacker, damage] : c.hits) w.Hit(*wolf, players[attacker], damage);
    EXPECT_TRUE(wolf->IsDead());
    EXPECT_EQ(Rewards(), c.rewards);
    Varkendel::ItemDropEntity* drop = nullptr;
    for (Varkendel::ItemDropEntity* d : Drops())
      if (std::find(before.begin(), before.end(), d) == before.end()) drop = d;
    ASSERT_NE(drop, nullptr);
    for (int i = 0; i < 2; ++i) {
      const bool looter = std::find(c.looters.begin(), c.looters.end(), i) != c.looters.end();
      EXPECT_EQ(drop->IsAbleToLoot(*players[i]), looter) << "player " << i;
    }
    std::vector<int32_t> guildExp;
    for (const auto& [id, exp] : w.groups->guildExp) guildExp.push_back(exp);
    EXPECT_EQ(guildExp, c.guildExp);
    EXPECT_TRUE(wolf->Looters().empty()) << "cleared once the drops are made";
    EXPECT_TRUE(wolf->ReceivedDamageRecordsOf().Empty());
  }
}

TEST_F(MonsterEntityTest, ASummonsDamageCountsForItsSummonerAndAKilledSummonGivesNothing) {
  BasePlayerCharacterEntity* player = w.SpawnPlayer({2, 0, 0}, w.worlds.ClientConnection(), "a");
  MonsterCharacterEntity* pet = w.SpawnMonster({1, 0, 0});
  MonsterCharacterEntity* wolf = w.SpawnMonster({0, 0, 0});
  ASSERT_TRUE(player && pet && wolf);
  {
    // The summoner must be set before the first hit, or the damage would be recorded under the pet
    // itself.
    Engine::World::Scope scope(w.worlds.host.world);
    pet->Summon(player, SummonType::Skill, 1);
  }
  w.Hit(*wolf, pet, 40);
  ASSERT_NE(wolf->ReceivedDamageRecordsOf().Find(*player), nullptr);
  EXPECT_EQ(wolf->ReceivedDamageRecordsOf().Find(*player)->totalReceivedDamage, 40);
  EXPECT_EQ(wolf->ReceivedDamageRecordsOf().Find(*pet), nullptr);
  w.Hit(*wolf, pet, 60);
  // 40 and 60 make up the whole 100 HP, so the player gets one full share although the player
  // struck no blow.
  EXPECT_EQ(Rewards(), (std::vector<std::string>{"a exp 1.000 1", "a gold 1.000 1"}));

  w.rule.given.clear();
  // The wolf's own drop is already lying there, so the check compares counts from before and after
  // instead of expecting none.
  const size_t dropsBefore = Drops().size();
  w.Hit(*pet, wolf, 500);
  EXPECT_TRUE(pet->IsDead());
  EXPECT_TRUE(w.rule.given.empty());
  EXPECT_EQ(Drops().size(), dropsBefore);
}

TEST_F(MonsterEntityTest, AKillIsCountedByTheKillersQuests) {
  std::unique_ptr<Quest> hunt = TestSupport::Named<Quest>("Hunt");
  QuestTask task;
  task.taskType = QuestTaskType::KillMonster;
  // Two kills are asked for, so a single kill leaves the quest unfinished with its count readable
  // as 1.
  task.monsterCharacterAmount = MonsterCharacterAmount{w.wolf.get(), 2};
  hunt->tasks = {task};
  BasePlayerCharacterEntity* player = w.SpawnPlayer({1, 0, 0}, w.worlds.ClientConnection(), "a");
  MonsterCharacterEntity* wolf = w.SpawnMonster({0, 0, 0});
  ASSERT_TRUE(player && wolf);
  Engine::World::Scope scope(w.worlds.host.world);
  Varkendel::GameInstance::AddQuests(std::vector<Quest*>{hunt.get()});
  player->Quests().Add(CharacterQuest::Create(*hunt));
  w.Hit(*wolf, player, 100);
  ASSERT_EQ(player->Quests().Count(), 1u);
  // Kills are counted under the data id of the monster's record, so it is the kind that counts and
  // not the single object.
  EXPECT_EQ(player->Quests()[0]->killedMonsters[w.wolf->DataId()], 1);
}

TEST_F(MonsterEntityTest, AnAreaMonsterIsReplacedByItsAreaAfterBothDelaysAndRemovedAfterItsOwn) {
  uint32_t id = 0;
  MonsterCharacterEntity* wolf = w.SpawnMonster({0, 0, 0}, &id);
  BasePlayerCharacterEntity* player = w.SpawnPlayer({1, 0, 0}, w.worlds.ClientConnection(), "a");
  ASSERT_TRUE(wolf && player);
  Engine::GameObject* areaObject = Engine::GameObject::Create(w.worlds.host.world, "Area");
  auto* area = areaObject->AddComponent<TestSupport::RecordingMonsterSpawnArea>();
  wolf->SetSpawnArea(*area, {3, 0, 3});
  {
    Engine::World::Scope scope(w.worlds.host.world);
    wolf->Respawn();
  }
  EXPECT_FALSE(wolf->IsDead()) << "respawning a living monster does nothing";
  w.Hit(*wolf, player, 100);
  // The area is told at the moment of death, with both delays already added together, and not once
  // the body has gone.
  EXPECT_EQ(area->spawnDelays, (std::vector<float>{7.0f}));
  ASSERT_EQ(Drops().size(), 1u);
  EXPECT_EQ(Drops()[0]->DropItems().at(0)->amount, 3) << "a drop is capped at the item's stack";
  // The two steps bracket the destroy delay: the client still has the body after 1.5 seconds and
  // has lost it after 2.5.
  w.worlds.clock.StepSeconds(1.5f);
  EXPECT_NE(w.worlds.client.Find<MonsterCharacterEntity>(id), nullptr);
  w.worlds.clock.StepSeconds(1.0f);
  EXPECT_EQ(w.worlds.client.Find<MonsterCharacterEntity>(id), nullptr) << "removed after its destroy delay";
}

TEST_F(MonsterEntityTest, ASummonEndsItselfOnceItsSummonerIsGone) {
  uint32_t petId = 0;
  uint32_t playerId = 0;
  BasePlayerCharacterEntity* player = w.SpawnPlayer({1, 0, 0}, w.worlds.ClientConnection(), "a", &playerId);
  MonsterCharacterEntity* pet = w.SpawnMonster({0, 0, 0}, &petId);
  ASSERT_TRUE(player && pet);
  {
    Engine::World::Scope scope(w.worlds.host.world);
    pet->Summon(player, SummonType::Skill, 1);
    // Moved 30 units away, well past the 10 that the check below allows, so the pet can only pass
    // by being brought along.
    player->GetTransform().SetPosition({30, 0, 0});
  }
  w.worlds.clock.StepFrames(2);
  EXPECT_LT(Engine::Vector3::Distance(pet->GetTransform().Position(), player->GetTransform().Position()), 10.0f)
      << "beyond the follow distance it is put beside its summoner";
  {
    Engine::World::Scope scope(w.worlds.host.world);
    w.worlds.host.manager->NetworkDestroy(*player->Identity());
  }
  // The pet goes some time after its summoner, so the clock runs until the client has lost it, and
  // the limit turns an endless wait into a failure.
  ASSERT_TRUE(
      w.worlds.clock.StepUntil([&] { return w.worlds.client.Find<MonsterCharacterEntity>(petId) == nullptr; }, 30));
  EXPECT_EQ(w.worlds.host.Find<MonsterCharacterEntity>(petId), nullptr);
}

TEST(MonsterTemplateCheckTest, AMonsterWithoutAMovementComponentLogsTheErrorAndStays) {
  Engine::World world;
  Engine::World::Scope scope(world);
  TestSupport::GameInstanceBuilder{}.Build(world);
  Varkendel::RegisterMonsterEntityKinds();
  std::vector<std::string> errors;
  const Engine::Log::ListenerId listener = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
    if (entry.level == Engine::LogLevel::Error && entry.message.find("movement component") != std::string::npos)
      errors.push_back(entry.message);
  });
  // The flat and the spatial monster are separate classes, so each is built once and two errors
  // are expected.
  for (bool twoD : {false, true}) {
    const TestSupport::EntityTemplate bare{"Bare", [twoD](Engine::GameObject& go) {
                                             if (twoD) go.AddComponent<Varkendel::MonsterCharacterEntity2D>();
                                             else go.AddComponent<Varkendel::MonsterCharacterEntity>();
                                           }};
    Engine::GameObject* made = bare.Build(world);
    EXPECT_NE(made->GetComponent<Varkendel::BaseMonsterCharacterEntity>(), nullptr);
  }
  // The listener holds a reference to the local errors list. It is removed before the next
  // assertion, since a failed ASSERT returns at once and would leave it registered with a dangling
  // reference.
  Engine::Log::RemoveListener(listener);
  ASSERT_EQ(errors.size(), 2u);
  for (const std::string& error : errors)
    EXPECT_NE(error.find("Did not setup entity movement component to this entity."), std::string::npos);
}

// A monster placed in the scene of a host of its own comes back under its object id, refilled,
// at its spawn position after its two delays.
TEST(MonsterSceneRespawnTest, ASceneMonsterComesBackAtItsSpawnPositionWithFullStats) {
  MonsterTest::MonsterWorlds w;
  w.activity = false;
  Engine::World::Scope scope(w.worlds.host.world);
  ASSERT_TRUE(w.worlds.host.manager->StartOfflineHost());
  Engine::GameObject* go = w.monsterTemplate.Build(w.worlds.host.world);
  go->GetComponent<Engine::NetworkIdentity>()->SetSceneId(41);
  // The place held at Spawn becomes the spawn position. The later move to (9, 0, 9) tells a true
  // return from a monster that simply stayed where it died.
  go->GetTransform().SetPosition({4, 0, 4});
  ASSERT_TRUE(w.worlds.host.manager->Spawn(*go));
  auto* wolf = go->GetComponent<MonsterCharacterEntity>();
  const uint32_t id = wolf->ObjectId();
  Engine::GameObject* playerObject = w.playerTemplate.Build(w.worlds.host.world);
  ASSERT_TRUE(w.worlds.host.manager->Spawn(*playerObject, w.worlds.host.manager->ClientConnectionId()));
  auto* player = playerObject->GetComponent<BasePlayerCharacterEntity>();
  go->GetTransform().SetPosition({9, 0, 9});
  w.Hit(*wolf, player, 100);
  ASSERT_TRUE(wolf->IsDead());
  // Past the destroy delay the scene object is switched off but not destroyed, so the go and wolf
  // pointers stay usable for the checks after it returns.
  w.worlds.clock.StepSeconds(2.5f);
  EXPECT_FALSE(go->ActiveSelf());
  // This makes 7.5 seconds since death, just past the 7 that both delays take together.
  w.worlds.clock.StepSeconds(5.0f);
  EXPECT_TRUE(go->ActiveSelf());
  EXPECT_EQ(wolf->ObjectId(), id);
  EXPECT_EQ(wolf->CurrentHp(), 100);
  EXPECT_EQ(go->GetTransform().Position(), (Engine::Vector3{4, 0, 4}));
}

}  // namespace
