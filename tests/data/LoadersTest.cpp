/*
 * Drives three holder components that load objects or a scene into a world over several frames.
 * The tests call Create(), step the world until the processing flag drops, and then look at the
 * instance, the scenes or the log. The fixture first registers small templates and a scene in the
 * content store under the names that the tests request; a name that was not registered stands for
 * a failed load.
 */
#include <gtest/gtest.h>

#include "base/loaders/AddressableHolder.h"
#include "base/loaders/AddressableSceneHolder.h"
#include "base/loaders/ResourcesHolder.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"

namespace GameAssets::Scripts::Loaders {
namespace {

class LoadersTest : public ::testing::Test {
 protected:
  // Declared before the scope that refers to it, so the world is built first and destroyed last.
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::GameObject* owner = nullptr;

  void SetUp() override {
    auto& store = world.Service<Engine::ContentStore>();
    store.RegisterTemplate("Car", [](Engine::GameObject&) {});
    store.RegisterTemplate("Truck", [](Engine::GameObject&) {});
    store.RegisterScene("Garage", [](Engine::Scene& scene) { Engine::GameObject::Create("Lift", &scene); });
    owner = Engine::GameObject::Create(world, "Holder");
  }

  // Steps until `done` holds, at most 30 frames.
  template <class Pred>
  bool StepUntil(Pred done) {
    // The condition is tested before each step, so one that already holds costs no frame. A load
    // that never ends gives false after 30 steps instead of hanging the test.
    for (int i = 0; i < 30 && !done(); ++i) world.Step(1.0f / 60);
    return done();
  }

  // Matches the start of the name, so an instance whose name has something appended still counts.
  // The prototype scene is skipped so that objects kept there are not taken for live instances.
  size_t CountNamed(const std::string& prefix) {
    size_t n = 0;
    world.ForEachObject([&](Engine::GameObject& go) {
      if (go.Name().rfind(prefix, 0) == 0 && go.GetScene() != &world.Service<Engine::ContentStore>().PrototypeScene())
        ++n;
    });
    return n;
  }
};

TEST_F(LoadersTest, ResourcesHolderLoadsAndANewRequestReleasesTheOldInstanceAtOnce) {
  auto* holder = owner->AddComponent<ResourcesHolder>();
  holder->Create("Car", Engine::Vector3(1, 0, 0), Engine::Quaternion::identity);
  EXPECT_TRUE(holder->processing);
  EXPECT_EQ(holder->assetName, "Car");
  ASSERT_TRUE(StepUntil([&] { return !holder->processing; }));
  ASSERT_TRUE(holder->instance);
  EXPECT_EQ(holder->instance->GetTransform().Position(), Engine::Vector3(1, 0, 0));

  // A second reference to the first instance, needed because holder->instance moves on with the
  // next request. It tests false once the object is destroyed.
  Engine::Ref<Engine::GameObject> old = holder->instance;
  holder->Create("Truck", Engine::Vector3(), Engine::Quaternion::identity);
  EXPECT_FALSE(old);  // destroyed before the new load starts
  ASSERT_TRUE(StepUntil([&] { return !holder->processing; }));
  EXPECT_TRUE(holder->instance);
}

TEST_F(LoadersTest, ResourcesHolderFailedLoadClearsProcessing) {
  auto* holder = owner->AddComponent<ResourcesHolder>();
  // Opened before Create() so that a warning logged at any point of the load is caught.
  Engine::LogCapture log;
  holder->Create("NoSuchThing", Engine::Vector3(), Engine::Quaternion::identity);
  // A failed load has to drop the flag as well, or code waiting on it would wait for ever.
  ASSERT_TRUE(StepUntil([&] { return !holder->processing; }));
  EXPECT_FALSE(holder->instance);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "NoSuchThing"));
}

TEST_F(LoadersTest, ResourcesHolderSupersededLoadLeavesOnlyTheNewerInstance) {
  auto* holder = owner->AddComponent<ResourcesHolder>();
  holder->Create("Car", Engine::Vector3(), Engine::Quaternion::identity);
  // No frame is stepped between the two requests, so the second arrives while the first is still
  // being processed.
  holder->Create("Truck", Engine::Vector3(), Engine::Quaternion::identity);
  ASSERT_TRUE(StepUntil([&] { return !holder->processing; }));
  // The extra frames give the superseded load time to turn up late. Without them a stray Car
  // arriving after the Truck would go unseen.
  world.StepFrames(3, 1.0f / 60);
  EXPECT_EQ(CountNamed("Car"), 0u);
  EXPECT_EQ(CountNamed("Truck"), 1u);
  EXPECT_FALSE(holder->processing);
}

TEST_F(LoadersTest, AddressableHolderParentsItsInstanceAndReleasesIt) {
  auto* holder = owner->AddComponent<AddressableHolder>();
  // Moves the owner off the origin so that world and local positions differ: taking (1, 2, 3) as
  // local would put the instance at (6, 2, 3).
  owner->GetTransform().SetPosition(Engine::Vector3(5, 0, 0));
  holder->Create(Engine::AssetReference("Car"), Engine::Vector3(1, 2, 3), Engine::Quaternion::identity);
  EXPECT_TRUE(holder->processing);
  ASSERT_TRUE(StepUntil([&] { return !holder->processing; }));
  ASSERT_TRUE(holder->instance);
  EXPECT_EQ(holder->instance->GetTransform().Parent(), &owner->GetTransform());
  EXPECT_EQ(holder->instance->GetTransform().Position(), Engine::Vector3(1, 2, 3));  // world pose kept

  Engine::Ref<Engine::GameObject> made = holder->instance;
  holder->ReleaseInstance();
  holder->ReleaseInstance();  // harmless
  // One frame is stepped before looking, which leaves room for a release that takes effect during
  // the frame.
  world.Step(1.0f / 60);
  EXPECT_FALSE(made);
  EXPECT_FALSE(holder->instance);
}

TEST_F(LoadersTest, AddressableHolderSupersededAndFailedLoadsEndCleanly) {
  auto* holder = owner->AddComponent<AddressableHolder>();
  holder->Create(Engine::AssetReference("Car"), Engine::Vector3(), Engine::Quaternion::identity);
  holder->Create(Engine::AssetReference("Truck"), Engine::Vector3(), Engine::Quaternion::identity);
  ASSERT_TRUE(StepUntil([&] { return !holder->processing; }));
  world.StepFrames(3, 1.0f / 60);
  EXPECT_EQ(CountNamed("Car"), 0u);
  EXPECT_EQ(CountNamed("Truck"), 1u);

  Engine::LogCapture log;
  holder->Create(Engine::AssetReference("Missing"), Engine::Vector3(), Engine::Quaternion::identity);
  ASSERT_TRUE(StepUntil([&] { return !holder->processing; }));
  EXPECT_FALSE(holder->instance);
  EXPECT_EQ(CountNamed("Truck"), 0u);  // the earlier instance was released by the new request
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Missing"));
}

TEST_F(LoadersTest, AddressableSceneHolderLoadsAdditivelyAndUnloads) {
  auto* holder = owner->AddComponent<AddressableSceneHolder>();
  holder->ReleaseInstance();  // before any load: nothing
  holder->Create(Engine::AssetReference("Garage"), Engine::Vector3(), Engine::Quaternion::identity);
  EXPECT_TRUE(holder->processing);
  ASSERT_TRUE(StepUntil([&] { return !holder->processing; }));
  EXPECT_NE(world.FindScene("Garage"), nullptr);
  EXPECT_EQ(&world.ActiveScene() == world.FindScene("Garage"), false);  // additive
  holder->ReleaseInstance();
  // The scene need not be gone when ReleaseInstance() returns, so the test steps until it can no
  // longer be found.
  ASSERT_TRUE(StepUntil([&] { return world.FindScene("Garage") == nullptr; }));

  holder->Create(Engine::AssetReference("NoScene"), Engine::Vector3(), Engine::Quaternion::identity);
  ASSERT_TRUE(StepUntil([&] { return !holder->processing; }));
}

}  // namespace
}  // namespace GameAssets::Scripts::Loaders
