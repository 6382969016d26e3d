#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

using Test::MakeBox;

// Ground at y 0; a low step (0.25) at x 2..4; a high step (0.6) at x 2..4 further along z; a
// wall from x 8 on.
class CharacterControllerTest : public ::testing::Test {
 protected:
  CharacterControllerTest() {
    MakeBox(world, "Ground", {0, -0.5f, 0}, {100, 1, 100});
    MakeBox(world, "LowStep", {3, 0.125f, 0}, {2, 0.25f, 6});
    MakeBox(world, "HighStep", {3, 0.3f, 20}, {2, 0.6f, 6});
    MakeBox(world, "Wall", {8.5f, 1.5f, 0}, {1, 3, 20});
  }

  CharacterController* MakeCharacter(const Vector3& at) {
    GameObject* go = GameObject::Create(world, "Hero");
    go->GetTransform().SetPosition(at);
    auto* cc = go->AddComponent<CharacterController>();
    cc->SetCenter({0, 1, 0});
    return cc;
  }

  // Walks with a little gravity each move, like a mover would.
  void Walk(CharacterController* cc, const Vector3& step, int moves) {
    for (int i = 0; i < moves; ++i) cc->Move(step + Vector3{0, -0.1f, 0});
  }

  World world;
  World::Scope scope{world};
};

TEST_F(CharacterControllerTest, GroundedOnTheFloorAndNotInTheAir) {
  CharacterController* cc = MakeCharacter({0, 0.3f, 0});
  EXPECT_FALSE(cc->IsGrounded());
  const CollisionFlags flags = cc->Move({0, -0.5f, 0});
  EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
  EXPECT_TRUE(cc->IsGrounded());
  const float y = cc->GetTransform().Position().y;
  EXPECT_GE(y, 0.0f);
  EXPECT_LE(y, cc->SkinWidth() + 0.02f);

  CharacterController* flyer = MakeCharacter({-20, 5, 0});
  EXPECT_EQ(flyer->Move({0, -0.2f, 0}), CollisionFlags::None);
  EXPECT_FALSE(flyer->IsGrounded());
  EXPECT_NEAR(flyer->GetTransform().Position().y, 4.8f, 1e-4f);
}

TEST_F(CharacterControllerTest, WalksUpALowStepAndStopsAtAHighOne) {
  CharacterController* cc = MakeCharacter({0, 0.05f, 0});
  cc->Move({0, -0.1f, 0});
  Walk(cc, {0.1f, 0, 0}, 30);  // to x = 3, on top of the low step
  EXPECT_NEAR(cc->GetTransform().Position().x, 3, 0.01f);
  EXPECT_GT(cc->GetTransform().Position().y, 0.25f - 0.01f);
  EXPECT_LT(cc->GetTransform().Position().y, 0.25f + cc->SkinWidth() + 0.02f);
  EXPECT_TRUE(cc->IsGrounded());

  CharacterController* blocked = MakeCharacter({0, 0.05f, 20});
  blocked->Move({0, -0.1f, 0});
  Walk(blocked, {0.1f, 0, 0}, 30);
  // Lifted by the step offset its round bottom meets the step's top edge a little before the
  // capsule's side would reach the face.
  EXPECT_GE(blocked->GetTransform().Position().x, 2 - 0.5f - blocked->SkinWidth() - 0.02f);
  EXPECT_LT(blocked->GetTransform().Position().x, 1.55f);
  EXPECT_LT(blocked->GetTransform().Position().y, 0.1f);
  EXPECT_TRUE(HasFlag(blocked->GetCollisionFlags(), CollisionFlags::Sides));
}

TEST_F(CharacterControllerTest, StopsAtAWallAndSlidesAlongIt) {
  CharacterController* cc = MakeCharacter({5, 0.05f, 0});
  cc->Move({0, -0.1f, 0});
  Walk(cc, {0.2f, 0, 0}, 20);
  const float stop = 8 - 0.5f - cc->SkinWidth();
  EXPECT_NEAR(cc->GetTransform().Position().x, stop, 0.03f);
  EXPECT_TRUE(HasFlag(cc->GetCollisionFlags(), CollisionFlags::Sides));
  EXPECT_TRUE(cc->IsGrounded());
  // Into the wall at 45 degrees: x stays put, z keeps its share.
  const float z0 = cc->GetTransform().Position().z;
  Walk(cc, {0.1f, 0, 0.1f}, 10);
  EXPECT_NEAR(cc->GetTransform().Position().x, stop, 0.03f);
  EXPECT_NEAR(cc->GetTransform().Position().z - z0, 1.0f, 0.05f);
}

TEST_F(CharacterControllerTest, ResizesSetsPositionAndIgnoresItsOwnObject) {
  CharacterController* cc = MakeCharacter({-5, 0.05f, 0});
  // A body and a capsule on its own object do not block it.
  cc->GetGameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
  cc->Move({0, -0.1f, 0});
  Walk(cc, {0.1f, 0, 0}, 5);
  EXPECT_NEAR(cc->GetTransform().Position().x, -4.5f, 0.01f);
  cc->SetPosition({-5, 0.5f, -3});
  EXPECT_NEAR(cc->GetTransform().Position().z, -3, 1e-5f);
  // Sunk half into the ground, a penetration check pushes it out and finds the floor.
  cc->SetPosition({-5, -0.5f, -3});
  cc->SetRadiusHeightCenter(0.3f, 1.2f, {0, 0.6f, 0}, true, true);
  EXPECT_GE(cc->GetTransform().Position().y, -0.01f);
  EXPECT_TRUE(cc->IsGrounded());
  EXPECT_NEAR(cc->GetBounds().size().y, 1.2f, 0.01f);
}

}  // namespace
}  // namespace Engine
