#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/HeadlessGameStart.h"
#include "definitions/core/GameInstance.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "entities/models/CharacterModel2D.h"
#include "entities/movers/MovementColliderAdjustmentCustom.h"
#include "entities/movers/ObstacleDetector.h"
#include "entities/movers/ObstacleSensor.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "entities/movers/RigidBodyEntityMovement2D.h"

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
  // The figure and the hit boxes stand on the root: every posture's capsule rests its lowest
  // point a little above it (the controller's skin), none below it, and the capsule the mover
  // starts from is the standing one.
  const auto bottom = [](const Varkendel::ColliderAdjustmentSettings& s) {
    return s.center.y - (s.direction == Engine::CapsuleDirection::Y ? s.height / 2 : s.radius);
  };
  for (const Varkendel::ColliderAdjustmentSettings* s :
       {&shapes->standSettings, &shapes->crouchSettings, &shapes->crawlSettings, &shapes->swimSettings}) {
    EXPECT_GE(bottom(*s), 0.0f);
    EXPECT_LE(bottom(*s), 0.1f);
  }
  const auto* capsule = copy->GetComponent<Engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->Center(), shapes->standSettings.center);
  EXPECT_FLOAT_EQ(capsule->Height(), shapes->standSettings.height);
  EXPECT_FLOAT_EQ(capsule->Radius(), shapes->standSettings.radius);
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

namespace {

// The shipped 2D wolf: the 2D mover on its Box2D body, and a sprite model whose every movement
// record has a clip of its own for each of the eight facings, each of them files that exist.
TEST(MovementContentTest, TwoDimensionalWolfHasTheMoverAndEightFacingsPerRecord) {
  Engine::World world;
  Engine::World::Scope scope(world);
  const Engine::ContentReport report =
      GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
  ASSERT_TRUE(report.Clean()) << report.ToString();
  Engine::Template* wolf = world.Service<Engine::ContentStore>().FindTemplate("WolfMonster2D");
  ASSERT_NE(wolf, nullptr);
  Engine::GameObject* copy = wolf->Instantiate();
  EXPECT_NE(copy->GetComponent<Varkendel::RigidBodyEntityMovement2D>(), nullptr);
  ASSERT_NE(copy->GetComponent<Engine::Rigidbody2D>(), nullptr);
  const auto* model = copy->GetComponent<Varkendel::CharacterModel2D>();
  ASSERT_NE(model, nullptr);
  EXPECT_NE(model->spriteRenderer, nullptr);
  using Varkendel::DirectionType2D;
  const DirectionType2D facings[] = {DirectionType2D::Down,   DirectionType2D::Up,       DirectionType2D::Left,
                                     DirectionType2D::Right,  DirectionType2D::DownLeft, DirectionType2D::DownRight,
                                     DirectionType2D::UpLeft, DirectionType2D::UpRight};
  for (const auto* record :
       {&model->idleAnimation2D, &model->moveAnimation2D, &model->sprintAnimation2D, &model->deadAnimation2D,
        static_cast<const Varkendel::CharacterAnimation2D*>(&model->defaultAttackAnimation2D)}) {
    std::set<const AnimationClip2D*> distinct;
    for (DirectionType2D facing : facings) {
      const AnimationClip2D* clip = record->GetClipByDirection(facing);
      ASSERT_NE(clip, nullptr);
      distinct.insert(clip);
      ASSERT_FALSE(clip->frames.empty()) << clip->Name();
      for (const auto& frame : clip->frames)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Engine::BuildContentDir()) / frame.key)) << frame.key;
    }
    EXPECT_EQ(distinct.size(), 8u) << "no facing borrows another's clip";
  }
  EXPECT_TRUE(model->moveAnimation2D.left->flipX) << "the left side mirrors the right side's drawings";
}

}  // namespace
