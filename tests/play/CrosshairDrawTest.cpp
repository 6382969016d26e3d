// The shipped gameplay UI drawn in the window while the controller shows, sizes and hides its
// crosshair and its scope: over a red backdrop the scope darkens the screen's corners and the
// crosshair marks its centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/controller/PlayerCharacterController.h"
#include "definitions/items/CrosshairSetting.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/ContentIssue.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/hud/HudComponentKinds.h"
#include "support/ShippedHud.h"
#include "support/WindowTestWorld.h"

namespace {

using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;

// Each row drives the controller's setters, draws frames, then judges the result from two window
// pixels alone, so the test covers the path from controller to screen rather than the UI's fields.
// One world and one controller serve all rows, so state carries over from row to row.
TEST(CrosshairDrawTest, TheScopeAndTheCrosshairShowAndHideOnScreen) {
  TestSupport::WindowTestWorld w(960, 540, ROADHAVEN_CONTENT);
  Engine::World& world = w.World();
  Varkendel::RegisterHudComponentKinds();
  Engine::ContentReport report;
  const Engine::Template* made = TestSupport::LoadShippedHud(world, report);
  // Fatal checks, because the next statements dereference the pointer.
  ASSERT_NE(made, nullptr);
  GamePlayUi* hud = made->Instantiate()->GetComponent<GamePlayUi>();
  ASSERT_NE(hud, nullptr);

  Engine::GameObject* backdrop = Engine::GameObject::Create(world, "Backdrop");
  backdrop->AddComponent<Engine::Canvas>()->sortingOrder = -10;
  // Larger than the 960 x 540 window, so both sampled pixels have red behind them.
  Engine::RectTransform::Ensure(*backdrop).SetSizeDelta({2000, 2000});
  backdrop->AddComponent<Engine::Image>()->color = {1, 0, 0, 1};

  auto* controller =
      Engine::GameObject::Create(world, "Controller")->AddComponent<Varkendel::PlayerCharacterController>();
  CrosshairSetting setting;
  setting.minSpread = 8;
  setting.maxSpread = 64;

  struct Row {
    const char* state;
    bool hideCrosshair;
    bool scope;
    bool centreMarked;
    bool cornersDark;
  };
  // The last row repeats the first after the scope was up, so a scope that stays on screen or a
  // crosshair that stays hidden fails there.
  const std::vector<Row> rows{{"weapon held", false, false, true, false},
                              {"zoomed with the scope", true, true, false, true},
                              {"zoomed out", false, false, true, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    controller->SetHideCrosshair(row.hideCrosshair);
    // Set in the unscoped rows too: having a sprite must not by itself show the scope.
    controller->SetZoomCrosshairSprite(Engine::AssetReference("hud/scope"));
    controller->SetShowZoomCrosshair(row.scope);
    controller->UpdateCrosshair(setting, 0);
    for (int i = 0; i < 2; ++i) w.Frame();
    const auto corner = w.Pixel(4, 4);
    // Half of 960 x 540.
    const auto centre = w.Pixel(480, 270);
    EXPECT_EQ(corner.r < 40, row.cornersDark) << "corner red " << corner.r;
    // Anything but nearly pure red counts as a mark: (255, 0, 0) is bare backdrop, while white or
    // black is marked. In the scope row the centre must therefore stay clear.
    const bool marked = !(centre.r > 200 && centre.g < 60 && centre.b < 60);
    EXPECT_EQ(marked, row.centreMarked) << "centre " << centre.r << "," << centre.g << "," << centre.b;
  }
}

}  // namespace
