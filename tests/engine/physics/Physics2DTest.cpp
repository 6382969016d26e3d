/*
 * Runs 2D ray, line and circle queries, trigger and collision callbacks, and Box2D body building
 * against a small scene whose distances can be worked out by hand. The fixture builds three
 * colliders without bodies; tests that need motion add their own objects, advance the world in
 * 0.02 s steps and then read what the recording behaviours gathered. Queries write into a caller's
 * buffer, so results have to be checked before the next call overwrites them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSort.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

// The normal comes from the first contact of the latest collision that has one; an empty contact
// list leaves the previous value.
class Recorder2D : public Behaviour {
 public:
  int32_t enter = 0, exit = 0, collisionEnter = 0;
  Vector2 normal;
  void OnTriggerEnter2D(Collider2D&) override { ++enter; }
  void OnTriggerExit2D(Collider2D&) override { ++exit; }
  void OnCollisionEnter2D(const Collision2D& c) override {
    ++collisionEnter;
    if (c.ContactCount() > 0) normal = c.contacts[0].normal;
  }
};

// The trigger calls an object hears, in order.
class TriggerLog2D : public Behaviour {
 public:
  std::vector<std::string> calls;
  void OnTriggerEnter2D(Collider2D& other) override { calls.push_back("enter " + other.GetGameObject().Name()); }
  void OnTriggerExit2D(Collider2D& other) override { calls.push_back("exit " + other.GetGameObject().Name()); }
};

// Ground top at y 0; a box (layer 8) at x 2.5..3.5; a trigger circle (layer 9) round (-3, 2).
class Physics2DTest : public ::testing::Test {
 protected:
  Physics2DTest() {
    Make("Ground", {0, -0.5f}, 0)->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    Make("Box", {3, 2}, 8)->AddComponent<BoxCollider2D>();
    auto* zone = Make("Zone", {-3, 2}, 9)->AddComponent<CircleCollider2D>();
    zone->SetIsTrigger(true);
    zoneLog = zone->GetGameObject().AddComponent<Recorder2D>();
  }

  GameObject* Make(const std::string& name, const Vector2& at, int32_t layer) {
    GameObject* go = GameObject::Create(world, name);
    go->SetLayer(layer);
    go->GetTransform().SetPosition(Vector3(at));
    return go;
  }

  World world;
  World::Scope scope{world};
  Recorder2D* zoneLog = nullptr;
  std::array<RaycastHit2D, 8> hits;
};

TEST_F(Physics2DTest, RayAndLineQueriesInOrder) {
  // Along y 2 the ray meets Zone's edge at x -3.5 and then Box's side at x 2.5, which is 6.5 and
  // 12.5 from its start. Zone is a trigger and is still reported.
  size_t n = Physics2D::RaycastNonAlloc({-10, 2}, Vector2::right, hits);
  ASSERT_EQ(n, 2u);
  EXPECT_EQ(hits[0].GetGameObject()->Name(), "Zone");
  EXPECT_NEAR(hits[0].distance, 6.5f, 1e-3f);
  EXPECT_EQ(hits[1].GetGameObject()->Name(), "Box");
  EXPECT_NEAR(hits[1].distance, 12.5f, 1e-3f);
  EXPECT_NEAR(hits[1].normal.x, -1, 1e-4f);
  n = Physics2D::RaycastNonAlloc({-10, 2}, Vector2::right, hits, 100, LayerMasks::Of(8));
  ASSERT_EQ(n, 1u);
  EXPECT_EQ(hits[0].GetGameObject()->Name(), "Box");
  // A buffer shorter than the number of hits caps the count and keeps the nearest hit.
  n = Physics2D::RaycastNonAlloc({-10, 2}, Vector2::right, std::span(hits).first(1));
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(hits[0].GetGameObject()->Name(), "Zone");

  RaycastHit2D down = Physics2D::Raycast({0, 5}, Vector2::down);
  ASSERT_TRUE(down);
  EXPECT_EQ(down.GetGameObject()->Name(), "Ground");
  EXPECT_NEAR(down.distance, 5, 1e-3f);
  EXPECT_NEAR(down.point.y, 0, 1e-3f);

  n = Physics2D::LinecastNonAlloc({-10, 2}, {0, 2}, hits);
  ASSERT_EQ(n, 1u);
  EXPECT_EQ(hits[0].GetGameObject()->Name(), "Zone");
  // Starting inside the box: hit at once.
  n = Physics2D::LinecastNonAlloc({3, 2}, {3, 2}, hits);
  // A line of no length has no direction to sweep along, so the hit has to come from testing the
  // start point itself, which gives a distance of exactly 0.
  ASSERT_EQ(n, 1u);
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_FALSE(Physics2D::Linecast({-10, 5}, {10, 5}));
}

TEST_F(Physics2DTest, OverlapCircleFindsWhatItTouches) {
  std::array<Collider2D*, 4> found{};
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({3, 2}, 0.1f, found), 1u);
  EXPECT_EQ(found[0]->GetGameObject().Name(), "Box");
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0.1f}, 0.2f, found), 1u);
  EXPECT_EQ(found[0]->GetGameObject().Name(), "Ground");
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 5}, 0.5f, found), 0u);
  // One big circle over everything, sorted by distance to its centre.
  const size_t n = Physics2D::OverlapCircleNonAlloc({2, 2}, 6, found);
  ASSERT_EQ(n, 3u);
  // Box, Ground and Zone have their centres about 1, 3.2 and 5 from (2, 2), and their nearest
  // points 0.5, 2 and 4.5 away, so the order is the same by either measure.
  SortByDistanceFrom(std::span(found), n, {2, 2, 0});
  EXPECT_EQ(found[0]->GetGameObject().Name(), "Box");
  EXPECT_EQ(found[1]->GetGameObject().Name(), "Ground");
  EXPECT_EQ(found[2]->GetGameObject().Name(), "Zone");
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({2, 2}, 6, std::span(found).first(2)), 2u);
}

TEST_F(Physics2DTest, TriggerCrossingAndLanding) {
  GameObject* ball = Make("Ball", {-6, 2}, 0);
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  auto* body = ball->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  // At 5 units a second for 1.2 s the ball goes from x -6 to 0. It touches Zone between x -3.75
  // and -2.25, so entering and leaving both fall within the run, which ends short of Box.
  body->SetVelocity({5, 0});
  auto* ballLog = ball->AddComponent<Recorder2D>();
  world.StepFrames(60, 0.02f);  // to x = 0
  EXPECT_NEAR(ball->GetTransform().Position().x, 0, 0.05f);
  EXPECT_EQ(zoneLog->enter, 1);
  EXPECT_EQ(zoneLog->exit, 1);
  EXPECT_EQ(ballLog->enter, 1);
  EXPECT_EQ(ballLog->exit, 1);

  GameObject* crate = Make("Crate", {-8, 3}, 0);
  crate->AddComponent<BoxCollider2D>();
  crate->AddComponent<Rigidbody2D>()->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  auto* crateLog = crate->AddComponent<Recorder2D>();
  world.StepSeconds(2, 0.02f);
  EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.03f);
  EXPECT_EQ(crateLog->collisionEnter, 1);
  EXPECT_NEAR(crateLog->normal.y, 1, 1e-3f);

  // Crate and Ground are both on layer 0. The crate is already resting by now, so the new rule has
  // to end a contact that exists, not just keep later ones from forming.
  world.Service<PhysicsWorld2D>().IgnoreLayerCollision(0, 0);
  world.StepSeconds(1, 0.02f);
  EXPECT_LT(crate->GetTransform().Position().y, -1);
}

TEST_F(Physics2DTest, LeavingOneTriggerIsHeardBeforeEnteringTheNext) {
  for (const char* name : {"Left", "Right"}) {
    auto* zone = Make(name, {name[0] == 'L' ? -1.0f : 1.0f, 6}, 0)->AddComponent<BoxCollider2D>();
    zone->SetIsTrigger(true);
  }
  GameObject* ball = Make("Ball", {-1, 6}, 0);
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  ball->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  auto* log = ball->AddComponent<TriggerLog2D>();
  world.StepFrames(1, 0.02f);
  // The jump skips the gap between the zones, so one step has to report both the exit and the
  // enter. The step before it is needed to have Left's contact on record.
  ball->GetTransform().SetPosition({1, 6, 0});
  world.StepFrames(1, 0.02f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"enter Left", "exit Left", "enter Right"}));
}

// Colliders are built before bodies, whichever joined the world first: the body must still carry
// every collider below it, with the authored mass rather than Box2D's density sum.
TEST_F(Physics2DTest, BodyAndCollidersAddedInOneFrameAreBuiltTogether) {
  struct Case {
    const char* name;
    bool bodyFirst;
    bool colliderOnChild;
  };
  for (const Case& k :
       {Case{"body first", true, false}, Case{"collider first", false, false},
        Case{"body first, child collider", true, true}, Case{"collider first, child collider", false, true}}) {
    SCOPED_TRACE(k.name);
    GameObject* root = Make("Root", {0, 10}, 0);
    GameObject* holder = root;
    if (k.colliderOnChild) {
      holder = Make("Child", {0.5f, 10}, 0);
      holder->GetTransform().SetParent(&root->GetTransform());
    }
    Rigidbody2D* body = nullptr;
    auto addBody = [&] {
      body = root->AddComponent<Rigidbody2D>();
      body->SetMass(3);
    };
    if (k.bodyFirst) addBody();
    auto* box = holder->AddComponent<BoxCollider2D>();
    // The box has an area of 4, so at density 1 Box2D would sum a mass of 4; the authored 3 cannot
    // be mistaken for it.
    box->SetSize({2, 2});
    if (!k.bodyFirst) addBody();
    // No step is run, so the sync alone has to leave the body built with its collider attached.
    world.Service<PhysicsWorld2D>().SyncTransforms();
    EXPECT_EQ(box->AttachedRigidbody(), body);
    ASSERT_NE(body->Box2DBody(), nullptr);
    int fixtures = 0;
    for (b2Fixture* f = body->Box2DBody()->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
    // One fixture means the collider was neither left off the body nor attached twice, whichever
    // component came first.
    EXPECT_EQ(fixtures, 1);
    EXPECT_NEAR(body->Box2DBody()->GetMass(), 3, 1e-4f);
    DestroyImmediate(root);
  }
}

}  // namespace
}  // namespace Engine
