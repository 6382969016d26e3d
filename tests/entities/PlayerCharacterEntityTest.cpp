/*
 * Checks how player character entities behave, in single worlds for rules that need no connection
 * and across a host with two clients for spawning, synced values, respawn and leaving. The
 * networked tests share one fixture, which configures the peers, registers the player template and
 * starts the worlds. Each of them then spawns on the host, finds the same object on a client by
 * its id and steps the shared clock before comparing copies. Recording doubles stand behind the
 * entity, so a test can check what was requested as well as the state left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/records/IGuildTable.h"
#include "engine/core/Log.h"
#include "entities/PlayerTestKit.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "support/CapturedLog.h"
#include "support/FakeGuildTable.h"
#include "support/FakePlayerCharacterManager.h"
#include "support/FakePlayerController.h"
#include "support/GameInstanceBuilder.h"
#include "support/HostOwnerObserverWorlds.h"
#include "support/LoopbackSpawnNetwork.h"

namespace {

using TestSupport::FakeGameNetworkManager;
using Varkendel::BasePlayerCharacterEntity;
using Varkendel::DealingState;

// Experience lost on death: the rule's percentage of the next level's experience, less the
// guild's share of it, never below nothing and never below 0 experience.
TEST(PlayerDeathTest, ExperienceLostFollowsTheRuleAndTheGuildShare) {
  struct Case {
    std::string name;
    int32_t exp;
    float percentage;
    bool inGuild;
    float guildShare;
    int32_t expAfter;
  };
  // At level 1 the next level costs 1000, so 10 percent is 100 and 500 becomes 400. A guild share
  // of 0.5 halves that to 50 and leaves 450. A share of 1.5 would turn the loss into -50, and so
  // would -5 percent; both would hand out experience, so the loss stops at zero. With only 30 to
  // lose, the result stops at 0 and not at -70.
  const std::vector<Case> cases = {
      {"ten percent of a thousand", 500, 10, false, 0, 400},
      {"the guild bears half", 500, 10, true, 0.5f, 450},
      {"a share above one loses nothing", 500, 10, true, 1.5f, 500},
      {"a negative percentage loses nothing", 500, -5, false, 0, 500},
      {"no experience stays at none", 0, 10, false, 0, 0},
      {"the loss stops at none", 30, 10, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::World world;
    Engine::World::Scope scope(world);
    DefaultGameplayRule rule;
    rule.expLostPercentageWhenDeath = c.percentage;
    Varkendel::GameInstance* instance = TestSupport::GameInstanceBuilder{}.Rule(&rule).Build(world);
    // SetExpTree is given the address of this vector, so it has to stay alive until Killed has
    // worked out the loss.
    const std::vector<int32_t> tree{1000, 2000};
    instance->SetExpTree(&tree);
    TestSupport::FakeGuildTable guilds;
    TestSupport::FakeGuild guild;
    guild.decreaseExpLostPercentage = c.guildShare;
    // The key has to match the id given to SetGuildId below. Cases outside a guild use id 0, and
    // their share is 0 as well.
    guilds.guilds[7] = guild;
    world.RegisterSingle<IGuildTable>(&guilds);
    auto* player = PlayerTest::PlayerTemplate().Build(world)->GetComponent<BasePlayerCharacterEntity>();
    player->SetLevel(1);
    player->SetExp(c.exp);
    player->SetGuildId(c.inGuild ? 7 : 0);
    player->Killed(nullptr);
    EXPECT_EQ(player->Exp(), c.expAfter);
    // The table is a local made after the world, so it is destroyed first. Unregistering here
    // keeps the world from holding a pointer to a dead table while it is torn down.
    world.UnregisterSingle<IGuildTable>(&guilds);
  }
}

// A host with the owner's and the observer's clients; the game has a controller template and
// owner and non-owner objects.
class PlayerCharacterEntityTest : public ::testing::Test {
 protected:
  TestSupport::HostOwnerObserverWorlds worlds;
  TestSupport::EntityTemplate playerTemplate = PlayerTest::PlayerTemplate();
  // Declared after worlds, so it is destroyed before the host world it was built with.
  std::unique_ptr<TestSupport::FakePlayerCharacterManager> services;

  // Configures the peers, then registers the template, then starts: the controller and the marks
  // have to be in each game instance before any player can spawn. A failed ASSERT here also keeps
  // the test body from running.
  void SetUp() override {
    TestSupport::LoopbackSpawnNetwork::RegisterIdentityCopy();
    TestSupport::FakePlayerController::Register();
    // The peers get the same setup on purpose. A controller or mark missing on one of them can
    // then only come from the ownership rule, not from a peer that had nothing to create.
    for (TestSupport::GamePeer* peer : {&worlds.host, &worlds.owner, &worlds.observer}) {
      Engine::World::Scope scope(peer->world);
      Engine::GameObject* controller = Engine::GameObject::Create(peer->world, "Controller");
      controller->AddComponent<TestSupport::FakePlayerController>();
      peer->gameInstance->defaultControllerPrefab = controller;
      peer->gameInstance->owningCharacterObjects = {Engine::GameObject::Create(peer->world, "OwnerMark")};
      peer->gameInstance->nonOwningCharacterMiniMapObjects = {Engine::GameObject::Create(peer->world, "OtherMark")};
    }
    services = std::make_unique<TestSupport::FakePlayerCharacterManager>(worlds.host.world);
    worlds.Register(playerTemplate);
    ASSERT_TRUE(worlds.Start());
  }
  static std::vector<std::string> ChildNames(const BasePlayerCharacterEntity& player) {
    std::vector<std::string> names;
    for (Engine::Transform* child : player.GetTransform().Children()) names.push_back(child->GetGameObject().Name());
    return names;
  }
  // Gives the number of exact matches, so a test can tell one copy of a mark from two.
  static int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
};

// Spawns one player for the owner's connection and compares the three copies. Both clients have
// the same template, so a controller on the observer would mean that ownership was not looked at.
TEST_F(PlayerCharacterEntityTest, TheControllerAndOwnerObjectsAreMadeOnTheOwningClientOnly) {
  uint32_t id = 0;
  BasePlayerCharacterEntity* onHost =
      worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.ownerConnection, id);
  ASSERT_NE(onHost, nullptr);
  auto* onOwner = worlds.owner.Find<BasePlayerCharacterEntity>(id);
  auto* onObserver = worlds.observer.Find<BasePlayerCharacterEntity>(id);
  // Part of the test is that something does not appear, which cannot be waited for, so a fixed
  // number of frames is given before looking.
  worlds.clock.StepFrames(2);

  auto* controller = worlds.owner.world.Single<Varkendel::IOwningCharacterController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->OwningCharacter(), onOwner);
  EXPECT_EQ(worlds.host.world.Single<Varkendel::IOwningCharacterController>(), nullptr);
  EXPECT_EQ(worlds.observer.world.Single<Varkendel::IOwningCharacterController>(), nullptr);
  // The mark may keep its plain name or carry the clone suffix. Adding both counts accepts either
  // form, while a total of 1 still catches a second copy.
  EXPECT_EQ(Count(ChildNames(*onOwner), "OwnerMark(Clone)") + Count(ChildNames(*onOwner), "OwnerMark"), 1);
  // The host's copy counts as a non-owner too: running the server does not make the host the owner
  // of a client's player.
  for (const BasePlayerCharacterEntity* other : std::vector<const BasePlayerCharacterEntity*>{onHost, onObserver}) {
    const std::vector<std::string> names = ChildNames(*other);
    EXPECT_EQ(Count(names, "OwnerMark(Clone)") + Count(names, "OwnerMark"), 0);
    EXPECT_EQ(Count(names, "OtherMark(Clone)") + Count(names, "OtherMark"), 1);
  }
}

TEST_F(PlayerCharacterEntityTest, OwnerOnlyValuesReachTheOwnerAndSharedOnesEveryone) {
  uint32_t id = 0;
  BasePlayerCharacterEntity* onHost =
      worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.ownerConnection, id);
  ASSERT_NE(onHost, nullptr);
  auto* onOwner = worlds.owner.Find<BasePlayerCharacterEntity>(id);
  auto* onObserver = worlds.observer.Find<BasePlayerCharacterEntity>(id);
  // The listener is added after the spawn, so the list holds just the changes that arrive from
  // here on.
  std::vector<int32_t> goldSeen;
  onOwner->onGoldChange.Add([&](int32_t gold) { goldSeen.push_back(gold); });
  {
    Engine::World::Scope scope(worlds.host.world);
    onHost->SetGold(250);
    onHost->SetStatPoint(3);
    onHost->SetIsWarping(true);
    onHost->SetPartyId(9);
    onHost->SetHotkeys({std::make_shared<CharacterHotkey>()});
  }
  // The party id is the shared value, so its arrival on both clients shows that the changes made
  // on the host are travelling. The further frames leave time for an owner-only value to turn up
  // wrongly on the observer.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return onObserver->PartyId() == 9 && onOwner->PartyId() == 9; }));
  worlds.clock.StepFrames(5);
  EXPECT_EQ(onOwner->Gold(), 250);
  EXPECT_EQ(onOwner->StatPoint(), 3);
  EXPECT_TRUE(onOwner->IsWarping());
  EXPECT_EQ(onOwner->Hotkeys().Count(), 1u);
  // A list of exactly one entry shows that the change was raised once, not again on a later sync.
  EXPECT_EQ(goldSeen, std::vector<int32_t>{250});
  EXPECT_EQ(onObserver->Gold(), 0);
  EXPECT_EQ(onObserver->StatPoint(), 0);
  EXPECT_FALSE(onObserver->IsWarping());
  EXPECT_EQ(onObserver->Hotkeys().Count(), 0u);

  // The aim is the owner's to write; the server passes it on.
  {
    Engine::World::Scope scope(worlds.owner.world);
    onOwner->SetAimPosition(true, {1, 2, 3});
  }
  // The observer can learn the aim only by way of the host, so once it has the aim the host's copy
  // can be checked without another wait.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return onObserver->HasAimPosition(); }));
  EXPECT_EQ(onHost->AimPosition(), (Engine::Vector3{1, 2, 3}));
  EXPECT_EQ(onObserver->AimPosition(), (Engine::Vector3{1, 2, 3}));
}

// Respawn is tried in three states: alive on the server, dead on a client, dead on the server.
// Only the last may reach the character manager.
TEST_F(PlayerCharacterEntityTest, OnlyTheServerRespawnsADeadPlayer) {
  uint32_t id = 0;
  BasePlayerCharacterEntity* onHost =
      worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.ownerConnection, id);
  ASSERT_NE(onHost, nullptr);
  auto* onOwner = worlds.owner.Find<BasePlayerCharacterEntity>(id);
  Engine::World::Scope scope(worlds.host.world);
  onHost->SetId("hero");
  onHost->SetCurrentHp(10);
  onHost->Respawn();
  EXPECT_TRUE(services->respawned.empty());
  onHost->SetCurrentHp(0);
  // The owner's copy is made dead by hand as well. Otherwise its Respawn could be turned down for
  // being alive, and the test would not show that a client is refused.
  onOwner->SetCurrentHp(0);
  onOwner->Respawn();
  EXPECT_TRUE(services->respawned.empty());
  onHost->Respawn();
  EXPECT_EQ(services->respawned, std::vector<std::string>{"hero"});
  EXPECT_EQ(onHost->CurrentMapName(), "TestMap");
}

TEST_F(PlayerCharacterEntityTest, APlayerWhoLeavesEndsItsTradeAndClosesItsStorage) {
  uint32_t leaverId = 0;
  uint32_t partnerId = 0;
  BasePlayerCharacterEntity* leaver =
      worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.ownerConnection, leaverId);
  BasePlayerCharacterEntity* partner =
      worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.observerConnection, partnerId);
  ASSERT_NE(leaver, nullptr);
  ASSERT_NE(partner, nullptr);
  Engine::World::Scope scope(worlds.host.world);
  leaver->SetId("leaver");
  // One call links both sides, which is why the reverse call on the next line finds the partner
  // taken.
  ASSERT_TRUE(leaver->LinkDealingCharacter(*partner));
  EXPECT_FALSE(partner->LinkDealingCharacter(*leaver));  // never overwritten while set
  // The party and guild rules find the link through the social view of the registered player.
  auto* social =
      dynamic_cast<Varkendel::ISocialPlayerCharacter*>(static_cast<Varkendel::INetPlayerCharacter*>(partner));
  ASSERT_NE(social, nullptr);
  EXPECT_TRUE(social->HasDealingCharacter());
  social->SetGuildName("Wheels");
  EXPECT_EQ(partner->TitleB(), "Wheels");
  partner->SetCurrentHp(100);
  // Checked while the link is already set: being linked alone does not stop a player from acting,
  // only the Dealing state set below does.
  EXPECT_TRUE(partner->CanDoActions());
  leaver->SetDealingState(DealingState::Dealing);
  partner->SetDealingState(DealingState::Dealing);
  EXPECT_FALSE(partner->CanDoActions());  // no action of a player in a trade
  leaver->SetCurrentStorageId(Varkendel::StorageId{Varkendel::StorageType::Player, "leaver"});

  worlds.host.manager->NetworkDestroy(*leaver->Identity());
  worlds.clock.Step();
  EXPECT_EQ(partner->GetDealingState(), DealingState::None);
  EXPECT_EQ(partner->DealingCharacter(), nullptr);
  EXPECT_FALSE(social->HasDealingCharacter());
  // The whole list is compared, so the partner must hear of the cancelled trade exactly once and
  // nobody else may be sent anything.
  EXPECT_EQ(
      worlds.host.gameManager->messages,
      (std::vector<FakeGameNetworkManager::Message>{{worlds.observerConnection, GameMessage::Type::DealingCanceled}}));
  EXPECT_EQ(services->closedStorage, std::vector<std::string>{"leaver"});
}

}  // namespace

namespace {

// A turn of 90 degrees about the vertical axis points forward along +x, so the 2D direction is (1,
// 0), within a small tolerance.
TEST(PlayerRotationTest, In2DARotationFacesTheEntityAlongItsDirection) {
  Engine::World world;
  Engine::World::Scope scope(world);
  TestSupport::GameInstanceBuilder{}.Dimension2D().Build(world);
  auto* player = PlayerTest::PlayerTemplate().Build(world)->GetComponent<BasePlayerCharacterEntity>();
  player->SetCurrentRotation({0, 90, 0});
  EXPECT_NEAR(player->LocalDirection2D().x, 1.0f, 0.02f);
  EXPECT_NEAR(player->LocalDirection2D().y, 0.0f, 0.02f);
}

}  // namespace

namespace {

TEST(PlayerTemplateCheckTest, APlayerWithoutAMovementComponentLogsTheErrorAndStays) {
  Engine::World world;
  Engine::World::Scope scope(world);
  TestSupport::GameInstanceBuilder{}.Build(world);
  Varkendel::RegisterPlayerEntityKinds();
  std::vector<std::string> errors;
  const Engine::Log::ListenerId listener = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
    // Both the level and the text have to match, so other errors and milder messages do not
    // disturb the count.
    if (entry.level == Engine::LogLevel::Error && entry.message.find("movement component") != std::string::npos)
      errors.push_back(entry.message);
  });
  const TestSupport::EntityTemplate bare{
      "Bare", [](Engine::GameObject& go) { go.AddComponent<Varkendel::PlayerCharacterEntity2D>(); }};
  Engine::GameObject* withoutMovement = bare.Build(world);
  // A complete player is built while the listener still runs. The count of 1 below therefore also
  // proves that a player with its movement component logs no such error.
  PlayerTest::PlayerTemplate().Build(world);
  // The listener writes to the local vector by reference, so it is removed before the ASSERT below
  // can leave the test early.
  Engine::Log::RemoveListener(listener);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Did not setup entity movement component to this entity."), std::string::npos);
  EXPECT_NE(withoutMovement->GetComponent<BasePlayerCharacterEntity>(), nullptr);
}

}  // namespace

namespace {

// The example extension hooks of the 3D leaf: while writeAddonLog is on, one line for the
// creation hook, one for each event the entity then raises, one for the destruction hook.
TEST(PlayerExampleHooksTest, TheHooksLogTheEntitysEventsOnlyWhileAddonLogIsOn) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    Engine::World world;
    Engine::World::Scope scope(world);
    DefaultGameplayRule rule;
    TestSupport::GameInstanceBuilder{}.Rule(&rule).Build(world);
    TestSupport::LoopbackSpawnNetwork network(world);
    TestSupport::EntityTemplate wolfTemplate = PlayerTest::PlayerTemplate();
    wolfTemplate.name = "Wolf";
    auto* wolf = wolfTemplate.Build(world)->GetComponent<BasePlayerCharacterEntity>();
    // Capturing starts once the wolf is built, so its creation adds no lines.
    TestSupport::CapturedLog log;
    TestSupport::EntityTemplate heroTemplate = PlayerTest::PlayerTemplate();
    heroTemplate.name = "Hero";
    // The old fill is copied out before it is replaced. A lambda that called heroTemplate.fill
    // itself would end up calling itself without end.
    auto fill = heroTemplate.fill;
    heroTemplate.fill = [fill, on](Engine::GameObject& go) {
      fill(go);
      // Switched on while the object is being filled, early enough for the Awake() line, the first
      // one expected.
      go.GetComponent<Varkendel::PlayerCharacterEntity>()->writeAddonLog = on;
    };
    heroTemplate.RegisterWith(*network.manager);
    Engine::GameObject* go = heroTemplate.Build(world);
    auto* hero = go->GetComponent<Varkendel::PlayerCharacterEntity>();
    ASSERT_TRUE(network.manager->Spawn(*go));
    world.Step(0.02f);
    PlayerTest::Fill(*hero, {});
    Varkendel::DamageAmounts amounts;
    // Equal minimum and maximum leave no room for chance: the damage is 5, the amount the expected
    // line prints.
    amounts[nullptr] = MinMaxFloat{5, 5};
    hero->ApplyDamage(hero->GetTransform().Position(), wolf, amounts, nullptr, nullptr, 1);
    network.manager->NetworkDestroy(*hero->Identity());
    // Destroying over the network does not remove the object at once. This step yields one more
    // OnUpdate() before OnDisable() and OnDestroy().
    world.Step(0.02f);

    std::vector<std::string> lines;
    for (const std::string& m : log.messages)
      if (m.find("] MonsterCharacterEntity.") != std::string::npos) lines.push_back(m);
    if (!on) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    const std::string p = "[Hero] MonsterCharacterEntity.";
    const std::vector<std::string> expected = {
        p + "Awake()",
        p + "OnEnable()",
        p + "OnSetup()",
        p + "OnSetupNetElements()",
        p + "OnStart()",
        p + "OnUpdate()",
        p + "OnReceiveDamage(Wolf, , 1, No Debuff)",
        p + "OnReceivedDamage(Wolf, NormalDamage, 5)",
        p + "OnNetworkDestroy(0)",
        p + "OnUpdate()",  // the object goes at the end of that frame
        p + "OnDisable()",
        p + "OnDestroy()",
    };
    // An ASSERT, because the loop below uses one index for both lists and would run past the
    // shorter one.
    ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
    // rfind with position 0 can match only at the start, so this is a prefix test and any text
    // after the expected part is ignored.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(expected[i], 0), 0u) << lines[i];
  }
}

}  // namespace
