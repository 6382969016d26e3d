/*
 * Checks the entity queries that sit on top of the raw overlap calls, with the same tests run on
 * 3D and on 2D physics. The tests build rows of entities with several colliders each, step the
 * world and then query through an IPhysicFunctions of a chosen buffer length. One entity can be
 * hit through several colliders, so the results are compared with the raw overlap list after its
 * repeats are removed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/physics/PhysicFunctions.h"
#include "base/physics/PhysicFunctions2D.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "kinds/queries/PhysicFunctionsExtensions.h"
#include "kinds/types/UnHittable.h"
#include "support/PhysicsWorldBuilder.h"

namespace Varkendel {
namespace {

using Engine::Vector3;

constexpr int32_t kEntityLayer = 10;
constexpr int32_t kOtherLayer = 12;
constexpr int32_t kAll = Engine::LayerMasks::AllLayers;

// Adds nothing to its base; it exists so that a query for this kind can be told apart from one for
// BaseGameEntity.
class MarkedEntity : public BaseGameEntity {};

std::vector<std::string> NamesOf(const std::vector<BaseGameEntity*>& entities) {
  std::vector<std::string> out;
  for (BaseGameEntity* e : entities) out.push_back(e->GetGameObject().Name());
  return out;
}

// Raw overlap results with the repeats of an entity taken out by hand, for comparison.
std::vector<std::string> DistinctOverlapNames(IPhysicFunctions& functions, int32_t count) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < count; ++i) {
    const std::string name = functions.GetOverlapObject(i)->Name();
    // Keeps the first occurrence and with it the overlap order, which a std::set would lose. Hits
    // A, A, B, A become A, B.
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  }
  return out;
}

struct Dimension {
  const char* name;
  bool is2D;
};

class PhysicFunctionsExtensionsTest : public ::testing::TestWithParam<Dimension> {
 protected:
  // The size is the buffer length, the largest number of results one query can give.
  std::unique_ptr<IPhysicFunctions> Functions(int32_t size) const {
    if (GetParam().is2D) return std::make_unique<PhysicFunctions2D>(size);
    return std::make_unique<PhysicFunctions>(size);
  }
  std::vector<BaseGameEntity*> Build(int32_t entities, int32_t colliders, float spacing = 2) {
    TestSupport::PhysicsWorldBuilder<> builder;
    builder.entities = entities;
    builder.collidersPerEntity = colliders;
    builder.dimension2D = GetParam().is2D;
    builder.spacing = spacing;
    builder.layer = kEntityLayer;
    auto built = builder.Build(world);
    // The new colliders get one step before a test queries them.
    world.Step(0.02f);
    return built;
  }

  // The world is declared before its scope, so the scope is destroyed first, while the world it
  // was made from still exists.
  Engine::World world;
  Engine::World::Scope scope{world};
};

TEST_P(PhysicFunctionsExtensionsTest, EachEntityOnceInOverlapOrder) {
  Build(4, 3);
  // A plain object with a collider in range: no entity, not listed.
  Engine::GameObject* prop = Engine::GameObject::Create(world, "Prop");
  prop->SetLayer(kEntityLayer);
  prop->GetTransform().SetPosition({1, 0, 0});
  if (GetParam().is2D) prop->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.25f);
  else prop->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
  world.Step(0.02f);

  auto functions = Functions(512);
  // Entities stand at x 0, 2, 4 and 6. A reach of 3.1 around x 3 covers -0.1 to 6.1, so it takes
  // in all four.
  const std::vector<BaseGameEntity*> found =
      PhysicFunctionsExtensions::FindGameEntitiesInDistance<BaseGameEntity>(*functions, {3, 0, 0}, 3.1f, kAll);
  // The same query is made again in raw form to get the reference order. The entity list above is
  // a vector of its own, so reusing the buffer leaves it alone.
  const int32_t raw = functions->OverlapObjects({3, 0, 0}, 3.1f, kAll, false);
  // Four entities with three colliders each, plus the prop, make 13 hits.
  EXPECT_EQ(raw, 4 * 3 + 1);
  std::vector<std::string> expected = DistinctOverlapNames(*functions, raw);
  expected.erase(std::remove(expected.begin(), expected.end(), "Prop"), expected.end());
  EXPECT_EQ(NamesOf(found), expected);
  // The comparison above would also pass if both lists lacked the same entity, so the full set is
  // checked by name as well.
  std::vector<std::string> sorted = NamesOf(found);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"Entity0", "Entity1", "Entity2", "Entity3"}));
}

TEST_P(PhysicFunctionsExtensionsTest, MoreCollidersThanTheBufferFindOnlyWhatTheBufferHolds) {
  Build(3, 3);
  // Nine colliders are in range, but the buffer takes only four.
  auto functions = Functions(4);
  const auto found =
      PhysicFunctionsExtensions::FindGameEntitiesInDistance<BaseGameEntity>(*functions, {2, 0, 0}, 10, kAll);
  // Four colliders of three-collider entities reach at most two entities.
  EXPECT_GE(found.size(), 1u);
  EXPECT_LE(found.size(), 2u);
  // A buffer of length zero is allowed and gives an empty list.
  auto none = Functions(0);
  EXPECT_TRUE(
      PhysicFunctionsExtensions::FindGameEntitiesInDistance<BaseGameEntity>(*none, {2, 0, 0}, 10, kAll).empty());
}

TEST_P(PhysicFunctionsExtensionsTest, OnlyEntitiesOfTheAskedKindOnTheMask) {
  std::vector<BaseGameEntity*> plain = Build(2, 2);
  TestSupport::PhysicsWorldBuilder<MarkedEntity> marked;
  marked.entities = 2;
  marked.collidersPerEntity = 2;
  marked.dimension2D = GetParam().is2D;
  // The second row lies just above the first, on the same layer and within the same reach, so only
  // the kind separates the two rows.
  marked.origin = {0, 0.8f, 0};
  marked.layer = kEntityLayer;
  marked.namePrefix = "Marked";
  marked.Build(world);
  world.Step(0.02f);

  auto functions = Functions(512);
  const auto found =
      PhysicFunctionsExtensions::FindGameEntitiesInDistance<MarkedEntity>(*functions, {1, 0, 0}, 5, kAll);
  ASSERT_EQ(found.size(), 2u);
  // With a start position of 0, rfind can match only at the beginning, so a result of 0 means that
  // the name starts with the prefix.
  for (MarkedEntity* e : found) EXPECT_EQ(e->GetGameObject().Name().rfind("Marked", 0), 0u);
  // The same reach finds nothing here because the entities are on layer 10 and the mask selects
  // only layer 12.
  EXPECT_TRUE(PhysicFunctionsExtensions::FindGameEntitiesInDistance<BaseGameEntity>(*functions, {1, 0, 0}, 5,
                                                                                    Engine::LayerMasks::Of(kOtherLayer))
                  .empty());
  EXPECT_EQ(plain.size(), 2u);
}

TEST_P(PhysicFunctionsExtensionsTest, IsGameEntityInDistanceOnTheTargetsLayer) {
  std::vector<BaseGameEntity*> entities = Build(3, 2, 10);  // at x 0, 10, 20
  BaseGameEntity* target = entities[1];
  auto functions = Functions(512);
  struct Case {
    const char* what;
    Vector3 position;
    float distance;
    int32_t targetLayer;
    bool unHittable;
    bool includeUnHittable;
    bool expected;
  };
  // The target stands at x 10. The second case covers x -1 to 3, which reaches the entity at 0 but
  // not the target, so a hit on some other entity must not count.
  const Case cases[] = {
      {"in reach", {8, 0, 0}, 2, kEntityLayer, false, false, true},
      {"out of reach, a neighbour in reach", {1, 0, 0}, 2, kEntityLayer, false, false, false},
      {"on another layer than its colliders' object", {10, 0, 0}, 2, kOtherLayer, false, false, true},
      {"unhittable skipped", {10, 0, 0}, 2, kEntityLayer, true, false, false},
      {"unhittable included on request", {10, 0, 0}, 2, kEntityLayer, true, true, true},
  };
  for (const Case& c : cases) {
    Engine::GameObject& object = target->GetGameObject();
    // The query takes no mask from the caller; the third case moves the target's own object to
    // layer 12 and still expects it to be found.
    object.SetLayer(c.targetLayer);
    // The cases share one target, so the marker is brought to the state each case needs. The
    // fourth case adds it and the fifth finds it already there.
    UnHittable* marker = object.GetComponent<UnHittable>();
    if (c.unHittable && !marker) object.AddComponent<UnHittable>();
    if (!c.unHittable && marker) world.DestroyImmediate(marker);
    world.Step(0.02f);
    EXPECT_EQ(PhysicFunctionsExtensions::IsGameEntityInDistance(*functions, target, c.position, c.distance,
                                                                c.includeUnHittable),
              c.expected)
        << c.what;
  }
  // A null target gives false, even with unhittable entities included.
  EXPECT_FALSE(PhysicFunctionsExtensions::IsGameEntityInDistance(*functions, nullptr, {10, 0, 0}, 2, true));
}

// The returned text becomes part of the test's name, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Dimensions, PhysicFunctionsExtensionsTest,
                         ::testing::Values(Dimension{"Bullet3D", false}, Dimension{"Box2D", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Varkendel
