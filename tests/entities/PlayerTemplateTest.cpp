/*
 * Loads the real game content into a world, instantiates the player template and checks the parts
 * that combat and drawing rely on. Hit boxes must point back at their character and carry the
 * right damage rates, and the main model must resolve without an error being logged.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/HeadlessGameStart.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "entities/character/CharacterEntity.h"
#include "entities/character/CharacterHitBox.h"
#include "entities/models/AnimatorCharacterModel.h"
#include "entities/models/CharacterModelManager.h"

namespace {

TEST(PlayerTemplateTest, ThePlayerHasAHeadBoxThatDoublesDamageAndABodyBox) {
  Engine::World world;
  Engine::World::Scope scope(world);
  const Engine::ContentReport report =
      GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
  ASSERT_TRUE(report.Clean()) << report.ToString();
  auto* prototype = Engine::Resources::Load<Varkendel::CharacterEntity>(world, "PlayerCharacter");
  ASSERT_NE(prototype, nullptr);
  // Capture starts after the content is loaded, so the error count at the end covers only
  // instantiation and what follows it.
  Engine::LogCapture log;
  Engine::GameObject* player = Engine::Instantiate(prototype->GetGameObject());
  auto* character = player->GetComponent<Varkendel::CharacterEntity>();
  std::map<std::string, float> rates;
  for (Varkendel::DamageableHitBox* box : character->HitBoxes()) {
    EXPECT_EQ(box->GetEntity(), character);
    rates[box->GetGameObject().Name()] = box->damageRate;
  }
  // Comparing the whole map also rejects a box under any other name. A hit on the head counts 2.0
  // times, one on the body 1.0.
  EXPECT_EQ(rates, (std::map<std::string, float>{{"Body", 1.0f}, {"Head", 2.0f}}));
  ASSERT_NE(character->headTransform, nullptr);
  EXPECT_EQ(character->headTransform->GetGameObject().Name(), "Head");
  // The player is drawn and animated by its own model, the one the AI drivers use too.
  auto* models = player->GetComponent<Varkendel::CharacterModelManager>();
  ASSERT_NE(models, nullptr);
  EXPECT_EQ(models->MainModel(), player->GetComponent<Varkendel::AnimatorCharacterModel>());
  // The comparison above would also hold if both sides were null, so the model's presence is
  // checked separately.
  EXPECT_NE(models->MainModel(), nullptr);
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Can't find main model"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
