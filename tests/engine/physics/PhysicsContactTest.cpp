/*
 * Steps small 3D scenes and checks who hears trigger and collision callbacks, how often and in
 * what order, and how layers, ignored pairs, forces, constraints and kinematic moves change what
 * bodies do. Objects are placed so that the step of each contact can be worked out, and behaviours
 * attached to them count or list the calls. Tests that repeat a scene under several settings build
 * a fresh world each round, so that no contact or ignore rule carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

using Test::ContactRecorder;
using Test::MakeBox;
using Test::MakeSphere;

class PhysicsContactTest : public ::testing::Test {
 protected:
  // A ball gliding along x without gravity.
  GameObject* MakeBall(const Vector3& at, const Vector3& velocity, int32_t layer = 0) {
    // Without gravity or anything solid in the way the ball keeps its velocity, so a test can work
    // out its position as start plus velocity times time.
    GameObject* ball = MakeSphere(world, "Ball", at, 0.25f, layer);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity(velocity);
    return ball;
  }

  World world;
  World::Scope scope{world};
};

TEST_F(PhysicsContactTest, TriggerEnterAndExitOncePerCrossing) {
  // The zone spans x -1 to 1, and the ball's radius of 0.25 widens the touching stretch to -1.25
  // to 1.25.
  GameObject* zone = MakeBox(world, "Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
  auto* zoneLog = zone->AddComponent<ContactRecorder>();
  GameObject* ball = MakeBall({-3, 0, 0}, {5, 0, 0});
  auto* ballLog = ball->AddComponent<ContactRecorder>();
  world.StepFrames(80, 0.02f);  // to x = +5
  EXPECT_NEAR(ball->GetTransform().Position().x, 5, 0.05f);
  EXPECT_EQ(zoneLog->triggerEnter, 1);
  EXPECT_EQ(zoneLog->triggerExit, 1);
  EXPECT_EQ(ballLog->triggerEnter, 1);
  EXPECT_EQ(ballLog->triggerExit, 1);
  EXPECT_EQ(zoneLog->lastOther, "Ball");
  EXPECT_EQ(ballLog->lastOther, "Zone");
  // 2.5 units of overlap at 0.1 a step: about 25 steps inside.
  EXPECT_NEAR(zoneLog->triggerStay, 24, 2);
  EXPECT_EQ(zoneLog->collisionEnter, 0);

  // The same 8 units back, from x 5 to -3, cross the zone a second time; the counters are not
  // reset, so they reach 2.
  ball->GetComponent<Rigidbody>()->SetVelocity({-5, 0, 0});
  world.StepFrames(80, 0.02f);
  EXPECT_EQ(zoneLog->triggerEnter, 2);
  EXPECT_EQ(zoneLog->triggerExit, 2);
}

// The trigger calls an object hears, in order.
class TriggerLog : public Behaviour {
 public:
  std::vector<std::string> calls;
  void OnTriggerEnter(Collider& other) override { calls.push_back("enter " + other.GetGameObject().Name()); }
  void OnTriggerExit(Collider& other) override { calls.push_back("exit " + other.GetGameObject().Name()); }
};

TEST_F(PhysicsContactTest, LeavingOneTriggerIsHeardBeforeEnteringTheNext) {
  MakeBox(world, "Left", {-1, 0, 0}, {2, 2, 2}, 0, true);
  MakeBox(world, "Right", {1, 0, 0}, {2, 2, 2}, 0, true);
  GameObject* ball = MakeBall({-1, 0, 0}, Vector3::zero);
  auto* log = ball->AddComponent<TriggerLog>();
  world.StepFrames(1, 0.02f);
  // The zones share the face at x 0, but the ball covers -1.25 to -0.75 before the jump and 0.75
  // to 1.25 after it, so it does not touch both at once. Exit and enter therefore fall in the same
  // step, and their order is what is tested.
  ball->GetTransform().SetPosition({1, 0, 0});
  world.StepFrames(1, 0.02f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"enter Left", "exit Left", "enter Right"}));
}

// The two boxes overlap throughout, but neither has a Rigidbody, and such a pair must stay silent.
TEST_F(PhysicsContactTest, StaticTriggerNeverTalksToStaticColliders) {
  GameObject* zone = MakeBox(world, "Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
  auto* log = zone->AddComponent<ContactRecorder>();
  MakeBox(world, "Crate", {0, 0, 0}, {1, 1, 1});
  world.StepFrames(5, 0.02f);
  EXPECT_EQ(log->triggerEnter, 0);
}

// Destroys whatever enters, at once or at the end of the frame.
class Shredder : public Behaviour {
 public:
  bool immediate = false;
  int32_t entered = 0;
  void OnTriggerEnter(Collider& other) override {
    ++entered;
    // The immediate form removes the object while the step's callbacks are still being delivered;
    // the other leaves it in place until the frame ends.
    if (immediate) DestroyImmediate(&other.GetGameObject());
    else Destroy(&other.GetGameObject());
  }
};

TEST_F(PhysicsContactTest, HandlerMayDestroyTheOtherObject) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    World w;
    World::Scope s(w);
    GameObject* zone = MakeBox(w, "Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    auto* shredder = zone->AddComponent<Shredder>();
    shredder->immediate = immediate;
    // Two balls enter in the same step; the second's callbacks still run safely.
    for (float z : {-0.3f, 0.3f}) {
      // The first step carries each ball 0.1 forward, its front going from x -1.05 to -0.95, past
      // the zone's face at -1. At z -0.3 and 0.3 with radius 0.25 they leave a gap of 0.1 and do
      // not touch each other.
      GameObject* ball = MakeSphere(w, "Ball", {-1.3f, 0, z}, 0.25f);
      ball->AddComponent<Rigidbody>()->SetUseGravity(false);
      ball->GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
      // Gives the ball a listener of its own, so the contact has a callback due on the very object
      // the shredder destroys.
      ball->AddComponent<ContactRecorder>();
    }
    w.StepFrames(10, 0.02f);
    EXPECT_EQ(shredder->entered, 2);
    EXPECT_EQ(w.Find("Ball"), nullptr);
    // The zone has no Rigidbody, so a count of 0 shows that both balls' bodies left the physics
    // world along with their objects.
    EXPECT_EQ(w.Service<PhysicsWorld>().BodyCount(), 0u);
  }
}

// Counts the stays it hears into a count that outlives it.
class StayCounter : public Behaviour {
 public:
  // Must be set before the first stay arrives, as the handler writes through it without a check.
  int32_t* count = nullptr;
  void OnTriggerStay(Collider&) override { ++*count; }
};

// Hears nothing; it pads the component list so that a swap can leave its length unchanged.
class Marker : public Component {};

// Who hears a lasting contact follows the components of the collider's and the body's objects.
TEST_F(PhysicsContactTest, ListenersOfALastingContactFollowComponentChanges) {
  MakeBox(world, "Zone", {0, 0, 0}, {4, 4, 4}, 0, true);
  GameObject* car = GameObject::Create(world, "Car");
  car->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* shell = MakeSphere(world, "Shell", {0, 0, 0}, 0.5f);
  shell->GetTransform().SetParent(&car->GetTransform());
  auto* first = shell->AddComponent<ContactRecorder>();
  // The first step gives the enter and the second the first stay: a step that reports an enter
  // does not also report a stay.
  world.StepFrames(2, 0.02f);
  ASSERT_EQ(first->triggerEnter, 1);
  ASSERT_EQ(first->triggerStay, 1);

  // Added while touching, on the collider's object and on the body's: they hear the next steps.
  auto* onShell = shell->AddComponent<ContactRecorder>();
  auto* onCar = car->AddComponent<ContactRecorder>();
  world.StepFrames(3, 0.02f);
  EXPECT_EQ(onShell->triggerStay, 3);
  EXPECT_EQ(onCar->triggerStay, 3);
  // The contact began before this listener was added, and joining late does not replay the enter.
  EXPECT_EQ(onCar->triggerEnter, 0);

  // Removed ones fall silent; two components swapped for a listener and another component in one
  // frame (the list keeps its length) still bring the listener in.
  int32_t removedHeard = 0, lateHeard = 0;
  auto* removed = car->AddComponent<StayCounter>();
  removed->count = &removedHeard;
  car->AddComponent<Marker>();
  world.StepFrames(1, 0.02f);
  EXPECT_EQ(removedHeard, 1);
  DestroyImmediate(removed);
  DestroyImmediate(car->GetComponent<Marker>());
  car->AddComponent<StayCounter>()->count = &lateHeard;
  car->AddComponent<Marker>();
  world.StepFrames(2, 0.02f);
  EXPECT_EQ(removedHeard, 1);
  EXPECT_EQ(lateHeard, 2);
  // One stay from the opening two steps, then 3, 1 and 2 from the later runs make 7; the recorder
  // on the car missed the first and has 6.
  EXPECT_EQ(first->triggerStay, 7);
  EXPECT_EQ(onCar->triggerStay, 6);
}

TEST_F(PhysicsContactTest, FallingBallLandsAndReportsTheCollision) {
  GameObject* ground = MakeBox(world, "Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* groundLog = ground->AddComponent<ContactRecorder>();
  GameObject* ball = MakeSphere(world, "Ball", {0, 2, 0}, 0.5f);
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetMass(2);
  auto* ballLog = ball->AddComponent<ContactRecorder>();
  world.StepSeconds(2, 0.02f);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.03f);
  EXPECT_EQ(ballLog->collisionEnter, 1);
  EXPECT_EQ(groundLog->collisionEnter, 1);
  // A loose bound. With gravity near 9.8 the 1.5 m drop takes about 0.55 s, which leaves some 70
  // steps of the two seconds on the ground.
  EXPECT_GT(ballLog->collisionStay, 10);
  EXPECT_EQ(ballLog->lastCollision.gameObject, ground);
  ASSERT_GT(ballLog->lastCollision.ContactCount(), 0u);
  EXPECT_NEAR(ballLog->lastCollision.GetContact(0).normal.y, 1, 1e-3f);  // from the ground to the ball
  EXPECT_GT(ballLog->lastCollision.impulse.y, 0);
  EXPECT_GT(ballLog->lastCollision.relativeVelocity.y, 4);  // seen from the ball, the ground came up at 5 m/s or so
  EXPECT_NEAR(groundLog->lastCollision.GetContact(0).normal.y, -1, 1e-3f);
  EXPECT_EQ(groundLog->lastCollision.rigidbody, body);

  body->SetVelocity({0, 5, 0});  // jump off
  // Ten steps are 0.2 s, when the ball is about 0.8 m up and still rising; a run of over a second
  // would bring it down to a new contact.
  world.StepFrames(10, 0.02f);
  EXPECT_EQ(ballLog->collisionExit, 1);
}

TEST_F(PhysicsContactTest, LayerMatrixAndPairIgnoreLetBodiesPass) {
  // Mode 0 is the control, where the ball lands; mode 1 ignores the two layers and mode 2 just
  // this pair of colliders, and in both it falls through.
  for (int mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE(mode);
    World w;
    World::Scope s(w);
    GameObject* ground = MakeBox(w, "Ground", {0, -0.5f, 0}, {20, 1, 20}, 3);
    GameObject* ball = MakeSphere(w, "Ball", {0, 2, 0}, 0.5f, 5);
    ball->AddComponent<Rigidbody>();
    PhysicsWorld& p = w.Service<PhysicsWorld>();
    if (mode == 1) p.IgnoreLayerCollision(5, 3);
    if (mode == 2) p.IgnoreCollision(*ball->GetComponent<Collider>(), *ground->GetComponent<Collider>());
    w.StepSeconds(1.5f, 0.02f);
    const float y = ball->GetTransform().Position().y;
    if (mode == 0) EXPECT_NEAR(y, 0.5f, 0.03f);
    else EXPECT_LT(y, -2);
  }
  World w;
  World::Scope s(w);
  PhysicsWorld& p = w.Service<PhysicsWorld>();
  p.IgnoreLayerCollision(4, 7);
  // The matrix is symmetric: a pair set as (4, 7) reads back as (7, 4), and clearing it in that
  // order clears both. Layer 32 is out of range and throws.
  EXPECT_TRUE(p.GetIgnoreLayerCollision(7, 4));
  p.IgnoreLayerCollision(7, 4, false);
  EXPECT_FALSE(p.GetIgnoreLayerCollision(4, 7));
  EXPECT_THROW(p.IgnoreLayerCollision(32, 0), std::out_of_range);
}

TEST_F(PhysicsContactTest, ForcesConstraintsAndKinematicMoves) {
  GameObject* a = MakeSphere(world, "A", {0, 10, 0}, 0.5f);
  auto* body = a->AddComponent<Rigidbody>();
  body->SetMass(2);
  body->SetUseGravity(false);
  // An impulse is divided by the mass, so 4 on a mass of 2 adds 2 m/s, and it shows at once
  // without a step. VelocityChange ignores the mass and adds its full 1.
  body->AddForce({4, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(body->Velocity().x, 2, 1e-4f);
  body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(body->Velocity().x, 3, 1e-4f);
  world.StepFrames(50, 0.02f);  // one second at 3 m/s
  EXPECT_NEAR(a->GetTransform().Position().x, 3, 1e-3f);

  body->SetVelocity(Vector3::zero);
  body->SetUseGravity(true);
  // Gravity is back on, so half a second of free fall would drop the body by over a metre; the
  // frozen axis has to hold it at 10.
  body->SetConstraints(RigidbodyConstraints::FreezePositionY);
  world.StepFrames(25, 0.02f);
  EXPECT_NEAR(a->GetTransform().Position().y, 10, 1e-4f);

  // A kinematic body follows MovePosition and shoves a resting ball aside.
  GameObject* pusher = MakeBox(world, "Pusher", {-2, 0.5f, 5}, {1, 1, 1});
  auto* kin = pusher->AddComponent<Rigidbody>();
  kin->SetIsKinematic(true);
  MakeBox(world, "Ground", {0, -0.5f, 5}, {20, 1, 20});
  GameObject* ball = MakeSphere(world, "Ball", {0, 0.5f, 5}, 0.5f);
  ball->AddComponent<Rigidbody>();
  for (int i = 1; i <= 50; ++i) {
    // Each target is 0.05 further and gets a step of its own. The box's front starts at x -1.5 and
    // reaches the ball's near side at -0.5 after about 20 moves; it ends at 1, so the ball has to
    // have been pushed along.
    kin->MovePosition({-2 + i * 0.05f, 0.5f, 5});
    world.Step(0.02f);
  }
  EXPECT_NEAR(pusher->GetTransform().Position().x, 0.5f, 1e-4f);
  EXPECT_GT(ball->GetTransform().Position().x, 0.9f);
}

}  // namespace
}  // namespace Engine
