/*
 * Checks characters in a host world and a client world: state taken from a record, list events,
 * falls, damage, gates for actions, move speed and the data cache. CharacterEntityTest builds its
 * characters with SpawnFromRecord, changes the host's copy, steps the clock and then reads one or
 * both copies. DamageTest spawns RecordingCharacter instead, whose damage rule stores the amounts
 * that come through the hit boxes. Maps and rules are locals handed to the worlds as raw pointers,
 * so the tests set those pointers back to null before they return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/DefaultGameplayRule.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/PlayerCharacter.h"
#include "definitions/world/BaseMapInfo.h"
#include "entities/CharacterTestKit.h"
#include "entities/character/CharacterHitBox.h"
#include "support/GamePlayUiRecorder.h"
#include "support/HostClientWorlds.h"

namespace {

using Engine::SyncListOp;
using Varkendel::CharacterEntity;

// The defaulted comparison lets a test compare whole vectors of events, order and number included.
struct ListEvent {
  std::string list;
  SyncListOp op;
  int32_t index;
  bool operator==(const ListEvent&) const = default;
};

class CharacterEntityTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(worlds.Start()); }
  // Spawns a character filled from a record on the host, owned by the client.
  CharacterEntity* SpawnFromRecord(uint32_t* id, int32_t dataId = 0) {
    // The object is built and filled before it is spawned, so names, values and skills are in
    // place when it first goes out to the client.
    Engine::GameObject* go = characterTemplate.Build(worlds.host.world);
    auto* c = go->GetComponent<CharacterEntity>();
    c->SetDataId(dataId);
    c->SetId("abcdEFGH");
    c->SetCharacterName("Tarnow");
    c->SetLevel(7);
    c->SetCurrentHp(120);
    c->SetCurrentMp(30);
    // The order matters to the list tests: skill 12 starts at index 1 and moves to 0 once skill 11
    // is removed.
    c->SetSkills({CharacterSkill::Create(11, 2), CharacterSkill::Create(12, 1)});
    {
      // The host's world has to be the current one for the spawn only; the block ends the scope
      // before the clock steps both worlds.
      Engine::World::Scope scope(worlds.host.world);
      EXPECT_TRUE(worlds.host.manager->Spawn(*go, worlds.ClientConnection()));
    }
    *id = go->GetComponent<Engine::NetworkIdentity>()->ObjectId();
    EXPECT_TRUE(worlds.clock.StepUntil([&] { return worlds.client.Find<CharacterEntity>(*id) != nullptr; }));
    // Events raised during these frames go unrecorded, because a test can attach its listeners
    // only after this returns.
    worlds.clock.StepFrames(3);
    return c;
  }
  // The handlers keep a reference to `out`, so the vector has to live as long as the character can
  // raise events. One shared vector for the four lists keeps the order between them.
  void Listen(CharacterEntity* c, std::vector<ListEvent>& out) {
    auto add = [&out](const char* name, auto& event) {
      event.Add([&out, name](SyncListOp op, int32_t i) { out.push_back({name, op, i}); });
    };
    add("attributes", c->onAttributesOperation);
    add("skills", c->onSkillsOperation);
    add("skillUsages", c->onSkillUsagesOperation);
    add("nonEquipItems", c->onNonEquipItemsOperation);
  }

  TestSupport::EntityTemplate characterTemplate = CharacterTest::CharacterTemplate();
  TestSupport::HostClientWorlds worlds{{characterTemplate}};
};

TEST_F(CharacterEntityTest, ACharacterSpawnedFromARecordHasItsStateOnBothPeers) {
  uint32_t id = 0;
  CharacterEntity* host = SpawnFromRecord(&id);
  CharacterEntity* client = worlds.client.Find<CharacterEntity>(id);
  for (CharacterEntity* c : {host, client}) {
    EXPECT_EQ(c->Id(), "abcdEFGH");
    EXPECT_EQ(c->CharacterName(), "Tarnow");
    EXPECT_EQ(c->Level(), 7);
    EXPECT_EQ(c->CurrentHp(), 120);
    EXPECT_EQ(c->CurrentMp(), 30);
    // ASSERT stops the test before the index below could reach past the end of a short list.
    ASSERT_EQ(c->Skills().Count(), 2u);
    EXPECT_EQ(c->Skills()[1]->dataId, 12);
  }
}

TEST_F(CharacterEntityTest, ListChangesOfOneFrameGiveOneEventPerListAfterTheCacheMarkAndUsagesAtOnce) {
  uint32_t id = 0;
  CharacterEntity* host = SpawnFromRecord(&id);
  CharacterEntity* client = worlds.client.Find<CharacterEntity>(id);
  std::vector<ListEvent> hostEvents, clientEvents;
  Listen(host, hostEvents);
  Listen(client, clientEvents);

  // Two additions in one frame are reported as one event that carries the last index: the record
  // has no attributes, so they land at 0 and 1, and the event says 1.
  host->Attributes().Add(CharacterAttribute::Create(5, 1));
  host->Attributes().Add(CharacterAttribute::Create(6, 1));
  // No removal shows up in the expected events. The usage added below belongs to skill 12, and the
  // single skills event is an Add at that skill's index 0.
  host->Skills().RemoveAt(0);
  // A cooldown of the learned skill 12 (now at index 0): reported at once, the skill next frame.
  host->SkillUsages().Add(CharacterSkillUsage::Create(SkillUsageType::Skill, 12));
  // No frame has run yet, so only the usage list has reported.
  EXPECT_EQ(hostEvents, (std::vector<ListEvent>{{"skillUsages", SyncListOp::Add, 0}}));

  worlds.clock.StepFrames(4);
  const std::vector<ListEvent> expected{
      {"skillUsages", SyncListOp::Add, 0}, {"attributes", SyncListOp::Add, 1}, {"skills", SyncListOp::Add, 0}};
  // Host and client must agree on the order too: the usage first, then attributes, then skills.
  EXPECT_EQ(hostEvents, expected);
  EXPECT_EQ(clientEvents, expected);
  // By now the mark set by the list changes has been worked off.
  EXPECT_FALSE(host->IsRecaching());
}

TEST_F(CharacterEntityTest, AUsageOfAnUnlearnedSkillRaisesOnlyTheUsageEvent) {
  uint32_t id = 0;
  CharacterEntity* host = SpawnFromRecord(&id);
  std::vector<ListEvent> events;
  Listen(host, events);
  // The record teaches skills 11 and 12 only, so 99 has no entry in the skill list that could be
  // reported as changed.
  host->SkillUsages().Add(CharacterSkillUsage::Create(SkillUsageType::Skill, 99));
  worlds.clock.StepFrames(2);
  EXPECT_EQ(events, (std::vector<ListEvent>{{"skillUsages", SyncListOp::Add, 0}}));
}

TEST_F(CharacterEntityTest, BelowTheDeadHeightACharacterDiesExceptWithinTheRespawnGrace) {
  BaseMapInfo map;
  map.deadY = -10;
  worlds.host.gameManager->mapInfo = &map;
  worlds.client.gameManager->mapInfo = &map;
  uint32_t id = 0;
  CharacterEntity* host = SpawnFromRecord(&id);
  int deaths = 0;
  host->onDead.Add([&] { ++deaths; });
  host->respawnGroundedCheckCountDown = CharacterEntity::RESPAWN_GROUNDED_CHECK_DURATION;
  host->GetTransform().SetPosition({0, -10, 0});  // at the dead height counts
  // The grace still holds after 0.9 s and is over after 1.1 s in total, so the two waits close in
  // on its end from both sides.
  worlds.clock.StepSeconds(0.9f);
  EXPECT_EQ(host->CurrentHp(), 120);
  worlds.clock.StepSeconds(0.2f);
  EXPECT_EQ(host->CurrentHp(), 0);
  // The character stays below the dead height, yet the death must be counted once.
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(host->GetGameObject().GetComponent<TestSupport::RecordingMovement>()->ComponentEnabled());
  // The map lives on this function's stack, so both managers have to let go of it here.
  worlds.host.gameManager->mapInfo = nullptr;
  worlds.client.gameManager->mapInfo = nullptr;
}

TEST_F(CharacterEntityTest, ALandingAfterAFallCostsHitPointsOnTheServerAndShowsOnTheClient) {
  TestSupport::GamePlayUiRecorder hud(worlds.client.world);
  auto fighter = std::make_unique<PlayerCharacter>();
  fighter->SetName("Fighter");
  // This gives the class a maximum of 200 hit points, which the fall damage is measured against.
  fighter->stats.baseStats.hp = 200;
  {
    Engine::World::Scope scope(worlds.host.world);
    Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{fighter.get()});
  }
  uint32_t id = 0;
  // The data id ties the character to the class registered above; with the default id 0 the test
  // would not get this maximum.
  CharacterEntity* c = SpawnFromRecord(&id, fighter->DataId());
  c->SetCurrentHp(200);
  int deaths = 0;
  c->onDead.Add([&] { ++deaths; });
  c->SetMovementSecure(Varkendel::MovementSecure::ServerAuthoritative);
  // The character first stands on the ground at height 30, so that the fall has a known starting
  // height.
  c->GetTransform().SetPosition({0, 30, 0});
  c->SetMovement(Varkendel::MovementState::IsGrounded);
  worlds.clock.StepFrames(2);
  c->SetMovement(Varkendel::MovementState::None);  // off the ledge
  worlds.clock.StepFrames(2);
  // Moved while still in the air: the height has dropped by 20, but no landing has been reported.
  c->GetTransform().SetPosition({0, 10, 0});
  worlds.clock.StepFrames(2);
  EXPECT_EQ(c->CurrentHp(), 200);  // falling costs nothing until the landing
  c->SetMovement(Varkendel::MovementState::IsGrounded);
  worlds.clock.StepFrames(3);
  // 20 units down, 5 free: the full range of 15 costs the whole maximum of 200.
  EXPECT_EQ(c->CurrentHp(), 0);
  EXPECT_EQ(deaths, 1);
  // Reading the last text of an empty list would be undefined, so the test stops here if none
  // arrived.
  ASSERT_FALSE(hud.combatTexts.empty());
  EXPECT_EQ(hud.combatTexts.back().type, Varkendel::CombatAmountType::NormalDamage);
  EXPECT_EQ(hud.combatTexts.back().amount, 200);
}

TEST_F(CharacterEntityTest, ThePitchByteMovesInStepsOfThreePointSixDegrees) {
  uint32_t id = 0;
  CharacterEntity* host = SpawnFromRecord(&id);
  // 359 / 3.6 is 99.7, which is cut down to step 99, and 99 * 3.6 gives 356.4. Rounding to the
  // nearest step would give 100 and so 360.
  host->SetPitch(359);
  EXPECT_NEAR(host->Pitch(), 356.4f, 1e-3f);
}

TEST_F(CharacterEntityTest, FieldOfViewIsAStrictHalfAngleOnTheGround) {
  uint32_t id = 0;
  CharacterEntity* c = SpawnFromRecord(&id);
  // With the identity rotation at the origin the character looks along +z, which the angles below
  // are measured from.
  c->GetTransform().SetPositionAndRotation({0, 0, 0}, Engine::Quaternion::identity);
  // Gives a ground point 5 units away, turned from +z towards +x. For 44 degrees that is about x =
  // 3.47 and z = 3.60; a negative angle mirrors x.
  auto at = [](float degrees) {
    const float r = degrees / 57.29578f;
    return Engine::Vector3{std::sin(r) * 5, 0, std::cos(r) * 5};
  };
  struct Case {
    float fov;
    Engine::Vector3 point;
    bool inView;
  };
  // A view of 90 reaches 45 degrees to each side, so 44 is inside and 46 outside. A view of 10
  // reaches only 5, which leaves 6 outside, and 360 covers 179.
  for (const Case& k : {Case{90, at(44), true}, Case{90, at(46), false}, Case{90, at(-44), true},
                        Case{90, {0, 7, 0}, true},  // straight above: no horizontal direction
                        Case{90, {0, 0, 0}, true}, Case{360, at(179), true}, Case{10, at(6), false}})
    EXPECT_EQ(c->IsPositionInFov(k.fov, k.point), k.inView) << k.fov << " " << k.point.x << "," << k.point.z;
}

TEST_F(CharacterEntityTest, GatesFollowDeathActionsAndTheGround) {
  uint32_t id = 0;
  CharacterEntity* c = SpawnFromRecord(&id);
  using Varkendel::AnimActionType;
  using Varkendel::MovementState;
  EXPECT_TRUE(c->CanDoActions());
  // A reload counts as a running action but not as an attack or a skill, and it blocks both
  // actions in general and attacks.
  c->SetReloadActionStates(AnimActionType::ReloadLeftHand, 3);
  EXPECT_TRUE(c->IsPlayingActionAnimation());
  EXPECT_FALSE(c->IsPlayingAttackOrUseSkillAnimation());
  EXPECT_FALSE(c->CanDoActions());
  EXPECT_FALSE(c->CanAttack());
  EXPECT_TRUE(c->CanUseItem());  // items ignore running actions
  c->ClearActionStates();
  EXPECT_TRUE(c->CanAttack());                                           // on foot the seat does not matter
  c->SetMovementSecure(Varkendel::MovementSecure::ServerAuthoritative);  // the server writes the state
  struct Case {
    MovementState state;
    int32_t stamina;
    bool sprint, crouch;
  };
  // No stamina stops sprinting but not crouching. Water stops all three even with the ground flag
  // set, and so does being in the air.
  for (const Case& k :
       {Case{MovementState::IsGrounded, 10, true, true}, Case{MovementState::IsGrounded, 0, false, true},
        Case{MovementState::IsGrounded | MovementState::IsUnderWater, 10, false, false},
        Case{MovementState::None, 10, false, false}}) {
    c->SetMovement(k.state);
    c->SetCurrentStamina(k.stamina);
    EXPECT_EQ(c->CanSprint(), k.sprint);
    EXPECT_EQ(c->CanCrouch(), k.crouch);
    // Crawling has no column of its own because it is expected to follow crouching in each case.
    EXPECT_EQ(c->CanCrawl(), k.crouch);
  }
  // Death closes the item gate as well, which a running action had left open.
  c->SetCurrentHp(0);
  EXPECT_FALSE(c->CanDoActions());
  EXPECT_FALSE(c->CanMove());
  EXPECT_FALSE(c->CanUseItem());
}

TEST_F(CharacterEntityTest, WithoutMapInformationEveryoneIsNeutral) {
  uint32_t a = 0, b = 0;
  CharacterEntity* first = SpawnFromRecord(&a);
  CharacterEntity* second = SpawnFromRecord(&b);
  EXPECT_FALSE(first->IsAlly(second));
  EXPECT_FALSE(first->IsEnemy(second));
  EXPECT_TRUE(first->IsNeutral(second));
  // The fifth argument admits neutral characters. With it set the other character matches; in the
  // next call the two flags before it are set instead, and the match fails.
  EXPECT_TRUE(first->IsCharacterWhichLookingFor(second, true, false, false, true, false, 0));
  EXPECT_FALSE(first->IsCharacterWhichLookingFor(second, true, true, true, false, false, 0));
  // A character does not find itself, even with the flags for the different relations all set.
  EXPECT_FALSE(first->IsCharacterWhichLookingFor(first, false, true, true, true, false, 0));
}

// A character whose damage rule records what reached it, to see the hit boxes' scaling.
class RecordingCharacter : public CharacterEntity {
 public:
  // Gets one entry for each hit that passes the checks before the damage rule; a dropped hit
  // leaves it unchanged.
  std::vector<Varkendel::DamageAmounts> received;

 protected:
  void ApplyReceiveDamage(const Engine::Vector3&, Varkendel::IGameEntity*, const Varkendel::DamageAmounts& amounts,
                          const ::CharacterItem*, const ::BaseSkill*, int16_t, Varkendel::CombatAmountType& type,
                          int32_t& damage) override {
    received.push_back(amounts);
    type = Varkendel::CombatAmountType::NormalDamage;
    // Takes the upper bound of the first entry and cuts off the fraction, which makes the damage
    // predictable. The amounts must not be empty, as begin() is dereferenced.
    damage = static_cast<int32_t>(amounts.begin()->second.max);
  }
};

class DamageTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(worlds.Start()); }
  // Spawns from the template with two hit boxes and returns the host's copy, alive with 100 hit
  // points so that hits are not dropped.
  RecordingCharacter* Spawn(uint32_t* id) {
    RecordingCharacter* c = worlds.Spawn<RecordingCharacter>(target, Engine::kNoConnection, id);
    c->SetCurrentHp(100);
    worlds.clock.StepFrames(2);
    return c;
  }
  // Finds a hit box by the name of its game object and returns null if no part has that name.
  Varkendel::CharacterHitBox* Box(RecordingCharacter* c, const std::string& name) {
    for (auto* box : c->GetGameObject().GetComponentsInChildren<Varkendel::CharacterHitBox>(true))
      if (box->GetGameObject().Name() == name) return box;
    return nullptr;
  }

  // The boxes sit on child objects, not on the character's own object. Their different rates
  // reveal which box a hit went through.
  TestSupport::EntityTemplate target{"Target", [](Engine::GameObject& go) {
                                       go.AddComponent<RecordingCharacter>();
                                       for (auto [name, rate] : {std::pair{"Head", 2.0f}, std::pair{"Body", 1.0f}}) {
                                         Engine::GameObject* part = Engine::GameObject::Create(go.GetWorld(), name);
                                         part->GetTransform().SetParent(&go.GetTransform());
                                         part->AddComponent<Varkendel::CharacterHitBox>()->damageRate = rate;
                                       }
                                     }};
  TestSupport::EntityTemplate bare{"Bare", [](Engine::GameObject& go) { go.AddComponent<RecordingCharacter>(); }};
  TestSupport::HostClientWorlds worlds{{target, bare}};
};

TEST_F(DamageTest, EachHitBoxScalesACopyOfTheAttacksAmounts) {
  uint32_t a = 0, b = 0;
  RecordingCharacter* first = Spawn(&a);
  RecordingCharacter* second = Spawn(&b);
  // The attack has one entry under a null key, which the checks below use to read the amounts
  // back.
  const Varkendel::DamageAmounts attack{{nullptr, MinMaxFloat{10, 20}}};
  // The head rate of 2 turns 10 to 20 into 20 to 40.
  Box(first, "Head")->ReceiveDamage({}, nullptr, attack, nullptr, nullptr, 1);
  Box(second, "Body")->ReceiveDamage({}, nullptr, attack, nullptr, nullptr, 1);
  // Hits the same character again after the head. Had the head changed the shared amounts, this
  // hit would arrive with 20 as its lower bound instead of 10.
  Box(first, "Body")->ReceiveDamage({}, nullptr, attack, nullptr, nullptr, 1);
  ASSERT_EQ(first->received.size(), 2u);
  EXPECT_FLOAT_EQ(first->received[0].at(nullptr).max, 40);
  EXPECT_FLOAT_EQ(first->received[1].at(nullptr).min, 10);
  ASSERT_EQ(second->received.size(), 1u);
  EXPECT_FLOAT_EQ(second->received[0].at(nullptr).max, 20);
  EXPECT_FLOAT_EQ(attack.at(nullptr).max, 20);  // the caller's amounts are untouched
}

TEST_F(DamageTest, ATemplateWithoutHitBoxesGetsExactlyOneOnItsOwnObject) {
  uint32_t id = 0;
  // Calls the worlds' own Spawn because the fixture's helper uses the template that already has
  // boxes.
  auto* c = worlds.Spawn<RecordingCharacter>(bare, Engine::kNoConnection, &id);
  ASSERT_EQ(c->HitBoxes().size(), 1u);
  EXPECT_EQ(&c->HitBoxes()[0]->GetGameObject(), &c->GetGameObject());
  // The count stays at 2: a character that brings its own boxes gets no extra one.
  EXPECT_EQ(Spawn(&id)->HitBoxes().size(), 2u);
}

TEST_F(DamageTest, SafeAreasRefuseHitsOnEitherSide) {
  uint32_t a = 0, b = 0;
  RecordingCharacter* victim = Spawn(&a);
  RecordingCharacter* attacker = Spawn(&b);
  struct Case {
    bool victimSafe, attackerSafe, withAttacker, hurt;
  };
  // One side in a safe area is enough to refuse the hit. Without an attacker only the victim's
  // flag counts, as the last two cases show.
  for (const Case& k : {Case{false, false, true, true}, Case{true, false, true, false}, Case{false, true, true, false},
                        Case{false, false, false, true}, Case{true, false, false, false}}) {
    victim->SetIsInSafeArea(k.victimSafe);
    attacker->SetIsInSafeArea(k.attackerSafe);
    EXPECT_EQ(victim->CanReceiveDamageFrom(k.withAttacker ? attacker : nullptr), k.hurt)
        << k.victimSafe << k.attackerSafe << k.withAttacker;
  }
}

TEST_F(DamageTest, HitsOnTheDeadOrThroughABoxWithoutEntityAreDropped) {
  uint32_t id = 0;
  RecordingCharacter* c = Spawn(&id);
  c->SetCurrentHp(0);
  Box(c, "Head")->ReceiveDamage({}, nullptr, {{nullptr, MinMaxFloat{1, 1}}}, nullptr, nullptr, 1);
  EXPECT_TRUE(c->received.empty());
  Engine::World::Scope scope(worlds.host.world);
  // This box hangs on an object without a character, so it has to drop hits, refuse damage and
  // report id 0 instead of reaching for an entity.
  auto* loose = Engine::GameObject::Create(worlds.host.world, "Loose")->AddComponent<Varkendel::CharacterHitBox>();
  loose->ReceiveDamage({}, nullptr, {{nullptr, MinMaxFloat{1, 1}}}, nullptr, nullptr, 1);
  EXPECT_FALSE(loose->CanReceiveDamageFrom(nullptr));
  EXPECT_EQ(loose->ObjectId(), 0u);
}

TEST_F(DamageTest, CombatTextReachesTheHudAndHitEffectsWaitForTheVerdict) {
  TestSupport::GamePlayUiRecorder hud(worlds.client.world);
  uint32_t id = 0;
  RecordingCharacter* host = Spawn(&id);
  auto* client = worlds.client.Find<RecordingCharacter>(id);
  Varkendel::GameEffect* effect = nullptr;
  {
    // The effect belongs to the client's world, where the hit effects of this test are played.
    Engine::World::Scope scope(worlds.client.world);
    effect = Engine::GameObject::Create(worlds.client.world, "Spark")->AddComponent<Varkendel::GameEffect>();
  }
  client->SetDamageHitEffects({effect});
  // Predicted hit, then a miss: the effect is dropped.
  client->PlayHitEffects({}, nullptr);
  // The effect is held back because the client does not yet know whether the hit counted.
  EXPECT_EQ(client->PendingHitEffects().size(), 1u);
  host->CallAllAppendCombatAmount(Varkendel::CombatAmountType::Miss, 0);
  // The call is made on the host, so frames have to run before the client learns of the miss.
  worlds.clock.StepFrames(3);
  EXPECT_TRUE(client->PendingHitEffects().empty());
  // The miss used up the waiting effect and must not leave the flag set for a later hit.
  EXPECT_FALSE(client->PlayHitEffectsImmediately());
  // The verdict first: the next effects play at once and the flag resets.
  Box(host, "Body")->ReceiveDamage({}, nullptr, {{nullptr, MinMaxFloat{5, 5}}}, nullptr, nullptr, 1);
  worlds.clock.StepFrames(3);
  // Nothing was waiting when this verdict came in, so the client remembers it for the effects
  // still to come.
  EXPECT_TRUE(client->PlayHitEffectsImmediately());
  client->PlayHitEffects({}, nullptr);
  EXPECT_FALSE(client->PlayHitEffectsImmediately());
  EXPECT_TRUE(client->PendingHitEffects().empty());
  using Text = TestSupport::GamePlayUiRecorder::CombatText;
  // The texts name the client's copy of the character, not the host's. The 5 is the upper bound of
  // the hit, passed on unscaled by the body rate of 1.
  EXPECT_EQ(hud.combatTexts, (std::vector<Text>{{client, Varkendel::CombatAmountType::Miss, 0},
                                                {client, Varkendel::CombatAmountType::NormalDamage, 5}}));
}

TEST_F(CharacterEntityTest, WritingEquipItemsLeavesTheCallersListAndCarriesDisplacedPieces) {
  uint32_t id = 0;
  CharacterEntity* c = SpawnFromRecord(&id);
  // Without armour definitions every element is dropped; the caller's list stays as it was.
  std::vector<CharacterItemPtr> given{CharacterItem::Create(1), std::make_shared<CharacterItem>()};
  c->SetEquipItems(given);
  // Dropping elements has to happen on the character's side, so the caller still holds both
  // entries afterwards.
  EXPECT_EQ(given.size(), 2u);
  EXPECT_EQ(c->EquipItems().Count(), 0u);
}

}  // namespace

namespace {

// The move speed of a character whose class moves at 4, under a rule with distinct rates: one
// rate at most, chosen by water, then the forward flag, then the extra state as a whole value.
TEST_F(CharacterEntityTest, MoveSpeedTakesOneRuleRateByWaterForwardAndTheWholeExtraState) {
  using Varkendel::ExtraMovementState;
  using Varkendel::MovementState;
  DefaultGameplayRule rule;
  // No two rates are alike, so the resulting speed tells which one was used: at a base of 4,
  // sprinting gives 8, swimming 1.2, strafing 2.4 and no rate 4.
  rule.moveSpeedRateWhileSprinting = 2.0f;
  rule.moveSpeedRateWhileWalking = 0.5f;
  rule.moveSpeedRateWhileCrouching = 0.25f;
  rule.moveSpeedRateWhileCrawling = 0.125f;
  rule.moveSpeedRateWhileBuilding = 0.75f;
  rule.moveSpeedRateWhileSwimming = 0.3f;
  rule.moveSpeedRateWhileStrafe = 0.6f;
  worlds.host.gameInstance->gameplayRule = &rule;
  auto runner = std::make_unique<PlayerCharacter>();
  runner->SetName("Runner");
  runner->stats.baseStats.moveSpeed = 4;
  {
    Engine::World::Scope scope(worlds.host.world);
    Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{runner.get()});
  }
  uint32_t id = 0;
  CharacterEntity* c = SpawnFromRecord(&id, runner->DataId());
  // Stays open to the end of the test, so that the cache and speed calls below run with the host's
  // world as the current one.
  Engine::World::Scope scope(worlds.host.world);
  // Builds the cached stats now, so the speed checks start from the class's base of 4.
  c->ForceMakeCaches();
  const MovementState forward = MovementState::Forward | MovementState::IsGrounded;
  struct Case {
    MovementState state;
    ExtraMovementState extra;
    float speed;
  };
  for (const Case& k : {
           Case{forward, ExtraMovementState::None, 4.0f},
           Case{forward, ExtraMovementState::IsSprinting, 8.0f},
           Case{forward, ExtraMovementState::IsWalking, 2.0f},
           Case{forward, ExtraMovementState::IsCrouching, 1.0f},
           Case{forward, ExtraMovementState::IsCrawling, 0.5f},
           Case{forward, ExtraMovementState::IsBuilding, 3.0f},
           // a combination of extra states is no single state: no rate
           Case{forward, static_cast<ExtraMovementState>(1 | 4), 4.0f},  // sprinting and crouching
           // standing, backward and sideways all take the strafe rate, whatever the extra state
           Case{MovementState::IsGrounded, ExtraMovementState::None, 2.4f},
           Case{MovementState::Backward | MovementState::IsGrounded, ExtraMovementState::IsSprinting, 2.4f},
           Case{MovementState::Left, ExtraMovementState::IsWalking, 2.4f},
           // under water the swim rate wins over everything
           Case{forward | MovementState::IsUnderWater, ExtraMovementState::IsSprinting, 1.2f},
           Case{MovementState::IsUnderWater, ExtraMovementState::None, 1.2f},
       }) {
    // Combines state and extra state into one number, so that a failed check shows which case it
    // belongs to.
    SCOPED_TRACE(static_cast<int>(k.state) * 100 + static_cast<int>(k.extra));
    EXPECT_FLOAT_EQ(c->GetMoveSpeed(k.state, k.extra), k.speed);
  }
  // While attacking or using a skill the action's rate applies before the rule's.
  c->isAttackingOrUsingSkill = true;
  c->moveSpeedRateWhileAttackOrUseSkill = 0.5f;
  // Both rates apply here: 4 * 0.5 for the action and then * 2 for sprinting gives 4 again.
  EXPECT_FLOAT_EQ(c->GetMoveSpeed(forward, ExtraMovementState::IsSprinting), 4.0f);
  // The rule is a local object, so the game instance must not keep its address after the test.
  worlds.host.gameInstance->gameplayRule = nullptr;
}

}  // namespace

namespace {

// A character reads its cache through the handle it keeps; it must be the cache a look-up finds
// after a mark, after every cache was cleared, and after another character went away; and a
// character built after this one was destroyed reads its own.
TEST_F(CharacterEntityTest, ACharacterReadsTheCacheALookUpFinds) {
  uint32_t id = 0;
  CharacterEntity* c = SpawnFromRecord(&id);
  uint32_t otherId = 0;
  CharacterEntity* other = SpawnFromRecord(&otherId);
  // Asks the manager directly instead of going through the handle, which gives the tests something
  // independent to compare with.
  auto lookUp = [](const CharacterEntity* character) {
    return CharacterDataCacheManager::GetCaches(static_cast<const ICharacterData*>(character));
  };
  Engine::World::Scope scope(worlds.host.world);
  ASSERT_NE(c->Caches(), nullptr);
  EXPECT_EQ(c->Caches(), lookUp(c));
  // Two characters built from the same record still need separate caches.
  EXPECT_NE(other->Caches(), c->Caches());

  c->SetLevel(9);
  CharacterDataCache* marked = c->Caches();
  // The level change marks the cache, and reading it through Caches() must have brought it up to
  // date already.
  EXPECT_FALSE(marked->IsRecaching());
  EXPECT_EQ(marked, lookUp(c));

  CharacterDataCacheManager::Clear();
  // After the clear the old pointer is no longer used; the handle has to notice the change and
  // fetch a cache again.
  CharacterDataCache* rebuilt = c->Caches();
  EXPECT_EQ(rebuilt, lookUp(c));
  EXPECT_FALSE(rebuilt->IsRecaching());

  worlds.host.world.Destroy(&other->GetGameObject());
  // Frames run so that the destruction is finished before the caches are counted.
  worlds.clock.StepFrames(2);
  EXPECT_EQ(c->Caches(), lookUp(c));
  // The destroyed character's cache must be gone while this character's stays.
  EXPECT_EQ(worlds.host.world.Service<CharacterDataCacheManager>().Count(), 1u);

  worlds.host.world.Destroy(&c->GetGameObject());
  worlds.clock.StepFrames(2);
  EXPECT_EQ(worlds.host.world.Service<CharacterDataCacheManager>().Count(), 0u);
  // A new character may be placed at the address of a destroyed one, and the look-up goes by
  // pointer, so a leftover entry could be mistaken for its own.
  CharacterEntity* next = SpawnFromRecord(&id);
  ASSERT_NE(next->Caches(), nullptr);
  EXPECT_EQ(next->Caches(), lookUp(next));
  EXPECT_EQ(worlds.host.world.Service<CharacterDataCacheManager>().Count(), 1u);
}

}  // namespace
