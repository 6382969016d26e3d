// A summon skill used on the host, through the live player: its monster comes out on both peers,
// follows and fights for its master, and goes at the end of its time and when it is unsummoned.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "definitions/character/CharacterSummon.h"
#include "definitions/skills/Skill.h"
#include "engine/core/math/Vector3.h"
#include "entities/MonsterTestKit.h"
#include "support/LoopbackSpawnNetwork.h"

namespace {

using MonsterTest::BasePlayerCharacterEntity;
using MonsterTest::MonsterCharacterEntity;

// A host and a client world joined by loopback, with one player owned by the client. The skill is
// applied on the host and each result is looked up by object id on both peers.
class SkillSummonTest : public ::testing::Test {
 protected:
  MonsterTest::MonsterWorlds w;
  std::unique_ptr<Skill> howl = TestSupport::Named<Skill>("Howl");
  std::unique_ptr<TestSupport::LoopbackSpawnNetwork> network;
  BasePlayerCharacterEntity* player = nullptr;
  uint32_t playerId = 0;

  void SetUp() override {
    ASSERT_TRUE(w.Start());
    Engine::World::Scope scope(w.worlds.host.world);
    // The network is built on the host's manager, so it comes after Start and within the host
    // world's scope.
    network = std::make_unique<TestSupport::LoopbackSpawnNetwork>(w.worlds.host.world, *w.worlds.host.manager);
    howl->skillType = SkillType::Active;
    howl->summon.monsterEntity =
        w.monsterTemplate.BuildPrototype(w.worlds.host.world)->GetComponent<MonsterCharacterEntity>();
    howl->summon.duration.baseAmount = 3;
    howl->summon.amountEachTime.baseAmount = 1;
    howl->summon.maxStack.baseAmount = 2;
    // Level 4 differs from the level 1 the skill is used with, so a monster that took the skill's
    // level by mistake would show.
    howl->summon.level.baseAmount = 4;
    // The game instance is given a raw pointer; the fixture goes on owning the skill.
    Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{howl.get()});
    player = w.SpawnPlayer({0, 0, 0}, w.worlds.ClientConnection(), "p1", &playerId);
    ASSERT_NE(player, nullptr);
  }
  // The network refers to the host's world and manager, so it goes before the fixture's members
  // are destroyed.
  void TearDown() override { network.reset(); }

  // Uses the skill once on the host; the object id of the newest summon (0 when none came).
  uint32_t Howl() {
    {
      Engine::World::Scope scope(w.worlds.host.world);
      // Applied directly at skill level 1, with no cast or cooldown to wait for.
      howl->ApplySkill(player, 1, false, nullptr, 0, {}, Engine::Vector3{});
    }
    // New records are added at the end of the list, so the last one belongs to the newest summon.
    const auto& summons = player->Summons();
    return summons.Count() == 0 ? 0 : summons.At(summons.Count() - 1)->objectId;
  }
  bool OnBothPeers(uint32_t id) {
    return w.worlds.host.Find<MonsterCharacterEntity>(id) && w.worlds.client.Find<MonsterCharacterEntity>(id);
  }
  // Not the opposite of OnBothPeers: while a spawn or removal is on its way to the client, only
  // one peer has the monster and both answers are false. Tests therefore wait for the one they
  // mean.
  bool OnNeither(uint32_t id) {
    return !w.worlds.host.Find<MonsterCharacterEntity>(id) && !w.worlds.client.Find<MonsterCharacterEntity>(id);
  }
};

TEST_F(SkillSummonTest, TheSummonedMonsterComesOutOnBothPeersBoundToItsMaster) {
  const uint32_t id = Howl();
  ASSERT_NE(id, 0u) << "the record keeps the live monster's object id";
  ASSERT_TRUE(w.worlds.clock.StepUntil([&] { return OnBothPeers(id); }, 30));
  MonsterCharacterEntity* onHost = w.worlds.host.Find<MonsterCharacterEntity>(id);
  MonsterCharacterEntity* onClient = w.worlds.client.Find<MonsterCharacterEntity>(id);
  EXPECT_EQ(onHost->Level(), 4) << "the summon's level at the skill's level";
  EXPECT_EQ(onHost->CurrentHp(), onHost->MaxHp()) << "a summon starts with full stats";
  EXPECT_EQ(onClient->SummonerObjectId(), playerId);
  EXPECT_EQ(onClient->GetSummonType(), SummonType::Skill);
  // The client must resolve the master's id to its own copy of the player, not to the host's
  // object.
  EXPECT_EQ(onClient->GetSummoner(), w.worlds.client.Find<Varkendel::CharacterEntity>(playerId));
  // Two to three units off the master along each ground axis.
  const Engine::Vector3 offset = onHost->GetTransform().Position() - player->GetTransform().Position();
  // The range holds for each axis by itself, so the straight distance runs from about 2.8 to 4.2
  // units.
  for (float axis : {offset.x, offset.z}) {
    EXPECT_GE(std::abs(axis), 2.0f - 1e-3f);
    EXPECT_LE(std::abs(axis), 3.0f + 1e-3f);
  }
}

TEST_F(SkillSummonTest, TheSummonFollowsItsMasterAndAttacksWhoeverHitsIt) {
  const uint32_t id = Howl();
  ASSERT_TRUE(w.worlds.clock.StepUntil([&] { return OnBothPeers(id); }, 30));
  MonsterCharacterEntity* summoned = w.worlds.host.Find<MonsterCharacterEntity>(id);
  TestSupport::DestinationRecordingMovement* movement = MonsterTest::MonsterWorlds::MovementOf(*summoned);
  ASSERT_NE(movement, nullptr);

  {
    Engine::World::Scope scope(w.worlds.host.world);
    // The summon stands 2 to 3 units from the origin on each axis, so this puts 5.4 to 11.4 units
    // between it and its master.
    player->GetTransform().SetPosition({8, 0, 0});  // beyond the follow distance, within the teleport one
  }
  // Drops the earlier destinations, so that only what the summon decides after the master has
  // moved is checked.
  movement->destinations.clear();
  w.worlds.clock.StepFrames(3);
  ASSERT_FALSE(movement->destinations.empty()) << "it walks after its master";
  EXPECT_LT(Engine::Vector3::Distance(movement->destinations.back(), player->GetTransform().Position()), 5.0f);

  MonsterCharacterEntity* wild = w.SpawnMonster({9, 0, 0});
  ASSERT_NE(wild, nullptr);
  // The one struck comes first, then the striker: here the wild monster hits the master.
  w.Hit(*player, wild, 5);
  EXPECT_EQ(summoned->GetTargetEntity(), wild) << "the master's attacker becomes its target";
  // The other way round, the master strikes back, and the summon must keep the target it has.
  w.Hit(*wild, player, 5);
  EXPECT_EQ(summoned->GetTargetEntity(), wild);
}

TEST_F(SkillSummonTest, TheSummonIsRemovedAtTheEndOfItsTimeAndWhenUnsummoned) {
  const uint32_t timed = Howl();
  ASSERT_TRUE(w.worlds.clock.StepUntil([&] { return OnBothPeers(timed); }, 30));
  w.worlds.clock.StepSeconds(2.0f);
  EXPECT_TRUE(OnBothPeers(timed)) << "still there within its three seconds";
  ASSERT_TRUE(w.worlds.clock.StepUntil([&] { return OnNeither(timed); }, 120)) << "gone on both peers after them";
  EXPECT_EQ(player->Summons().Count(), 0u) << "its record went with it";

  const uint32_t dismissed = Howl();
  ASSERT_TRUE(w.worlds.clock.StepUntil([&] { return OnBothPeers(dismissed); }, 30));
  {
    Engine::World::Scope scope(w.worlds.host.world);
    // The record is held in a local pointer before its entry is removed, so UnSummon still has a
    // record to work on.
    CharacterSummonPtr record = player->Summons().At(0);
    player->Summons().RemoveAt(0);
    player->UnSummon(*record);
  }
  EXPECT_TRUE(w.worlds.clock.StepUntil([&] { return OnNeither(dismissed); }, 30));
}

// Three uses with a stack of two: the oldest goes, on both peers, and two stay bound.
TEST_F(SkillSummonTest, SummoningPastTheStackRemovesTheOldestMonster) {
  std::vector<uint32_t> ids;
  for (int i = 0; i < 3; ++i) {
    ids.push_back(Howl());
    // Lets the client catch up after each use. The whole test must fit within the three-second
    // life, or the first monster could go by time and not by the stack.
    ASSERT_TRUE(w.worlds.clock.StepUntil([&] { return OnBothPeers(ids.back()) || OnNeither(ids.back()); }, 30));
  }
  ASSERT_TRUE(w.worlds.clock.StepUntil([&] { return OnNeither(ids[0]); }, 30));
  EXPECT_TRUE(OnBothPeers(ids[1]));
  EXPECT_TRUE(OnBothPeers(ids[2]));
  ASSERT_EQ(player->Summons().Count(), 2u);
  // With the oldest record gone, the second summon has moved up to the front.
  EXPECT_EQ(player->Summons().At(0)->objectId, ids[1]);
}

}  // namespace
