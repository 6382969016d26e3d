/*
 * Checks small value types for layers, scenes, tags, sprite clips and title colours, and one
 * setting that is kept in storage. The value types are tested alone, without a world. The setting
 * is written in one world and read back in a second one that shares only the content folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/utils/AnimationClip2D.h"
#include "base/utils/AuthoringAttributes.h"
#include "base/utils/GameSettings.h"
#include "base/utils/SceneReferences.h"
#include "engine/core/Engine.h"
#include "engine/fixtures/ContentFolder.h"
#include "engine/storage/StorageService.h"

namespace {

TEST(LayerRefTest, SetTakesOneToThirtyOneOnly) {
  LayerRef layer;
  layer.Set(0);
  EXPECT_EQ(layer.LayerIndex(), 0);
  layer.Set(31);
  EXPECT_EQ(static_cast<int32_t>(layer), 31);
  EXPECT_EQ(static_cast<uint32_t>(layer.Mask()), 1u << 31);
  // Values out of range are ignored, so the 31 set before survives both calls.
  layer.Set(32);
  layer.Set(-1);
  EXPECT_EQ(layer.LayerIndex(), 31);
  layer.Set(4);
  EXPECT_EQ(layer.Mask(), 16);
}

TEST(SceneRefTest, SetOnlyWithAName) {
  SceneRef scene;
  EXPECT_FALSE(scene.IsSet());
  scene.SetSceneName("Town");
  EXPECT_TRUE(scene.IsSet());
  EXPECT_EQ(static_cast<const std::string&>(scene), "Town");
  TagRef tag;
  tag.Set("Player");
  EXPECT_EQ(tag.Tag(), "Player");
}

TEST(AnimationClip2DTest, LengthFromFramesAndRate) {
  AnimationClip2D clip;
  clip.frames.resize(10);
  EXPECT_FLOAT_EQ(clip.Length(), 2.0f);
  // Ten frames lasting 2 seconds imply a rate of 5. Setting the length changes the rate and not
  // the frames: 10 / 4 = 2.5.
  clip.SetLength(4);
  EXPECT_FLOAT_EQ(clip.framesPerSec, 2.5f);
}

// The first four values are used and a fifth is ignored; three values get alpha 1. With fewer than
// three, even the given 0.5 is dropped and red stays 0.
TEST(ArrayElementTitleAttributeTest, ColourFromValues) {
  const Engine::Color four = ArrayElementTitleAttribute::GetColor({0.1f, 0.2f, 0.3f, 0.4f, 0.9f});
  EXPECT_FLOAT_EQ(four.a, 0.4f);
  const Engine::Color three = ArrayElementTitleAttribute::GetColor({0.1f, 0.2f, 0.3f});
  EXPECT_FLOAT_EQ(three.a, 1.0f);
  const Engine::Color few = ArrayElementTitleAttribute::GetColor({0.5f});
  EXPECT_FLOAT_EQ(few.r, 0.0f);
  EXPECT_FLOAT_EQ(few.a, 1.0f);
}

TEST(GameSettingsTest, AimAssistIsOnUntilChangedAndSavedAtOnce) {
  Engine::Testing::ContentFolder folder;
  {
    // This world is gone before the next one opens, so the 0 read at the end can only come from
    // the folder.
    Engine::World world;
    Engine::World::Scope scope(world);
    world.Service<Engine::StorageService>().SetRoot(folder.Path());
    GameSettings settings;
    EXPECT_EQ(settings.AimAssistSettings(), 1);
    settings.SetAimAssistSettings(0);
    EXPECT_FALSE(world.Service<Engine::StorageService>().Preferences().HasUnflushedWrites());
  }
  Engine::World world;
  Engine::World::Scope scope(world);
  world.Service<Engine::StorageService>().SetRoot(folder.Path());
  EXPECT_EQ(GameSettings().AimAssistSettings(), 0);
}

}  // namespace
