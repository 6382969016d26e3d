/*
 * Drives NearbyEntityLists by hand, with no physics step: the tests pass colliders to Enter and
 * Exit as a trigger would, then read the lists and count the update callbacks. Enter filters by
 * the wanted kinds and by the owner, SortAll orders by distance and drops destroyed entries, and
 * Exit takes an entity out again. The fixture counts callbacks in one counter, so the expected
 * numbers add up over a test unless it sets the counter back to zero. Colliders that lead to no
 * entity are remembered as excluded, which is checked apart from the lists themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/controller/NearbyEntityLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "entities/drops/ItemDropEntity.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "kinds/types/GameEntityTypes.h"
#include "kinds/types/VehicleEntity.h"
#include "support/EntityTemplates.h"
#include "support/GameInstanceBuilder.h"

namespace {

using Varkendel::BaseGameEntity;
using Varkendel::NearbyEntityLists;

// Wants players (living ones only), NPCs and item drops. Kinds that are not switched on here, such
// as vehicles and portals, stay out of the lists unless a test turns them on.
class NearbyEntityListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::GameInstanceBuilder{}.Build(world);
    lists.finds.findPlayer = true;
    lists.finds.findOnlyAlivePlayers = true;
    lists.finds.findNpc = true;
    lists.finds.findItemDrop = true;
    // Counts each raise of the callback, whichever list it was for, so a test can tell a silent
    // call from one that changed something.
    lists.onUpdateList = [this] { ++raised; };
    owner = Make<Varkendel::PlayerCharacterEntity>("Owner", {0, 0, 0});
  }

  // Builds an object with the entity and a sphere collider on the same object, which is what
  // ColliderOf relies on. The world owns the object; the returned pointer is dead once the world
  // destroys it.
  template <class T>
  T* Make(const std::string& name, const Engine::Vector3& at) {
    TestSupport::EntityTemplate t{name, [](Engine::GameObject& go) {
                                    go.AddComponent<T>();
                                    go.AddComponent<Engine::SphereCollider>();
                                  }};
    Engine::GameObject* go = t.Build(world);
    go->GetTransform().SetPosition(at);
    return go->GetComponent<T>();
  }
  static Engine::Collider& ColliderOf(BaseGameEntity* e) {
    return *e->GetGameObject().GetComponent<Engine::SphereCollider>();
  }
  void Enter(BaseGameEntity* e) { lists.Enter(ColliderOf(e), &e->GetGameObject(), owner); }
  void Exit(BaseGameEntity* e) { lists.Exit(ColliderOf(e), &e->GetGameObject(), owner); }
  // Reads a list as plain pointers in list order, so that one comparison checks both the members
  // and their order.
  static std::vector<BaseGameEntity*> Order(const NearbyEntityLists::Entries& list) {
    std::vector<BaseGameEntity*> out;
    for (const auto& e : list) out.push_back(e.Get());
    return out;
  }

  Engine::World world;
  // Declared after the world and before the lists, since members are built in this order and torn
  // down in reverse: the world is in scope for the whole life of the lists.
  Engine::World::Scope scope{world};
  NearbyEntityLists lists;
  int raised = 0;
  Varkendel::PlayerCharacterEntity* owner = nullptr;
};

// From the origin the distances are 5, 3, 3 and 1. They are entered farthest first, so a list that
// was never sorted would fail, and the two at 3 must keep the order in which they came in.
TEST_F(NearbyEntityListsTest, ListsSortNearestFirstKeepTiesInEntryOrderAndDropDestroyedEntries) {
  auto* far = Make<Varkendel::NpcEntity>("Far", {0, 0, 5});
  auto* tieA = Make<Varkendel::NpcEntity>("TieA", {3, 0, 0});
  auto* tieB = Make<Varkendel::NpcEntity>("TieB", {0, 0, -3});
  auto* near = Make<Varkendel::NpcEntity>("Near", {1, 0, 0});
  for (BaseGameEntity* e : {static_cast<BaseGameEntity*>(far), static_cast<BaseGameEntity*>(tieA),
                            static_cast<BaseGameEntity*>(tieB), static_cast<BaseGameEntity*>(near)})
    Enter(e);
  EXPECT_EQ(raised, 4);
  lists.SortAll({0, 0, 0});
  EXPECT_EQ(Order(lists.npcs), (std::vector<BaseGameEntity*>{near, tieA, tieB, far}));
  // The same order however often it is sorted, and the tie keeps its order when moved in front.
  lists.SortAll({0, 0, 0});
  EXPECT_EQ(Order(lists.npcs), (std::vector<BaseGameEntity*>{near, tieA, tieB, far}));

  raised = 0;
  // One of the tied entries and the farthest one go, so removal is tested both inside the list and
  // at its end. The lists learn of it only in the next SortAll.
  world.DestroyImmediate(&tieA->GetGameObject());
  world.DestroyImmediate(&far->GetGameObject());
  lists.SortAll({0, 0, 0});
  EXPECT_EQ(raised, 2);  // one per removed entry
  EXPECT_EQ(Order(lists.npcs), (std::vector<BaseGameEntity*>{near, tieB}));
}

// Something without an entity, such as terrain, is remembered by its collider, so that it need not
// be looked up again.
TEST_F(NearbyEntityListsTest, AColliderWithoutAnEntityIsExcludedForGoodAndRaisesNothing) {
  Engine::GameObject* terrain = Engine::GameObject::Create(world, "Terrain");
  auto* collider = terrain->AddComponent<Engine::BoxCollider>();
  lists.Enter(*collider, terrain, owner);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(lists.IsExcluded(*collider));
  // Leaving does not raise either, as the collider never put anything into a list.
  lists.Exit(*collider, terrain, owner);
  EXPECT_EQ(raised, 0);
}

TEST_F(NearbyEntityListsTest, APlayerRefusedOnEntryIsTestedAgainWhenItNextEnters) {
  auto* other = Make<Varkendel::PlayerCharacterEntity>("Other", {2, 0, 0});
  // With findOnlyAlivePlayers set, zero hit points make Enter refuse the player.
  other->SetCurrentHp(0);
  Enter(other);
  EXPECT_TRUE(lists.players.empty());
  EXPECT_EQ(raised, 0);
  // Being refused for its state must not exclude the collider: an excluded one would be skipped on
  // the next entry, and the respawned player would never be listed.
  EXPECT_FALSE(lists.IsExcluded(ColliderOf(other)));
  other->SetCurrentHp(50);  // respawned, and back inside
  Enter(other);
  EXPECT_EQ(Order(lists.players), (std::vector<BaseGameEntity*>{other}));
  // A player is in two lists at once, players and characters, yet the entry raises the callback
  // once.
  EXPECT_EQ(Order(lists.characters), (std::vector<BaseGameEntity*>{other}));
  EXPECT_EQ(raised, 1);
}

// Whether a player is alive is tested on entry only. After that, just leaving or being destroyed
// takes it out.
TEST_F(NearbyEntityListsTest, APlayerDyingInsideStaysListedUntilItLeavesAndTheOwnerIsNeverListed) {
  auto* other = Make<Varkendel::PlayerCharacterEntity>("Other", {2, 0, 0});
  other->SetCurrentHp(50);
  Enter(other);
  Enter(owner);
  Enter(other);  // again: listed once, still raised
  // Both entries of the other player count, and the owner's adds nothing: 1 + 0 + 1 = 2.
  EXPECT_EQ(raised, 2);
  other->SetCurrentHp(0);
  // SortAll removes destroyed entries, not dead ones, so the player with zero hit points is still
  // there.
  lists.SortAll({0, 0, 0});
  EXPECT_EQ(Order(lists.players), (std::vector<BaseGameEntity*>{other}));
  Exit(other);
  EXPECT_TRUE(lists.players.empty());
  EXPECT_TRUE(lists.characters.empty());
  EXPECT_EQ(raised, 3);
  Exit(other);  // not listed: nothing removed, nothing raised
  Exit(owner);
  EXPECT_EQ(raised, 3);
}

// Drop and portal stand at the same place, so only their kind can decide which of them is listed.
TEST_F(NearbyEntityListsTest, EachKindGoesToItsOwnListAndUnwantedKindsToNone) {
  auto* drop = Make<Varkendel::ItemDropEntity>("Drop", {1, 0, 0});
  auto* portal = Make<Varkendel::WarpPortalEntity>("Portal", {1, 0, 0});
  Enter(drop);
  Enter(portal);  // not looked for
  EXPECT_EQ(Order(lists.itemDrops), (std::vector<BaseGameEntity*>{drop}));
  EXPECT_TRUE(lists.warpPortals.empty());
  EXPECT_TRUE(lists.npcs.empty());
  EXPECT_EQ(raised, 1);
}

TEST_F(NearbyEntityListsTest, ACarIsFoundThroughTheBodyBoxOnItsChild) {
  // As the car templates are built: the entity and the body on the car, the box on its Body child.
  lists.finds.findVehicle = true;
  TestSupport::EntityTemplate t{"Car", [](Engine::GameObject& go) {
                                  go.AddComponent<Engine::Rigidbody>();
                                  go.AddComponent<Varkendel::VehicleEntity>();
                                }};
  Engine::GameObject* car = t.Build(world);
  Engine::GameObject* body = Engine::GameObject::Create(world, "Body");
  body->GetTransform().SetParent(&car->GetTransform(), false);
  auto* box = body->AddComponent<Engine::BoxCollider>();
  // The collider and the object passed in are the child's, and neither carries an entity. The car
  // is found by way of the body on the parent, and the list holds the car's entity.
  lists.Enter(*box, body, owner);
  EXPECT_EQ(Order(lists.vehicles), (std::vector<BaseGameEntity*>{car->GetComponent<Varkendel::VehicleEntity>()}));
  EXPECT_FALSE(lists.IsExcluded(*box));
  EXPECT_EQ(raised, 1);
  // Exit has to find the same entity from the child's box as Enter did, or the car would stay
  // listed after leaving.
  lists.Exit(*box, body, owner);
  EXPECT_TRUE(lists.vehicles.empty());

  // A box on a child of a plain object (no body) still carries nothing.
  Engine::GameObject* shed = Engine::GameObject::Create(world, "Shed");
  Engine::GameObject* wall = Engine::GameObject::Create(world, "Wall");
  wall->GetTransform().SetParent(&shed->GetTransform(), false);
  auto* wallBox = wall->AddComponent<Engine::BoxCollider>();
  lists.Enter(*wallBox, wall, owner);
  EXPECT_TRUE(lists.IsExcluded(*wallBox));
}

}  // namespace
