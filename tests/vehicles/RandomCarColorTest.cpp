/*
 * Builds an inactive car with two body renderers, each with its own grey paint, hands them to the
 * component and then activates the car, which makes it choose. The loop runs this once without
 * colours and once with three, in a fresh world each time. Without colours a renderer must keep
 * its own material; with them both must show one copied material in one palette colour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "systems/autopilot/RandomCarColor.h"

namespace GameAssets::Scripts::Traffic::test {
namespace {

TEST(RandomCarColor, EveryBodyRendererSharesOneCopyInAColourOfTheListOrKeepsItsMaterial) {
  const std::vector<Engine::Color> palette{{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
  for (const bool withColours : {false, true}) {
    SCOPED_TRACE(withColours);
    Engine::World world;
    Engine::World::Scope scope(world);
    Engine::Random::InitState(7);
    Engine::GameObject* car = Engine::GameObject::Create(world, "Traffic");
    // The car stays inactive until its renderers and colours are set, since activation is what
    // applies the colour.
    car->SetActive(false);
    auto* color = car->AddComponent<RandomCarColor>();
    std::vector<Engine::Renderer*> bodies;
    for (const char* name : {"Body", "Doors"}) {
      Engine::GameObject* part = Engine::GameObject::Create(world, name);
      part->GetTransform().SetParent(&car->GetTransform(), false);
      auto* renderer = part->AddComponent<Engine::Renderer>();
      renderer->materials.emplace_back(std::string(name) + "Paint");
      // The grey is not in the palette, so a renderer the component skipped would fail the colour
      // checks.
      renderer->materials.front().SetColor(RandomCarColor::kBaseColor, {0.5f, 0.5f, 0.5f, 1});
      bodies.push_back(renderer);
      color->meshRenderer.emplace_back(renderer);
    }
    if (withColours) color->colors = palette;
    car->SetActive(true);
    if (!withColours) {
      EXPECT_EQ(bodies[1]->materials.front().name, "DoorsPaint");
      EXPECT_EQ(bodies[1]->materials.front().GetColor(RandomCarColor::kBaseColor), Engine::Color(0.5f, 0.5f, 0.5f, 1));
      continue;
    }
    // Any palette entry passes; what matters is that both renderers agree with it.
    const Engine::Color chosen = color->BodyMaterial().GetColor(RandomCarColor::kBaseColor);
    EXPECT_NE(std::find(palette.begin(), palette.end(), chosen), palette.end());
    for (const Engine::Renderer* body : bodies) {
      EXPECT_EQ(body->materials.front().name, "BodyPaint");  // the first renderer's, copied
      EXPECT_EQ(body->materials.front().GetColor(RandomCarColor::kBaseColor), chosen);
    }
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Traffic::test
