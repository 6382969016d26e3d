#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "support/EntityTemplates.h"
#include "support/HostOwnerObserverWorlds.h"
#include "systems/avatar/CharacterIK.h"
#include "systems/camera/CameraController.h"

namespace GameAssets::Scripts::Avatar::Character {
namespace {

using Engine::Vector3;

bool Near(const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-3f; }

// An avatar owned by one client and watched by another through the host. The owner's camera rig
// looks along +x from behind the avatar, which faces +z.
TEST(CharacterLookNetwork, TheOwnersLookPointReachesTheOtherClientAndANonFiniteOneIsDropped) {
  const TestSupport::EntityTemplate avatar{"Avatar", [](Engine::GameObject& go) { go.AddComponent<CharacterIK>(); }};
  TestSupport::HostOwnerObserverWorlds worlds;
  worlds.Register(avatar);
  ASSERT_TRUE(worlds.Start());
  uint32_t id = 0;
  CharacterIK* onHost = worlds.Spawn<CharacterIK>(avatar, worlds.ownerConnection, id, {2, 0, 3});
  ASSERT_NE(onHost, nullptr);
  CharacterIK* mine = worlds.owner.Find<CharacterIK>(id);
  CharacterIK* watched = worlds.observer.Find<CharacterIK>(id);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(watched, nullptr);

  Engine::GameObject* rig = nullptr;
  {
    Engine::World::Scope scope(worlds.owner.world);
    rig = Engine::GameObject::Create(worlds.owner.world, "CameraRig");
    rig->AddComponent<Cameras::CameraController>();
    rig->GetTransform().SetPositionAndRotation({2, 2, -2}, Engine::Quaternion::Euler(0, 90, 0));
  }
  const Vector3 expected{12, 0, 3};  // ten ahead of the avatar along the camera's forward
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Near(watched->targetLookDirection(), expected); }, 120));
  EXPECT_TRUE(Near(mine->targetLookDirection(), expected));
  EXPECT_TRUE(Near(onHost->targetLookDirection(), expected));

  // A watcher never computes its own point: moving its copy changes nothing there.
  {
    Engine::World::Scope scope(worlds.observer.world);
    watched->GetTransform().SetPosition({50, 0, 50});
  }
  worlds.clock.StepFrames(10);
  EXPECT_TRUE(Near(watched->targetLookDirection(), expected));

  // Without a camera the owner writes nothing itself; a point that is not finite never passes
  // the host.
  {
    Engine::World::Scope scope(worlds.owner.world);
    Engine::Destroy(rig);
  }
  worlds.clock.StepFrames(2);
  {
    Engine::World::Scope scope(worlds.owner.world);
    mine->targetLookDirection({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  }
  worlds.clock.StepFrames(20);
  EXPECT_TRUE(Near(onHost->targetLookDirection(), expected));
  EXPECT_TRUE(Near(watched->targetLookDirection(), expected));

  {
    Engine::World::Scope scope(worlds.owner.world);
    mine->targetLookDirection({1, 2, 3});
  }
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Near(watched->targetLookDirection(), {1, 2, 3}); }, 120));
}

}  // namespace
}  // namespace GameAssets::Scripts::Avatar::Character
