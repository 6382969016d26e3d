#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/net/NetworkTransform.h"
#include "engine/physics/Rigidbody2D.h"
#include "entities/movers/RigidBodyEntityMovement2D.h"
#include "support/HostClientWorlds.h"
#include "support/HostOwnerObserverWorlds.h"
#include "support/Map2DGround.h"
#include "support/MovementCharacter.h"
#include "support/MovementGround.h"

namespace {

using Engine::Delivery;
using Engine::Vector2;
using Engine::Vector3;
using TestSupport::MovementTestCharacter;
using TestSupport::PoseTrace;
using Varkendel::MovementSecure;
using Varkendel::MovementState;
using Varkendel::RigidBodyEntityMovement2D;

constexpr float kStep2D = 1.0f / 60.0f;

Vector2 Xy2D(const Vector3& v) { return {v.x, v.y}; }

// One offline host (the single-player game) on the 2D map, stepped one physics step at a time.
class Movement2DRulesTest : public ::testing::Test {
 protected:
  Movement2DRulesTest() {
    TestSupport::Map2DGround::Build(peer.world);
    Engine::World::Scope scope(peer.world);
    peer.world.GetTime().fixedDeltaTime = kStep2D;
    peer.manager->StartOfflineHost();
    t.RegisterWith(*peer.manager);
    Engine::GameObject* go = t.Build(peer.world);
    peer.manager->Spawn(*go, peer.manager->ClientConnectionId());
    c = go->GetComponent<MovementTestCharacter>();
    mover = go->GetComponent<RigidBodyEntityMovement2D>();
    body = go->GetComponent<Engine::Rigidbody2D>();
  }
  void Step(int frames = 1) {
    Engine::World::Scope scope(peer.world);
    for (int i = 0; i < frames; ++i) peer.world.Step(kStep2D);
  }

  TestSupport::GamePeer peer{"Map2DHost"};
  TestSupport::EntityTemplate t = TestSupport::Mover2DCharacterTemplate("Walker2D");
  MovementTestCharacter* c = nullptr;
  RigidBodyEntityMovement2D* mover = nullptr;
  Engine::Rigidbody2D* body = nullptr;
};

// Key input: up to length 1 the speed scales with the input's length; longer inputs move at full
// speed; 0.5 or shorter does not move the body (and a non-zero one still drops a destination).
TEST_F(Movement2DRulesTest, KeyInputSpeedFollowsItsLengthUpToOne) {
  ASSERT_NE(c, nullptr);
  struct Case {
    Vector2 input;
    float speedFactor;  // of the run speed
  };
  const Case cases[] = {
      {{0.3f, 0.3f}, 0}, {{0.5f, 0}, 0}, {{0.6f, 0}, 0.6f}, {{0.5f, 0.5f}, 0.70710678f}, {{0, -1}, 1}, {{3, 4}, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "input " << k.input.x << "," << k.input.y);
    Engine::World::Scope scope(peer.world);
    c->PointClickMovement(c->GetTransform().Position(), {10, 10, 0});
    c->KeyMovement({k.input.x, k.input.y, 0}, MovementState::Forward);
    EXPECT_FALSE(mover->CurrentDestination().has_value()) << "a non-zero input drops the destination";
    Step();
    EXPECT_NEAR(body->Velocity().magnitude(), c->runSpeed * k.speedFactor, 1e-3f);
    EXPECT_EQ(c->GetMovementState(),
              k.speedFactor > 0 ? MovementState::Forward | MovementState::IsGrounded : MovementState::IsGrounded);
    if (k.speedFactor > 0) {
      const Vector2 facing = c->LocalDirection2D();
      const Vector2 wanted = k.input.magnitude() > 1 ? k.input.normalized() : k.input;
      EXPECT_NEAR(facing.x, wanted.x, 1e-4f);
      EXPECT_NEAR(facing.y, wanted.y, 1e-4f);
    }
    c->KeyMovement({}, MovementState::None);
    Step();
    EXPECT_EQ(body->Velocity(), Vector2::zero);
  }
}

// Arriving: the step that comes within the stopping distance stops the move but still sets the
// velocity from its direction; the next step, with neither destination nor input, zeroes it.
TEST_F(Movement2DRulesTest, PointClickArrivesStopsAndZeroesTheStepAfter) {
  ASSERT_NE(c, nullptr);
  mover->stoppingDistance = 0.5f;
  const Vector2 target{4, 3};
  {
    Engine::World::Scope scope(peer.world);
    c->PointClickMovement(c->GetTransform().Position(), {target.x, target.y, 0});
  }
  int arrivalStep = -1;
  for (int i = 0; i < 240 && arrivalStep < 0; ++i) {
    Step();
    if (!mover->CurrentDestination()) arrivalStep = i;
  }
  ASSERT_GE(arrivalStep, 0) << "the destination was reached";
  EXPECT_LT((Xy2D(c->GetTransform().Position()) - target).magnitude(), 0.5f + c->runSpeed * kStep2D);
  EXPECT_NEAR(body->Velocity().magnitude(), c->runSpeed, 1e-3f) << "the arriving step set it again";
  EXPECT_TRUE(Has(c->GetMovementState(), MovementState::Forward));
  Step();
  EXPECT_EQ(body->Velocity(), Vector2::zero);
  EXPECT_EQ(c->GetMovementState(), MovementState::IsGrounded);
}

// The set-up and the rules around the step: no gravity, rotation frozen, frozen whole while
// disabled; may-not-move leaves the velocity alone; the look rotation faces the character.
TEST_F(Movement2DRulesTest, BodySettingsLookRotationAndCannotMove) {
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(body->GravityScale(), 0.0f);
  EXPECT_EQ(body->Constraints(), Engine::RigidbodyConstraints2D::FreezeRotation);
  Engine::World::Scope scope(peer.world);
  c->KeyMovement({1, 0, 0}, MovementState::Forward);
  Step();
  c->canMove = false;
  c->KeyMovement({0, 1, 0}, MovementState::Forward);
  EXPECT_EQ(mover->InputDirection(), (Vector2{1, 0})) << "input while unable to move is dropped";
  Step();
  EXPECT_EQ(c->GetMovementState(), MovementState::Forward | MovementState::IsGrounded) << "the velocity stays";
  c->canMove = true;

  c->SetLookRotation(Engine::Quaternion::LookRotation({0, 1, 0}, {0, 0, -1}));
  EXPECT_NEAR(c->LocalDirection2D().y, 1.0f, 1e-4f);
  EXPECT_NEAR(c->LocalDirection2D().x, 0.0f, 1e-4f);
  Vector3 grounded;
  EXPECT_TRUE(mover->FindGroundedPosition({7, 8, 0}, 0, grounded));
  EXPECT_EQ(grounded, (Vector3{7, 8, 0}));

  mover->SetComponentEnabled(false);
  EXPECT_EQ(body->Constraints(), Engine::RigidbodyConstraints2D::FreezeAll);
  mover->SetComponentEnabled(true);
  EXPECT_EQ(body->Constraints(), Engine::RigidbodyConstraints2D::FreezeRotation);
}

// Over loopback in both modes: the owner walks by key, clicks a point and stops; the server's
// and the observer's traces agree, the facing reaches the observer, and the owner's calls are
// its mode's, all reliable ordered.
class Movement2DSyncTest : public ::testing::TestWithParam<MovementSecure> {
 protected:
  // The three worlds on the 2D map with the character of this mode spawned, owned by the owner
  // client or by nobody (null when something failed); its copies on the clients are found by `id`.
  MovementTestCharacter* StartAndSpawn(bool ownedByClient) {
    for (TestSupport::GamePeer* p : {&worlds.host, &worlds.owner, &worlds.observer})
      TestSupport::Map2DGround::Build(p->world);
    TestSupport::Mover2DOptions options;
    options.mode = GetParam();
    const auto t = TestSupport::Mover2DCharacterTemplate("Synced2D", options);
    worlds.Register(t);
    if (!worlds.Start()) return nullptr;
    return worlds.Spawn<MovementTestCharacter>(t, ownedByClient ? worlds.ownerConnection : Engine::kNoConnection, id);
  }

  TestSupport::HostOwnerObserverWorlds worlds;
  uint32_t id = 0;
};

TEST_P(Movement2DSyncTest, OwnerWalksClicksAndStopsWithMatchingTraces) {
  auto* host = StartAndSpawn(true);
  ASSERT_NE(host, nullptr);
  auto* owner = worlds.owner.Find<MovementTestCharacter>(id);
  auto* observer = worlds.observer.Find<MovementTestCharacter>(id);
  worlds.clock.StepFrames(10);
  worlds.ClearRecords();
  PoseTrace hostTrace, observerTrace;
  auto frame = [&] {
    worlds.clock.Step();
    hostTrace.Record(host->GetTransform());
    observerTrace.Record(observer->GetTransform());
  };
  auto drive = [&](auto&& f) {
    Engine::World::Scope scope(worlds.owner.world);
    f(*owner);
  };

  drive([](MovementTestCharacter& c) { c.KeyMovement({-1, 0, 0}, MovementState::Forward); });
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_NEAR(host->GetTransform().Position().x, -5.0f, 0.75f) << "a second of key input at speed 5";
  EXPECT_LT(observer->GetDirection2D().x, -0.9f) << "the facing reached the observer";
  EXPECT_TRUE(Has(observer->GetMovementState(), MovementState::Forward));

  drive([](MovementTestCharacter& c) {
    c.KeyMovement({}, MovementState::None);
    c.PointClickMovement(c.GetTransform().Position(), {3, 4, 0});
  });
  for (int i = 0; i < 240 && (Xy2D(host->GetTransform().Position()) - Vector2{3, 4}).magnitude() > 0.2f; ++i) frame();
  EXPECT_LT((Xy2D(host->GetTransform().Position()) - Vector2{3, 4}).magnitude(), 0.2f) << "the click was walked to";
  drive([](MovementTestCharacter& c) { c.StopMove(); });
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(observer->GetMovementState(), MovementState::IsGrounded);

  const auto* sync = host->GetGameObject().GetComponent<Engine::NetworkTransform>();
  EXPECT_LE(PoseTrace::MaxDistance(hostTrace, observerTrace), 1.0f);
  EXPECT_LE(Vector3::Distance(hostTrace.Last(), observerTrace.Last()), sync->movementThreshold + 1e-3f);
  EXPECT_LE(Vector3::Distance(owner->GetTransform().Position(), hostTrace.Last()), sync->movementThreshold + 1e-3f);

  const auto calls = worlds.ownerSends->CallsSent(*worlds.owner.manager);
  const bool secure = GetParam() == MovementSecure::ServerAuthoritative;
  EXPECT_EQ(calls.count({"NetFuncKeyMovement", Delivery::ReliableOrdered}), secure ? 1u : 0u);
  EXPECT_EQ(calls.count({"NetFuncPointClickMovement", Delivery::ReliableOrdered}), secure ? 1u : 0u);
  EXPECT_EQ(calls.count({"StopMove", Delivery::ReliableOrdered}), 1u);
  EXPECT_EQ(calls.count({"NetTransformServer", Delivery::Sequenced}), secure ? 0u : 1u);
  EXPECT_EQ(calls.count({"ServerUpdateDirection2D", Delivery::Sequenced}), secure ? 0u : 1u);
}

// A 2D monster nobody owns is run by the server in NotSecure mode as well: its walk, flags and
// facing reach the clients from the server (the owner-less case sends no client call).
TEST_P(Movement2DSyncTest, ServerRunsAnUnownedMonsterAndItsFacingReachesTheObserver) {
  auto* host = StartAndSpawn(false);
  ASSERT_NE(host, nullptr);
  auto* observer = worlds.observer.Find<MovementTestCharacter>(id);
  {
    Engine::World::Scope scope(worlds.host.world);
    host->PointClickMovement(host->GetTransform().Position(), {0, -6, 0});
  }
  worlds.clock.StepFrames(30);
  EXPECT_TRUE(Has(observer->GetMovementState(), MovementState::Forward));
  EXPECT_LT(observer->GetDirection2D().y, -0.9f) << "facing down on the observer too";
  worlds.clock.StepFrames(120);
  EXPECT_LT((Xy2D(observer->GetTransform().Position()) - Vector2{0, -6}).magnitude(), 0.2f);
  EXPECT_EQ(observer->GetMovementState(), MovementState::IsGrounded);
}

INSTANTIATE_TEST_SUITE_P(BothModes, Movement2DSyncTest,
                         ::testing::Values(MovementSecure::NotSecure, MovementSecure::ServerAuthoritative),
                         [](const auto& info) {
                           return info.param == MovementSecure::NotSecure ? "NotSecure" : "ServerAuthoritative";
                         });

}  // namespace
