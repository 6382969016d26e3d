/*
 * Tests a texture's pixel access, a material's properties and queue, and an overlay's draw list
 * through their public calls. The texture and the material stand alone; the overlay is a service
 * of a World, whose steps empty its list.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/GuiOverlay.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

TEST(Texture2D, PixelsInsideOnlyAndVersionOnApply) {
  Texture2D tex(2, 1);
  EXPECT_EQ(tex.GetPixel(1, 0), (Color{1, 1, 1, 1}));
  tex.SetPixel(1, 0, Color{0, 0, 0, 0.5f});
  tex.SetPixel(2, 0, Color{0, 0, 0, 0});  // outside: ignored
  EXPECT_EQ(tex.GetPixel(1, 0).a, 0.5f);
  EXPECT_EQ(tex.GetPixel(-1, 0), (Color{0, 0, 0, 0}));
  // Writing pixels leaves the version at 0; Apply moves it to 1, so a run of writes counts as one
  // change.
  EXPECT_EQ(tex.Version(), 0u);
  tex.Apply();
  EXPECT_EQ(tex.Version(), 1u);
  EXPECT_THROW(Texture2D(0, 1), std::invalid_argument);
}

TEST(Material, PropertiesKeywordsAndQueue) {
  Material m("Glass", 2450);
  EXPECT_FALSE(m.HasProperty("_ZWrite"));
  EXPECT_EQ(m.GetInt("_ZWrite"), 0);
  m.SetInt("_ZWrite", 1);
  EXPECT_TRUE(m.HasProperty("_ZWrite"));
  EXPECT_EQ(m.GetFloat("_ZWrite"), 1.0f);
  m.EnableKeyword("_ALPHABLEND_ON");
  EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
  m.DisableKeyword("_ALPHABLEND_ON");
  // Turning off a keyword that was not on changes nothing and raises no error.
  m.DisableKeyword("_NEVER_ON");
  EXPECT_FALSE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_EQ(m.RenderQueue(), 2450);
  m.SetRenderQueue(3000);
  EXPECT_EQ(m.RenderQueue(), 3000);
  EXPECT_FALSE(m.UsesShaderRenderQueue());
  // -1 takes the override of 3000 off, and the queue given at construction, 2450, counts again.
  m.SetRenderQueue(-1);
  EXPECT_EQ(m.RenderQueue(), 2450);
}

TEST(GuiOverlay, KeepsTheCurrentFramesDrawsOnly) {
  World world;
  Texture2D tex(1, 1);
  auto& overlay = world.Service<GuiOverlay>();
  world.Step(0.02f);
  overlay.DrawTexture({0, 0, 10, 10}, tex);
  overlay.DrawTexture({1, 1, 2, 2}, tex);
  ASSERT_EQ(overlay.Draws().size(), 2u);
  EXPECT_EQ(overlay.Draws()[1].screenRect.width, 2);
  world.Step(0.02f);
  EXPECT_TRUE(overlay.Draws().empty());
}

}  // namespace
}  // namespace Engine
