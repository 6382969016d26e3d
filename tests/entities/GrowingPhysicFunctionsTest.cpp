#include "entities/character/GrowingPhysicFunctions.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/physics/PhysicFunctions.h"
#include "engine/core/Engine.h"
#include "engine/physics/PrimitiveColliders.h"
#include "records/utils/PhysicsSceneFixture.h"

namespace Varkendel {
namespace {

using Engine::Vector3;
using Names = std::vector<std::string>;

constexpr int32_t kFirst = 4;
constexpr int32_t kMax = 20;
constexpr int32_t kAll = Engine::LayerMasks::AllLayers;

std::unique_ptr<IPhysicFunctions> Make3D(int32_t length) { return std::make_unique<PhysicFunctions>(length); }

Names OverlapNames(const IPhysicFunctions& f, int32_t count) {
  Names out;
  for (int32_t i = 0; i < count; ++i) out.push_back(f.GetOverlapObject(i)->Name());
  return out;
}
Names HitNames(const IPhysicFunctions& f, int32_t count) {
  Names out;
  for (int32_t i = 0; i < count; ++i) out.push_back(f.GetRaycastColliderGameObject(i)->Name());
  return out;
}

// A row of `count` small spheres along x from the origin, one unit apart.
class GrowingPhysicFunctionsTest : public ::testing::TestWithParam<int> {
 protected:
  GrowingPhysicFunctionsTest() {
    for (int i = 0; i < GetParam(); ++i)
      Varkendel::Test::MakeObject(world, "S" + std::to_string(i), {static_cast<float>(i), 0, 0},
                                  Varkendel::Test::kPropLayer)
          ->AddComponent<Engine::SphereCollider>()
          ->SetRadius(0.25f);
    world.Step(0.02f);
  }

  Engine::World world;
  Engine::World::Scope scope{world};
  GrowingPhysicFunctions growing{Make3D, kFirst, kMax};
  PhysicFunctions full{kMax};
};

// Fewer results than the first length, exactly that many, one more, past a growth and past the
// largest length: each query answers as buffers of the largest length do, sorted or not, and
// the buffers grow only when a query filled them.
TEST_P(GrowingPhysicFunctionsTest, AnswersAsBuffersOfTheLargestLength) {
  const Vector3 middle{static_cast<float>(GetParam()) * 0.5f, 0, 0};
  const float radius = static_cast<float>(GetParam()) + 1;
  for (const bool sort : {false, true}) {
    const int32_t got = growing.OverlapObjects(middle, radius, kAll, sort);
    const int32_t want = full.OverlapObjects(middle, radius, kAll, sort);
    ASSERT_EQ(got, want) << "sort " << sort;
    EXPECT_EQ(OverlapNames(growing, got), OverlapNames(full, want)) << "sort " << sort;
  }
  const int32_t got = growing.Raycast({-5, 0, 0}, Vector3::right, radius + 10, kAll);
  const int32_t want = full.Raycast({-5, 0, 0}, Vector3::right, radius + 10, kAll);
  ASSERT_EQ(got, want);
  EXPECT_EQ(HitNames(growing, got), HitNames(full, want));
  EXPECT_EQ(growing.Length(), GetParam() < kFirst ? kFirst : GetParam() < 16 ? 16 : kMax);
}

INSTANTIATE_TEST_SUITE_P(Counts, GrowingPhysicFunctionsTest, ::testing::Values(0, 3, 4, 5, 17, 40));

TEST(GrowingPhysicFunctions, RefusesNoBuffersOrALengthBelowOne) {
  EXPECT_THROW(GrowingPhysicFunctions(nullptr, kFirst, kMax), std::invalid_argument);
  EXPECT_THROW(GrowingPhysicFunctions(Make3D, 0, kMax), std::invalid_argument);
  EXPECT_THROW(GrowingPhysicFunctions(Make3D, kFirst, 0), std::invalid_argument);
}

}  // namespace
}  // namespace Varkendel
