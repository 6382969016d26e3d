/*
 * Loads small JSON files through the ContentStore and checks that a weapon finds its zoom ability
 * by name and that fields left out keep their defaults. The fixture registers the data kinds
 * before loading and removes its temporary folder afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "definitions/core/GameDataKinds.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/ZoomWeaponAbility.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"

namespace ItemTesting {
namespace {

namespace fs = std::filesystem;

class ZoomWeaponAbilityContentTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path folder = fs::path(::testing::TempDir()) / ("roadhaven-zoom-" + std::to_string(::getpid()));
  Engine::World world;
  // Declared after world, so it is destroyed before the world it refers to.
  Engine::World::Scope scope{world};

  void SetUp() override {
    Varkendel::RegisterGameDataKinds();
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // folder is loaded.
  void Write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }
};

TEST_F(ZoomWeaponAbilityContentTest, AWeaponNamesItsScopeByName) {
  Write("Rifle.json", R"({"type": "WeaponType"})");
  Write("HuntingScope.json", R"({"type": "ZoomWeaponAbility", "zoomingFov": 15,
    "rotationSpeedScaleWhileZooming": 0.25, "disableRenderersOnZoom": true, "zoomCrosshair": "ScopeReticle"})");
  Write("PlainScope.json", R"({"type": "ZoomWeaponAbility"})");
  Write("ScopedRifle.json", R"({"type": "WeaponItem", "weaponType": "Rifle", "weaponAbility": "HuntingScope"})");
  Engine::ContentStore& store = world.Service<Engine::ContentStore>();
  Engine::ContentReport report = store.LoadFolder(folder);
  // A reported issue fails the test with its own text, which helps to explain a null lookup
  // further down.
  for (const Engine::ContentIssue& issue : report.issues) ADD_FAILURE() << issue.ToString();

  auto* rifle = store.Find<WeaponItem>("ScopedRifle");
  ASSERT_NE(rifle, nullptr);
  auto* scope = dynamic_cast<ZoomWeaponAbility*>(rifle->GetWeaponAbility());
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(scope->Name(), "HuntingScope");
  EXPECT_EQ(scope->zoomingFov, 15.0f);
  EXPECT_EQ(scope->rotationSpeedScaleWhileZooming, 0.25f);
  EXPECT_TRUE(scope->disableRenderersOnZoom);
  EXPECT_EQ(scope->zoomCrosshair.key, "ScopeReticle");

  // Authored defaults.
  auto* plain = store.Find<ZoomWeaponAbility>("PlainScope");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->zoomingFov, 20.0f);
  EXPECT_EQ(plain->rotationSpeedScaleWhileZooming, 0.5f);
  EXPECT_FALSE(plain->disableRenderersOnZoom);
  EXPECT_FALSE(plain->zoomCrosshair.RuntimeKeyIsValid());
}

}  // namespace
}  // namespace ItemTesting
