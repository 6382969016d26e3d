#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PrimitiveColliders.h"
#include "support/FakeRaceServices.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/autopilot/CarObstacleSensor.h"
#include "systems/autopilot/Obstacle.h"

namespace GameAssets::Scripts::AutoPilot::test {
namespace {

constexpr float kHeight = 0.75f;

struct SensorScene {
  Engine::World world;
  Engine::World::Scope scope{world};
  TestSupport::FakeRaceServices services{world};
  AiCarController* controller = nullptr;
  CarObstacleSensor* sensor = nullptr;

  SensorScene() {
    Engine::GameObject* car = Engine::GameObject::Create(world, "own");
    controller = car->AddComponent<AiCarController>();
    car->GetTransform().SetPosition({0, kHeight, 0});
    Obstacle* box = Box(*car);
    Engine::GameObject* s = Engine::GameObject::Create(world, "sensor");
    s->GetTransform().SetParent(&car->GetTransform(), false);
    sensor = s->AddComponent<CarObstacleSensor>();
    sensor->properties = box;
    controller->steeringWaypointTarget = {0, kHeight, 30};
  }
  // A car's box: a child that stays at the car's centre.
  Obstacle* Box(Engine::GameObject& car) {
    Engine::GameObject* go = Engine::GameObject::Create(world, "box");
    go->GetTransform().SetParent(&car.GetTransform(), false);
    go->AddComponent<Engine::BoxCollider>()->SetSize({2, 1.5f, 4.5f});
    return go->AddComponent<Obstacle>();
  }
  Obstacle* Car(const Engine::Vector3& at) {
    Engine::GameObject* car = Engine::GameObject::Create(world, "other");
    car->GetTransform().SetPosition(at);
    return Box(*car);
  }
  void Wall(const Engine::Vector3& at) {
    Engine::GameObject* go = Engine::GameObject::Create(world, "wall");
    go->GetTransform().SetPosition(at);
    go->AddComponent<Engine::BoxCollider>()->SetSize({2, 1.5f, 0.5f});
  }
  void Detect() {
    world.Step(0.02f);
    sensor->Detect();
  }
};

TEST(CarObstacleSensor, CarsWithinTheOvertakeDistanceAreAvoidedOnTheClearSide) {
  struct Case {
    std::vector<Engine::Vector3> cars;
    int expected;  // index of the car steered around, -1 for none
    Engine::Vector3 target;
  };
  const Case cases[] = {
      {{{0, kHeight, 9}}, 0, {-2.35f, kHeight, 11.35f}},                  // exactly 9 m: avoided, to its left
      {{{0, kHeight, 9.01f}}, -1, {0, 0, 0}},                             // beyond the overtake distance
      {{{0, kHeight, 8}, {3, kHeight, 8}}, 1, {5.35f, kHeight, 10.35f}},  // abreast: right of the outer
      // One to its left: the right ray from that outer car finds the first again, so the car
      // passes the first on its right, the side left clear.
      {{{0, kHeight, 8}, {-3, kHeight, 8}}, 0, {2.35f, kHeight, 10.35f}},
      {{}, -1, {0, 0, 0}},
      // Two on the path: the nearer is in the way, whatever order the query returns them in and
      // though the farther lies beyond the overtake distance.
      {{{0, kHeight, 12}, {0, kHeight, 8}}, 1, {-2.35f, kHeight, 10.35f}},
      {{{0, kHeight, 8}, {0, kHeight, 12}}, 0, {-2.35f, kHeight, 10.35f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cars.size());
    SensorScene scene;
    std::vector<Obstacle*> cars;
    for (const Engine::Vector3& at : c.cars) cars.push_back(scene.Car(at));
    scene.Detect();
    if (c.expected < 0) {
      EXPECT_FALSE(scene.sensor->currentObstacle);
    } else {
      EXPECT_EQ(scene.sensor->currentObstacle.Get(), cars[static_cast<size_t>(c.expected)]);
    }
    const Engine::Vector3 p = scene.sensor->avoidanceDirection;
    EXPECT_NEAR(p.x, c.target.x, 1e-3);
    EXPECT_NEAR(p.y, c.target.y, 1e-3);
    EXPECT_NEAR(p.z, c.target.z, 1e-3);
  }
}

TEST(CarObstacleSensor, HitsOnOtherCollidersAndTheOwnBoxAreNotCounted) {
  SensorScene scene;
  scene.Wall({0, kHeight, 5});
  scene.Detect();
  EXPECT_FALSE(scene.sensor->currentObstacle);
  EXPECT_EQ(scene.sensor->dist, 0);
  // A wall in front of a car does not hide the car.
  Obstacle* car = scene.Car({0, kHeight, 8});
  scene.Detect();
  EXPECT_EQ(scene.sensor->currentObstacle.Get(), car);
  // Once the car has gone, nothing of the earlier query is read again.
  car->GetGameObject().SetActive(false);
  scene.Detect();
  EXPECT_FALSE(scene.sensor->currentObstacle);
  EXPECT_FALSE(scene.sensor->obstacleBlockedOnLeft || scene.sensor->obstacleBlockedOnRight);
}

TEST(CarObstacleSensor, ACarOffToOneSideOfTheCarAheadPassesItOnThatSideUntilItIsBehind) {
  SensorScene scene;
  // The car ahead 1.2 m to the left of the own car's centre line, on the path to its target.
  scene.controller->steeringWaypointTarget = {-1.2f, kHeight, 30};
  Obstacle* car = scene.Car({-1.2f, kHeight, 8});
  scene.Detect();
  ASSERT_EQ(scene.sensor->currentObstacle.Get(), car);
  // On its right, the side the own car is on: not across its nose to the left.
  Engine::Vector3 p = scene.sensor->avoidanceDirection;
  EXPECT_NEAR(p.x, 1.15f, 1e-3);
  EXPECT_NEAR(p.z, 10.35f, 1e-3);
  // Drawn level with it, the path ray no longer finds it: it is still the car being passed, on a
  // course beside it that runs on ahead of the own car (the overtake distance), wherever along its
  // side the own car is: never a point beside or behind the own car, which would turn it across.
  for (const float along : {1.0f, -1.0f, -3.0f}) {
    SCOPED_TRACE(along);
    car->GetTransform().Root().SetPosition({-2.5f, kHeight, along});
    scene.Detect();
    EXPECT_EQ(scene.sensor->currentObstacle.Get(), car);
    p = scene.sensor->avoidanceDirection;
    EXPECT_NEAR(p.x, -0.15f, 1e-3);
    EXPECT_NEAR(p.z, 9.0f, 1e-3);
  }
  // Once its front is behind the own car's rear, the way is clear.
  car->GetTransform().Root().SetPosition({-2.5f, kHeight, -5});
  scene.Detect();
  EXPECT_FALSE(scene.sensor->currentObstacle);
  EXPECT_EQ(scene.sensor->avoidanceDirection, Engine::Vector3::zero);
}

}  // namespace
}  // namespace GameAssets::Scripts::AutoPilot::test
