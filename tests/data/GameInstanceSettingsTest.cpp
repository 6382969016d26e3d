/*
 * Covers GameInstance settings that need no loaded data, namely layer masks, default values, the
 * experience table and the home scene, and then how GameInstanceTools finds its instance. The
 * settings tests construct a GameInstance directly, without a world, so they see plain field
 * values; the tools test needs a world because the lookup goes through a game object.
 */
#include <gtest/gtest.h>

#include "definitions/core/GameInstance.h"
#include "definitions/core/GameInstanceTools.h"
#include "engine/core/Engine.h"

namespace Varkendel {
namespace {

LayerRef Layer(int32_t index) {
  LayerRef l;
  l.Set(index);
  return l;
}
// Unsigned values keep the bit patterns comparable with the ~ expressions below.
uint32_t U(int32_t mask) { return static_cast<uint32_t>(mask); }

TEST(LayerMaskTest, WithoutIgnoredLayersTheTargetMaskClearsLayersOneTwoAndFour) {
  GameInstance gi;
  // 0x16 is binary 10110, that is bits 1, 2 and 4. Of these, mixing in the ignore layers
  // contributes only bit 2, which is the 4 expected on the next line.
  EXPECT_EQ(U(gi.GetTargetLayerMask()), ~0x16u);
  EXPECT_EQ(U(gi.MixWithIgnoreRaycastLayers(0)), 4u);
}

TEST(LayerMaskTest, EveryMaskAsDefined) {
  GameInstance gi;
  gi.characterLayer = Layer(8);
  gi.itemDropLayer = Layer(9);
  gi.buildingLayer = Layer(10);
  gi.harvestableLayer = Layer(11);
  gi.buildingPreviewLayer = Layer(12);
  gi.ignoreRaycastLayers = {Layer(20), Layer(8)};
  // Layer 8 is both the character layer and an ignored layer, so its bit is clear in every
  // inverted mask, even in the monster spawn row, which does not name c.
  const uint32_t always = 0x16u | (1u << 20) | (1u << 8);
  const uint32_t c = 1u << 8, i = 1u << 9, b = 1u << 10, h = 1u << 11;
  struct Case {
    const char* name;
    uint32_t actual;
    uint32_t expected;
  };
  // All rows but one list the layers to leave out and invert them. The damageable mask instead
  // lists the layers to hit, so layer 8 stays set there although it is ignored.
  const Case cases[] = {
      {"target", U(gi.GetTargetLayerMask()), ~always},
      {"damageable", U(gi.GetDamageableLayerMask()), c | b | h},  // ignore layers not mixed in
      {"build", U(gi.GetBuildLayerMask()), ~(always | c | i | h)},
      {"item drop ground", U(gi.GetItemDropGroundDetectionLayerMask()), ~(always | c | i)},
      {"monster spawn ground", U(gi.GetMonsterSpawnGroundDetectionLayerMask()), ~(always | b | h)},
      {"harvestable spawn ground", U(gi.GetHarvestableSpawnGroundDetectionLayerMask()), ~(always | c | i | b | h)},
      {"area skill ground", U(gi.GetAreaSkillGroundDetectionLayerMask()), ~(always | c | i | h)},
  };
  for (const Case& k : cases) EXPECT_EQ(k.actual, k.expected) << k.name;
  // No mask names the building preview layer: the inverted masks keep bit 12 set and the
  // damageable one lacks it. The std::string makes this compare text, not pointers.
  for (const Case& k : cases) EXPECT_EQ(k.actual & (1u << 12), k.name == std::string("damageable") ? 0u : 1u << 12);
}

TEST(GameInstanceSettingsTest, DefaultsOfANewComponent) {
  GameInstance gi;
  EXPECT_FLOAT_EQ(gi.itemAppearDuration, 60);
  EXPECT_FLOAT_EQ(gi.localChatDistance, 10);
  EXPECT_EQ(gi.maxEquipWeaponSet, 2);
  EXPECT_EQ(gi.maxCharacterSaves, 5);
  EXPECT_TRUE(gi.dismantleFilter.includeArmor && gi.dismantleFilter.includeWeapon && gi.dismantleFilter.includeShield);
  EXPECT_FALSE(gi.dismantleFilter.includeJunk || gi.dismantleFilter.includePotion || gi.dismantleFilter.includeSkill);
  // The answer follows inventorySystem at the time of the call, so it changes as soon as the field
  // does.
  EXPECT_FALSE(gi.IsLimitInventorySlot());
  gi.inventorySystem = InventorySystem::LimitSlots;
  EXPECT_TRUE(gi.IsLimitInventorySlot());
  EXPECT_FALSE(gi.HasNewCharacterSetting());
}

TEST(GameInstanceSettingsTest, ExpTreeIsMadeOnceAndAMissingListIsIgnored) {
  GameInstance gi;
  // The first call creates a table holding a single 0; later calls return that same vector.
  std::vector<int32_t>& tree = gi.ExpTree();
  EXPECT_EQ(tree, std::vector<int32_t>{0});
  EXPECT_EQ(&gi.ExpTree(), &tree);
  gi.SetExpTree(nullptr);
  EXPECT_EQ(gi.ExpTree(), std::vector<int32_t>{0});
  const std::vector<int32_t> table{100, 200};
  gi.SetExpTree(&table);
  EXPECT_EQ(gi.ExpTree(), table);
}

TEST(GameInstanceSettingsTest, HomeSceneName) {
  GameInstance gi;
  EXPECT_EQ(gi.HomeSceneName(), "");
  gi.homeScene.SetSceneName("Home");
  // Asking for mobile falls back to the ordinary home scene while no mobile scene is named.
  EXPECT_EQ(gi.HomeSceneName(true), "Home");  // mobile, but no mobile scene
  gi.homeMobileScene.SetSceneName("HomeMobile");
  EXPECT_EQ(gi.HomeSceneName(), "Home");
  EXPECT_EQ(gi.HomeSceneName(true), "HomeMobile");
  // This mode selects the mobile scene even when the caller does not ask for it.
  gi.testInEditorMode = TestInEditorMode::Mobile;
  EXPECT_EQ(gi.HomeSceneName(), "HomeMobile");
}

}  // namespace
}  // namespace Varkendel

namespace Varkendel {
namespace {

TEST(GameInstanceToolsTest, FindsTheGameInstanceBesideItAndKeepsIt) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::GameObject* holder = Engine::GameObject::Create(world, "GameInstance");
  auto* tools = holder->AddComponent<GameInstanceTools>();
  EXPECT_EQ(tools->maxLevel, 0);
  EXPECT_FALSE(tools->calculateExp);
  // A failed lookup is not kept: the next call searches again and finds the instance added in
  // between.
  EXPECT_EQ(tools->CacheGameInstance(), nullptr);  // none yet

  auto* instance = holder->AddComponent<GameInstance>();
  Engine::GameObject* other = Engine::GameObject::Create(world, "Elsewhere");
  other->AddComponent<GameInstance>();  // a later duplicate, on another object
  // The lookup has to pick the component on the tools' own object, not the one on the other
  // object.
  EXPECT_EQ(tools->CacheGameInstance(), instance);
  EXPECT_EQ(tools->CacheGameInstance(), instance);
}

}  // namespace
}  // namespace Varkendel
