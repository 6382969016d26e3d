/*
 * Runs DamageInfo launches in a real physics scene and checks who is hit, what is shown and in
 * which order. The fixture builds the ground and an attacker with a melee point, a muzzle and its
 * own hit box. A delivery test then adds targets, calls Settle(), launches, and reads the counters
 * on the hit boxes, the shared event log or the DamageInfo itself. Melee, ray, missile and custom
 * deliveries are covered, the ray by a parameter table as well. Pools and recorded missile
 * launches are static, so the fixture resets them for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/physics/LayerManager.h"
#include "base/pools/PoolSystem.h"
#include "data/stats/DamageDeliveryTestObjects.h"
#include "definitions/core/GameDataKinds.h"
#include "definitions/core/GameInstance.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/DamageInfo.h"
#include "definitions/stats/ImpactEffects.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/ComponentTypes.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "kinds/types/UnHittable.h"
#include "records/utils/PhysicsSceneFixture.h"

namespace Varkendel::DeliveryTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Varkendel::Test::MakeBox;
using Varkendel::Test::MakeObject;

constexpr int32_t kGround = 8;
constexpr int32_t kWall = 9;
constexpr int32_t kCharacter = 10;
constexpr int32_t kBuilding = 11;
constexpr int32_t kWater = 4;
constexpr float kEps = 1e-3f;

// A ground plane with a ledge, an attacker at the origin facing +z, and whatever each test puts
// in front of it. Characters are on their own layer, buildings on another; walls and the water
// are on neither.
class DamageDeliveryTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  GameInstance* instance = nullptr;
  TestAttacker* attacker = nullptr;
  EventLog log;
  DamageElement fire;
  // Keyed by the address of fire, which therefore has to be declared above it and outlive it.
  DamageDictionary amounts{{&fire, MinMaxFloat{3, 5}}};

  void SetUp() override {
    RegisterGameDataKinds();
    // SetUp runs for every test, but a static local is initialized once, so the component type is
    // registered a single time per process.
    static const bool registered = [] {
      Engine::ComponentTypes::Register<TestMissile>("DeliveryTestMissile");
      return true;
    }();
    (void)registered;
    PoolSystem::Clear();
    TestMissile::Launches().clear();
    instance = GameObject::Create(world, "GameInstance")->AddComponent<GameInstance>();
    instance->characterLayer.Set(kCharacter);
    instance->buildingLayer.Set(kBuilding);
    GameObject* layers = GameObject::Create(world, "Layers");
    // Walls and ground are left out of the mask, so a hit point can only land on a character or a
    // building.
    layers->AddComponent<LayerManager>()->hitPointMask = Varkendel::Test::MaskOf({kCharacter, kBuilding});
    instance->layerManager = layers;

    MakeBox(world, "Ground", {0, -0.5f, 0}, {200, 1, 200}, kGround);
    MakeBox(world, "Ledge", {-6, 0.5f, 0}, {2, 1, 2}, kGround);

    GameObject* self = MakeObject(world, "Attacker", {0, 0, 0}, kCharacter);
    self->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 2, 0.6f});
    self->GetTransform().SetPosition({0, 1, 0});
    attacker = self->AddComponent<TestAttacker>();
    // The attacker carries a hit box under its own object id on the character layer, so a sweep
    // can find it and has to skip it.
    TestHitBox* ownBox = self->AddComponent<TestHitBox>();
    ownBox->objectId = attacker->objectId;
    ownBox->log = &log;
    attacker->melee = Child(*self, "Melee", {0, 1, 1});
    // Height 2 matches the default aim of Launch() and the targets of the ray tests, which keeps
    // those rays level along +z.
    attacker->missile = Child(*self, "Muzzle", {0, 2, 0.5f});
  }
  // Runs before the fixture's members are destroyed, so the pools are emptied while the world
  // still exists.
  void TearDown() override { PoolSystem::Clear(); }

  Engine::Transform* Child(GameObject& parent, const std::string& name, const Vector3& at) {
    GameObject* go = GameObject::Create(world, name);
    go->GetTransform().SetParent(&parent.GetTransform());
    // This is a world position, set after parenting: under an attacker at y 1, the muzzle given as
    // y 2 is at y 2, not 3.
    go->GetTransform().SetPosition(at);
    return &go->GetTransform();
  }

  // A one-collider entity standing at `at`.
  TestHitBox* Target(const std::string& name, const Vector3& at, uint32_t objectId, int32_t layer = kCharacter) {
    GameObject* go = MakeBox(world, name, at, {0.6f, 0.6f, 0.6f}, layer);
    TestHitBox* box = go->AddComponent<TestHitBox>();
    box->objectId = objectId;
    box->log = &log;
    return box;
  }

  // An entity made of two colliders side by side, both hit boxes of one object id.
  std::pair<TestHitBox*, TestHitBox*> TwoPartTarget(const std::string& name, const Vector3& at, uint32_t objectId,
                                                    const Vector3& offset) {
    GameObject* root = MakeObject(world, name, at, kCharacter);
    auto part = [&](const char* suffix, const Vector3& where) {
      GameObject* go = MakeBox(world, name + suffix, where, {0.4f, 0.4f, 0.4f}, kCharacter);
      go->GetTransform().SetParent(&root->GetTransform());
      TestHitBox* box = go->AddComponent<TestHitBox>();
      box->objectId = objectId;
      box->log = &log;
      // Both parts report the root's position, so they agree on where the entity stands as well as
      // on its id.
      box->entity = &root->GetTransform();
      return box;
    };
    return {part("A", at), part("B", at + offset)};
  }

  // Called after the colliders are placed and before a launch queries the scene, so that a physics
  // step has passed over them.
  void Settle() { world.Step(0.02f); }

  DamageInfo Melee(float reach, float fov) {
    DamageInfo info;
    info.damageType = DamageType::Melee;
    info.hitDistance = reach;
    info.hitFov = fov;
    return info;
  }
  DamageInfo Ray(float distance, uint8_t pierce) {
    DamageInfo info;
    info.damageType = DamageType::Raycast;
    info.missileDistance = distance;
    info.missileSpeed = 50;
    info.pierceThroughEntities = pierce;
    return info;
  }
  // Takes the info by reference because a launch writes into it: callers read the hit point and
  // the remaining pierce count afterwards.
  void Launch(DamageInfo& info, const Vector3& aim = {0, 2, 100}) {
    info.LaunchDamageEntity(attacker, false, nullptr, amounts, nullptr, 1, aim, Vector3::zero);
  }
  template <class T>
  std::vector<T*> Active() {
    return world.FindObjectsOfType<T>();
  }
};

TEST_F(DamageDeliveryTest, MeleeSweepHitsEachLivingWillingTargetInFrontOnce) {
  auto [partA, partB] = TwoPartTarget("Ogre", {0, 1, 2}, 5, {0.5f, 0, 0});
  // The dead, refusing and portal targets stand about 34, 34 and 29 degrees off the facing, well
  // inside the 60 allowed on either side, so only their state can spare them.
  TestHitBox* dead = Target("Dead", {1, 1, 1.5f}, 6);
  dead->dead = true;
  TestHitBox* refuser = Target("Ally", {-1, 1, 1.5f}, 7);
  refuser->refuses = true;
  // At z -0.9 it is within 2.5 of both the attacker and its melee point at z 1, so the field of
  // view alone excludes it.
  TestHitBox* behind = Target("Behind", {0, 1, -0.9f}, 8);
  TestHitBox* portal = Target("Portal", {1.2f, 1, 2.2f}, 9);
  portal->GetGameObject().AddComponent<UnHittable>();
  TestHitBox* house = Target("House", {-1.2f, 1, 2.2f}, 10, kBuilding);
  MakeBox(world, "Crate", {0, 1, 3}, {0.5f, 0.5f, 0.5f}, kCharacter);  // no hit box
  Settle();

  DamageInfo info = Melee(2.5f, 120);
  Launch(info);

  // Either part may be the one that takes the hit, hence the sums.
  EXPECT_EQ(partA->received + partB->received, 1) << "two colliders of one entity";
  EXPECT_EQ(partA->played + partB->played, 1);
  EXPECT_EQ(house->received, 1) << "buildings are damageable too";
  for (TestHitBox* untouched : {dead, refuser, behind, portal}) EXPECT_EQ(untouched->received, 0);
  EXPECT_EQ(attacker->GetGameObject().GetComponent<TestHitBox>()->received, 0) << "never the attacker itself";
  // The part that was not hit still has a zero lastFrom, so the sum equals the one recorded
  // origin.
  EXPECT_EQ(partA->lastFrom + partB->lastFrom, attacker->Position()) << "the attacker's position is the origin";
}

TEST_F(DamageDeliveryTest, MeleeOnTheSelectedTargetOnlyFallsBackToTheFarthestInReach) {
  TestHitBox* nearBox = Target("Near", {0, 1, 1.8f}, 5);
  // Its near face is at z 2.6, more than 2.5 from the attacker but only 1.6 beyond the melee
  // point, so the case needs reach to start at the melee point.
  TestHitBox* farBox = Target("Far", {0.4f, 1, 2.9f}, 6);
  TestHitBox* outOfReach = Target("Away", {0, 1, 8}, 7);
  Settle();

  struct Case {
    const char* name;
    TestHitBox* selected;
    TestHitBox* expected;
  };
  for (const Case& c : {Case{"selected in reach", nearBox, nearBox}, Case{"selected out of reach", outOfReach, farBox},
                        Case{"nothing selected", nullptr, farBox}}) {
    SCOPED_TRACE(c.name);
    for (TestHitBox* b : {nearBox, farBox, outOfReach}) b->received = 0;
    attacker->selected = c.selected;
    DamageInfo info = Melee(2.5f, 120);
    info.hitOnlySelectedTarget = true;
    Launch(info);
    for (TestHitBox* b : {nearBox, farBox, outOfReach}) EXPECT_EQ(b->received, b == c.expected ? 1 : 0);
  }
}

TEST_F(DamageDeliveryTest, ClientStepComesBeforeTheServerStepAndEachRoleRunsOnlyItsOwn) {
  TestHitBox* target = Target("Wolf", {0, 1, 2}, 5);
  GameObject* sparks = GameObject::Create(world, "Sparks");
  GameObject* numbers = GameObject::Create(world, "Numbers");
  target->effectContainer = &sparks->GetTransform();
  target->uiEffectContainer = &numbers->GetTransform();
  Settle();

  struct Case {
    const char* name;
    bool server, client;
    EventLog expected;
  };
  for (const Case& c : {Case{"host", true, true, {"effects Wolf", "damage Wolf"}},
                        Case{"server", true, false, {"damage Wolf"}}, Case{"client", false, true, {"effects Wolf"}}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    attacker->server = c.server;
    attacker->client = c.client;
    DamageInfo info = Melee(2.5f, 120);
    Launch(info);
    EXPECT_EQ(log, c.expected);
  }
  EXPECT_EQ(target->lastElements, std::vector<DamageElement*>{&fire});
  // The hit point is where the line from above the attacker towards the target last meets a
  // hit-point layer: the wolf's near face (nothing behind it is on one).
  const DamageInfo probe = [&] {
    // The attacker still has the roles of the last case, client without server, so this launch
    // shows effects and deals no damage.
    DamageInfo info = Melee(2.5f, 120);
    Launch(info);
    return info;
  }();
  // The wolf stands at z 2 and is 0.6 deep. The line drops from y 2.2 towards y 1 and meets the
  // face at z 1.7 at a height of about 1.18.
  EXPECT_NEAR(probe.hitPoint.z, 1.7f, 0.01f);
  EXPECT_EQ(sparks->GetTransform().Position(), probe.hitPoint);
  EXPECT_EQ(numbers->GetTransform().Position(), probe.hitPoint);
  EXPECT_FLOAT_EQ(probe.hitPointPos.y, attacker->Position().y + 1.2f);
}

TEST_F(DamageDeliveryTest, HitPointIsTheOriginWhenTheLineMeetsNothing) {
  TestHitBox* ghost = Target("Ghost", {0, 1, 4}, 5, kWall);  // not on a hit-point layer
  Settle();
  DamageInfo info;
  EXPECT_EQ(info.HitPoint(*attacker, *ghost), Vector3::zero);
  // The distance is filled in even without a hit point: from (0, 2.2, 0) to (0, 1, 4) it is about
  // 4.18.
  EXPECT_FLOAT_EQ(info.hitPointDist, (ghost->EntityPosition() - info.hitPointPos).magnitude());
}

struct RayCase {
  const char* name;
  uint8_t pierce;
  // What stands along the ray (+z from the muzzle at z 0.5), nearest first.
  std::vector<std::pair<const char*, float>> layout;
  // Named by kind plus id, with ids counted from 10 in layout order; a pair's parts add A or B.
  // Behind an unhittable object with id 10, the target is therefore target11.
  std::vector<std::string> hit;  // hit boxes damaged
  // Measured from the muzzle to the first collider met, a dead target included but unhittable ones
  // passed over: a dead target at 3 with a living one at 5 gives 2.2, though the second is the one
  // damaged. Water on the way leaves no projectile, even after a hit.
  float projectileLength;        // < 0: no projectile at all
};
// GoogleTest prints a parameter through this function when it finds one, so a failure shows the
// case name instead of raw bytes.
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class RayDelivery : public DamageDeliveryTest, public ::testing::WithParamInterface<RayCase> {
 protected:
  // Kinds: "target", "dead", "wall", "water", "unhittable", "pair" (a two-collider entity).
  void Place(const char* kind, float z, uint32_t id) {
    const std::string name = std::string(kind) + std::to_string(id);
    const Vector3 at{0, 2, z};
    const std::string k = kind;
    if (k == "wall") {
      MakeBox(world, name, at, {4, 4, 0.2f}, kWall);
    } else if (k == "water") {
      MakeBox(world, name, at, {4, 4, 0.2f}, kWater);
    } else if (k == "unhittable") {
      // Placed on the wall layer, where it would stop the ray if the component did not make the
      // ray ignore it.
      MakeBox(world, name, at, {0.6f, 0.6f, 0.2f}, kWall)->AddComponent<UnHittable>();
    } else if (k == "pair") {
      // The second part lies 0.5 farther along the same ray, so the ray crosses both and the
      // entity must still cost one pierce.
      TwoPartTarget(name, at, id, {0, 0, 0.5f});
    } else {
      // Takes the remaining kinds as one-collider characters; only "dead" sets the flag.
      Target(name, at, id)->dead = (k == "dead");
    }
  }
};

TEST_P(RayDelivery, WalksHitsNearestFirstWithinItsPierceBudget) {
  const RayCase& c = GetParam();
  uint32_t id = 10;
  for (const auto& [kind, z] : c.layout) Place(kind, z, id++);
  auto* projectileTemplate = Engine::GameObject::Create(world, "Tracer")->AddComponent<ProjectileEffect>();
  projectileTemplate->GetGameObject().SetActive(false);
  Settle();

  DamageInfo info = Ray(40, c.pierce);
  info.projectileEffect = projectileTemplate;
  Launch(info);

  std::vector<std::string> hit;
  for (TestHitBox* box : Active<TestHitBox>())
    if (box->received > 0) hit.push_back(box->GetGameObject().Name());
  // Both lists are sorted because the object search says nothing about the order in which the
  // boxes were hit.
  std::sort(hit.begin(), hit.end());
  std::vector<std::string> expected = c.hit;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(hit, expected);

  std::vector<ProjectileEffect*> shown;
  for (ProjectileEffect* p : Active<ProjectileEffect>())
    if (p != projectileTemplate) shown.push_back(p);
  if (c.projectileLength < 0) {
    EXPECT_TRUE(shown.empty());
  } else {
    ASSERT_EQ(shown.size(), 1u);
    // Length follows from time and speed: 2.2 at the speed of 50 set by Ray() is a lifeTime of
    // 0.044.
    EXPECT_NEAR(shown[0]->lifeTime * shown[0]->speed, c.projectileLength, 0.02f);
    EXPECT_NEAR(shown[0]->GetTransform().Position().z, 0.5f, kEps) << "starts at the muzzle";
  }
}

// Target boxes are 0.6 deep, so a target at z stops the ray at z - 0.3 (distance from the muzzle
// at 0.5: z - 0.8); walls are 0.2 deep.
INSTANTIATE_TEST_SUITE_P(
    PhysicsScene, RayDelivery,
    ::testing::Values(
        RayCase{"PierceTwoHitsThree",
                2,
                {{"target", 3}, {"target", 5}, {"target", 7}, {"target", 9}},
                {"target10", "target11", "target12"},
                2.2f},
        RayCase{"NoPierceHitsTheFirst", 0, {{"target", 3}, {"target", 5}}, {"target10"}, 2.2f},
        RayCase{"WallBeforeTheFirstStopsIt", 2, {{"wall", 4}, {"target", 6}}, {}, 3.4f},
        RayCase{"WallBetweenStopsTheRest", 2, {{"target", 3}, {"wall", 4}, {"target", 6}}, {"target10"}, 2.2f},
        RayCase{"WaterFirstDeliversNothing", 2, {{"water", 2}, {"target", 4}}, {}, -1},
        RayCase{"WaterAfterAHitStillEndsTheLaunch", 2, {{"target", 3}, {"water", 5}}, {"target10"}, -1},
        RayCase{"UnhittableIsSeenThrough", 0, {{"unhittable", 2}, {"target", 4}}, {"target11"}, 3.2f},
        RayCase{"DeadTargetLetsTheRayOn", 0, {{"dead", 3}, {"target", 5}}, {"target11"}, 2.2f},
        RayCase{"TwoCollidersSpendOnePierce",
                1,
                {{"pair", 3}, {"target", 6}, {"target", 8}},
                {"pair10A", "target11"},
                2.3f},
        RayCase{"NothingInRangeShowsTheFullLength", 0, {{"target", 60}}, {}, 40}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST_F(DamageDeliveryTest, ProjectileTravelsTheRayLengthThenGoesBackToItsPool) {
  MakeBox(world, "Wall", {0, 2, 5.6f}, {4, 4, 0.2f}, kWall);  // 5 from the muzzle
  auto* tracer = Engine::GameObject::Create(world, "Tracer")->AddComponent<ProjectileEffect>();
  tracer->GetGameObject().SetActive(false);
  // Asks for no instances ahead of time, so the one queued at the end is the projectile that flew.
  tracer->poolSize = 0;
  Settle();
  DamageInfo info = Ray(40, 0);
  info.missileSpeed = 10;
  info.projectileEffect = tracer;
  Launch(info);
  // The count of one below relies on the search leaving out the inactive template.
  std::vector<ProjectileEffect*> shown = Active<ProjectileEffect>();
  ASSERT_EQ(shown.size(), 1u);
  ProjectileEffect* flying = shown[0];
  for (int frame = 0; frame < 24; ++frame) world.Step(0.02f);  // 0.48 s of the 0.5 s flight
  EXPECT_TRUE(flying->GetGameObject().ActiveSelf());
  // The start at 0.5 plus 4.8 travelled is 5.3; the tolerance covers just over one frame's 0.2.
  EXPECT_NEAR(flying->GetTransform().Position().z, 0.5f + 10 * 0.48f, 0.25f);
  for (int frame = 0; frame < 5; ++frame) world.Step(0.02f);
  EXPECT_FALSE(flying->GetGameObject().ActiveSelf());
  EXPECT_EQ(PoolSystem::QueuedCount(tracer), 1);
}

TEST_F(DamageDeliveryTest, RayPierceBudgetIsSharedByTheShotsOfOneCopy) {
  for (uint32_t i = 0; i < 4; ++i) Target("T" + std::to_string(i), {0, 2, 3.0f + 2.0f * static_cast<float>(i)}, 20 + i);
  Settle();
  DamageInfo shots = Ray(40, 2);
  // A budget of 2 damages the targets at 3, 5 and 7 and is used up; the next shot damages the one
  // at 3 alone, which makes the total 4.
  Launch(shots);
  EXPECT_EQ(shots.pierceThroughEntities, 0);
  Launch(shots);  // a second shot of the same attack has no budget left
  int total = 0;
  for (TestHitBox* box : Active<TestHitBox>()) total += box->received;
  EXPECT_EQ(total, 4);
}

TEST_F(DamageDeliveryTest, RayImpactEffectsShowOnClientsOnlyAtTheHitPoint) {
  TestHitBox* target = Target("Knight", {0, 2, 3}, 5);
  target->GetGameObject().SetTag("Metal");
  auto* spark = Engine::GameObject::Create(world, "Spark")->AddComponent<GameEffect>();
  spark->GetGameObject().SetActive(false);
  ImpactEffects impacts;
  impacts.effects.push_back({TagRef{"Metal"}, spark});
  Settle();

  // The server pass goes first, since effects are counted across the whole scene and one left from
  // the client pass would show up in it.
  for (bool client : {false, true}) {
    SCOPED_TRACE(client ? "client" : "server");
    attacker->client = client;
    DamageInfo info = Ray(40, 0);
    info.impactEffects = &impacts;
    Launch(info);
    std::vector<GameEffect*> shown;
    for (GameEffect* e : Active<GameEffect>())
      if (e != spark) shown.push_back(e);
    ASSERT_EQ(shown.size(), client ? 1u : 0u);
    if (client) {
      EXPECT_NEAR(shown[0]->GetTransform().Position().z, 2.7f, kEps);
      // The face that was hit looks back at the attacker, so its normal is -z.
      EXPECT_NEAR((shown[0]->GetTransform().Rotation() * Vector3::up).z, -1, kEps) << "up along the normal";
    }
  }
}

TEST_F(DamageDeliveryTest, MissileLeavesFromTheVisibleHandAndLocksOnlyWhenAsked) {
  TestHitBox* wolf = Target("Wolf", {0, 1, 6}, 5);
  attacker->selected = wolf;
  // The hands and the muzzle are at different points, so the launch position tells which one was
  // used.
  TestModel tps, fpsModel;
  tps.rightHand = Child(attacker->GetGameObject(), "TpsHand", {0.3f, 1.4f, 0.6f});
  fpsModel.rightHand = Child(attacker->GetGameObject(), "FpsHand", {0.2f, 1.6f, 0.7f});
  attacker->characterModel = &tps;
  attacker->fpsModel = &fpsModel;
  Engine::ContentStore& store = world.Service<Engine::ContentStore>();
  store.RegisterTemplate("Arrow", [](GameObject& root) { root.AddComponent<TestMissile>(); });
  auto* arrow = Engine::Resources::Load<TestMissile>(world, "Arrow");
  ASSERT_NE(arrow, nullptr);
  Settle();

  struct Case {
    const char* name;
    bool fps, fpsActive, lock;
    Vector3 from;
  };
  const Vector3 muzzle = attacker->missile->Position();
  // With the first-person model hidden, the launch falls back to the attacker's muzzle and not to
  // the third-person hand.
  for (const Case& c : {Case{"third person", false, true, false, tps.rightHand->Position()},
                        Case{"first person", true, true, true, fpsModel.rightHand->Position()},
                        Case{"first person model hidden", true, false, false, muzzle}}) {
    SCOPED_TRACE(c.name);
    TestMissile::Launches().clear();
    attacker->fps = c.fps;
    fpsModel.active = c.fpsActive;
    DamageInfo info;
    info.damageType = DamageType::Missile;
    info.missileDistance = 30;
    info.missileSpeed = 12;
    info.missileDamageEntity = arrow;
    // The wolf is selected in every case, so a null lock in the others shows that selection alone
    // does not lock.
    info.hitOnlySelectedTarget = c.lock;
    Launch(info, {0, 2, 30});
    ASSERT_EQ(TestMissile::Launches().size(), 1u);
    const TestMissile::Launch& l = TestMissile::Launches()[0];
    EXPECT_NEAR((l.position - c.from).magnitude(), 0, kEps);
    EXPECT_EQ(l.lockingTarget, c.lock ? wolf : nullptr);
    EXPECT_FLOAT_EQ(l.distance, 30);
    EXPECT_FLOAT_EQ(l.speed, 12);
    EXPECT_GT(l.forward.z, 0.99f) << "aimed at the aim point";
    EXPECT_EQ(wolf->received, 0) << "a missile does its own hitting";
  }
}

TEST_F(DamageDeliveryTest, LaunchPoseAddsStaggerIn3DAndFollowsTheFacingIn2D) {
  DamageInfo info;
  info.damageType = DamageType::Raycast;
  Vector3 position, direction;
  Engine::Quaternion rotation;
  // The aim is level with the muzzle and straight ahead, so the unstaggered direction is +z and
  // the 90 degrees about y turn it to +x.
  info.GetDamagePositionAndRotation(*attacker, false, false, {0, 2, 10}, {0, 90, 0}, position, direction, rotation);
  EXPECT_NEAR((position - Vector3(0, 2, 0.5f)).magnitude(), 0, kEps);
  EXPECT_NEAR((direction - Vector3::right).magnitude(), 0, kEps) << "a quarter turn of stagger to the right";

  instance->dimensionType = DimensionType::Dimension2D;
  attacker->facing2D = {0, 1};
  // Neither the aim nor the stagger given here shows in the result; the direction is that of
  // facing2D.
  info.GetDamagePositionAndRotation(*attacker, false, false, {5, 5, 5}, {30, 30, 30}, position, direction, rotation);
  EXPECT_EQ(direction, Vector3(0, 1, 0));
  EXPECT_NEAR(Engine::Quaternion::Angle(rotation, Engine::Quaternion::Euler(0, 0, 180)), 0, 0.01f);
}

// Notes the launch instead of delivering it, and returns the melee point as its transform so the
// test can see that DamageInfo asks it.
class RecordingCustomDelivery : public BaseCustomDamageInfo {
 public:
  int launches = 0;
  Vector3 stagger;
  void LaunchDamageEntity(IDamageAttacker&, bool, const CharacterItem*, const DamageDictionary&, const BaseSkill*,
                          int16_t, const Vector3&, const Vector3& s) override {
    ++launches;
    stagger = s;
  }
  Engine::Transform* GetDamageTransform(IDamageAttacker& a, bool) override { return a.MeleeDamageTransform(); }
  Engine::Transform* GetDamageEffectTransform(IDamageAttacker&, bool) override { return nullptr; }
  float GetDistance() const override { return 1; }
  float GetFov() const override { return 1; }
};

TEST_F(DamageDeliveryTest, CustomAndUnknownKindsAndAMissingAttacker) {
  TestHitBox* target = Target("Wolf", {0, 1, 2}, 5);
  Settle();
  RecordingCustomDelivery custom;
  DamageInfo info;
  info.damageType = DamageType::Custom;
  info.customDamageInfo = &custom;
  // Called directly because Launch() passes a zero stagger.
  info.LaunchDamageEntity(attacker, false, nullptr, amounts, nullptr, 1, {}, {1, 2, 3});
  EXPECT_EQ(custom.launches, 1);
  EXPECT_EQ(custom.stagger, Vector3(1, 2, 3));
  EXPECT_EQ(info.GetDamageTransform(*attacker, false), attacker->melee);

  info.LaunchDamageEntity(nullptr, false, nullptr, amounts, nullptr, 1, {}, {});
  EXPECT_EQ(custom.launches, 1) << "no attacker, nothing";
  info.customDamageInfo = nullptr;
  info.LaunchDamageEntity(attacker, false, nullptr, amounts, nullptr, 1, {}, {});

  // Reach 5 and a full circle would hit the wolf if the unknown kind were treated as melee, so the
  // zero count at the end tells the two apart.
  DamageInfo unknown = Melee(5, 360);
  unknown.damageType = static_cast<DamageType>(9);
  unknown.LaunchDamageEntity(attacker, false, nullptr, amounts, nullptr, 1, {}, {});
  EXPECT_EQ(unknown.GetDamageTransform(*attacker, false), nullptr);
  EXPECT_EQ(unknown.GetDamageEffectTransform(*attacker, false), nullptr);
  EXPECT_EQ(target->received, 0);
}

}  // namespace
}  // namespace Varkendel::DeliveryTesting
