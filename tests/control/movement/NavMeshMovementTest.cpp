#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/net/NetworkTransform.h"
#include "engine/physics/NavMeshAgent.h"
#include "entities/movers/NavMeshEntityMovement.h"
#include "support/HostClientWorlds.h"
#include "support/HostOwnerObserverWorlds.h"
#include "support/MovementCharacter.h"
#include "support/MovementGround.h"
#include "support/NavMeshGround.h"

namespace {

using Engine::Delivery;
using Engine::Vector3;
using TestSupport::MovementTestCharacter;
using TestSupport::NavMeshGround;
using TestSupport::PoseTrace;
using Varkendel::MovementSecure;
using Varkendel::MovementState;
using Varkendel::NavMeshEntityMovement;

using NavCallSet = TestSupport::RecordingTransport::CallSet;

Vector3 NavFlat(const Vector3& v) { return {v.x, 0, v.z}; }

struct NavCase {
  MovementSecure mode;
  bool ownedByClient;  // a client's pet or a server's monster
};

std::string CaseName(const ::testing::TestParamInfo<NavCase>& info) {
  return std::string(info.param.mode == MovementSecure::NotSecure ? "NotSecure" : "ServerAuthoritative") +
         (info.param.ownedByClient ? "Owned" : "Unowned");
}

// A monster on the baked mesh of the host, an owning client and an observer. It is driven by its
// owning client when one owns it, else by the server, once per frame.
class NavMeshSyncTest : public ::testing::TestWithParam<NavCase> {
 protected:
  void SetUp() override {
    for (TestSupport::GamePeer* p : {&worlds.host, &worlds.owner, &worlds.observer})
      ASSERT_TRUE(NavMeshGround::Build(p->world)) << "the fixture's mesh bakes";
    TestSupport::NavMeshMoverOptions options;
    options.mode = GetParam().mode;
    const auto t = TestSupport::NavMeshCharacterTemplate("NavMonster", options);
    worlds.Register(t);
    ASSERT_TRUE(worlds.Start());
    const Engine::ConnectionId owner = GetParam().ownedByClient ? worlds.ownerConnection : Engine::kNoConnection;
    host = worlds.Spawn<MovementTestCharacter>(t, owner, id, {-5, 0, 0});
    ASSERT_NE(host, nullptr);
    ownerSide = worlds.owner.Find<MovementTestCharacter>(id);
    observer = worlds.observer.Find<MovementTestCharacter>(id);
    worlds.clock.StepFrames(10);
    worlds.ClearRecords();
  }

  // The peer whose input drives the monster, in its world.
  template <class F>
  void Drive(F&& f) {
    TestSupport::GamePeer& peer = GetParam().ownedByClient ? worlds.owner : worlds.host;
    Engine::World::Scope scope(peer.world);
    f(GetParam().ownedByClient ? *ownerSide : *host);
  }
  void Frame() {
    worlds.clock.Step();
    hostTrace.Record(host->GetTransform());
    observerTrace.Record(observer->GetTransform());
    if (Has(observer->GetMovementState(), MovementState::Forward)) observerSawForward = true;
  }
  // Steps until the server's monster stands within `range` of `target`, at most `maxFrames`.
  bool WalkUntilNear(const Vector3& target, float range, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (Vector3::Distance(NavFlat(host->GetTransform().Position()), NavFlat(target)) <= range) return true;
      Frame();
    }
    return false;
  }

  TestSupport::HostOwnerObserverWorlds worlds;
  uint32_t id = 0;
  MovementTestCharacter* host = nullptr;
  MovementTestCharacter* ownerSide = nullptr;
  MovementTestCharacter* observer = nullptr;
  PoseTrace hostTrace, observerTrace;
  bool observerSawForward = false;
};

// The monster walks round the wall to a clicked point, then a key input one unit on, and stands.
// The observer's trace stays with the server's, and the driver's calls are its mode's.
TEST_P(NavMeshSyncTest, WalksTheMeshToAPointAndAfterAKeyWithMatchingTraces) {
  const Vector3 target{5, 0, 0};
  Drive([&](MovementTestCharacter& c) { c.PointClickMovement(c.GetTransform().Position(), target); });
  float widest = 0;
  bool arrived = false;
  for (int i = 0; i < 600 && !arrived; ++i) {
    arrived = Vector3::Distance(NavFlat(host->GetTransform().Position()), target) <= 0.3f;
    Frame();
    widest = std::max(widest, std::fabs(host->GetTransform().Position().z));
  }
  ASSERT_TRUE(arrived) << "the clicked point was reached";
  EXPECT_GT(widest, NavMeshGround::kWallHalfLength) << "the path went round the wall, not through it";
  EXPECT_TRUE(observerSawForward) << "the observer saw it walking";

  worlds.clock.StepFrames(30);
  const Vector3 beforeKey = host->GetTransform().Position();
  // Too short a key input does nothing; a longer one walks one direction-length on.
  Drive([](MovementTestCharacter& c) { c.KeyMovement({0, 0, 0.5f}, MovementState::Forward); });
  worlds.clock.StepFrames(30);
  EXPECT_LT(Vector3::Distance(host->GetTransform().Position(), beforeKey), 0.05f);
  Drive([](MovementTestCharacter& c) { c.KeyMovement({0, 0, 1}, MovementState::Forward); });
  EXPECT_TRUE(WalkUntilNear(beforeKey + Vector3{0, 0, 1}, 0.2f, 120)) << "the key input walked one unit on";
  for (int i = 0; i < 60; ++i) Frame();

  EXPECT_EQ(observer->GetMovementState(), MovementState::IsGrounded) << "standing: the ground flag alone";
  const auto* sync = host->GetGameObject().GetComponent<Engine::NetworkTransform>();
  EXPECT_LE(PoseTrace::MaxDistance(hostTrace, observerTrace), 1.0f);
  EXPECT_LE(Vector3::Distance(hostTrace.Last(), observerTrace.Last()), sync->movementThreshold + 1e-3f);
  EXPECT_LE(Vector3::Distance(ownerSide->GetTransform().Position(), hostTrace.Last()), sync->movementThreshold + 1e-3f);

  const NavCallSet owner = worlds.ownerSends->CallsSent(*worlds.owner.manager);
  const bool clientAsks = GetParam().ownedByClient && GetParam().mode == MovementSecure::ServerAuthoritative;
  const bool clientSimulates = GetParam().ownedByClient && GetParam().mode == MovementSecure::NotSecure;
  EXPECT_EQ(owner.count({"NetFuncPointClickMovement", Delivery::ReliableOrdered}), clientAsks ? 1u : 0u);
  EXPECT_EQ(owner.count({"NetTransformServer", Delivery::Sequenced}), clientSimulates ? 1u : 0u);
  EXPECT_EQ(owner.count({"ServerSetMovement", Delivery::Sequenced}), clientSimulates ? 1u : 0u);
  EXPECT_EQ(owner.count({"StopMove", Delivery::ReliableOrdered}), 0u) << "registered, never sent";
}

// Facing: the owner's look rotation reaches the server as whole degrees of yaw in
// ServerAuthoritative mode, and is the object's own rotation in NotSecure mode.
TEST_P(NavMeshSyncTest, LookRotationTurnsTheSimulatedObjectAboutYOnly) {
  Drive([](MovementTestCharacter& c) { c.SetLookRotation(Engine::Quaternion::Euler(30, 90.7f, 10)); });
  worlds.clock.StepFrames(30);
  const Vector3 euler = host->GetTransform().EulerAngles();
  const bool asked = GetParam().ownedByClient && GetParam().mode == MovementSecure::ServerAuthoritative;
  EXPECT_NEAR(euler.y, asked ? 90.0f : 90.7f, 0.05f);
  EXPECT_NEAR(std::fmod(euler.x + 360.0f, 360.0f), 0.0f, 0.05f);
  EXPECT_NEAR(std::fmod(euler.z + 360.0f, 360.0f), 0.0f, 0.05f);
  const NavCallSet owner = worlds.ownerSends->CallsSent(*worlds.owner.manager);
  EXPECT_EQ(owner.count({"NetFuncUpdateYRotation", Delivery::ReliableOrdered}), asked ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(ModesAndOwners, NavMeshSyncTest,
                         ::testing::Values(NavCase{MovementSecure::NotSecure, true},
                                           NavCase{MovementSecure::ServerAuthoritative, true},
                                           NavCase{MovementSecure::NotSecure, false},
                                           NavCase{MovementSecure::ServerAuthoritative, false}),
                         CaseName);

// The mover's own rules, on one offline host (the single-player game) over the baked mesh alone.
class NavMeshRulesTest : public ::testing::Test {
 protected:
  NavMeshRulesTest() {
    baked = NavMeshGround::Build(peer.world);
    Engine::World::Scope scope(peer.world);
    peer.manager->StartOfflineHost();
    t.RegisterWith(*peer.manager);
  }

  // A monster nobody owns: the server runs it.
  MovementTestCharacter* Spawn(const Vector3& at) {
    Engine::GameObject* go = t.Build(peer.world);
    go->GetTransform().SetPosition(at);
    Engine::World::Scope scope(peer.world);
    if (!peer.manager->Spawn(*go, Engine::kNoConnection)) return nullptr;
    return go->GetComponent<MovementTestCharacter>();
  }
  void Step(int frames) {
    Engine::World::Scope scope(peer.world);
    for (int i = 0; i < frames; ++i) peer.world.Step(1.0f / 60.0f);
  }
  static NavMeshEntityMovement& Mover(MovementTestCharacter& c) {
    return *c.GetGameObject().GetComponent<NavMeshEntityMovement>();
  }
  static Engine::NavMeshAgent& Agent(MovementTestCharacter& c) {
    return *c.GetGameObject().GetComponent<Engine::NavMeshAgent>();
  }

  TestSupport::GamePeer peer{"NavOfflineHost"};
  TestSupport::EntityTemplate t = TestSupport::NavMeshCharacterTemplate("RulesMonster");
  bool baked = false;
};

// Off the mesh, a point-click takes the path settings but gives the agent no destination; on
// the mesh the same click does.
TEST_F(NavMeshRulesTest, PointClickOffTheMeshGivesNoDestination) {
  ASSERT_TRUE(baked);
  MovementTestCharacter* off = Spawn({100, 0, 100});
  MovementTestCharacter* on = Spawn({-5, 0, 5});
  ASSERT_TRUE(off && on);
  Step(2);
  Engine::World::Scope scope(peer.world);
  Mover(*off).StopMove();
  for (MovementTestCharacter* c : {off, on}) c->PointClickMovement(c->GetTransform().Position(), {-8, 0, 8});
  EXPECT_FALSE(Agent(*off).IsOnNavMesh());
  EXPECT_FALSE(Agent(*off).HasPath()) << "no destination off the mesh";
  EXPECT_EQ(Agent(*off).speed, off->runSpeed) << "the settings changed all the same";
  EXPECT_TRUE(Agent(*off).updatePosition);
  EXPECT_EQ(Agent(*off).obstacleAvoidanceType, Engine::ObstacleAvoidanceType::MedQualityObstacleAvoidance);
  EXPECT_TRUE(Agent(*on).HasPath());
  Step(30);
  EXPECT_EQ(off->GetTransform().Position(), (Vector3{100, 0, 100})) << "it stays where it stood";
  EXPECT_EQ(off->GetMovementState(), MovementState::IsGrounded);
}

// Stop: the agent stops, updates neither position nor rotation and avoids nothing; a monster
// that may not move takes no path; the stopping distance is the agent's.
TEST_F(NavMeshRulesTest, StopAndCannotMove) {
  ASSERT_TRUE(baked);
  MovementTestCharacter* c = Spawn({-5, 0, 5});
  ASSERT_NE(c, nullptr);
  Step(2);
  Engine::World::Scope scope(peer.world);
  c->PointClickMovement(c->GetTransform().Position(), {-10, 0, 10});
  Step(20);
  EXPECT_EQ(c->GetMovementState(), MovementState::Forward | MovementState::IsGrounded);
  c->StopMove();
  const Vector3 stoppedAt = c->GetTransform().Position();
  Step(20);
  EXPECT_TRUE(Agent(*c).IsStopped());
  EXPECT_FALSE(Agent(*c).updatePosition);
  EXPECT_FALSE(Agent(*c).updateRotation);
  EXPECT_EQ(Agent(*c).obstacleAvoidanceType, Engine::ObstacleAvoidanceType::NoObstacleAvoidance);
  EXPECT_LT(Vector3::Distance(c->GetTransform().Position(), stoppedAt), 1e-4f);
  EXPECT_EQ(c->GetMovementState(), MovementState::IsGrounded);

  c->canMove = false;
  Agent(*c).ResetPath();
  c->PointClickMovement(c->GetTransform().Position(), {-12, 0, 12});
  c->KeyMovement({1, 0, 0}, MovementState::Forward);
  EXPECT_FALSE(Agent(*c).HasPath());
  Agent(*c).stoppingDistance = 0.75f;
  EXPECT_FLOAT_EQ(Mover(*c).StoppingDistance(), 0.75f);
}

// Grounded positions come from the mesh: the nearest point within reach, else the start.
TEST_F(NavMeshRulesTest, FindGroundedPositionSamplesTheMesh) {
  ASSERT_TRUE(baked);
  MovementTestCharacter* c = Spawn({-5, 0, 5});
  ASSERT_NE(c, nullptr);
  Engine::World::Scope scope(peer.world);
  Vector3 result;
  ASSERT_TRUE(Mover(*c).FindGroundedPosition({3, 1.5f, 3}, 3, result));
  EXPECT_NEAR(result.y, 0, 0.2f);
  EXPECT_NEAR(result.x, 3, 0.2f);
  const Vector3 far{90, 0, 90};
  EXPECT_FALSE(Mover(*c).FindGroundedPosition(far, 2, result));
  EXPECT_EQ(result, far);
}

}  // namespace
