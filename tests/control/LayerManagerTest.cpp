/*
 * Pins the layer numbers of LayerManager at compile time and checks that its mask fields travel
 * with an instantiated copy of the object.
 */
#include <gtest/gtest.h>

#include "base/physics/ControlComponentKinds.h"
#include "base/physics/LayerManager.h"
#include "engine/core/Engine.h"

namespace Varkendel {
namespace {

TEST(LayerManagerTest, FixedLayerNumbers) {
  // A changed number stops the build instead of failing a run.
  static_assert(LayerManager::WaterLayer == 4);
  // The car and building layers are the player manager's numbers (one table for both).
  static_assert(LayerManager::VehicleLayer == 11);
  static_assert(LayerManager::BuildingLayer == 27);
  static_assert(LayerManager::MainCameraLayer == 13);
  static_assert(LayerManager::TerrainLayer == 19);
  SUCCEED();
}

TEST(LayerManagerTest, MasksAreAuthoredFieldsCopiedWithTheObject) {
  RegisterControlComponentKinds();
  Engine::World world;
  Engine::World::Scope scope{world};
  auto* layers = Engine::GameObject::Create(world, "Layers")->AddComponent<LayerManager>();
  layers->hitPointMask = 0x1234;
  // The constant is a layer index, while a mask has one bit per layer: index 19 becomes 1 << 19,
  // which is 524288.
  layers->groundDetectionMask = 1 << LayerManager::TerrainLayer;
  Engine::GameObject* copy = Engine::Instantiate(layers->GetGameObject());
  auto* copied = copy->GetComponent<LayerManager>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->hitPointMask, 0x1234);
  EXPECT_EQ(copied->groundDetectionMask, 1 << 19);
}

}  // namespace
}  // namespace Varkendel
