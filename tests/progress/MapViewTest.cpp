/*
 * Drives the map in a simulated world and checks its zoom, pan, icon selection, opening and
 * closing, markers and minimap. A typical test adds locations, calls Build, writes inputs into the
 * fake services and then advances time with Frame. Inputs are fields that stay set until the test
 * changes them, so a held zoom or pan acts again in the next frame. Results are read back from the
 * MapManager, its two controllers, the UI paths and the counters and lists that the fake services
 * keep.
 */
#include <gtest/gtest.h>

#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/HospitalData.h"
#include "definitions/driving/RaceData.h"
#include "engine/ui/Slider.h"
#include "support/MapWorld.h"

namespace GameAssets::Scripts::Map {
namespace {

using namespace GameAssets::Scripts::Data;
using Sound = MapSound;

class MapViewTest : public ::testing::Test {
 protected:
  TestSupport::MapWorld w;
  // Both references point into w, so w has to stay declared above them: members are initialised in
  // declaration order.
  FakeMapServices& s = *w.services;
  MapManager& map = *w.map;

  // A fatal failure in SetUp skips the test body, so no test runs on a world whose report is not
  // clean.
  void SetUp() override { ASSERT_TRUE(w.report.Clean()) << w.report.ToString(); }
  Engine::Vector3 Focus() const { return map.mainMapController->mapFocusPosition; }
};

// Build is not called here: the checks cover the state the map has right after loading, with its
// windows and markers still hidden.
TEST_F(MapViewTest, TheShippedMapHasBothViewsItsPanelAndTheMarkers) {
  ASSERT_NE(map.mainMapController.Get(), nullptr);
  ASSERT_NE(map.miniMapController.Get(), nullptr);
  ASSERT_NE(map.eventDetailedInfo.Get(), nullptr);
  ASSERT_NE(map.zoomSlider.Get(), nullptr);
  EXPECT_TRUE(map.miniMapController->followPlayer);
  EXPECT_FALSE(map.mainMapController->followPlayer);
  EXPECT_FLOAT_EQ(map.bigMapZoomFactor, map.mainMapController->defaultScale);
  EXPECT_FLOAT_EQ(map.zoomSlider->MinValue(), MapManager::MinZoomPossible);
  EXPECT_FLOAT_EQ(map.zoomSlider->MaxValue(), MapManager::MaxZoomPossible);
  EXPECT_FALSE(w.ui.IsActive("Map/BigMap/Window"));
  EXPECT_FALSE(w.ui.IsActive("Map/MiniMap"));
  EXPECT_FALSE(w.ui.IsActive("Markers/Target"));
  EXPECT_FALSE(w.ui.IsActive("Markers/Assistant"));
}

TEST_F(MapViewTest, HeldZoomMovesByOneStepPerFrameWithinItsRange) {
  w.Build();
  w.OpenBigMap();
  const float start = map.bigMapZoomFactor;
  s.zoomIn = true;
  // Zooming in lowers the factor: after the third frame it has to read start - 0.03.
  for (int i = 1; i <= 5; ++i) {
    w.Frame(1.0f / 60);
    EXPECT_NEAR(map.bigMapZoomFactor, start - 0.01f * i, 1e-5f);
  }
  // A hundred more steps ask for up to another 1.00, so the value has to stop at the minimum. The
  // manager, the controller and the slider must then all show the same number.
  for (int i = 0; i < 100; ++i) w.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(map.bigMapZoomFactor, MapManager::MinZoomPossible);
  EXPECT_FLOAT_EQ(map.mainMapController->currentScale, MapManager::MinZoomPossible);
  EXPECT_FLOAT_EQ(w.ui.SliderValue("Map/BigMap/Window/ZoomSlider"), MapManager::MinZoomPossible);
  // The held zoom is released first, so that the scroll alone moves the factor in the next frame.
  s.zoomIn = false;
  s.scroll = Engine::Vector2(0, -5);  // a scroll subtracts its delta
  w.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(map.bigMapZoomFactor, MapManager::MaxZoomPossible);
  s.scroll = Engine::Vector2();
  // No frame runs between this call and its check, so the clamping has to happen inside the
  // callback: 3 ends at the maximum and -1 at the minimum.
  map.OnZoomSliderValueChanged(3);
  EXPECT_FLOAT_EQ(map.bigMapZoomFactor, MapManager::MaxZoomPossible);
  map.OnZoomSliderValueChanged(-1);
  EXPECT_FLOAT_EQ(map.bigMapZoomFactor, MapManager::MinZoomPossible);
}

TEST_F(MapViewTest, PanFollowsTheControllerKindAndStaysInBounds) {
  w.Build();
  w.OpenBigMap();
  struct Case {
    MapControllerKind kind;
    bool button;
    Engine::Vector2 delta;
    Engine::Vector2 moved;  // change of the shown focus
  };
  const Case cases[] = {
      {MapControllerKind::Touch, false, {1, 1}, {-100, 100}},
      {MapControllerKind::Mouse, false, {1, 1}, {0, 0}},  // the mouse pans only with its button held
      {MapControllerKind::Mouse, true, {1, 1}, {-100, 100}},
      {MapControllerKind::Gamepad, false, {1, 1}, {-100, -100}},  // a gamepad's Y is inverted
  };
  // The cases run on one map and their moves add up, so each one is measured from the focus it
  // starts with. A delta of 1 held for a one-second frame moves the focus by 100 units.
  for (const Case& c : cases) {
    const Engine::Vector3 before = Focus();
    s.controller = c.kind;
    s.leftMouse = c.button;
    s.view = c.delta;
    w.Frame(1.0f);
    EXPECT_NEAR(Focus().x - before.x, c.moved.x, 1e-3f) << static_cast<int>(c.kind) << c.button;
    EXPECT_NEAR(Focus().y - before.y, c.moved.y, 1e-3f) << static_cast<int>(c.kind) << c.button;
  }
  s.controller = MapControllerKind::Touch;
  // Negative deltas push x up and y down, far past the edge, so the focus stops at the corner
  // (5000, -5000).
  s.view = Engine::Vector2(-1000, -1000);
  w.Frame(1.0f);
  EXPECT_FLOAT_EQ(Focus().x, 5000);
  EXPECT_FLOAT_EQ(Focus().y, -5000);

  // In a frame whose zoom changes the pan target stays; the shown position keeps gliding to it.
  const Engine::Vector3 held = Focus();
  // This pan would lead away from the corner, back inside the bounds. An unchanged focus therefore
  // shows that the pan was skipped and not merely clamped.
  s.view = Engine::Vector2(10, 10);
  s.zoomOut = true;
  w.Frame(1.0f);
  EXPECT_EQ(Focus(), held);
  s.zoomOut = false;
  // The view delta is still (10, 10), so without the slider change this frame would pan.
  map.OnZoomSliderValueChanged(0.5f);  // a slider change counts too
  w.Frame(1.0f);
  EXPECT_EQ(Focus(), held);
}

TEST_F(MapViewTest, TheSelectionRadiusShrinksWithTheScale) {
  // (scale, radius): 1000 - 780 x clamp(2s, 0, 1).
  const std::pair<float, float> cases[] = {{0.1f, 844}, {0.4f, 376}, {0.5f, 220}, {0.8f, 220}};
  // The icon lies at the origin, so its distance from the centre equals the x passed to FocusOf
  // below.
  auto* inside = w.Add<FuelStationData>(1, {0, 0, 0});
  w.Build();
  MapController& view = *map.mainMapController;
  // At scale 0.1 the clamp gives 0.2 and the radius is 1000 - 156 = 844. From 0.5 upwards it gives
  // 1, which is why 0.5 and 0.8 share 220.
  for (auto [scale, radius] : cases) {
    view.SetMapScale(scale);
    view.FocusMap(MapController::FocusOf({radius - 0.5f, 0, 0}));
    EXPECT_EQ(view.GetClosestMapIcon(), w.Holder(1)->mainMapIcon.Get()) << scale;
    // _minDist holds the distance found by the GetClosestMapIcon call just before, so this check
    // has to follow it.
    EXPECT_NEAR(view._minDist, radius - 0.5f, 1e-3f);
    view.FocusMap(MapController::FocusOf({radius, 0, 0}));  // exactly at the radius: not taken
    EXPECT_EQ(view.GetClosestMapIcon(), nullptr) << scale;
  }
  (void)inside;
}

TEST_F(MapViewTest, TheCentreSelectsOnceAndClearsWhenNothingIsInRange) {
  w.Add<FuelStationData>(1, {300, 0, 300});
  w.Add<HospitalData>(2, {-300, 0, 300});  // as far from the centre as the first
  w.Add<HospitalData>(3, {2000, 0, 0});
  w.Build();
  w.OpenBigMap();
  // The first two icons are both 300 away from this centre, one on each side, while the third is
  // about 2020 away.
  w.PanTo({0, 0, 300});
  ASSERT_NE(map.selectedIcon, nullptr);
  EXPECT_EQ(map.selectedIcon, w.Holder(1)->mainMapIcon.Get());  // a tie goes to the one made first
  EXPECT_TRUE(w.ui.IsActive("Map/BigMap/Window/Info/FuelStation"));
  EXPECT_TRUE(map.selectedIcon->selected->ActiveSelf());
  // The sound count tells how often a selection was made, which the selected icon alone could not
  // show.
  EXPECT_EQ(s.Count(Sound::OpenWindow), 1);
  for (int i = 0; i < 5; ++i) w.Frame();
  EXPECT_EQ(s.Count(Sound::OpenWindow), 1);  // staying on it fills nothing again

  w.PanTo({2000, 0, 0});
  EXPECT_EQ(map.selectedIcon, w.Holder(3)->mainMapIcon.Get());
  EXPECT_EQ(s.Count(Sound::OpenWindow), 2);
  EXPECT_FALSE(w.ui.IsActive("Map/BigMap/Window/Info/FuelStation"));
  EXPECT_TRUE(w.ui.IsActive("Map/BigMap/Window/Info/Hospital"));
  EXPECT_FALSE(w.Holder(1)->mainMapIcon->selected->ActiveSelf());

  // The nearest icon is now about 4470 away, far beyond the largest radius of 1000.
  w.PanTo({4000, 0, 4000});
  // Taken after the pan, so that just the three frames below add to it.
  const int selections = s.firstButtonSelections;
  for (int i = 0; i < 3; ++i) w.Frame();
  EXPECT_EQ(map.selectedIcon, nullptr);
  EXPECT_FALSE(w.ui.IsActive("Map/BigMap/Window/Info/Hospital"));
  EXPECT_EQ(s.firstButtonSelections, selections + 3);  // in every frame with nothing in range
}

TEST_F(MapViewTest, OpeningAndClosingFollowTheirOrderAndTheTimeStop) {
  // The club score below has a maximum of 0, which must not be used as a divisor; the total gives
  // a bar filled to one third.
  s.total = {40, 120};
  s.clubScores[RacingClubType::GearUp] = {5, 0};
  w.Build();
  // Paused time blocks opening: the toggle leaves the map closed and plays no sound. The same flag
  // does not block closing, as the second half shows.
  s.timePaused = true;
  map.ToggleBigMap();
  EXPECT_FALSE(map.bigMapIsActive);
  EXPECT_TRUE(s.sounds.empty());
  s.timePaused = false;
  map.ToggleBigMap();
  EXPECT_TRUE(map.bigMapIsActive);
  EXPECT_TRUE(w.ui.IsActive("Map/BigMap/Window"));
  EXPECT_EQ(s.bigMapScreenShown.back(), true);
  EXPECT_EQ(s.notificationClears, 1);
  EXPECT_EQ(s.progressCounts, 1);  // counted again before the scores are read
  EXPECT_EQ(w.ui.ReadText("Map/BigMap/Window/TotalScore/Text"), "40 / 120");
  EXPECT_FLOAT_EQ(w.ui.Fill("Map/BigMap/Window/TotalScore/Bar"), 40.0f / 120);
  EXPECT_EQ(w.ui.ReadText("Map/BigMap/Window/ClubScore/Text"), "5 / 0");
  EXPECT_FLOAT_EQ(w.ui.Fill("Map/BigMap/Window/ClubScore/Bar"), 0);  // no maximum yet: an empty bar
  s.timePaused = true;  // the big map's own time stop does not keep it open
  map.ToggleBigMap();
  EXPECT_FALSE(map.bigMapIsActive);
  EXPECT_TRUE(map.miniMapIsActive);
  EXPECT_TRUE(w.ui.IsActive("Map/MiniMap"));

  // Closing a closed map (main menu start, evacuations) still resets, fades and clicks.
  map.CloseMiniMap();
  // The minimap was closed just before, so finding it active below proves that CloseBigMap opens
  // it even when the big map was not open.
  const int fades = s.fades;
  const int clicks = s.Count(Sound::Click);
  map.CloseBigMap();
  EXPECT_EQ(s.fades, fades + 1);
  EXPECT_EQ(s.Count(Sound::Click), clicks + 1);
  EXPECT_TRUE(map.miniMapIsActive);
  s.inGamePlay = false;
  // The minimap is closed by hand first; otherwise it would still be open from the step above and
  // the last check would say nothing about CloseBigMap.
  map.CloseMiniMap();
  map.CloseBigMap();
  EXPECT_FALSE(map.miniMapIsActive);  // outside the open world the minimap stays closed
}

TEST_F(MapViewTest, MarkersFollowTheirHoldersAndTheFocusRequestsEnd) {
  w.Add<FuelStationData>(1, {300, 0, 300});
  w.Build();
  s.character = MapPose{{10, 2, 20}, 90};
  w.OpenBigMap();
  MapController& view = *map.mainMapController;
  // Map space swaps the world's y and z: (10, 2, 20) becomes (10, 20, 2). The heading turns the
  // other way round, so 90 becomes -90, read back as 270.
  EXPECT_EQ(view.player->GetTransform().LocalPosition(), Engine::Vector3(10, 20, 2));
  EXPECT_NEAR(view.player->GetTransform().LocalEulerAngles().z, 270, 1e-3f);
  EXPECT_FALSE(view.forceFollowPlayer);
  // Emptied so that the whole list can be compared with the single failure sound.
  s.sounds.clear();
  map.FocusOnMarker();  // nothing placed yet
  EXPECT_EQ(s.sounds, std::vector<Sound>{Sound::Failed});
  // The map centre and the station coincide here, so the marker is expected at this one point.
  w.PanTo({300, 0, 300});
  map.PlaceMarker();
  EXPECT_TRUE(map.markerHolder->GetGameObject().ActiveSelf());
  EXPECT_EQ(map.markerHolder->GetWorldCoordinates(), Engine::Vector3(300, 0, 300));
  EXPECT_TRUE(w.markers->isActive);
  EXPECT_TRUE(view.forceFollowMarker);
  w.Frame(1.0f);
  // The marker's icon moved with its holder and is drawn on top.
  EXPECT_EQ(map.markerHolder->mainMapIcon->GetTransform().LocalPosition(), Engine::Vector3(300, 300, 0));
  // With this half second 1.5 s have passed since the marker was placed, and the forced focus on
  // it must have ended.
  w.Frame(0.5f);
  EXPECT_FALSE(view.forceFollowMarker);
  map.RemoveMarker();
  EXPECT_FALSE(map.markerHolder->GetGameObject().ActiveSelf());
  EXPECT_FALSE(w.markers->isActive);
}

TEST_F(MapViewTest, TheMinimapFollowsThePlayerAndHidesFarIconsOncePerSecond) {
  w.Add<FuelStationData>(1, {400, 0, 0});
  w.Add<FuelStationData>(2, {600, 0, 0});
  w.Build();
  map.OpenMiniMap();
  MapController& mini = *map.miniMapController;
  // Icon visibility is refreshed once a second: this half second changes nothing, the next one
  // completes the second and hides the icon 600 away, while the one 400 away stays.
  w.Frame(0.5f);
  EXPECT_EQ(mini.mapFocusPosition, Engine::Vector3());
  EXPECT_TRUE(w.Holder(2)->miniMapIcon->GetGameObject().ActiveSelf());  // not yet a second
  w.Frame(0.5f);
  EXPECT_TRUE(w.Holder(1)->miniMapIcon->GetGameObject().ActiveSelf());
  EXPECT_FALSE(w.Holder(2)->miniMapIcon->GetGameObject().ActiveSelf());
  // From x = 500 both stations are 100 away, so the hidden icon has to come back. The focus is the
  // negated player position, because the map moves under a fixed centre.
  s.character = MapPose{{500, 0, 0}, 0};
  w.Frame(1.0f);
  EXPECT_EQ(mini.mapFocusPosition, Engine::Vector3(-500, 0, 0));
  EXPECT_TRUE(w.Holder(2)->miniMapIcon->GetGameObject().ActiveSelf());
  // The icon scale falls from 1.8 at scale 0 to 0.5 at scale 1.
  mini.SetMapScale(0.5f);
  // Halfway the icon scale is 1.8 - 1.3 x 0.5 = 1.15. The same line would give -0.8 at scale 2, so
  // the value has to stop at 0.5.
  mini.UpdateIconsScale();
  EXPECT_FLOAT_EQ(w.Holder(1)->miniMapIcon->GetTransform().LocalScale().x, 1.15f);
  mini.SetMapScale(2);
  mini.UpdateIconsScale();
  EXPECT_FLOAT_EQ(mini.iconScale, 0.5f);
}

}  // namespace
}  // namespace GameAssets::Scripts::Map
