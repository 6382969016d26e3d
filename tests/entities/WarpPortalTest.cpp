/*
 * Checks what a portal does when something enters it and which warp it asks for. Two tests put a
 * fake warp network into the world of the server, which records each warp, and so tell a warp on
 * the server from a signal shown to the walker's own client. One of them calls the trigger methods
 * by hand on two peers; the other lets physics find the walker inside the portal from the game's
 * content. The last two need no network session: one calls EnterWarp against a manager that
 * records its calls, the other runs distance queries against a portal's collider.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "base/physics/PhysicFunctions.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "entities/MonsterTestKit.h"
#include "entities/PlayerTestKit.h"
#include "entities/warp/GameWarpPortalEntity.h"
#include "entities/warp/WarpPortalKinds.h"
#include "kinds/queries/PhysicFunctionsExtensions.h"
#include "support/FakeWarpPortalNetwork.h"
#include "support/GameManagerWorlds.h"

namespace {

using Varkendel::BasePlayerCharacterEntity;
using Varkendel::GameWarpPortalEntity;

// A portal with one signal object, warping to (5, 0, 7) of the current map.
TestSupport::EntityTemplate PortalTemplate(const bool* immediate) {
  // The portal kinds must be registered before any template that holds one is built.
  Varkendel::RegisterWarpPortalKinds();
  // The lambda keeps the pointer, not the flag, and reads it at every build, so the bool has to
  // outlive the template and each world that builds from it.
  return TestSupport::EntityTemplate{"Portal", [immediate](Engine::GameObject& go) {
                                       auto* portal = go.AddComponent<GameWarpPortalEntity>();
                                       portal->warpImmediatelyWhenEnter = *immediate;
                                       portal->warpToPosition = {5, 0, 7};
                                       Engine::GameObject* signal = Engine::GameObject::Create(go.GetWorld(), "Signal");
                                       signal->GetTransform().SetParent(&go.GetTransform());
                                       // Each build makes its own signal object, so the host's
                                       // portal and the client's can show different states.
                                       portal->warpSignals = {signal};
                                       go.AddComponent<Engine::SphereCollider>()->SetRadius(1);
                                     }};
}

// On the host and over loopback on the client: a player owned by the client walks into a portal
// and out again, once for an immediate portal and once for a request portal.
TEST(WarpPortalTest, AnImmediatePortalWarpsOnTheServerAndARequestPortalSignalsOnlyToItsOwnClient) {
  for (bool immediate : {true, false}) {
    SCOPED_TRACE(immediate ? "immediate" : "request");
    // New worlds for each pass, so no warp or signal from the immediate portal can leak into the
    // request case.
    MonsterTest::MonsterWorlds w;
    const TestSupport::EntityTemplate portalTemplate = PortalTemplate(&immediate);
    // Both peers must know the template before they start, since the client builds its own portal
    // when the host spawns one.
    w.worlds.Register(portalTemplate);
    for (TestSupport::GamePeer* peer : {&w.worlds.host, &w.worlds.client}) peer->gameInstance->playerTag.Set("Player");
    // Sits on the host's world only: whatever it records was asked for on the server.
    TestSupport::FakeWarpPortalNetwork network(w.worlds.host.world);
    ASSERT_TRUE(w.Start());
    uint32_t playerId = 0;
    uint32_t portalId = 0;
    BasePlayerCharacterEntity* player = w.SpawnPlayer({0, 0, 0}, w.worlds.ClientConnection(), "walker", &playerId);
    auto* portal = w.worlds.Spawn<GameWarpPortalEntity>(portalTemplate, Engine::kNoConnection, &portalId);
    ASSERT_TRUE(player && portal);
    auto* playerOnClient = w.worlds.client.Find<BasePlayerCharacterEntity>(playerId);
    auto* portalOnClient = w.worlds.client.Find<GameWarpPortalEntity>(portalId);
    ASSERT_TRUE(playerOnClient && portalOnClient);
    EXPECT_FALSE(portal->warpSignals[0]->ActiveSelf()) << "signals start hidden";

    // A plain object with no tag and no character. Had it caused a warp, the immediate case would
    // count two, and the request case would not be empty.
    Engine::GameObject* stranger = Engine::GameObject::Create(w.worlds.host.world, "Stranger");
    portal->TriggerEnter(*stranger);
    {
      Engine::World::Scope scope(w.worlds.host.world);
      portal->TriggerEnter(player->GetGameObject());
    }
    {
      // The same entry as seen by the client. For the immediate portal the count below must still
      // be one, so the client's portal may not ask for a second warp.
      Engine::World::Scope scope(w.worlds.client.world);
      portalOnClient->TriggerEnter(playerOnClient->GetGameObject());
    }
    if (immediate) {
      ASSERT_EQ(network.warps.size(), 1u);
      EXPECT_EQ(network.warps[0], (TestSupport::FakeWarpPortalNetwork::Warp{WarpPortalType::Default, "walker", "",
                                                                            Engine::Vector3{5, 0, 7}, false}))
          << "no map: a warp within the current map";
    } else {
      EXPECT_TRUE(network.warps.empty()) << "a request portal never warps on entry";
    }
    EXPECT_FALSE(portal->warpSignals[0]->ActiveSelf()) << "the host does not own the walker";
    // Only the client owns the walker, so only its portal shows the signal, and only when there is
    // a warp left to request.
    EXPECT_EQ(portalOnClient->warpSignals[0]->ActiveSelf(), !immediate);
    {
      Engine::World::Scope scope(w.worlds.client.world);
      // Leaving hides the signal again; for the immediate portal it was never shown, so the check
      // holds in both passes.
      portalOnClient->TriggerExit(playerOnClient->GetGameObject());
    }
    EXPECT_FALSE(portalOnClient->warpSignals[0]->ActiveSelf());
  }
}

// The portal of the game's content on an offline host, which owns the walker: a volume that a
// player walking in enters. As authored it offers the warp (its signal shows to the walker's own
// client); made immediate, it warps the walker on the server.
TEST(WarpPortalTest, APlayerWalkingIntoTheContentsPortalEntersIt) {
  // The whole game start is repeated for each pass, since the flag is set on the portal before it
  // is spawned.
  for (const bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "immediate" : "as authored");
    Engine::World world;
    Engine::World::Scope scope(world);
    const Engine::ContentReport report =
        GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    ASSERT_TRUE(report.Clean()) << report.ToString();
    Varkendel::GameInstance* instance = GameAssets::Scripts::Data::HeadlessGameStart::CreateManagers(world);
    ASSERT_NE(instance, nullptr);
    auto* prototype = Engine::Resources::Load<GameWarpPortalEntity>(world, "WarpPortal");
    ASSERT_NE(prototype, nullptr);
    const TestSupport::EntityTemplate playerTemplate = PlayerTest::PlayerTemplate();
    auto* manager = Engine::GameObject::Create(world, "Manager")->AddComponent<Engine::NetGameManager>();
    playerTemplate.RegisterWith(*manager);
    // Registered under the identity that the content gave the prototype, which its instances
    // share. The lambda captures the prototype by reference, so it is only good within this pass
    // of the loop.
    manager->RegisterTemplate(prototype->Identity()->AssetId(),
                              [&](Engine::World&) { return Engine::Instantiate(prototype->GetGameObject()); });
    ASSERT_TRUE(manager->StartOfflineHost());
    // The host's own client needs some frames to become ready. The loop gives up after 10, and the
    // assertion below then tells a slow start from a portal that failed.
    for (int i = 0; i < 10 && !manager->IsReady(manager->ClientConnectionId()); ++i) world.Step(1.0f / 60);
    ASSERT_TRUE(manager->IsReady(manager->ClientConnectionId()));
    TestSupport::FakeWarpPortalNetwork network(world);

    Engine::GameObject* portalObject = Engine::Instantiate(prototype->GetGameObject());
    auto* portal = portalObject->GetComponent<GameWarpPortalEntity>();
    // Set on the instance, not the prototype, and before it is spawned; the pass with false writes
    // the flag as well.
    portal->warpImmediatelyWhenEnter = immediate;
    ASSERT_TRUE(manager->Spawn(*portalObject));
    // The checks below use the first signal, so the content must supply exactly one that is set.
    ASSERT_EQ(portal->warpSignals.size(), 1u);
    ASSERT_NE(portal->warpSignals[0], nullptr);

    Engine::GameObject* walker = playerTemplate.Build(world);
    // The tag is taken from the running game instance, so the test follows whatever the content
    // calls a player.
    walker->SetTag(instance->playerTag.Tag());
    walker->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    // Kinematic, so neither gravity nor contacts move the walker: it is only ever where the test
    // puts it, and the physics step still reports its overlap with the portal.
    walker->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    walker->GetComponent<BasePlayerCharacterEntity>()->SetId("walker");
    // Twenty units away, so the frames that follow show that spawning a player near no portal
    // triggers nothing.
    walker->GetTransform().SetPosition({20, 0, 0});
    ASSERT_TRUE(manager->Spawn(*walker, manager->ClientConnectionId()));
    world.StepFrames(5, 1.0f / 60);
    EXPECT_TRUE(network.warps.empty()) << "outside";
    EXPECT_FALSE(portal->warpSignals[0]->ActiveSelf());

    // Moved by its transform alone, with no call to TriggerEnter: the entry must come from the
    // physics step.
    walker->GetTransform().SetPosition({0.5f, 0, 0});
    world.StepFrames(5, 1.0f / 60);
    // Five frames are spent inside, yet just one warp is expected: the warp belongs to the entry,
    // not to every frame of the stay.
    EXPECT_EQ(network.warps.size(), immediate ? 1u : 0u);
    // Here one peer is both the server and the walker's client, so the same portal object that can
    // warp also shows the signal.
    EXPECT_EQ(portal->warpSignals[0]->ActiveSelf(), !immediate);
  }
}

// The network manager's warp is chosen by the portal's type; a type outside the two warps nobody.
TEST(WarpPortalTest, TheTypeChoosesTheManagersWarpAndAnUnknownTypeWarpsNobody) {
  TestSupport::GameManagerPeer peer{"Manager"};
  Engine::World::Scope scope(peer.world);
  // EnterWarp reaches the manager through this shared instance, so it must be set before the first
  // call.
  Varkendel::BaseGameNetworkManager::SetInstance(peer.manager);
  auto* player = PlayerTest::PlayerTemplate().Build(peer.world)->GetComponent<BasePlayerCharacterEntity>();
  player->SetId("walker");
  auto* portal = Engine::GameObject::Create(peer.world, "Portal")->AddComponent<GameWarpPortalEntity>();
  // The value 7 names no type of the enum; the cast stands for data with a type this code does not
  // know.
  for (auto type : {WarpPortalType::Default, WarpPortalType::EnterInstance, static_cast<WarpPortalType>(7)}) {
    portal->warpPortalType = type;
    portal->EnterWarp(*player);
  }
  // Comparing the whole list checks the order and also that the third call added nothing.
  EXPECT_EQ(peer.manager->calls, (std::vector<std::string>{"WarpCharacter walker", "WarpCharacterToInstance walker"}));
}

// Attack queries pass through a portal's colliders: only a query that counts unhittable objects
// finds it.
TEST(WarpPortalTest, AttackQueriesPassThroughAPortal) {
  Engine::World world;
  Engine::World::Scope scope(world);
  TestSupport::GameInstanceBuilder{}.Build(world);
  Engine::GameObject* go = Engine::GameObject::Create(world, "Portal");
  auto* portal = go->AddComponent<GameWarpPortalEntity>();
  go->AddComponent<Engine::SphereCollider>()->SetRadius(1);
  // One step gets the new collider into the physics world before it is queried.
  world.Step(0.02f);
  Varkendel::PhysicFunctions functions(16);
  // The portal's sphere reaches to z = 1 and the query around z = 2 reaches back to 2 - 1.5 = 0.5,
  // so they overlap by half a unit. Both calls use the same numbers, so only the last argument can
  // make the difference.
  EXPECT_FALSE(Varkendel::PhysicFunctionsExtensions::IsGameEntityInDistance(functions, portal, {0, 0, 2}, 1.5f, false));
  EXPECT_TRUE(Varkendel::PhysicFunctionsExtensions::IsGameEntityInDistance(functions, portal, {0, 0, 2}, 1.5f, true));
}

}  // namespace
