/*
 * Runs destructible props, effect markers, loose physics objects and the open-world manager in a
 * small engine world, and checks how they react to cars, to the character's distance and to
 * passing time. A test creates a PropsWorld, adds the component under test, changes the fake
 * player or services and then steps the world in frames of 1/60 s. Car contacts are delivered by
 * calling the trigger handler directly through Hit, so they don't depend on real overlaps. One
 * further test covers the order in which GetAllChilds returns components.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/vehicle/TrafficSystem.h"
#include "support/FakeOpenWorldServices.h"
#include "support/FakeStreamingPlayer.h"
#include "systems/openworld/DestructibleObjects.h"
#include "systems/openworld/OpenWorldManager.h"
#include "systems/openworld/ParticlesMarker.h"
#include "systems/openworld/PhysicsActivator.h"
#include "systems/tools/Utilities.h"

namespace GameAssets::Scripts::Managers {
namespace {

using Engine::GameObject;
using Engine::Vector3;

struct PropsWorld {
  static constexpr float kFrame = 1.0f / 60.0f;
  Engine::World world;
  // Declared after world, so it is constructed after it and released before it. The objects
  // created below need both.
  Engine::World::Scope scope{world};
  FakeStreamingPlayer* player = GameObject::Create(world, "Player")->AddComponent<FakeStreamingPlayer>();
  FakeOpenWorldServices* services = GameObject::Create(world, "Services")->AddComponent<FakeOpenWorldServices>();

  GameObject& Make(const std::string& name, const Vector3& position) {
    GameObject* go = GameObject::Create(world, name);
    go->GetTransform().SetPosition(position);
    return *go;
  }
  // A body of the player's car (or another tag) at `position`, moving at `velocity`.
  Engine::BoxCollider& Car(const std::string& tag, const Vector3& position, const Vector3& velocity) {
    GameObject& car = Make("Car", position);
    car.SetTag(tag);
    auto* body = car.AddComponent<Engine::Rigidbody>();
    // Without gravity the body keeps exactly the velocity it was given, from which the expected
    // impulse is worked out.
    body->SetUseGravity(false);
    body->SetVelocity(velocity);
    return *car.AddComponent<Engine::BoxCollider>();
  }
  // Advances in many short frames rather than one long one, so timers and per-frame checks run as
  // in play: 1.1 s is about 66 frames.
  void Step(float seconds) { world.StepSeconds(seconds, kFrame); }
};

// Plain pointers to one object and its components; they are valid as long as the PropsWorld that
// made them.
struct Prop {
  GameObject* object;
  Engine::Rigidbody* body;
  Engine::BoxCollider* collider;
  DestructibleObjects* destructible;
};

Prop MakeProp(PropsWorld& w, const Vector3& at) {
  GameObject& go = w.Make("Cone", at);
  // Body and collider are added before DestructibleObjects, which changes both of them.
  Prop prop{&go, go.AddComponent<Engine::Rigidbody>(), go.AddComponent<Engine::BoxCollider>(), nullptr};
  prop.destructible = go.AddComponent<DestructibleObjects>();
  // One frame lets the component put the prop into its intact state, which tests read right after
  // this call.
  w.world.Step(PropsWorld::kFrame);
  return prop;
}

// Calls through the base class with a collider of the test's choice, so the car may stand
// anywhere, even well above the prop.
void Hit(Prop& prop, Engine::Collider& by) { static_cast<Engine::Behaviour*>(prop.destructible)->OnTriggerEnter(by); }

TEST(OpenWorldPropsTest, AnIntactPropIsAKinematicTriggerThatOnlyThePlayersCarKnocksOver) {
  PropsWorld w;
  Prop prop = MakeProp(w, {10, 0, 10});
  EXPECT_TRUE(prop.body->IsKinematic());
  EXPECT_FALSE(prop.body->UseGravity());
  EXPECT_FLOAT_EQ(prop.body->Mass(), 100.0f);
  EXPECT_TRUE(prop.collider->IsTrigger());
  EXPECT_EQ(prop.object->Layer(), 10);

  // Both cars are fast enough to knock the prop over, so it can be nothing but the tag that makes
  // it ignore them.
  Hit(prop, w.Car("Player", {10, 0, 8}, {0, 0, 20}));   // the avatar
  Hit(prop, w.Car("Vehicle", {10, 0, 8}, {0, 0, 20}));  // another car
  EXPECT_FALSE(prop.destructible->_isDestroyed);

  // The car's height of 5 must not enter the push, and a speed of 0.5 is already enough to knock
  // the prop over.
  Hit(prop, w.Car("PlayerVehicle", {7, 5, 6}, {0, 0, 0.5f}));  // slow, from below-left and above
  EXPECT_TRUE(prop.destructible->_isDestroyed);
  EXPECT_FALSE(prop.body->IsKinematic());
  EXPECT_TRUE(prop.body->UseGravity());
  EXPECT_FALSE(prop.collider->IsTrigger());
  EXPECT_EQ(prop.object->Layer(), 26);
  ASSERT_EQ(w.services->collisionEffects.size(), 1u);
  EXPECT_EQ(w.services->collisionEffects[0], (Vector3{10, 0, 10}));
  // The impulse is the horizontal offset (3, 0, 4) times speed x 100, on a body of 100.
  w.world.Step(PropsWorld::kFrame);
  // The offset is not normalised: 3 and 4 times 0.5 x 100 give an impulse of (150, 0, 200), and a
  // mass of 100 turns that into (1.5, 0, 2). The y part is left out because gravity is already
  // acting on it.
  const Vector3 v = prop.body->Velocity();
  EXPECT_NEAR(v.x, 3 * 0.5f, 0.05f);
  EXPECT_NEAR(v.z, 4 * 0.5f, 0.05f);

  Hit(prop, w.Car("PlayerVehicle", {7, 0, 6}, {0, 0, 30}));  // knocked over already: ignored
  EXPECT_EQ(w.services->collisionEffects.size(), 1u);
}

TEST(OpenWorldPropsTest, AKnockedOverPropStandsAgainAfter120SecondsOfGameTime) {
  // Step counts unscaled seconds. At a time scale of 0.5 the prop gets 60 + 178 = 238 of them,
  // which is 119 s of game time, and then 4 more, which brings it to 121.
  for (const float timeScale : {1.0f, 0.5f}) {
    PropsWorld w;
    Prop prop = MakeProp(w, {0, 0, 0});
    w.world.GetTime().timeScale = timeScale;
    Hit(prop, w.Car("PlayerVehicle", {-3, 0, 0}, {40, 0, 0}));
    w.Step(60.0f);
    // Moved away while it lies knocked over, so that the position check at the end proves the rest
    // pose is restored.
    prop.object->GetTransform().SetPosition({30, -2, 5});  // far from its rest pose
    w.Step(119.0f / timeScale - 60.0f);
    EXPECT_TRUE(prop.destructible->_isDestroyed) << timeScale;
    w.Step(2.0f / timeScale);
    EXPECT_FALSE(prop.destructible->_isDestroyed) << timeScale;
    EXPECT_EQ(prop.object->GetTransform().Position(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(prop.body->IsKinematic());
    EXPECT_TRUE(prop.collider->IsTrigger());
    EXPECT_EQ(prop.object->Layer(), 0);  // not the 10 it was given at start
  }
}

TEST(OpenWorldPropsTest, AMarkerShowsItsEffectOnlyWithin200Metres) {
  PropsWorld w;
  GameObject& effect = w.Make("Effect", {});
  effect.SetActive(false);
  GameObject& point = w.Make("Marker", {0, 0, 0});
  auto* marker = point.AddComponent<ParticlesMarker>();
  marker->markerPrefab = &effect;
  // Slightly more than a second, enough for the marker to look at the distance again; the later
  // steps rely on this too.
  w.Step(1.1f);
  EXPECT_FALSE(marker->markerInstance);        // no character: nothing changes
  // Height counts: the root of 150² + 100² is about 180, inside the limit. The next position is
  // 150 away on the ground but 212 in space, so the effect has to go.
  w.player->character = Vector3{0, 150, 100};  // 180 m in 3D
  w.Step(1.1f);
  ASSERT_TRUE(marker->markerInstance);
  EXPECT_EQ(marker->markerInstance->GetTransform().Parent(), &point.GetTransform());
  w.player->character = Vector3{0, 150, 150};  // 212 m
  w.Step(1.1f);
  EXPECT_FALSE(marker->markerInstance);
  w.player->character = Vector3{50, 0, 0};
  w.Step(1.1f);
  EXPECT_TRUE(marker->markerInstance);
}

TEST(OpenWorldPropsTest, LooseObjectsWakeNearThePlayerAndSceneFrozenOnesStayFrozen) {
  PropsWorld w;
  GameObject& frozen = w.Make("Frozen", {0, 0, 0});
  auto* frozenBody = frozen.AddComponent<Engine::Rigidbody>();
  // Set before the activator is added, which is how the activator can tell an object frozen by the
  // scene from a loose one.
  frozenBody->SetIsKinematic(true);
  frozen.AddComponent<PhysicsActivator>();
  GameObject& loose = w.Make("Crate", {0, 0, 0});
  auto* looseBody = loose.AddComponent<Engine::Rigidbody>();
  // Without gravity the crate stays at the origin once it wakes, so its distance depends on the
  // character alone.
  looseBody->SetUseGravity(false);
  loose.AddComponent<PhysicsActivator>();
  w.world.Step(PropsWorld::kFrame);
  // The activator has removed itself from the frozen object, so nothing is left there to wake it
  // later. The loose body is made kinematic until the player comes near.
  EXPECT_EQ(frozen.GetComponent<PhysicsActivator>(), nullptr);
  EXPECT_TRUE(looseBody->IsKinematic());

  w.player->character = Vector3{0, 0, 150};
  w.Step(3.1f);
  EXPECT_TRUE(frozenBody->IsKinematic());
  EXPECT_FALSE(looseBody->IsKinematic());
  // From 150 to 250 the character leaves the range, and the crate must freeze again.
  w.player->character = Vector3{0, 0, 250};
  w.Step(3.1f);
  EXPECT_TRUE(looseBody->IsKinematic());
}

TEST(OpenWorldPropsTest, GetAllChildsTakesTheFirstComponentPerObjectDepthFirst) {
  PropsWorld w;
  GameObject& root = w.Make("Root", {});
  const auto child = [&w](GameObject& parent, const std::string& name) -> GameObject& {
    GameObject& go = w.Make(name, {});
    go.GetTransform().SetParent(&parent.GetTransform(), false);
    return go;
  };
  GameObject& a = child(root, "A");
  GameObject& a1 = child(a, "A1");
  GameObject& b = child(root, "B");
  auto* onRoot = root.AddComponent<ParticlesMarker>();
  auto* onA1 = a1.AddComponent<ParticlesMarker>();
  a1.AddComponent<ParticlesMarker>();  // a second one on the same object is left out
  auto* onB = b.AddComponent<ParticlesMarker>();
  // The starting object itself is included, and A is searched through although it has no marker of
  // its own, so A1 comes before B.
  EXPECT_EQ(Tools::Utilities::GetAllChilds<ParticlesMarker>(root), (std::vector<ParticlesMarker*>{onRoot, onA1, onB}));
  EXPECT_EQ(Tools::Utilities::GetAllChilds<ParticlesMarker>(a.GetTransform()), (std::vector<ParticlesMarker*>{onA1}));
}

TEST(OpenWorldPropsTest, TheOpenWorldSetsItsFogAndStartsTheTrafficOnceTheCameraExists) {
  PropsWorld w;
  auto* manager = w.Make("OpenWorldManager", {}).AddComponent<OpenWorldManager>();
  // Checked before any step: the manager opens the minimap and sets the fog while it is being
  // added.
  EXPECT_EQ(w.services->miniMapOpened, 1);
  const Engine::FogSettings& fog = w.world.Service<Engine::GraphicsSettings>().Fog();
  EXPECT_TRUE(fog.enabled);
  EXPECT_EQ(fog.mode, Engine::FogMode::Linear);
  EXPECT_FLOAT_EQ(fog.startDistance, 250.0f);
  EXPECT_FLOAT_EQ(fog.endDistance, 950.0f);
  // Without a camera the manager keeps waiting. Once one is set, a single frame is enough to start
  // the traffic.
  w.Step(0.5f);
  EXPECT_FALSE(manager->_trafficIsInitialized);
  GameObject& camera = w.Make("Camera", {});
  w.services->camera = &camera.GetTransform();
  w.world.Step(PropsWorld::kFrame);
  EXPECT_TRUE(manager->_trafficIsInitialized);
  EXPECT_EQ(w.world.Service<Engine::TrafficSystem>().Following(), &camera.GetTransform());
  // Replacing the camera later must not redirect the traffic, which goes on following the first
  // one.
  GameObject& other = w.Make("OtherCamera", {});
  w.services->camera = &other.GetTransform();
  w.world.Step(PropsWorld::kFrame);
  EXPECT_EQ(w.world.Service<Engine::TrafficSystem>().Following(), &camera.GetTransform());  // once
}

}  // namespace
}  // namespace GameAssets::Scripts::Managers
