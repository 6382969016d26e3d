#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "control/scene/ServerCharacter.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "support/FakeInputManager.h"

namespace Varkendel {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

constexpr float kFrame = 0.02f;  // one physics step a frame

class ServerCharacterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    input = GameObject::Create(world, "Input")->AddComponent<FakeInputManager>();
    GameObject* ground = GameObject::Create(world, "Ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({200, 1, 200});
    cameraObject = GameObject::Create(world, "Camera");
    camera = cameraObject->AddComponent<Engine::Camera>();
  }

  ServerCharacter* Walker(const Vector3& position) {
    GameObject* go = GameObject::Create(world, "Server character");
    go->GetTransform().SetPosition(position);
    body = go->AddComponent<Engine::Rigidbody>();
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    go->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
    auto* walker = go->AddComponent<ServerCharacter>();
    walker->controlCamera = camera;
    return walker;
  }

  // Lets a walker placed on the ground settle and take its first upward contact.
  void Settle(ServerCharacter* walker) {
    world.StepFrames(30, kFrame);
    ASSERT_TRUE(walker->isGrounded);
  }

  Engine::World world;
  Engine::World::Scope scope{world};
  FakeInputManager* input = nullptr;
  GameObject* cameraObject = nullptr;
  Engine::Camera* camera = nullptr;
  Engine::Rigidbody* body = nullptr;
};

TEST_F(ServerCharacterTest, CarriesItsOwnGravityAndStandsStillWithoutInput) {
  ServerCharacter* walker = Walker({0, 0.5f, 0});
  EXPECT_FALSE(body->UseGravity());
  Settle(walker);
  EXPECT_NEAR(walker->GetTransform().Position().y, 0.5f, 0.05f);

  // A push without input is taken back on the next frame rather than left to friction.
  body->SetVelocity({3, 0, -2});
  world.Step(kFrame);
  EXPECT_NEAR(body->Velocity().x, 0, 1e-4f);
  EXPECT_NEAR(body->Velocity().z, 0, 1e-4f);
}

TEST_F(ServerCharacterTest, WalksAlongTheCamerasGroundAxesAndTurnsAtItsRate) {
  // Looking along +x and down: the pitch must not slow the walk.
  cameraObject->GetTransform().SetRotation(Quaternion::Euler(30, 90, 0));
  ServerCharacter* walker = Walker({0, 0.5f, 0});
  Settle(walker);

  input->moveDelta = {0, 1};
  world.Step(kFrame);  // the input is read after this frame's step
  EXPECT_NEAR(walker->moveDirection.x, 1, 1e-4f);
  EXPECT_NEAR(walker->moveDirection.y, 0, 1e-6f);
  for (int steps = 1; steps <= 10; ++steps) {
    world.Step(kFrame);
    const float turned = Vector3::Angle(Vector3::forward, walker->GetTransform().Forward());
    EXPECT_NEAR(turned, 120 * kFrame * static_cast<float>(steps), 0.05f) << steps;
  }
  EXPECT_NEAR(body->Velocity().x, walker->moveSpeed, 0.2f);
  EXPECT_NEAR(body->Velocity().z, 0, 0.05f);

  // Within one step of the goal the turn ends on it exactly.
  world.StepFrames(40, kFrame);
  EXPECT_LT(Vector3::Angle(Vector3::right, walker->GetTransform().Forward()), 0.01f);

  // Diagonal input is not faster than straight input.
  input->moveDelta = {1, 1};
  world.StepFrames(10, kFrame);
  const Vector3 v = body->Velocity();
  EXPECT_NEAR(std::sqrt(v.x * v.x + v.z * v.z), walker->moveSpeed, 0.2f);
}

TEST_F(ServerCharacterTest, WithoutACameraTheInputDoesNotMoveIt) {
  ServerCharacter* walker = Walker({0, 0.5f, 0});
  walker->controlCamera = nullptr;
  Settle(walker);
  input->moveDelta = {1, 0};
  world.StepFrames(5, kFrame);
  EXPECT_EQ(walker->moveDirection, Vector3::zero);
  EXPECT_NEAR(walker->GetTransform().Position().x, 0, 1e-3f);
}

TEST_F(ServerCharacterTest, JumpsToItsHeightOnlyFromTheGround) {
  // Dropped from above: the held button does nothing until the walker has landed.
  ServerCharacter* walker = Walker({0, 3, 0});
  input->jump = true;
  world.Step(kFrame);
  EXPECT_FALSE(walker->isGrounded);
  EXPECT_FALSE(walker->isJumping);
  for (int i = 0; i < 60 && !walker->isGrounded; ++i) world.Step(kFrame);
  ASSERT_TRUE(walker->isGrounded);
  EXPECT_TRUE(walker->isJumping);  // the landing contact comes in the step, before the input is read

  world.Step(kFrame);
  const float launch = std::sqrt(2 * walker->jumpHeight * -Engine::Physics::Gravity().y);
  EXPECT_NEAR(body->Velocity().y, launch + Engine::Physics::Gravity().y * kFrame, 0.05f);

  // Rising and falling with the button held: once the walker is off the ground no launch comes
  // again before the next landing (the launch speed is set, never added).
  float highest = 0;
  float previous = body->Velocity().y;
  for (int i = 0; i < 25; ++i) {
    world.Step(kFrame);
    EXPECT_LE(body->Velocity().y, previous + 1e-4f) << i;
    if (i > 0) {
      EXPECT_FALSE(walker->isGrounded) << i;
    }
    previous = body->Velocity().y;
    highest = std::max(highest, walker->GetTransform().Position().y - 0.5f);
  }
  EXPECT_NEAR(highest, walker->jumpHeight, 0.15f);
}

}  // namespace
}  // namespace Varkendel
