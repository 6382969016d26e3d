/*
 * Runs monster, item drop and harvestable spawn areas in a small simulated world and checks what
 * appears, where, and what stays pending. A test registers a template, gives it to an area as its
 * asset and asks for spawns; the attempts run in a later world step, so results are read after
 * stepping. Entities that find a place reach the TestSpawnNetwork, whose list is the main
 * evidence, while failed placements show in the area's pending count and the captured warnings.
 * The harvestable clearance test builds a separate world per case instead of using the fixture's.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SpawnAreaTestObjects.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/HarvestableSpawnArea.h"
#include "definitions/world/ItemDropSpawnArea.h"
#include "definitions/world/MonsterSpawnArea.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/scene/Resources.h"
#include "entities/harvestable/HarvestableEntity.h"
#include "entities/monster/MonsterCharacterEntity.h"

namespace Varkendel::SpawnTest {
namespace {

using Engine::GameObject;
using Engine::LogLevel;
using Engine::Vector3;

// The numbers must stay distinct. The ground layer is not among the four handed to the
// GameInstance, so a harvestable can stand on the ground without the ground counting as an
// obstacle.
constexpr int32_t kGroundLayer = 8;
constexpr int32_t kCharacterLayer = 13;
constexpr int32_t kItemDropLayer = 14;
constexpr int32_t kBuildingLayer = 15;
constexpr int32_t kHarvestableLayer = 16;
constexpr float kDt = 0.02f;

class SpawnAreaTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  GameInstance* gameInstance = nullptr;
  // Declared after the world and so destroyed before it, which is why TearDown has to unregister
  // it while both still exist.
  TestSpawnNetwork network;
  Engine::LogCapture logs;

  void SetUp() override {
    RegisterStandIns();
    gameInstance = GameObject::Create(world, "GameInstance")->AddComponent<GameInstance>();
    gameInstance->characterLayer.Set(kCharacterLayer);
    gameInstance->itemDropLayer.Set(kItemDropLayer);
    gameInstance->buildingLayer.Set(kBuildingLayer);
    gameInstance->harvestableLayer.Set(kHarvestableLayer);
    world.RegisterSingle<ISpawnNetwork>(&network);
  }

  void TearDown() override { world.UnregisterSingle<ISpawnNetwork>(&network); }

  // A template (an object of the prototype scene) whose root carries a T.
  template <class T>
  T* MakeTemplate(const std::string& name, std::function<void(T&)> setUp = nullptr) {
    // The callback holds its own copy of setUp, because the store keeps the callback beyond this
    // parameter's scope.
    world.Service<Engine::ContentStore>().RegisterTemplate(name, [setUp](GameObject& root) {
      T* made = root.AddComponent<T>();
      if (setUp) setUp(*made);
    });
    // What comes back is the component on the template itself, not a live copy, so tests can
    // assign it to an area's asset and compare against it.
    return Engine::Resources::Load<T>(world, name);
  }

  // An area at `at` that always picks the point straight below it.
  template <class A>
  A* MakeArea(const std::string& name, const Vector3& at) {
    GameObject* go = GameObject::Create(world, name);
    go->GetTransform().SetPosition(at);
    A* area = go->AddComponent<A>();
    area->randomRadius = 0;
    return area;
  }

  // The position is the centre of the box, so a slab centred at y = -0.5 with height 1 has its top
  // at 0.
  GameObject* MakeBox(const std::string& name, const Vector3& centre, const Vector3& size, int32_t layer) {
    GameObject* go = GameObject::Create(world, name);
    go->SetLayer(layer);
    go->GetTransform().SetPosition(centre);
    go->AddComponent<Engine::BoxCollider>()->SetSize(size);
    return go;
  }

  // A ground slab whose top is at y = 0.
  GameObject* MakeGround() { return MakeBox("Ground", {0, -0.5f, 0}, {60, 1, 60}, kGroundLayer); }

  // Live (not template) objects with that name.
  int32_t CountInstances(const std::string& name) {
    int32_t n = 0;
    // A template has the same name as the copies made from it. Without the scene comparison the
    // template would be counted too, and a test could not expect 0 after failed attempts.
    Engine::Scene* prototypes = &world.Service<Engine::ContentStore>().PrototypeScene();
    world.ForEachObject([&](GameObject& go) {
      if (go.Name() == name && go.GetScene() != prototypes) ++n;
    });
    return n;
  }
};

// Follows three attempts through failure, waiting and retry. With no ground they all become
// pending; ground is added during the wait, and the retry then places all three.
TEST_F(SpawnAreaTest, MonsterWithoutGroundIsPendingAndRetriedAfterTheDelay) {
  auto* wolf = MakeTemplate<TestMonster>("Wolf");
  auto* area = MakeArea<MonsterSpawnArea>("WolfDen", {0, 0, 0});
  area->asset = wolf;
  area->amount = 3;
  area->level = 7;
  area->SpawnAll();
  // SpawnAll schedules the attempts, and this step lets them run.
  world.Step(kDt);

  EXPECT_EQ(area->pending, 3);
  EXPECT_TRUE(network.spawned.empty());
  EXPECT_EQ(CountInstances("Wolf"), 0) << "failed attempts leave nothing behind";
  EXPECT_TRUE(logs.Contains(LogLevel::Warning,
                            "Cannot spawn monster, it cannot find grounded position, pending monster amount 3"));

  MakeGround();
  // Together with the first step this reaches about 4.52 s, still short of the 5 s retry, although
  // the ground is already there.
  world.StepSeconds(4.5f, kDt);
  EXPECT_EQ(area->pending, 3) << "no retry before the delay";
  EXPECT_TRUE(network.spawned.empty());

  // Frame by frame up to the retry: every pending attempt is scheduled at once and the count
  // is cleared before any of them runs.
  bool retried = false;
  // The bound of 100 frames adds at most 2 s, so a retry that does not come fails the assertion
  // below instead of looping forever.
  for (int32_t i = 0; i < 100 && !retried; ++i) {
    world.Step(kDt);
    retried = logs.Contains(LogLevel::Warning, "Spawning pending entities, 3");
  }
  ASSERT_TRUE(retried);
  EXPECT_GE(world.GetTime().time, 5.0f);
  EXPECT_EQ(area->pending, 0);
  EXPECT_EQ(area->respawnPendingEntitiesTimer, 0);
  // Still empty in the retry frame, since the new attempts are scheduled here and run in the next
  // step. Stopping on exactly this frame is what makes the cleared count visible.
  EXPECT_TRUE(network.spawned.empty());

  world.Step(kDt);
  const auto wolves = network.Spawned<TestMonster>();
  ASSERT_EQ(wolves.size(), 3u);
  for (TestMonster* w : wolves) {
    // The level and the owning area come from the spawn area, not from the template, whose level
    // is still 0.
    EXPECT_EQ(w->level, 7);
    EXPECT_EQ(w->spawnArea, area);
    EXPECT_NEAR(w->spawnPosition.y, 0, 1e-3f);
    EXPECT_TRUE(w->GetGameObject().ActiveSelf());
  }
  EXPECT_EQ(area->pending, 0);
}

// Three areas of different kinds share one network, and their entities must be credited to the
// right area and in the right number.
TEST_F(SpawnAreaTest, EachAreaSpawnsItsOwnCount) {
  MakeGround();
  auto* monsters = MakeArea<MonsterSpawnArea>("Den", {0, 0, 0});
  monsters->asset = MakeTemplate<TestMonster>("Boar");
  monsters->amount = 3;
  monsters->level = 2;
  auto* drops = MakeArea<ItemDropSpawnArea>("Cache", {10, 0, 0});
  drops->asset = MakeTemplate<TestItemDrop>("Crate");
  drops->amount = 4;
  auto* trees = MakeArea<HarvestableSpawnArea>("Grove", {-10, 0, 0});
  trees->asset = MakeTemplate<TestHarvestable>("Oak");
  trees->amount = 2;
  // Overrides the zero radius set by MakeArea, so the trees are scattered around x = -10 and the
  // bounds checks further down have something to test.
  trees->randomRadius = 5;

  monsters->SpawnAll();
  drops->SpawnAll();
  trees->SpawnAll();
  world.Step(kDt);
  auto ownedBy = [&](GameArea* area) {
    int32_t n = 0;
    for (const auto& ref : network.spawned)
      if (auto* s = dynamic_cast<SpawnedStandIn<BaseCharacterEntity>*>(ref.Get()); s && s->spawnArea == area) ++n;
      else if (auto* d = dynamic_cast<SpawnedStandIn<BaseItemDropEntity>*>(ref.Get()); d && d->spawnArea == area) ++n;
      else if (auto* h = dynamic_cast<SpawnedStandIn<DamageableEntity>*>(ref.Get()); h && h->spawnArea == area) ++n;
    return n;
  };
  EXPECT_EQ(ownedBy(monsters), 3);
  EXPECT_EQ(ownedBy(drops), 4);
  EXPECT_EQ(ownedBy(trees), 2);
  EXPECT_EQ(CountInstances("Boar"), 3);
  EXPECT_EQ(CountInstances("Crate"), 4);

  // Adds to what is already there: 3 from SpawnAll plus 2 gives 5, and the new ones get the area's
  // level as well.
  monsters->SpawnByAmount(2);
  world.Step(kDt);
  EXPECT_EQ(ownedBy(monsters), 5);
  for (TestMonster* m : network.Spawned<TestMonster>()) EXPECT_EQ(m->level, 2);
  for (TestHarvestable* h : network.Spawned<TestHarvestable>()) {
    // The area's centre is at x = -10, so adding 10 turns the position into an offset from the
    // centre. A tree at x = -13 gives 3, within the radius of 5.
    EXPECT_LE(std::abs(h->spawnPosition.x + 10), 5.0f);
    EXPECT_LE(std::abs(h->spawnPosition.z), 5.0f);
    EXPECT_NEAR(h->spawnPosition.y, 0, 1e-3f);
  }
  EXPECT_EQ(monsters->pending + drops->pending + trees->pending, 0);
}

// Both areas hang at y = 20 over nothing. TestItemDrop offers no ground search, so the chest is
// placed anyway, while the monster's search fails and its attempt becomes pending.
TEST_F(SpawnAreaTest, ItemDropsNeedNoGroundWhereMonstersDo) {
  auto* drops = MakeArea<ItemDropSpawnArea>("Sky", {0, 20, 0});
  drops->asset = MakeTemplate<TestItemDrop>("Chest");
  auto* monsters = MakeArea<MonsterSpawnArea>("SkyDen", {0, 20, 0});
  monsters->asset = MakeTemplate<TestMonster>("Bat");
  drops->SpawnAll();
  monsters->SpawnAll();
  world.Step(kDt);

  const auto chests = network.Spawned<TestItemDrop>();
  ASSERT_EQ(chests.size(), 1u);
  // No ground below: the start point of the ground search, 3 above the area.
  EXPECT_EQ(chests[0]->spawnPosition, (Vector3{0, 23, 0}));
  EXPECT_EQ(chests[0]->GetTransform().Position(), (Vector3{0, 23, 0}));
  EXPECT_EQ(drops->pending, 0);
  EXPECT_TRUE(network.Spawned<TestMonster>().empty());
  // The amount was left at its default, which makes one attempt and so one pending monster.
  EXPECT_EQ(monsters->pending, 1);
}

TEST_F(SpawnAreaTest, AMonsterThatDoesNotMoveStaysWhereItWasMade) {
  auto* area = MakeArea<MonsterSpawnArea>("Statues", {0, 20, 0});
  area->asset = MakeTemplate<TestMonster>("Gargoyle", [](TestMonster& m) { m.moves = false; });
  area->SpawnAll();
  world.Step(kDt);
  const auto made = network.Spawned<TestMonster>();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->spawnPosition, (Vector3{0, 23, 0}));
  EXPECT_EQ(area->pending, 0);
}

// Puts one box near or far from the spawn point per case and checks whether its layer and distance
// hold the harvestable back.
TEST_F(SpawnAreaTest, HarvestablesKeepClearOfOtherEntities) {
  struct Case {
    const char* what;
    int32_t layer;
    Vector3 at;
    bool blocks;
  };
  // The box is 0.5 wide. At x = 0.5 it spans 0.25 to 0.75, inside the detection radius of 1.5 but
  // clear of the vertical ground ray at x = 0. At x = 4 it begins at 3.75, out of reach. Layer 10
  // is none of the four entity layers, so a prop there does not block.
  const Case cases[] = {
      {"character", kCharacterLayer, {0.5f, 0.5f, 0}, true},
      {"item drop", kItemDropLayer, {0.5f, 0.5f, 0}, true},
      {"building", kBuildingLayer, {0.5f, 0.5f, 0}, true},
      {"harvestable", kHarvestableLayer, {0.5f, 0.5f, 0}, true},
      {"plain prop", 0 + 10, {0.5f, 0.5f, 0}, false},
      {"harvestable beyond the radius", kHarvestableLayer, {4, 0.5f, 0}, false},
  };
  // A new world for each case keeps blockers, pending counts and captured warnings from leaking
  // into the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSpawnNetwork net;  // outlives the world that holds it as its single instance
    Engine::World w;
    Engine::World::Scope s(w);
    auto* instance = GameObject::Create(w, "GameInstance")->AddComponent<GameInstance>();
    instance->characterLayer.Set(kCharacterLayer);
    instance->itemDropLayer.Set(kItemDropLayer);
    instance->buildingLayer.Set(kBuildingLayer);
    instance->harvestableLayer.Set(kHarvestableLayer);
    w.RegisterSingle<ISpawnNetwork>(&net);
    Engine::LogCapture log;

    GameObject* ground = GameObject::Create(w, "Ground");
    ground->SetLayer(kGroundLayer);
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
    GameObject* blocker = GameObject::Create(w, "Blocker");
    blocker->SetLayer(c.layer);
    blocker->GetTransform().SetPosition(c.at);
    blocker->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    w.Step(kDt);

    // The radius is set on the template and has to survive the copy, because the check concerns
    // the spawned harvestable. The copy function in RegisterStandIns carries it over.
    w.Service<Engine::ContentStore>().RegisterTemplate(
        "Rock", [](GameObject& root) { root.AddComponent<TestHarvestable>()->colliderDetectionRadius = 1.5f; });
    GameObject* areaObject = GameObject::Create(w, "Quarry");
    auto* area = areaObject->AddComponent<HarvestableSpawnArea>();
    area->randomRadius = 0;
    area->asset = Engine::Resources::Load<TestHarvestable>(w, "Rock");
    area->SpawnAll();
    w.Step(kDt);

    EXPECT_EQ(net.spawned.size(), c.blocks ? 0u : 1u);
    EXPECT_EQ(area->pending, c.blocks ? 1 : 0);
    EXPECT_EQ(
        log.Contains(LogLevel::Warning,
                     "Cannot spawn harvestable, it is collided to another entities, pending harvestable amount 1"),
        c.blocks);
    // The unblocked cases have already spawned their rock, so there is no retry to wait for.
    if (!c.blocks) continue;

    // Once the place is clear, the retry after the delay succeeds.
    w.DestroyImmediate(blocker);
    // Long enough for the 5 s delay and for the following frame, in which the retried attempt
    // runs.
    w.StepSeconds(5.2f, kDt);
    EXPECT_EQ(net.spawned.size(), 1u);
    EXPECT_EQ(area->pending, 0);
  }
}

// Missing ground gives its own warning, different from the one for a collision, though both leave
// the attempt pending.
TEST_F(SpawnAreaTest, HarvestableWithoutGroundIsPending) {
  auto* area = MakeArea<HarvestableSpawnArea>("Void", {0, 0, 0});
  area->asset = MakeTemplate<TestHarvestable>("Bush");
  area->SpawnAll();
  world.Step(kDt);
  EXPECT_EQ(area->pending, 1);
  EXPECT_EQ(CountInstances("Bush"), 0);
  EXPECT_TRUE(logs.Contains(
      LogLevel::Warning, "Cannot spawn harvestable, it cannot find grounded position, pending harvestable amount 1"));
}

// An area with no asset ignores spawning and registration silently, even with an amount of 4: no
// pending count, no warning and no error.
TEST_F(SpawnAreaTest, WithoutATemplateNothingIsScheduled) {
  auto* monsters = MakeArea<MonsterSpawnArea>("Empty", {0, 0, 0});
  auto* drops = MakeArea<ItemDropSpawnArea>("EmptyCache", {0, 0, 0});
  monsters->amount = 4;
  monsters->SpawnAll();
  monsters->Spawn(0);
  drops->SpawnAll();
  monsters->RegisterAssets();
  // Six seconds outlast the retry delay, so an attempt that had wrongly become pending would show
  // up by now.
  world.StepSeconds(6, kDt);
  EXPECT_TRUE(network.spawned.empty());
  EXPECT_TRUE(network.registered.empty());
  EXPECT_EQ(monsters->pending, 0);
  EXPECT_EQ(logs.Count(LogLevel::Warning) + logs.Count(LogLevel::Error), 0u);
}

// The argument of Spawn is a delay in seconds. With a delay of 2 nothing exists after 1.9 s, and
// the monster is there after 2.1 s.
TEST_F(SpawnAreaTest, ADelayedSpawnWaitsItsTime) {
  MakeGround();
  auto* area = MakeArea<MonsterSpawnArea>("Den", {0, 0, 0});
  area->asset = MakeTemplate<TestMonster>("Fox");
  area->Spawn(2);
  world.StepSeconds(1.9f, kDt);
  EXPECT_TRUE(network.spawned.empty());
  world.StepSeconds(0.2f, kDt);
  EXPECT_EQ(network.spawned.size(), 1u);
}

TEST_F(SpawnAreaTest, RegisterAssetsTellsTheNetworkAndTheGameInstance) {
  // The registries hold the live kinds: the monster and the harvestable themselves.
  auto* monsters = MakeArea<MonsterSpawnArea>("Den", {0, 0, 0});
  // The real entity kinds are used here because TestMonster and TestHarvestable do not derive from
  // them and would not fit these registries.
  monsters->asset = MakeTemplate<MonsterCharacterEntity>("Wolf");
  auto* trees = MakeArea<HarvestableSpawnArea>("Grove", {0, 0, 0});
  trees->asset = MakeTemplate<HarvestableEntity>("Oak");
  auto* drops = MakeArea<ItemDropSpawnArea>("Cache", {0, 0, 0});
  drops->asset = MakeTemplate<TestItemDrop>("Crate");
  monsters->RegisterAssets();
  trees->RegisterAssets();
  drops->RegisterAssets();

  // The names are compared in order, so this list must follow the order of the RegisterAssets
  // calls above.
  EXPECT_EQ(network.registered, (std::vector<std::string>{"Wolf", "Oak", "Crate"}));
  const int32_t wolfId = monsters->asset->AssetId();
  EXPECT_TRUE(GameInstance::MonsterCharacterEntities().ContainsKey(wolfId));
  // A monster is entered twice under the same asset id, once among the monsters and once among all
  // characters.
  EXPECT_TRUE(GameInstance::CharacterEntities().ContainsKey(wolfId));
  EXPECT_TRUE(GameInstance::HarvestableEntities().ContainsKey(trees->asset->AssetId()));
  EXPECT_TRUE(GameInstance::ItemDropEntities().ContainsKey(drops->asset->AssetId()));
}

// An older, kind-specific field fills in for asset when the area wakes, but an asset that is
// already set wins: the second area keeps Bear although its older field names Wolf.
TEST_F(SpawnAreaTest, OlderTemplateFieldsAreTakenWhenTheAreaWakes) {
  auto* wolf = MakeTemplate<TestMonster>("Wolf");
  auto* oak = MakeTemplate<TestHarvestable>("Oak");
  auto* bear = MakeTemplate<TestMonster>("Bear");
  GameObject* go = GameObject::Create(world, "Areas");
  // The object is switched off before the components are added. On an active object they would
  // wake at once, before the fields below are set.
  go->SetActive(false);
  auto* older = go->AddComponent<MonsterSpawnArea>();
  older->monsterCharacterEntity = wolf;
  auto* kept = go->AddComponent<MonsterSpawnArea>();
  kept->monsterCharacterEntity = wolf;
  kept->asset = bear;
  auto* trees = go->AddComponent<HarvestableSpawnArea>();
  trees->harvestableEntity = oak;
  go->SetActive(true);
  EXPECT_EQ(older->asset, wolf);
  EXPECT_EQ(kept->asset, bear);
  EXPECT_EQ(trees->asset, oak);
}

// The ground is present, so placement succeeds and the absent network is the sole reason for
// failure. The copy made for the attempt must be gone afterwards.
TEST_F(SpawnAreaTest, WithoutANetworkManagerNothingIsLeftBehind) {
  world.UnregisterSingle<ISpawnNetwork>(&network);
  MakeGround();
  auto* area = MakeArea<MonsterSpawnArea>("Den", {0, 0, 0});
  area->asset = MakeTemplate<TestMonster>("Wolf");
  area->SpawnAll();
  world.Step(kDt);
  EXPECT_EQ(CountInstances("Wolf"), 0);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Cannot spawn, no network manager"));
}

}  // namespace
}  // namespace Varkendel::SpawnTest
