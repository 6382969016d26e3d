#include <gtest/gtest.h>

#include "app/HeadlessGameStart.h"
#include "definitions/core/GameInstance.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "entities/movers/MovementColliderAdjustmentCustom.h"
#include "entities/movers/ObstacleDetector.h"
#include "entities/movers/ObstacleSensor.h"
#include "entities/movers/RigidBodyEntityMovement.h"

namespace {

// The shipped player template carries the mover, the posture shapes and a detector whose fifteen
// sensors bind when it is made; the game settings put characters on layer 14 with the tag "Player".
TEST(MovementContentTest, PlayerTemplateCarriesTheMoverShapesAndDetector) {
  Engine::World world;
  Engine::World::Scope scope(world);
  const Engine::ContentReport report =
      GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
  ASSERT_TRUE(report.Clean()) << report.ToString();
  auto& store = world.Service<Engine::ContentStore>();

  Engine::Template* player = store.FindTemplate("PlayerCharacter");
  ASSERT_NE(player, nullptr);
  Engine::GameObject* copy = player->Instantiate();
  EXPECT_EQ(copy->Layer(), 14);
  EXPECT_EQ(copy->Tag(), "Player");
  auto* mover = copy->GetComponent<Varkendel::RigidBodyEntityMovement>();
  ASSERT_NE(mover, nullptr);
  EXPECT_TRUE(mover->autoSwimToSurface);
  auto* shapes = copy->GetComponent<Varkendel::MovementColliderAdjustmentCustom>();
  ASSERT_NE(shapes, nullptr);
  EXPECT_LT(shapes->crouchSettings.height, shapes->standSettings.height);
  EXPECT_LT(shapes->crawlSettings.height, shapes->crouchSettings.height);
  EXPECT_GT(shapes->swimSettings.radius, 0);
  auto* detector = copy->GetComponentInChildren<Varkendel::ObstacleDetector>(true);
  ASSERT_NE(detector, nullptr);
  for (int i = 0; i < Varkendel::ObstacleDetector::kSensorCount; ++i) {
    const Varkendel::ObstacleSensor* sensor = detector->Sensor(i);
    ASSERT_NE(sensor, nullptr) << Varkendel::ObstacleDetector::SensorName(i);
    EXPECT_NE(sensor->avoidanceDirection, nullptr) << Varkendel::ObstacleDetector::SensorName(i);
  }

  Engine::Template* settings = store.FindTemplate("GameInstance");
  ASSERT_NE(settings, nullptr);
  const auto* instance = settings->Root().GetComponent<Varkendel::GameInstance>();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->characterLayer.LayerIndex(), 14);
  EXPECT_EQ(instance->playerTag.Tag(), "Player");
}

}  // namespace
