/*
 * Checks how a monster's activity component searches, chases, attacks, wanders and gives up, on a
 * host and client stepped by a manual clock. Movement is replaced by a recorder, so the tests
 * judge behaviour by the moves requested, the target held and the health lost. Template and
 * dimension settings are put in place before Start, and monsters and players are spawned after it.
 * Recorded moves are cleared just before the part being measured, so that earlier ones do not
 * count. Changes to a monster on the host are mostly made with the host's world in scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/skills/Skill.h"
#include "entities/MonsterTestKit.h"
#include "support/RecordingMonsterSpawnArea.h"

namespace {

using MonsterTest::BasePlayerCharacterEntity;
using MonsterTest::MonsterActivityComponent;
using MonsterTest::MonsterCharacterEntity;
using MonsterTest::MonsterWorlds;

MonsterActivityComponent* ActivityOf(MonsterCharacterEntity& monster) {
  return monster.GetGameObject().GetComponent<MonsterActivityComponent>();
}

// The behaviour's rules, each case a world of one monster and one player stepped by hand.
struct ActivityCase {
  // A case names only the fields that differ from the defaults below. Designated initialisers must
  // follow the order of declaration, so moving a field here breaks cases that list it.
  const char* name;
  MonsterCharacteristic characteristic = MonsterCharacteristic::Aggressive;
  Engine::Vector3 playerAt{3, 0, 0};
  bool safeArea = false;
  bool summonedByPlayer = false;
  bool targetPlayer = false;  // the player is the target from the start
  float seconds = 2;
  // What the case shows after `seconds`.
  bool targetsPlayer = false;
  // Both bounds are inclusive; the defaults of 0 and 1000 leave the number of moves practically
  // open.
  int minMoves = 0;  // point-click moves at least
  int maxMoves = 1000;
  bool playerHurt = false;
};

// Gives each case a test of its own, so every rule starts from new worlds and one failure does not
// hide the others.
class MonsterActivityRulesTest : public ::testing::TestWithParam<ActivityCase> {};

TEST_P(MonsterActivityRulesTest, TheBehaviourFollowsItsRule) {
  const ActivityCase& c = GetParam();
  MonsterWorlds w;
  // Set on the template before Start, so the wolf spawned below already carries the
  // characteristic.
  w.wolf->characteristic = c.characteristic;
  ASSERT_TRUE(w.Start());
  BasePlayerCharacterEntity* player = w.SpawnPlayer(c.playerAt, w.worlds.ClientConnection(), "a");
  MonsterCharacterEntity* wolf = w.SpawnMonster({0, 0, 0});
  ASSERT_TRUE(player && wolf);
  TestSupport::DestinationRecordingMovement* movement = MonsterWorlds::MovementOf(*wolf);
  {
    Engine::World::Scope scope(w.worlds.host.world);
    wolf->SetIsInSafeArea(c.safeArea);
    if (c.summonedByPlayer) wolf->Summon(player, SummonType::Skill, 1);
    if (c.targetPlayer) wolf->SetAttackTarget(player);
  }
  // Spawning and setting the target may already have recorded calls; only those made while the
  // clock runs are to be counted.
  movement->calls.clear();
  const int32_t hpBefore = player->CurrentHp();
  w.worlds.clock.StepSeconds(c.seconds);
  // Compares two truth values, so a case fails both when an expected target is missing and when an
  // unwanted one is held.
  EXPECT_EQ(wolf->GetTargetEntity() == player, c.targetsPlayer);
  const int moves = MonsterWorlds::Count(movement->calls, "PointClickMovement");
  EXPECT_GE(moves, c.minMoves);
  EXPECT_LE(moves, c.maxMoves);
  // Only a drop in health counts as hurt, so a case that expects no harm also proves that no bite
  // landed.
  EXPECT_EQ(player->CurrentHp() < hpBefore, c.playerHurt);
}

// The cases bracket the limits between them. A player 3 units away is chased and one at 1 unit is
// bitten without a move. A target still held after 2 seconds is given up by 5.5, where the second
// move is one made beyond the single chase move. In the safe area, 25 moves in half a second rule
// out a pause between wander points. Tests are named by index because a test name may not contain
// the spaces of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Rules, MonsterActivityRulesTest,
    ::testing::Values(ActivityCase{.name = "an aggressive monster finds an enemy in sight once its search is due",
                                   .seconds = 1.5f,
                                   .targetsPlayer = true,
                                   .minMoves = 1},
                      ActivityCase{.name = "a normal monster never searches",
                                   .characteristic = MonsterCharacteristic::Normal,
                                   .seconds = 3},
                      ActivityCase{.name = "an assist monster does not search either",
                                   .characteristic = MonsterCharacteristic::Assist,
                                   .seconds = 3},
                      ActivityCase{.name = "out of sight is not found", .playerAt = {15, 0, 0}, .seconds = 3},
                      ActivityCase{.name = "in a safe area it wanders every frame and keeps no target",
                                   .safeArea = true,
                                   .targetPlayer = true,
                                   .seconds = 0.5f,
                                   .minMoves = 25},
                      ActivityCase{.name = "a target out of reach is chased with one move while it stands still",
                                   .targetPlayer = true,
                                   .seconds = 2,
                                   .targetsPlayer = true,
                                   .minMoves = 1,
                                   .maxMoves = 1},
                      ActivityCase{.name = "a chase without summoner is given up after the follow duration",
                                   .targetPlayer = true,
                                   .seconds = 5.5f,
                                   .minMoves = 2},
                      ActivityCase{.name = "a target in reach is bitten",
                                   .playerAt = {1, 0, 0},
                                   .targetPlayer = true,
                                   .seconds = 1,
                                   .targetsPlayer = true,
                                   .maxMoves = 0,
                                   .playerHurt = true}),
    [](const ::testing::TestParamInfo<ActivityCase>& info) { return "Case" + std::to_string(info.index); });

class MonsterActivityTest : public ::testing::Test {
 protected:
  MonsterWorlds w;
};

// Covers two rules in turn: the follow limit does not apply to a summon, and a chase is redirected
// only when the target has moved far enough.
TEST_F(MonsterActivityTest, ASummonChasesWithoutLimitAndTargetsOnlyMovesOfMoreThanHalfAUnit) {
  ASSERT_TRUE(w.Start());
  BasePlayerCharacterEntity* owner = w.SpawnPlayer({1, 0, 0}, w.worlds.HostOwnConnection(), "owner");
  BasePlayerCharacterEntity* enemy = w.SpawnPlayer({4, 0, 0}, w.worlds.ClientConnection(), "enemy");
  MonsterCharacterEntity* wolf = w.SpawnMonster({0, 0, 0});
  ASSERT_TRUE(owner && enemy && wolf);
  w.map.pvpMode = PvpMode::Pvp;  // the two players are enemies, so the summon may hunt the other
  TestSupport::DestinationRecordingMovement* movement = MonsterWorlds::MovementOf(*wolf);
  {
    Engine::World::Scope scope(w.worlds.host.world);
    wolf->Summon(owner, SummonType::Skill, 1);
    wolf->SetAttackTarget(enemy);
  }
  ASSERT_EQ(wolf->GetTargetEntity(), enemy);
  // Seven seconds is longer than the 5.5 after which a wolf without a summoner has lost its target
  // in the rule cases.
  w.worlds.clock.StepSeconds(7);
  EXPECT_EQ(wolf->GetTargetEntity(), enemy) << "a summon keeps chasing";
  // Drops the moves of the long chase, so that the next checks see only the reaction to the
  // enemy's new positions.
  movement->destinations.clear();
  enemy->GetTransform().SetPosition({4.3f, 0, 0});
  w.worlds.clock.StepFrames(3);
  EXPECT_TRUE(movement->destinations.empty()) << "0.3 units is no new move";
  // This is 1 unit from the enemy's first place and 0.7 from its last, beyond half a unit either
  // way. Three frames still give one move, as the enemy then stands still.
  enemy->GetTransform().SetPosition({5.0f, 0, 0});
  w.worlds.clock.StepFrames(3);
  ASSERT_EQ(movement->destinations.size(), 1u);
  EXPECT_EQ(movement->destinations[0], (Engine::Vector3{5, 0, 0}));
}

// The player stays in sight throughout, so the missing observers alone explain why the wolf is
// idle.
TEST_F(MonsterActivityTest, AnUnobservedMonsterDoesNothingAndResumesWhenSeenAgain) {
  ASSERT_TRUE(w.Start());
  BasePlayerCharacterEntity* player = w.SpawnPlayer({3, 0, 0}, w.worlds.ClientConnection(), "a");
  MonsterCharacterEntity* wolf = w.SpawnMonster({0, 0, 0});
  ASSERT_TRUE(player && wolf);
  auto* gate = wolf->GetGameObject().GetComponent<TestSupport::ObserverGate>();
  TestSupport::DestinationRecordingMovement* movement = MonsterWorlds::MovementOf(*wolf);
  {
    Engine::World::Scope scope(w.worlds.host.world);
    gate->SetClosed(true);
  }
  // Confirms that closing the gate really removed the observers; without this the idle wolf below
  // would prove nothing.
  ASSERT_EQ(wolf->Identity()->ObserverCount(), 0u);
  movement->calls.clear();
  // Twice the 1.5 seconds in which an observed aggressive wolf finds a player at this distance.
  w.worlds.clock.StepSeconds(3);
  EXPECT_TRUE(movement->calls.empty());
  EXPECT_EQ(wolf->GetTargetEntity(), nullptr);
  {
    Engine::World::Scope scope(w.worlds.host.world);
    gate->SetClosed(false);
  }
  // The search works again within its usual time, with no need to spawn the wolf anew.
  w.worlds.clock.StepSeconds(1.5f);
  EXPECT_EQ(wolf->GetTargetEntity(), player);
}

// Calls the attack update directly instead of stepping the clock, so the state left by exactly one
// update can be inspected.
TEST_F(MonsterActivityTest, ASkillStillCoolingDownIsDroppedForANormalAttack) {
  std::unique_ptr<Skill> bite = TestSupport::Named<Skill>("Bite");
  // Given to the template before Start, so the spawned wolf has this one skill to choose from.
  w.wolf->monsterSkills = {MonsterSkill{bite.get(), 1, 1.0f, 1.0f}};
  ASSERT_TRUE(w.Start());
  BasePlayerCharacterEntity* player = w.SpawnPlayer({1, 0, 0}, w.worlds.ClientConnection(), "a");
  MonsterCharacterEntity* wolf = w.SpawnMonster({0, 0, 0});
  ASSERT_TRUE(player && wolf);
  MonsterActivityComponent* activity = ActivityOf(*wolf);
  Engine::World::Scope scope(w.worlds.host.world);
  // Runs inside the host scope opened above, because the skill has to be known to the host's game
  // instance.
  Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{bite.get()});
  // A recorded usage is what makes the skill count as cooling down; it is added before the update
  // that would pick the skill.
  wolf->SkillUsages().Add(CharacterSkillUsage::Create(SkillUsageType::Skill, bite->DataId()));
  wolf->SetAttackTarget(player);
  // The player stands 1 unit away, within reach, so the update goes on to prepare an attack
  // instead of a chase.
  EXPECT_TRUE(activity->UpdateAttackEnemy(0.016f, wolf->GetTransform().Position()));
  EXPECT_TRUE(activity->AlreadySetActionState());
  EXPECT_EQ(activity->QueueSkill(), nullptr) << "the cooling skill was dropped";
  EXPECT_TRUE(activity->IsLeftHandAttacking()) << "the hand flips as the action is prepared";
}

// Wander points lie in the box of twice the wander distance around the spawn position: in the
// x-z plane in 3D, in the x-y plane in 2D.
TEST_F(MonsterActivityTest, WanderPointsLieAroundTheSpawnPositionInThePlaneOfTheDimension) {
  for (bool twoD : {false, true}) {
    SCOPED_TRACE(twoD ? "2D" : "3D");
    // Each dimension gets worlds of its own, since the wander distance and dimension type are set
    // before Start. The fixture's w is not started here.
    MonsterWorlds worlds;
    worlds.configureActivity = [](MonsterActivityComponent& a) { a.randomWanderDistance = 2; };
    // Host and client are both switched, so the two sides agree on the plane of movement.
    for (TestSupport::GamePeer* peer : {&worlds.worlds.host, &worlds.worlds.client})
      peer->gameInstance->dimensionType = twoD ? DimensionType::Dimension2D : DimensionType::Dimension3D;
    ASSERT_TRUE(worlds.Start());
    MonsterCharacterEntity* wolf = worlds.SpawnMonster({10, 5, 20});
    ASSERT_NE(wolf, nullptr);
    MonsterActivityComponent* activity = ActivityOf(*wolf);
    TestSupport::DestinationRecordingMovement* movement = MonsterWorlds::MovementOf(*wolf);
    movement->destinations.clear();
    Engine::World::Scope scope(worlds.worlds.host.world);
    // The values are used in the order drawn, so a change in the order of the draws changes the
    // result. A draw from 0 to 1 is spread over -1 to 1, and with a distance of 2 the first offset
    // is +2 and the second -2.
    worlds.random->PushValues({1.0f, 0.0f, 0.5f});  // a = 1, b = -1, then the pause halfway
    activity->RandomWanderDestination();
    ASSERT_EQ(movement->destinations.size(), 1u);
    const Engine::Vector3 point = movement->destinations[0];
    // 10 + 2 = 12 in both dimensions. The second offset goes to y in 2D, 5 - 2 = 3, with z left at
    // 20, and to z in 3D, 20 - 2 = 18.
    EXPECT_FLOAT_EQ(point.x, 12);
    if (twoD) {
      EXPECT_FLOAT_EQ(point.y, 3);
      EXPECT_FLOAT_EQ(point.z, 20);
    } else {
      EXPECT_FLOAT_EQ(point.z, 18);
    }
    // The third value, 0.5, picks the middle of the range of pauses, which is 3.5 seconds.
    EXPECT_FLOAT_EQ(activity->RandomedWanderDelay(), 3.5f);
  }
}

// Host and client over loopback: an aggressive wolf finds the player, chases, bites, dies by the
// player's hand, rewards the player, leaves a drop reserved for the player and is replaced by
// its area after both delays.
TEST(MonsterLoopbackTest, AnAggressiveMonsterHuntsThePlayerDiesAndIsReplaced) {
  MonsterWorlds w;
  ASSERT_TRUE(w.Start());
  uint32_t playerId = 0;
  BasePlayerCharacterEntity* player = w.SpawnPlayer({4, 0, 0}, w.worlds.ClientConnection(), "a", &playerId);
  MonsterCharacterEntity* wolf = w.SpawnMonster({0, 0, 0});
  ASSERT_TRUE(player && wolf);
  Engine::GameObject* areaObject = Engine::GameObject::Create(w.worlds.host.world, "Area");
  auto* area = areaObject->AddComponent<TestSupport::RecordingMonsterSpawnArea>();
  // The wolf was spawned directly, so it is tied to the area by hand before it dies; otherwise the
  // area would not be asked for a replacement.
  wolf->SetSpawnArea(*area, {0, 0, 0});
  TestSupport::DestinationRecordingMovement* movement = MonsterWorlds::MovementOf(*wolf);

  // No target is set by the test: the wolf has to find the player through its own search.
  ASSERT_TRUE(w.worlds.clock.StepUntil([&] { return wolf->GetTargetEntity() == player; }, 200));
  movement->destinations.clear();
  w.worlds.clock.StepFrames(3);
  ASSERT_FALSE(movement->destinations.empty());
  EXPECT_EQ(movement->destinations.back(), player->GetTransform().Position()) << "it chases the player";

  const int32_t hpBefore = player->CurrentHp();
  // Moves the player from 4 units to 1, within reach, so the wolf can bite without waiting for the
  // recorded movement to carry it there.
  player->GetTransform().SetPosition({1, 0, 0});
  ASSERT_TRUE(w.worlds.clock.StepUntil([&] { return player->CurrentHp() < hpBefore; }, 200));
  // The health is lost on the host first; the client's copy of the same player follows once the
  // change has crossed the loopback.
  auto* onClient = w.worlds.client.Find<BasePlayerCharacterEntity>(playerId);
  ASSERT_TRUE(w.worlds.clock.StepUntil([&] { return onClient->CurrentHp() < hpBefore; }, 30));

  // The player is passed as the attacker, which is what earns it the experience and the reserved
  // drop checked below.
  w.Hit(*wolf, player, 100);
  EXPECT_TRUE(wolf->IsDead());
  EXPECT_GT(player->Exp(), 0);
  // The recording area keeps the delay it was asked for, so the replacement is checked without
  // waiting: one request, 7 seconds ahead.
  EXPECT_EQ(area->spawnDelays, (std::vector<float>{7.0f}));
  Varkendel::ItemDropEntity* drop = nullptr;
  for (const auto& [id, identity] : w.worlds.host.manager->Spawned())
    if (auto* d = w.worlds.host.Find<Varkendel::ItemDropEntity>(id)) drop = d;
  ASSERT_NE(drop, nullptr);
  // Checked straight after the killing blow, while the loot lock still tells the killer from
  // others.
  EXPECT_TRUE(drop->IsAbleToLoot(*player));
  EXPECT_FALSE(drop->IsAbleToLoot(*wolf)) << "reserved for the killer during the loot lock";
}

}  // namespace
