#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/net/NetworkTransform.h"
#include "engine/physics/CharacterController.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "support/HostOwnerObserverWorlds.h"
#include "support/MovementCharacter.h"
#include "support/MovementGround.h"

namespace {

using Engine::Delivery;
using Engine::Vector3;
using TestSupport::MovementTestCharacter;
using TestSupport::PoseTrace;
using Varkendel::ExtraMovementState;
using Varkendel::MovementSecure;
using Varkendel::MovementState;
using Varkendel::RigidBodyEntityMovement;

using CallSet = TestSupport::RecordingTransport::CallSet;

Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }

// A host, the client that owns the character and a client that watches it, each on the plane
// with its pool of water; the owner drives the character as its controller would, once per frame.
class MovementSyncTest : public ::testing::TestWithParam<MovementSecure> {
 protected:
  void SetUp() override {
    for (TestSupport::GamePeer* p : {&worlds.host, &worlds.owner, &worlds.observer})
      TestSupport::MovementGround::Build(p->world);
    TestSupport::MoverOptions options;
    options.mode = GetParam();
    const auto t = TestSupport::MovementCharacterTemplate("SyncedCharacter", options);
    worlds.Register(t);
    ASSERT_TRUE(worlds.Start());
    hostCharacter = worlds.Spawn<MovementTestCharacter>(t, worlds.ownerConnection, id, {0, 0, 0});
    ASSERT_NE(hostCharacter, nullptr);
    ownerCharacter = worlds.owner.Find<MovementTestCharacter>(id);
    observerCharacter = worlds.observer.Find<MovementTestCharacter>(id);
    worlds.clock.StepFrames(10);
    worlds.ClearRecords();
  }

  // One frame: the owner's input, then every world steps, then the poses are traced.
  void Frame(const Vector3& direction, MovementState flags) {
    {
      Engine::World::Scope scope(worlds.owner.world);
      if (direction.sqrMagnitude() > 0) ownerCharacter->SetLookRotation(Engine::Quaternion::LookRotation(direction));
      ownerCharacter->KeyMovement(direction, flags);
    }
    worlds.clock.Step();
    hostTrace.Record(hostCharacter->GetTransform());
    observerTrace.Record(observerCharacter->GetTransform());
  }
  void SetPosture(ExtraMovementState extra) {
    Engine::World::Scope scope(worlds.owner.world);
    ownerCharacter->SetExtraMovement(extra);
  }
  // The peer that runs the movement in this mode.
  MovementTestCharacter& Simulator() const {
    return GetParam() == MovementSecure::ServerAuthoritative ? *hostCharacter : *ownerCharacter;
  }
  RigidBodyEntityMovement& Mover(MovementTestCharacter& c) {
    return *c.GetGameObject().GetComponent<RigidBodyEntityMovement>();
  }

  TestSupport::HostOwnerObserverWorlds worlds;
  uint32_t id = 0;
  MovementTestCharacter* hostCharacter = nullptr;
  MovementTestCharacter* ownerCharacter = nullptr;
  MovementTestCharacter* observerCharacter = nullptr;
  PoseTrace hostTrace, observerTrace;
};

// The whole tour in one mode: walk, sprint, crouch, jump, point-click, swim, stop. Each posture
// reaches the observer, the peers' poses stay together, and the calls are the mode's own.
TEST_P(MovementSyncTest, TourKeepsServerAndObserverTogetherWithTheModesCalls) {
  const Vector3 forward{0, 0, 1};
  constexpr auto kForward = MovementState::Forward;
  struct Posture {
    const char* name;
    ExtraMovementState extra;
    float speed;
  };
  for (const Posture& p :
       {Posture{"walk", ExtraMovementState::IsWalking, 2.0f}, Posture{"sprint", ExtraMovementState::IsSprinting, 8.0f},
        Posture{"crouch", ExtraMovementState::IsCrouching, 1.5f}}) {
    SCOPED_TRACE(p.name);
    SetPosture(p.extra);
    const float startZ = Simulator().GetTransform().Position().z;
    for (int i = 0; i < 60; ++i) Frame(forward, kForward);
    EXPECT_EQ(observerCharacter->GetExtraMovementState(), p.extra);
    EXPECT_EQ(hostCharacter->GetExtraMovementState(), p.extra);
    // A second of input at the posture's speed (less the first frames' travel time).
    EXPECT_NEAR(Simulator().GetTransform().Position().z - startZ, p.speed, p.speed * 0.15f);
  }

  SetPosture(ExtraMovementState::None);
  float highest = 0;
  Frame(forward, kForward | MovementState::IsJump);
  for (int i = 0; i < 90; ++i) {
    Frame(forward, kForward);
    highest = std::max(highest, hostCharacter->GetTransform().Position().y);
  }
  EXPECT_GT(highest, 1.5f) << "the jump reached the server";
  EXPECT_TRUE(Has(observerCharacter->GetMovementState(), MovementState::IsGrounded)) << "landed again";

  const Vector3 start = hostCharacter->GetTransform().Position();
  const Vector3 target{12, 0, start.z};
  {
    Engine::World::Scope scope(worlds.owner.world);
    ownerCharacter->PointClickMovement(ownerCharacter->GetTransform().Position(), target);
  }
  for (int i = 0; i < 300 && Vector3::Distance(Flat(hostCharacter->GetTransform().Position()), target) > 0.15f; ++i)
    Frame({}, MovementState::None);
  EXPECT_NEAR(hostCharacter->GetTransform().Position().x, target.x, 0.15f) << "the point-click walk arrived";

  for (int i = 0; i < 400 && !Has(observerCharacter->GetMovementState(), MovementState::IsUnderWater); ++i)
    Frame({1, 0, 0}, kForward);
  EXPECT_TRUE(Has(observerCharacter->GetMovementState(), MovementState::IsUnderWater))
      << "swimming reached the observer";
  // The capsule counts as under water once it reaches into the pool (its radius is 0.4).
  EXPECT_GT(hostCharacter->GetTransform().Position().x, TestSupport::MovementGround::kWaterMinX - 0.5f);
  EXPECT_TRUE(Mover(Simulator()).isUnderWater);

  {
    Engine::World::Scope scope(worlds.owner.world);
    ownerCharacter->StopMove();
  }
  for (int i = 0; i < 90; ++i) Frame({}, MovementState::None);

  const auto* sync = hostCharacter->GetGameObject().GetComponent<Engine::NetworkTransform>();
  EXPECT_LE(PoseTrace::MaxDistance(hostTrace, observerTrace), sync->snapThreshold);
  EXPECT_LE(Vector3::Distance(hostTrace.Last(), observerTrace.Last()), sync->movementThreshold + 1e-3f);
  EXPECT_LE(Vector3::Distance(ownerCharacter->GetTransform().Position(), hostTrace.Last()),
            sync->movementThreshold + 1e-3f);

  const CallSet owner = worlds.ownerSends->CallsSent(*worlds.owner.manager);
  const CallSet host = worlds.hostToObserver->CallsSent(*worlds.host.manager);
  EXPECT_TRUE(host.count({"NetTransformAll", Delivery::Sequenced})) << "the server sends the pose in both modes";
  EXPECT_TRUE(owner.count({"StopMove", Delivery::ReliableOrdered}));
  EXPECT_TRUE(owner.count({"ServerSetExtraMovement", Delivery::Sequenced}));
  const bool secure = GetParam() == MovementSecure::ServerAuthoritative;
  const std::pair<std::string, Delivery> inputs[] = {{"NetFuncKeyMovement", Delivery::Sequenced},
                                                     {"NetFuncUpdateRotation", Delivery::Sequenced},
                                                     {"NetFuncPointClickMovement", Delivery::ReliableOrdered}};
  for (const auto& call : inputs) EXPECT_EQ(owner.count(call), secure ? 1u : 0u) << call.first;
  EXPECT_EQ(owner.count({"NetTransformServer", Delivery::Sequenced}), secure ? 0u : 1u) << "the owner's pose";
  EXPECT_EQ(owner.count({"ServerSetMovement", Delivery::Sequenced}), secure ? 0u : 1u) << "the owner's flags";
  // Every call the owner made is one of the mode's.
  for (const auto& [name, delivery] : owner) {
    static const std::set<std::string> kKnown = {
        "NetFuncKeyMovement",     "NetFuncUpdateRotation", "NetFuncPointClickMovement", "StopMove",
        "NetTransformServer",     "ServerSetMovement",     "ServerSetExtraMovement",    "AllPlayJumpAnimation",
        "AllPlayJumpRunAnimation"};
    EXPECT_TRUE(kKnown.count(name)) << name;
  }
}

// Input while the character may not move is dropped where it is checked: the owner sends
// nothing, and a server that refuses moves nothing.
TEST_P(MovementSyncTest, InputWhileCannotMoveIsDroppedOnBothSides) {
  const Vector3 start = hostCharacter->GetTransform().Position();
  ownerCharacter->canMove = false;
  for (int i = 0; i < 30; ++i) Frame({0, 0, 1}, MovementState::Forward);
  EXPECT_LT(Vector3::Distance(hostCharacter->GetTransform().Position(), start), 0.05f);
  for (const auto& note : worlds.ownerSends->sent)
    EXPECT_NE(TestSupport::RecordingTransport::CallName(*worlds.owner.manager, note), "NetFuncKeyMovement");

  if (GetParam() != MovementSecure::ServerAuthoritative) return;
  ownerCharacter->canMove = true;
  hostCharacter->canMove = false;
  for (int i = 0; i < 30; ++i) Frame({0, 0, 1}, MovementState::Forward);
  EXPECT_LT(Vector3::Distance(hostCharacter->GetTransform().Position(), start), 0.05f);
  EXPECT_FALSE(Mover(*hostCharacter).HasPointClickTarget());
}

INSTANTIATE_TEST_SUITE_P(BothModes, MovementSyncTest,
                         ::testing::Values(MovementSecure::NotSecure, MovementSecure::ServerAuthoritative),
                         [](const auto& info) {
                           return info.param == MovementSecure::NotSecure ? "NotSecure" : "ServerAuthoritative";
                         });

// A character no client owns (a monster) is run by the server in NotSecure mode too, and its
// pose and flags reach the clients.
TEST(MovementUnownedTest, ServerRunsACharacterNobodyOwns) {
  TestSupport::HostOwnerObserverWorlds worlds;
  for (TestSupport::GamePeer* p : {&worlds.host, &worlds.owner, &worlds.observer})
    TestSupport::MovementGround::Build(p->world, false);
  TestSupport::MoverOptions options;
  options.monster = true;
  const auto t = TestSupport::MovementCharacterTemplate("Monster", options);
  worlds.Register(t);
  ASSERT_TRUE(worlds.Start());
  uint32_t id = 0;
  auto* host = worlds.Spawn<MovementTestCharacter>(t, Engine::kNoConnection, id);
  ASSERT_NE(host, nullptr);
  auto* observer = worlds.observer.Find<MovementTestCharacter>(id);
  for (int i = 0; i < 60; ++i) {
    {
      Engine::World::Scope scope(worlds.host.world);
      host->KeyMovement({0, 0, 1}, MovementState::Forward);
    }
    worlds.clock.Step();
  }
  EXPECT_GT(host->GetTransform().Position().z, 4.0f);
  EXPECT_EQ(observer->GetMovementState(), MovementState::Forward | MovementState::IsGrounded);
  {
    Engine::World::Scope scope(worlds.host.world);
    host->KeyMovement({}, MovementState::None);
  }
  worlds.clock.StepFrames(60);
  EXPECT_LT(Vector3::Distance(host->GetTransform().Position(), observer->GetTransform().Position()), 0.1f);
  EXPECT_EQ(observer->GetMovementState(), MovementState::IsGrounded) << "standing: the ground flag alone";
}

// NotSecure: a pose farther from the last one the server took than the move speed allows (plus
// the snap threshold) is refused, and the owner is put back where the server has it.
TEST(MovementPoseCheckTest, TooFarOwnerPoseIsPutBack) {
  TestSupport::HostOwnerObserverWorlds worlds;
  for (TestSupport::GamePeer* p : {&worlds.host, &worlds.owner, &worlds.observer})
    TestSupport::MovementGround::Build(p->world, false);
  const auto t = TestSupport::MovementCharacterTemplate("CheckedCharacter");
  worlds.Register(t);
  ASSERT_TRUE(worlds.Start());
  uint32_t id = 0;
  auto* host = worlds.Spawn<MovementTestCharacter>(t, worlds.ownerConnection, id);
  ASSERT_NE(host, nullptr);
  auto* owner = worlds.owner.Find<MovementTestCharacter>(id);
  auto* observer = worlds.observer.Find<MovementTestCharacter>(id);
  worlds.clock.StepFrames(20);
  const Vector3 accepted = host->GetTransform().Position();

  // A cheat places the owner's capsule 40 units on in one frame.
  {
    Engine::World::Scope scope(worlds.owner.world);
    owner->GetGameObject().GetComponent<Engine::CharacterController>()->SetPosition(accepted + Vector3{40, 0, 0});
  }
  float farthest = 0;
  for (int i = 0; i < 30; ++i) {
    worlds.clock.Step();
    farthest = std::max(farthest, Vector3::Distance(host->GetTransform().Position(), accepted));
    farthest = std::max(farthest, Vector3::Distance(observer->GetTransform().Position(), accepted));
  }
  EXPECT_LT(farthest, 0.5f) << "neither the server nor the observer took the pose";
  EXPECT_LT(Vector3::Distance(owner->GetTransform().Position(), accepted), 0.5f) << "the owner was put back";

  // An honest walk afterwards is taken again.
  for (int i = 0; i < 60; ++i) {
    {
      Engine::World::Scope scope(worlds.owner.world);
      owner->KeyMovement({1, 0, 0}, MovementState::Forward);
    }
    worlds.clock.Step();
  }
  {
    Engine::World::Scope scope(worlds.owner.world);
    owner->KeyMovement({}, MovementState::None);
  }
  worlds.clock.StepFrames(30);
  EXPECT_GT(host->GetTransform().Position().x, accepted.x + 3.0f);
  EXPECT_LT(Vector3::Distance(host->GetTransform().Position(), owner->GetTransform().Position()), 0.1f);
}

}  // namespace
