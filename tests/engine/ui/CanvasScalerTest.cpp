/*
 * Checks the scale factor a canvas gets from the screen size and the scaler's settings. Each test
 * sets a resolution, steps the world one frame and reads the factor from the canvas.
 */
#include <gtest/gtest.h>

#include "UiTestScreen.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

struct ScaleCase {
  CanvasScaleMode mode;
  float reference[2];
  // 0 follows the width, 1 the height, and values between blend the two.
  float match;
  int32_t screen[2];
  float factor;
};

TEST(CanvasScalerTest, FactorsFollowTheScreenAsConfigured) {
  // For 1920 x 1080 against 1280 x 720, matching the width gives 1920 / 1280 = 1.5. The
  // half-and-half case needs the ratios multiplied as powers: 2^0.5 * 0.5^0.5 = 1, where a plain
  // average of 2 and 0.5 would give 1.25.
  const ScaleCase cases[] = {
      {CanvasScaleMode::ConstantPixelSize, {1280, 720}, 0, {3840, 2160}, 1.25f},  // the fixed factor, any screen
      {CanvasScaleMode::ScaleWithScreenSize, {1280, 720}, 0, {1920, 1080}, 1.5f},
      {CanvasScaleMode::ScaleWithScreenSize, {1280, 720}, 1, {1280, 1440}, 2.0f},  // matching the height
      {CanvasScaleMode::ScaleWithScreenSize, {1280, 720}, 0, {1280, 1440}, 1.0f},  // matching the width
      // Twice as wide and half as high, matched half and half: the two cancel out.
      {CanvasScaleMode::ScaleWithScreenSize, {1000, 1000}, 0.5f, {2000, 500}, 1.0f},
      {CanvasScaleMode::ScaleWithScreenSize, {1000, 1000}, 7, {2000, 500}, 0.5f},  // match clamped to 1
      {CanvasScaleMode::ScaleWithScreenSize, {0, 720}, 0, {1920, 1080}, 1.0f},     // no reference: unscaled
  };
  for (const ScaleCase& c : cases) {
    // A new world for each case, so no screen size or canvas carries over.
    World world;
    World::Scope scope(world);
    Screen::Of(world).SetResolution(c.screen[0], c.screen[1], false);
    GameObject* root = UiTest::RootCanvas(world, "Hud");
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = c.mode;
    // Set in every case, though only the constant mode may use it; the other cases would show it
    // if it leaked in.
    scaler->scaleFactor = 1.25f;
    scaler->referenceResolution = {c.reference[0], c.reference[1]};
    scaler->matchWidthOrHeight = c.match;
    world.Step(1.0f / 60.0f);
    EXPECT_NEAR(root->GetComponent<Canvas>()->scaleFactor, c.factor, 1e-4f)
        << c.screen[0] << "x" << c.screen[1] << " match " << c.match;
  }
}

TEST(CanvasScalerTest, AResizedScreenRescalesTheCanvasOnTheNextFrame) {
  World world;
  World::Scope scope(world);
  Screen::Of(world).SetResolution(1280, 720, false);
  GameObject* root = UiTest::RootCanvas(world, "Hud");
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1280, 720};
  world.Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->scaleFactor, 1.0f);

  Screen::Of(world).SetResolution(2560, 1440, false);
  world.Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->scaleFactor, 2.0f);
  // The layout keeps its authored size: the canvas spans the reference resolution.
  const Vector2 size = RectTransform::Ensure(*root).Size();
  // Screen size over factor: 2560 / 2 = 1280 across and 1440 / 2 = 720 down.
  EXPECT_NEAR(size.x, 1280, 0.5f);
  EXPECT_NEAR(size.y, 720, 0.5f);
}

}  // namespace
}  // namespace Engine
