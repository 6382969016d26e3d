// The event's own picture where a player meets it: the event screen's start and result views and
// the big map's panel on the selected event, each filled by the game's own code on the shipped
// content.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/GameWindow.h"
#include "engine/window/TextRaster.h"
#include "engine/window/WindowRenderer.h"
#include "play/BigMapSelection.h"
#include "play/ScreenLayoutCheck.h"
#include "progress/map/EventDetailedInfo.h"
#include "progress/map/MapManager.h"
#include "support/EventTestWorld.h"
#include "support/WindowTestWorld.h"
#include "systems/events/EventResult.h"
#include "systems/events/VehicleEventScreen.h"

namespace {

using namespace GameAssets::Scripts;

// Picks the event's marker on the big map, until the panel's event block is up.
bool ShowEventOnTheBigMap(TestSupport::EventTestWorld& w, const Data::VehicleEventData& record) {
  return Testing::ShowOnTheBigMap(
      w, record, [](Map::EventDetailedInfo& info) { return info.vehicleEventInfoBlock->ActiveInHierarchy(); });
}

void CloseTheBigMap(TestSupport::EventTestWorld& w) {
  Map::MapManager::Instance()->CloseBigMap();
  w.Frames(2);
}

struct Size {
  int32_t width;
  int32_t height;
};

// The shipped events' pictures are drawn at 2:1; the panel's box keeps that shape, lies inside
// the panel and the panel reads, at both window sizes, for a race and for a parking event.
TEST(EventPictureTest, TheBigMapPanelDrawsTheEventPictureAtItsShape) {
  for (const Size size : {Size{1280, 720}, Size{1920, 1080}}) {
    for (const char* name : {"GearUpSprint", "MallParking"}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(size.width) + " x " + std::to_string(size.height));
      TestSupport::EventTestWorld w;
      Engine::Screen::Of(w.world).SetResolution(size.width, size.height, false);
      Engine::TextRaster raster;
      Testing::ScreenLayoutCheck check(w.world, raster, ROADHAVEN_CONTENT);
      auto* record = Engine::Resources::Load<Data::VehicleEventData>(w.world, name);
      ASSERT_NE(record, nullptr);
      ASSERT_TRUE(ShowEventOnTheBigMap(w, *record));
      Map::EventDetailedInfo& info = *Map::MapManager::Instance()->eventDetailedInfo.Get();
      Engine::Image* picture = info.eventImage.Get();
      ASSERT_NE(picture, nullptr);
      EXPECT_TRUE(picture->IsDrawn());
      EXPECT_EQ(picture->sprite, record->entityIcon.key);
      const Engine::Rect box = picture->GetRectTransform().ScreenRect();
      ASSERT_GT(box.height, 0);
      EXPECT_NEAR(box.width / box.height, 2.0f, 0.02f) << box.width << " x " << box.height;
      // Large enough to see the track on: at least half the panel's width.
      const Engine::Rect panel = info.GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
      EXPECT_GE(box.width, panel.width / 2);
      EXPECT_TRUE(box.x >= panel.x && box.xMax() <= panel.xMax() && box.y >= panel.y && box.yMax() <= panel.yMax())
          << "the picture lies inside the panel";
      const std::vector<std::string> faults = check.Faults({&info.GetGameObject()});
      EXPECT_TRUE(faults.empty()) << "the panel on " << name << ":" << Testing::JoinedFaults(faults);
      CloseTheBigMap(w);
    }
  }
}

// Every rectangle under `root` by its path, and whether each graphic is drawn.
struct Shown {
  std::map<std::string, Engine::Rect> rects;
  std::map<std::string, bool> drawn;
};
Shown Look(Engine::GameObject& root) {
  Shown shown;
  std::function<void(Engine::GameObject&)> visit = [&](Engine::GameObject& go) {
    const std::string path = Testing::PathOf(go);
    if (auto* rect = go.GetComponent<Engine::RectTransform>()) shown.rects[path] = rect->ScreenRect();
    for (Engine::Graphic* g : go.GetComponents<Engine::Graphic>())
      shown.drawn[path + (dynamic_cast<Engine::Text*>(g) ? ":text" : ":image")] = g->IsDrawn();
    for (size_t i = 0; i < go.GetTransform().ChildCount(); ++i) visit(go.GetTransform().GetChild(i)->GetGameObject());
  };
  visit(root);
  return shown;
}

// A view that shows the event's picture: how it is opened on a record and left again, the
// picture, and the part of the screen that holds the view.
struct PictureView {
  const char* name;
  std::function<bool(TestSupport::EventTestWorld&, Data::RaceData&)> open;
  std::function<void(TestSupport::EventTestWorld&)> leave;
  std::function<Engine::Image*()> picture;
  std::function<Engine::GameObject*()> root;
};

std::vector<PictureView> PictureViews() {
  auto screen = [] { return Interface::VehicleEventScreen::Instance(); };
  auto leaveScreen = [screen](TestSupport::EventTestWorld& w) {
    screen()->CancelCurrentEventEventButton();
    w.Frames(2);
  };
  return {
      {"start view",
       [screen](TestSupport::EventTestWorld& w, Data::RaceData& race) {
         screen()->StartCoroutine(screen()->ShowVehicleEventScreen(&race, nullptr));
         const bool shown = w.Until([&] { return screen()->eventStartUi->ActiveInHierarchy(); });
         w.Seconds(0.5f);
         return shown;
       },
       leaveScreen, [screen] { return screen()->startEventImage.Get(); },
       [screen] { return screen()->eventStartUi.Get(); }},
      {"result view",
       [screen](TestSupport::EventTestWorld& w, Data::RaceData& race) {
         w.FinishRace(&race, 2, 83.25f);
         const bool shown = w.Until([&] { return screen()->completeRankText->PlainText() == "2"; });
         w.Seconds(0.5f);  // the stars come one after another
         return shown;
       },
       leaveScreen, [screen] { return screen()->completeEventImage.Get(); },
       [screen] { return screen()->eventCompleteUi.Get(); }},
      {"big map panel",
       [](TestSupport::EventTestWorld& w, Data::RaceData& race) { return ShowEventOnTheBigMap(w, race); },
       CloseTheBigMap, [] { return Map::MapManager::Instance()->eventDetailedInfo->eventImage.Get(); },
       [] { return Map::MapManager::Instance()->eventDetailedInfo->vehicleEventInfoBlock.Get(); }},
  };
}

// A record that names no picture shows none (no blank square in the picture's place) and the
// rest of the view as it stands with a picture; the next record with a picture shows it again.
TEST(EventPictureTest, ARecordWithoutAPictureShowsNoneAndTheViewAsBefore) {
  for (const PictureView& view : PictureViews()) {
    SCOPED_TRACE(view.name);
    TestSupport::EventTestWorld w;
    Engine::Screen::Of(w.world).SetResolution(1280, 720, false);
    auto* race = Engine::Resources::Load<Data::RaceData>(w.world, "GearUpSprint");
    ASSERT_NE(race, nullptr);
    const std::string icon = race->entityIcon.key;
    ASSERT_FALSE(icon.empty());

    ASSERT_TRUE(view.open(w, *race));
    ASSERT_NE(view.picture(), nullptr);
    ASSERT_NE(view.root(), nullptr);
    EXPECT_TRUE(view.picture()->IsDrawn());
    EXPECT_EQ(view.picture()->sprite, icon);
    const std::string picturePath = Testing::PathOf(view.picture()->GetGameObject()) + ":image";
    const Shown withPicture = Look(*view.root());
    view.leave(w);

    race->entityIcon.key.clear();
    ASSERT_TRUE(view.open(w, *race));
    EXPECT_FALSE(view.picture()->IsDrawn()) << "no picture, so nothing is drawn in its place";
    Shown without = Look(*view.root());
    EXPECT_EQ(without.rects, withPicture.rects) << "every element keeps its place and size";
    ASSERT_EQ(without.drawn.count(picturePath), 1u);
    without.drawn[picturePath] = true;
    EXPECT_EQ(without.drawn, withPicture.drawn) << "the rest of the view is drawn as before";
    view.leave(w);

    race->entityIcon.key = icon;
    ASSERT_TRUE(view.open(w, *race));
    EXPECT_TRUE(view.picture()->IsDrawn()) << "the next event's picture is shown again";
    EXPECT_EQ(view.picture()->sprite, icon);
    view.leave(w);
  }
}

// After a parking event the result view frames the event's picture in the parking colour: the
// frame lies behind the picture, which shows whole in the window (no plain box drawn over it).
TEST(EventPictureTest, AParkingResultFramesThePictureBehindIt) {
  TestSupport::WindowTestWorld display(1280, 720, ROADHAVEN_CONTENT);
  TestSupport::EventTestWorld w;
  Engine::Screen::Of(w.world).SetResolution(1280, 720, false);
  Interface::VehicleEventScreen& screen = *w.screen;
  Racing::EventResult result;
  result.kind = Racing::EventKind::Parking;
  result.place = 1;
  result.time = 31.5f;
  result.eventIcon = "icons/events/mall_parking";
  screen.ShowVehicleEventComplete(result);
  ASSERT_TRUE(w.Until([&] { return screen.completeRankText->PlainText() == "1"; }));
  w.Seconds(0.5f);
  ASSERT_TRUE(screen.completeEventImageBox->ActiveInHierarchy()) << "a parking result shows its frame";

  display.Renderer().RenderFrame(w.world);
  const Engine::Vector2Int size = display.Window().DrawableSize();
  const std::vector<uint8_t> pixels = Engine::WindowRenderer::ReadPixels(size.x, size.y);
  display.Window().SwapBuffers();
  // Rows from the bottom, as the screen's rectangles count them.
  auto at = [&](int32_t x, int32_t y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
    return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
  };
  const Engine::Rect picture = screen.completeEventImage->GetRectTransform().ScreenRect();
  std::set<std::array<int, 3>> colours;
  for (auto y = static_cast<int32_t>(picture.y) + 2; y < static_cast<int32_t>(picture.yMax()) - 2; y += 4)
    for (auto x = static_cast<int32_t>(picture.x) + 2; x < static_cast<int32_t>(picture.xMax()) - 2; x += 4)
      colours.insert(at(x, y));
  EXPECT_GT(colours.size(), 8u) << "the picture shows, not one plain colour over it";
  // Beside the picture, within the frame: the parking colour, not a white box.
  const std::array<int, 3> frame =
      at(static_cast<int32_t>(picture.x) - 4, static_cast<int32_t>(picture.y + picture.height / 2));
  EXPECT_LT(std::min({frame[0], frame[1], frame[2]}), 200) << "the frame is drawn in its colour";
  EXPECT_GT(frame[2], frame[1]) << "a violet frame";
}

}  // namespace
