/*
 * Checks where on-screen markers land and when they show. The first test feeds projected points
 * straight to ScreenMarker::Place; the fixture tests set the fake services' car, camera and
 * projection, run a frame, and read the marker's position, label and icon back from the UI.
 */
#include <gtest/gtest.h>

#include "definitions/driving/FuelStationData.h"
#include "engine/ui/Image.h"
#include "support/MapWorld.h"

namespace GameAssets::Scripts::Map {
namespace {

using namespace GameAssets::Scripts::Data;

TEST(ScreenMarkerPlaceTest, ProjectionsLandOnTheScreenOrItsBorderWithinTheMargin) {
  const Engine::Vector2 screen(1920, 1080);
  struct Case {
    const char* what;
    Engine::Vector3 projected;
    std::optional<Engine::Vector2> placed;
  };
  // The margin is 100, so x stays within 100..1820 and y, which grows upwards, within 100..980. A
  // negative depth sends the point to the opposite border even from inside the frame: (960, 900,
  // -5) ends at the bottom. On an axis the result sits slightly off the middle: 540 + 0.01 * 960 =
  // 549.6 and 960 + 0.01 * 540 = 965.4.
  const Case cases[] = {
      {"in view", {700, 400, 10}, Engine::Vector2(700, 400)},
      {"in view near a corner: the margin", {20, 1070, 10}, Engine::Vector2(100, 980)},
      {"right of the view", {3000, 540, 10}, Engine::Vector2(1820, 549.6f)},
      {"behind the camera on the right: mirrored to the left", {1500, 540, -10}, Engine::Vector2(100, 549.6f)},
      {"behind the camera inside the frame's rectangle", {960, 900, -5}, Engine::Vector2(965.4f, 100)},
      {"straight above the centre (c.x = 0)", {960, 5000, 10}, Engine::Vector2(965.4f, 980)},
      {"at the centre behind the camera", {960, 540, -1}, Engine::Vector2(1500, 1080 - 100)},
      {"on the depth plane", {700, 400, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Engine::Vector2> at = ScreenMarker::Place(c.projected, screen);
    // Asserted first, because reading an empty optional below would be undefined behaviour.
    ASSERT_EQ(at.has_value(), c.placed.has_value()) << c.what;
    if (!at) continue;
    EXPECT_NEAR(at->x, c.placed->x, 0.01f) << c.what;
    EXPECT_NEAR(at->y, c.placed->y, 0.01f) << c.what;
  }
}

class ScreenMarkerTest : public ::testing::Test {
 protected:
  TestSupport::MapWorld w;
  // Both references point into `w`, which therefore has to be declared before them.
  FakeMapServices& s = *w.services;
  ScreenMarker& markers = *w.markers;

  void SetUp() override {
    ASSERT_TRUE(w.report.Clean()) << w.report.ToString();
    // Seen from the origin the station is sqrt(30 * 30 + 40 * 40) = 50 m away, which gives the "50
    // M" labels below.
    w.Add<FuelStationData>(1, {30, 0, 40});
    w.Build();
  }
  Engine::Vector3 Shown(const char* path) { return w.ui.Find(path).GetTransform().Position(); }
};

TEST_F(ScreenMarkerTest, WalkingShowsTheCarEvenWithoutATargetAndSeatedShowsTheTarget) {
  // The option stays off for the whole test, yet the marker shows for the car on foot and for a
  // target set while seated.
  w.options->navigationAssistant = false;
  s.inVehicle = false;
  s.car = MapPose{{0, 0, 12.4f}, 0};
  w.Frame();
  EXPECT_TRUE(w.ui.IsActive("Markers/Assistant"));
  EXPECT_EQ(w.ui.ReadText("Markers/Assistant/Distance"), "12 M");
  EXPECT_EQ(w.ui.Find("Markers/Assistant/Icon").GetComponent<Engine::Image>()->sprite, "map/vehicle");
  s.inVehicle = true;
  w.Frame();
  EXPECT_FALSE(w.ui.IsActive("Markers/Assistant"));  // seated with no target
  markers.SetAssistantMarker(true, w.Holder(1));
  w.Frame();
  EXPECT_TRUE(w.ui.IsActive("Markers/Assistant"));
  EXPECT_EQ(w.ui.ReadText("Markers/Assistant/Distance"), "50 M");
  EXPECT_EQ(w.ui.Find("Markers/Assistant/Icon").GetComponent<Engine::Image>()->sprite, "map/fuelStation");
}

TEST_F(ScreenMarkerTest, TheTargetStaysOnItsLastPlaceOnTheDepthPlaneAndHidesOutsideTheWorld) {
  markers.SetScreenMarker(true, w.Holder(1));
  s.projection = Engine::Vector3(700, 400, 10);
  w.Frame();
  EXPECT_EQ(Shown("Markers/Target"), Engine::Vector3(700, 400, 0));
  EXPECT_EQ(w.ui.ReadText("Markers/Target/Distance"), "50 M");
  // Depth 0 gives no placement, so the marker must keep (700, 400) and not jump to (100, 100).
  s.projection = Engine::Vector3(100, 100, 0);
  w.Frame();
  EXPECT_EQ(Shown("Markers/Target"), Engine::Vector3(700, 400, 0));
  // No camera (the main menu): both hidden, the target kept for later.
  s.hasCamera = false;
  w.Frame();
  EXPECT_FALSE(w.ui.IsActive("Markers/Target"));
  s.hasCamera = true;
  s.projection = Engine::Vector3(800, 400, 10);
  w.Frame();
  EXPECT_TRUE(w.ui.IsActive("Markers/Target"));
  EXPECT_EQ(Shown("Markers/Target"), Engine::Vector3(800, 400, 0));
  markers.SetScreenMarker(false, nullptr);
  w.Frame();
  EXPECT_FALSE(w.ui.IsActive("Markers/Target"));
}

}  // namespace
}  // namespace GameAssets::Scripts::Map
