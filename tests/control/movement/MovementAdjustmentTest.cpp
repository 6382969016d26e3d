#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/physics/LayerManager.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/movers/MovementColliderAdjustment.h"
#include "entities/movers/MovementColliderAdjustmentCustom.h"
#include "entities/movers/MovementTransformAdjustment.h"
#include "entities/movers/ObstacleDetector.h"
#include "entities/movers/ObstacleSensor.h"
#include "support/MovementCharacter.h"
#include "support/OfflineMovementWorld.h"
#include "support/TestCarEntity.h"

namespace {

using Engine::Vector3;
using TestSupport::MovementTestCharacter;
using Varkendel::ColliderAdjustmentSettings;
using Varkendel::ExtraMovementState;
using Varkendel::MovementState;
using E = Varkendel::ExtraMovementState;

// The four shapes, told apart by their radius.
void SetShapes(Varkendel::MovementColliderAdjustment& a) {
  a.standSettings = {{0, 1, 0}, 0.4f, 2.0f, Engine::CapsuleDirection::Y};
  a.crouchSettings = {{0, 0.6f, 0}, 0.41f, 1.2f, Engine::CapsuleDirection::Y};
  a.crawlSettings = {{0, 0.3f, 0}, 0.3f, 0.6f, Engine::CapsuleDirection::Z};
  a.swimSettings = {{0, 0.8f, 0}, 0.42f, 1.6f, Engine::CapsuleDirection::Y};
}

// A posture test's character: no mover, so the test sets its movement values on the server, and
// an adjustment of the kind T with the four shapes.
template <class T>
struct PostureCharacter {
  TestSupport::OfflineMovementWorld world{false};
  MovementTestCharacter* entity = nullptr;
  T* adjustment = nullptr;
  Engine::CharacterController* controller = nullptr;
  Engine::CapsuleCollider* capsule = nullptr;

  explicit PostureCharacter(bool withController) {
    const TestSupport::EntityTemplate t{"Posture", [withController](Engine::GameObject& go) {
                                          TestSupport::AddCharacterCapsule(go);
                                          if (withController) go.AddComponent<Engine::CharacterController>();
                                          SetShapes(*go.AddComponent<T>());
                                          go.AddComponent<MovementTestCharacter>();
                                        }};
    entity = world.Spawn<MovementTestCharacter>(t, {}, false);
    adjustment = entity->GetGameObject().template GetComponent<T>();
    controller = entity->GetGameObject().template GetComponent<Engine::CharacterController>();
    capsule = entity->GetGameObject().template GetComponent<Engine::CapsuleCollider>();
  }
  void Frame(bool underWater, E extra) {
    {
      Engine::World::Scope scope(world.World());
      entity->SetMovement(underWater ? MovementState::IsUnderWater : MovementState::IsGrounded);
      entity->SetExtraMovement(extra);
    }
    world.Step();
  }
  float Radius() const { return controller ? controller->Radius() : capsule->Radius(); }
};

// Which shape each late frame applies, over a run of postures: once per change, the posture's
// shape under water too, the stand shape on leaving the water or a crouch or crawl.
TEST(MovementColliderAdjustmentTest, ShapesSwitchOncePerChange) {
  struct Frame {
    bool underWater;
    E extra;
    const char* applied;  // "" when nothing is applied
  };
  const Frame frames[] = {
      {false, E::None, ""},
      {false, E::IsCrouching, "crouchSettings"},
      {false, E::IsCrouching, ""},
      {false, E::None, "standSettings"},
      {false, E::IsCrawling, "crawlSettings"},
      {false, E::IsSprinting, "standSettings"},
      {false, E::IsWalking, "standSettings"},
      {true, E::IsWalking, "swimSettings"},
      {true, E::IsWalking, ""},
      {true, E::IsCrouching, ""},  // the server's filter drops postures under water: no change
      {false, E::None, "standSettings"},
      {false, E::None, ""},
  };
  for (bool withController : {true, false}) {
    SCOPED_TRACE(withController ? "capsule controller" : "capsule collider only");
    PostureCharacter<Varkendel::MovementColliderAdjustment> c(withController);
    std::vector<std::string> logged;
    const auto listener = Engine::Log::AddListener([&](const Engine::LogEntry& e) {
      if (e.message.find("Settings") != std::string::npos) logged.push_back(e.message);
    });
    for (size_t i = 0; i < std::size(frames); ++i) {
      logged.clear();
      c.Frame(frames[i].underWater, frames[i].extra);
      const std::vector<std::string> expected =
          *frames[i].applied ? std::vector<std::string>{frames[i].applied} : std::vector<std::string>{};
      EXPECT_EQ(logged, expected) << "frame " << i;
    }
    Engine::Log::RemoveListener(listener);
    EXPECT_FLOAT_EQ(c.Radius(), 0.4f) << "standing again";
  }
}

// The collider-only form sets the axis too; with a controller, only the controller changes.
TEST(MovementColliderAdjustmentTest, ControllerTakesTheShapeBeforeTheCollider) {
  PostureCharacter<Varkendel::MovementColliderAdjustment> bare(false);
  bare.Frame(false, E::IsCrawling);
  EXPECT_FLOAT_EQ(bare.capsule->Height(), 0.6f);
  EXPECT_EQ(bare.capsule->Direction(), Engine::CapsuleDirection::Z);

  PostureCharacter<Varkendel::MovementColliderAdjustment> both(true);
  both.Frame(false, E::IsCrawling);
  EXPECT_FLOAT_EQ(both.controller->Height(), 0.6f);
  EXPECT_FLOAT_EQ(both.capsule->Height(), 2.0f);
}

// The custom form: the capsule is off through boarding, riding and leaving and back after; it
// stops colliding with the car it rides, and collides with it again once the ride is over.
TEST(MovementColliderAdjustmentTest, CapsuleIsOffWhileRidingAndCollidesWithTheCarAfter) {
  PostureCharacter<Varkendel::MovementColliderAdjustmentCustom> c(false);
  Engine::World::Scope scope(c.world.World());
  for (int status : {1, 3, 5, 7, 10}) {
    c.entity->SetPlayerMountingStatus(status);
    // The shape follows the status at the end of the frame (leaving with no car to leave ends
    // the ride at once): off for every step of a ride.
    c.world.Step();
    const int32_t now = c.entity->PlayerMountingStatus();
    EXPECT_EQ(c.capsule->Enabled(), now == 0) << "status " << status << ", now " << now;
  }
  c.entity->SetPlayerMountingStatus(0);
  c.world.Step();
  EXPECT_TRUE(c.capsule->Enabled());

  // A car to ride, on the vehicle layer.
  const TestSupport::EntityTemplate carTemplate{"Car", [](Engine::GameObject& go) {
                                                  go.SetLayer(Varkendel::LayerManager::VehicleLayer);
                                                  go.AddComponent<Engine::BoxCollider>();
                                                  go.AddComponent<TestSupport::TestCarEntity>()->SetSeatCount(2);
                                                }};
  auto* car = c.world.Spawn<TestSupport::TestCarEntity>(carTemplate, {5, 0, 0}, false);
  ASSERT_NE(car, nullptr);
  auto* carCollider = car->GetGameObject().GetComponent<Engine::BoxCollider>();
  Engine::Collision hit;
  hit.collider = carCollider;
  hit.gameObject = &car->GetGameObject();

  c.adjustment->OnCollisionEnter(hit);
  EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(*carCollider, *c.capsule)) << "not a passenger yet";

  ASSERT_TRUE(c.entity->EnterVehicle(car, 1));
  c.world.Step();
  c.adjustment->OnCollisionEnter(hit);
  EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(*carCollider, *c.capsule));
  c.adjustment->OnCollisionEnter(hit);
  EXPECT_EQ(c.adjustment->IgnoredCollisionCount(), 1u);

  c.entity->ExitVehicle();
  c.world.Step();
  EXPECT_EQ(c.entity->GetPassengingVehicle().objectId, 0u);
  EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(*carCollider, *c.capsule)) << "collides with the car again";
  EXPECT_EQ(c.adjustment->IgnoredCollisionCount(), 0u);
}

// The child slides toward the posture's position at translateSpeed and stops exactly on it.
TEST(MovementTransformAdjustmentTest, ChildSlidesAndStopsOnItsTarget) {
  TestSupport::OfflineMovementWorld world(false);
  const TestSupport::EntityTemplate t{"Sliding", [](Engine::GameObject& go) {
                                        auto* child = Engine::GameObject::Create(go.GetWorld(), "CameraTarget");
                                        child->GetTransform().SetParent(&go.GetTransform(), false);
                                        auto* a = go.AddComponent<Varkendel::MovementTransformAdjustment>();
                                        a->targetTransform = &child->GetTransform();
                                        a->standSettings.localPosition = {0, 1.6f, 0};
                                        a->crouchSettings.localPosition = {0, 1.0f, 0};
                                        a->swimSettings.localPosition = {0, 0.5f, 0.5f};
                                        go.AddComponent<MovementTestCharacter>();
                                      }};
  auto* entity = world.Spawn<MovementTestCharacter>(t, {}, false);
  ASSERT_NE(entity, nullptr);
  auto* adjustment = entity->GetGameObject().GetComponent<Varkendel::MovementTransformAdjustment>();
  Engine::Transform* child = adjustment->targetTransform;
  world.Step(60);
  EXPECT_EQ(child->LocalPosition(), (Vector3{0, 1.6f, 0}));

  {
    Engine::World::Scope scope(world.World());
    entity->SetExtraMovement(E::IsCrouching);
  }
  world.Step(7);  // the late frame that picks the target, then six frames of sliding
  EXPECT_NEAR(child->LocalPosition().y, 1.6f - 6 * 5.0f / 60.0f, 1e-4f);
  world.Step(30);
  EXPECT_EQ(child->LocalPosition(), (Vector3{0, 1.0f, 0})) << "exactly on it";

  {
    Engine::World::Scope scope(world.World());
    entity->SetMovement(MovementState::IsUnderWater);
  }
  world.Step(60);
  EXPECT_EQ(child->LocalPosition(), (Vector3{0, 0.5f, 0.5f})) << "under water the swim position wins";
}

// The avoidance target for every pattern of blocked sensors that matters.
TEST(ObstacleDetectorTest, AvoidanceTargetScansLeftThenRight) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::GameObject* root = Engine::GameObject::Create(world, "ObstacleDetector");
  root->SetActive(false);  // wakes once its sensors are there, as a template would
  auto* detector = root->AddComponent<Varkendel::ObstacleDetector>();
  std::vector<Varkendel::ObstacleSensor*> sensors;
  for (int i = 0; i < Varkendel::ObstacleDetector::kSensorCount; ++i) {
    Engine::GameObject* s = Engine::GameObject::Create(world, Varkendel::ObstacleDetector::SensorName(i));
    s->GetTransform().SetParent(&root->GetTransform(), false);
    Engine::GameObject* marker = Engine::GameObject::Create(world, Varkendel::ObstacleSensor::kMarkerName);
    marker->GetTransform().SetParent(&s->GetTransform(), false);
    marker->GetTransform().SetPosition({static_cast<float>(i + 1), 0, 0});  // sensor i steers to x = i + 1
    sensors.push_back(s->AddComponent<Varkendel::ObstacleSensor>());
  }
  // The detector binds its sensors by name when it wakes.
  root->SetActive(true);
  world.Step(0.02f);
  ASSERT_EQ(detector->Sensor(14), sensors[14]);

  struct Case {
    const char* name;
    std::vector<int> blocked;
    float expectedX;  // 0: no avoidance
  };
  const Case cases[] = {
      {"nothing blocked", {}, 0},
      {"far side sensor only", {4, 11}, 0},
      {"near left blocks the way ahead", {1}, 1},
      {"near right, third out", {10}, 1},
      {"front: first free on the left", {0}, 2},
      {"front and the first two left", {0, 1, 2}, 4},
      {"front and the whole left: the right", {0, 1, 2, 3, 4, 5, 6, 7}, 9},
      {"front and all but R14", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 15},
      {"everything blocked", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto* s : sensors) s->detected = false;
    for (int i : c.blocked) sensors[static_cast<size_t>(i)]->detected = true;
    EXPECT_EQ(detector->AvoidanceTarget(), (Vector3{c.expectedX, 0, 0}));
  }
}

}  // namespace
