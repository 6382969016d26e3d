// The views whose numbers the game writes at run time, filled by the game's own code on the
// shipped content and looked at as the layout check looks at every screen: every number has its
// label, unit or icon beside it, every text fits its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/driving/RaceData.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "engine/window/TextRaster.h"
#include "play/ScreenLayoutCheck.h"
#include "support/EventTestWorld.h"
#include "systems/events/VehicleEventScreen.h"
#include "ui/framework/UserInfoPanel.h"

namespace {

using namespace GameAssets::Scripts;

std::string TextAt(Engine::GameObject& root, const std::string& path) {
  Engine::Transform* t = root.GetTransform().Find(path);
  const auto* text = t ? t->GetGameObject().GetComponent<Engine::Text>() : nullptr;
  return text ? text->PlainText() : std::string("<none>");
}

TEST(ScreenValuesTest, TheEventScreenNamesTheRaceAndLabelsItsPrizesEnergyPlaceAndTime) {
  TestSupport::EventTestWorld w;
  Engine::Screen::Of(w.world).SetResolution(1280, 720, false);
  Engine::TextRaster raster;
  Testing::ScreenLayoutCheck check(w.world, raster, ROADHAVEN_CONTENT);
  auto* race = Engine::Resources::Load<Data::RaceData>(w.world, "GearUpSprint");
  ASSERT_NE(race, nullptr);
  Engine::GameObject& root = w.screen->GetGameObject();

  w.screen->StartCoroutine(w.screen->ShowVehicleEventScreen(race, nullptr));
  ASSERT_TRUE(w.Until([&] { return w.screen->eventStartUi->ActiveInHierarchy(); }));
  w.Seconds(0.5f);
  EXPECT_EQ(TextAt(root, "Window/EventName"), "GearUp Sprint");
  for (const char* value : {"Window/Start/Energy", "Window/Start/Prizes/Prize1/Value"})
    EXPECT_NE(TextAt(root, value), "") << value << " is written";
  std::vector<std::string> faults = check.Faults({&root});
  EXPECT_TRUE(faults.empty()) << "the start view:" << Testing::JoinedFaults(faults);

  // The result of a race finished second.
  w.FinishRace(race, 2, 83.25f);
  ASSERT_TRUE(w.Until([&] { return TextAt(root, "Window/Complete/Rank") == "2"; }));
  w.Seconds(0.5f);
  EXPECT_EQ(TextAt(root, "Window/Complete/RankCaption"), "Place");
  EXPECT_EQ(TextAt(root, "Window/Complete/TimeCaption"), "Time");
  faults = check.Faults({&root});
  EXPECT_TRUE(faults.empty()) << "the result view:" << Testing::JoinedFaults(faults);
  w.screen->CancelCurrentEventEventButton();
  w.Frames(1);
}

// The stats bar with the profile's values: each stands beside its icon or carries its unit.
TEST(ScreenValuesTest, TheStatsBarShowsEachValueBesideItsIconOrUnit) {
  TestSupport::EventTestWorld w;
  Engine::Screen::Of(w.world).SetResolution(1280, 720, false);
  Engine::TextRaster raster;
  Testing::ScreenLayoutCheck check(w.world, raster, ROADHAVEN_CONTENT);
  Interface::UserInfoPanel* bar = Interface::UserInfoPanel::Instance();
  ASSERT_NE(bar, nullptr);
  bar->Show();
  bar->RefreshData();
  bar->SetPlayerVehicleFuel(44);
  w.Seconds(1);
  const std::vector<std::string> faults = check.Faults({&bar->GetGameObject()});
  EXPECT_TRUE(faults.empty()) << Testing::JoinedFaults(faults);
}

}  // namespace
