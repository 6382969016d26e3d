// The crosshair and the scope as the shipped gameplay UI shows them while the client's player
// holds a weapon and zooms: the controller sizes and shows the UI's crosshair element and shows
// the UI's scope picture, read back from the UI's objects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definitions/items/ZoomWeaponAbility.h"
#include "engine/assets/ContentIssue.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/hud/HudComponentKinds.h"
#include "support/ControllerWorlds.h"
#include "support/ShippedHud.h"

namespace {

using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;

// Two worlds run here: equipment is set on the host, while the crosshair, the scope picture and
// the controller belong to the client. A change made through Hold therefore reaches the checked
// objects only after the clock has been stepped.
class CrosshairHudTest : public ::testing::Test {
 protected:
  TestSupport::ControllerWorlds w;
  ZoomWeaponAbility scope;
  Varkendel::PlayerCharacterEntity* host = nullptr;
  Engine::RectTransform* crosshair = nullptr;
  Engine::Image* scopeImage = nullptr;

  void SetUp() override {
    // The two weapons differ in their smallest spread, 20 against 24, so the size of the element
    // alone tells which weapon's setting is in use.
    w.combat.sword->crosshairSetting.minSpread = 20;
    w.combat.sword->crosshairSetting.maxSpread = 60;
    w.combat.sword->crosshairSetting.shrinkPerFrame = 4;
    w.combat.rifle->crosshairSetting.minSpread = 24;
    w.combat.rifle->crosshairSetting.maxSpread = 48;
    w.combat.rifle->crosshairSetting.shrinkPerFrame = 4;
    scope.zoomingFov = 20;
    scope.zoomCrosshair = Engine::AssetReference("hud/scope");
    w.combat.rifle->weaponAbility = &scope;
    ASSERT_TRUE(w.Start());
    {
      // The HUD must be made while the client's world is in scope. The block ends the scope before
      // the player is spawned.
      Engine::World::Scope in(w.worlds.client.world);
      Varkendel::RegisterHudComponentKinds();
      Engine::ContentReport report;
      const Engine::Template* made = TestSupport::LoadShippedHud(w.worlds.client.world, report);
      ASSERT_NE(made, nullptr);
      auto* hud = made->Instantiate()->GetComponent<GamePlayUi>();
      ASSERT_NE(hud, nullptr);
      crosshair = hud->CrosshairElement();
      scopeImage = hud->ZoomCrosshairImage();
      ASSERT_TRUE(crosshair && scopeImage) << "the shipped HUD has a crosshair and a scope";
      // The controller works on the same two objects that the fixture keeps, so what the tests
      // read back is what the controller changed.
      w.ui->crosshair = crosshair;
      w.ui->zoomCrosshair = scopeImage;
    }
    ASSERT_NE(w.SpawnPlayer({0, 0, 0}, &host), nullptr);
  }

  // Runs in the host's world, because the equipment is set on the host's copy of the player. A
  // null weapon gives a set without a right-hand item.
  void Hold(WeaponItem* weapon) {
    Engine::World::Scope in(w.worlds.host.world);
    auto set = std::make_shared<EquipWeapons>();
    if (weapon) set->rightHand = CharacterItem::Create(*weapon);
    host->SetEquipWeapons(set);
  }
  // Calls to the controller need the client's world in scope. The scope lasts for this one call
  // only, so the clock is stepped outside it.
  template <class Fn>
  void OnClient(Fn&& fn) {
    Engine::World::Scope in(w.worlds.client.world);
    fn();
  }
};

TEST_F(CrosshairHudTest, TheShownCrosshairAndScopeFollowTheWeaponAndItsZoom) {
  struct Row {
    const char* state;
    std::function<void()> act;
    bool crosshairShown;
    float crosshairSize;
    bool scopeShown;
  };
  // The rows run in order on one fixture, and each starts from the state the row before it left.
  // Moving or removing a row changes what the later ones test.
  const std::vector<Row> rows{
      {"sword in hand", [&] { Hold(w.combat.sword.get()); }, true, 20, false},
      {"rifle in hand", [&] { Hold(w.combat.rifle.get()); }, true, 24, false},
      {"rifle zooming in", [&] { OnClient([&] { w.controller->ActivateWeaponAbility(); }); }, false, 24, true},
      {"rifle zoomed", [] {}, false, 24, true},
      {"rifle zooming out", [&] { OnClient([&] { w.controller->DeactivateWeaponAbility(); }); }, true, 24, false},
      {"rifle back", [] {}, true, 24, false},
      {"rifle zoomed, then the sword",
       [&] {
         OnClient([&] { w.controller->ActivateWeaponAbility(); });
         // Sixty frames let the zoom finish first, so the switch to the sword starts from a fully
         // zoomed rifle and must itself take the scope away.
         w.worlds.clock.StepFrames(60);
         Hold(w.combat.sword.get());
       },
       true, 20, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    row.act();
    // Two frames catch the zoom while it is still under way; the other rows get 30 to settle. The
    // std::string makes this a comparison of the text and not of two pointers.
    w.worlds.clock.StepFrames(row.state == std::string("rifle zooming in") ? 2 : 30);
    EXPECT_EQ(crosshair->GetGameObject().ActiveSelf(), row.crosshairShown);
    EXPECT_EQ(w.controller->IsCrosshairShown(), row.crosshairShown);
    // The size is checked for hidden rows too: the zoomed rifle's element keeps its 24 although it
    // is inactive.
    EXPECT_EQ(crosshair->SizeDelta(), (Engine::Vector2{row.crosshairSize, row.crosshairSize}));
    EXPECT_EQ(scopeImage->GetGameObject().ActiveSelf(), row.scopeShown);
    if (row.scopeShown) {
      EXPECT_EQ(scopeImage->sprite, "hud/scope");
    }
  }
  EXPECT_TRUE(scopeImage->preserveAspect) << "set up for the scope";
  EXPECT_FALSE(scopeImage->raycastTarget);
}

// A weapon whose crosshair is hidden hides the element, and an attack of a shown one spreads it
// up to its limit while the controller's size goes on growing.
TEST_F(CrosshairHudTest, AHiddenSettingHidesTheElementAndAnAttackSpreadsItToItsLimit) {
  w.combat.sword->crosshairSetting.hidden = true;
  Hold(w.combat.sword.get());
  w.worlds.clock.StepFrames(10);
  EXPECT_FALSE(crosshair->GetGameObject().ActiveSelf());
  w.combat.sword->crosshairSetting.hidden = false;
  OnClient([&] {
    // The setting was changed after the sword was equipped, so the controller is made to set up
    // its weapons again before the spread is applied.
    w.controller->SetupEquipWeapons();
    w.controller->UpdateCrosshair(w.controller->CurrentCrosshairSetting(), 50);
  });
  EXPECT_TRUE(crosshair->GetGameObject().ActiveSelf());
  EXPECT_EQ(crosshair->SizeDelta(), (Engine::Vector2{60, 60}));
  EXPECT_EQ(w.controller->CurrentCrosshairSize(), (Engine::Vector2{70, 70})) << "the element's 20 and 50 more";
}

}  // namespace
