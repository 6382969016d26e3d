/*
 * Checks how the player controller previews a building before it is placed: first the static grid
 * and angle arithmetic on tables, then a live preview in a client world that runs beside a host.
 * The fixture builds an inactive template piece in the client world. Each live test hands it to
 * the controller inside that world's scope and steps the clock once before reading the preview.
 * Later input goes through the tape, so a turn or a destroy reaches the controller as a held
 * button would.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/controller/PlayerCharacterController.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/building/BuildingEntityKinds.h"
#include "entities/building/GameBuildingEntity.h"
#include "entities/building/PlacementDetector.h"
#include "support/ControllerWorlds.h"

namespace {

using TestSupport::InputTape;
using Varkendel::GameBuildingEntity;
using Varkendel::PlayerCharacterController;

TEST(BuildingPreviewRulesTest, PositionsSnapToTheNearestGridPointWithHalvesToTheEvenNeighbour) {
  struct Case {
    float grid, offset;
    Engine::Vector3 from, to;
  };
  // The expected values fit rounding (value - offset) / grid, then scaling back and adding the
  // offset again. With grid 2 and offset 1, 2.2 gives 0.6, rounds to 1 and lands on 3. With grid 1
  // and offset 6, 6.5 gives 0.5 and goes down to 6, while 7.5 gives 1.5 and goes up to 8.
  const std::vector<Case> cases = {
      {1, 6, {6.5f, 0.5f, 7.5f}, {6, 0, 8}},
      {1, 0, {2.5f, 3.5f, -2.5f}, {2, 4, -2}},
      {2, 1, {2.2f, -0.9f, 4.1f}, {3, -1, 5}},
  };
  for (const Case& c : cases) {
    const Engine::Vector3 snapped = PlayerCharacterController::PositionToGrid(c.grid, c.offset, c.from);
    EXPECT_FLOAT_EQ(snapped.x, c.to.x);
    EXPECT_FLOAT_EQ(snapped.y, c.to.y);
    EXPECT_FLOAT_EQ(snapped.z, c.to.z);
  }
  struct Angle {
    int32_t angle, min, max, expected;
  };
  // A full turn comes off before the limits apply: 450 becomes 90, not 360. Exactly 360 is kept,
  // and 100 with a maximum of 90 is simply cut to 90.
  for (const Angle& a : std::vector<Angle>{
           {450, -360, 360, 90}, {-450, -360, 360, -90}, {360, -360, 360, 360}, {100, 0, 90, 90}, {-10, 0, 90, 0}})
    EXPECT_EQ(PlayerCharacterController::ClampAngleBetweenMinAndMax(a.angle, a.min, a.max), a.expected) << a.angle;
}

// The client's controller with a real piece to preview: a 1x1x1 piece whose mesh is a child.
class BuildingPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Varkendel::RegisterBuildingEntityKinds();
    w.SetReach(5, 2);
    ASSERT_TRUE(w.Start());
    client = w.SpawnPlayer({0, 0, 0}, &host);
    ASSERT_TRUE(client);
    controller = w.controller;
    Engine::World::Scope scope(w.worlds.client.world);
    source = Engine::GameObject::Create(w.worlds.client.world, "PieceTemplate");
    source->SetActive(false);
    source->AddComponent<GameBuildingEntity>();
    Engine::GameObject* mesh = Engine::GameObject::Create(w.worlds.client.world, GameBuildingEntity::kMeshGroupName);
    mesh->GetTransform().SetParent(&source->GetTransform(), false);
  }
  // Makes the client world current just for the duration of the call. Clock steps stay outside it.
  template <class Fn>
  void OnClient(Fn&& fn) {
    Engine::World::Scope scope(w.worlds.client.world);
    fn();
  }
  // Replaces the tape with one input repeated and steps the clock by the same count, so frames
  // left from an earlier call are not replayed.
  void Play(const InputTape::Frame& frame, int frames) {
    w.tape->Clear().Add(frame, static_cast<size_t>(frames));
    w.tape->Start();
    w.worlds.clock.StepFrames(frames);
  }
  // Null both when nothing is being constructed and when the entity is of another type, so tests
  // assert the result before using it.
  GameBuildingEntity* Preview() const {
    return dynamic_cast<GameBuildingEntity*>(controller->ConstructingBuildingEntity());
  }

  TestSupport::ControllerWorlds w;
  Varkendel::PlayerCharacterEntity* client = nullptr;
  Varkendel::PlayerCharacterEntity* host = nullptr;
  PlayerCharacterController* controller = nullptr;
  Engine::GameObject* source = nullptr;
};

TEST_F(BuildingPreviewTest, ThePreviewSnapsInFrontOfTheCharacterAndItsMeshFollowsAtSixUnitsASecond) {
  OnClient([&] { controller->InstantiateConstructingBuilding(*source); });
  w.worlds.clock.Step();
  GameBuildingEntity* preview = Preview();
  ASSERT_TRUE(preview && preview->IsBuildMode());
  // 0.5 to the right, 2 forward and 1 up from the origin: (0.5, 1, 2) snaps to (0, 1, 2).
  const Engine::Vector3 root = preview->GetTransform().Position();
  EXPECT_FLOAT_EQ(root.x, 0);
  EXPECT_FLOAT_EQ(root.y, 1);
  EXPECT_FLOAT_EQ(root.z, 2);
  Engine::Transform* mesh = preview->meshGroup;
  ASSERT_TRUE(mesh && mesh->Parent() == nullptr) << "the mesh is detached in build mode";
  w.worlds.clock.StepSeconds(1);
  EXPECT_LT(Engine::Vector3::Distance(mesh->Position(), root), 1e-3f) << "it has caught up";

  // Half a second at 6 units a second covers 3 of the 10 units, leaving 7.
  OnClient([&] { mesh->SetPosition(root + Engine::Vector3{0, 0, 10}); });
  w.worlds.clock.StepSeconds(0.5f);
  EXPECT_NEAR(Engine::Vector3::Distance(mesh->Position(), root), 10 - 3, 0.15f) << "10 away: followed";
  // Following would need almost two seconds for 11 units; closing the gap in one step proves the
  // jump.
  OnClient([&] { mesh->SetPosition(root + Engine::Vector3{0, 0, 11}); });
  w.worlds.clock.Step();
  EXPECT_LT(Engine::Vector3::Distance(mesh->Position(), root), 0.2f) << "11 away: jumps to it";
}

TEST_F(BuildingPreviewTest, RightTurnsStepNinetyDegreesButNotWhileTheMeshIsStillTurning) {
  OnClient([&] { controller->InstantiateConstructingBuilding(*source); });
  w.worlds.clock.Step();
  ASSERT_TRUE(Preview());
  InputTape::Frame right;
  right.state.rotateBlockRight = true;
  Play(right, 1);
  EXPECT_EQ(controller->BuildYRotate(), 90);
  EXPECT_TRUE(controller->IsRotatingPreview());
  // This press is dropped, not queued: the first turn after the mesh settles gives 180, not 270.
  Play(right, 1);
  EXPECT_EQ(controller->BuildYRotate(), 90) << "ignored while the mesh turns";
  std::vector<int32_t> angles;
  for (int i = 0; i < 4; ++i) {
    Play(InputTape::Frame{}, 120);  // the mesh settles
    EXPECT_FALSE(controller->IsRotatingPreview());
    Play(right, 1);
    angles.push_back(controller->BuildYRotate());
  }
  // 360 is reported as it is, and only the next turn, to 450, wraps to 90.
  EXPECT_EQ(angles, (std::vector<int32_t>{180, 270, 360, 90}));
}

TEST_F(BuildingPreviewTest, TheFirstDestroyInputTurnsThePreviewIntoTheRemover) {
  OnClient([&] {
    Engine::GameObject* removerSource = Engine::GameObject::Create(w.worlds.client.world, "Remover");
    removerSource->SetActive(false);
    removerSource->AddComponent<GameBuildingEntity>();
    w.worlds.client.gameInstance->buildingRemover = removerSource->GetComponent<GameBuildingEntity>();
    controller->InstantiateConstructingBuilding(*source);
  });
  w.worlds.clock.Step();
  InputTape::Frame destroy;
  destroy.state.destroyBlock = true;
  Play(destroy, 1);
  // Fetched again because the destroy input changes which entity the controller is constructing.
  GameBuildingEntity* remover = Preview();
  ASSERT_TRUE(remover);
  EXPECT_TRUE(remover->IsRemover());
  EXPECT_TRUE(controller->IsDestroyBuildingMode());
  // The first destroy input only switches the mode; nothing is sent to the request sender yet.
  EXPECT_TRUE(w.requests->calls.empty());
}

}  // namespace
