// The big map's panel on every kind of location other than a vehicle event, as a player meets it:
// the map picks the shipped location's marker and fills the panel with the game's own code, and
// the block of that kind reads inside the panel at both window sizes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "definitions/driving/LocationData.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/TextRaster.h"
#include "play/BigMapSelection.h"
#include "play/ScreenLayoutCheck.h"
#include "progress/map/EventDetailedInfo.h"
#include "progress/map/MapManager.h"
#include "support/EventTestWorld.h"

namespace {

using namespace GameAssets::Scripts;
using Map::EventDetailedInfo;

// A kind of location: a shipped record of it, its block on the panel, and the values the game's
// code writes into the block for that record (none for the kinds whose block the code only shows).
struct BlockKind {
  const char* record;
  std::function<Engine::GameObject*(EventDetailedInfo&)> block;
  std::function<std::vector<Engine::Graphic*>(EventDetailedInfo&)> filled;
};

std::vector<Engine::Graphic*> PropertyValues(EventDetailedInfo& info, bool forSale) {
  std::vector<Engine::Graphic*> values = {info.propertyTitle.Get(), info.restoreRateText.Get(),
                                          info.propertyImage.Get()};
  if (forSale) {
    values.push_back(info.propertyPriceText.Get());
    values.push_back(info.propertyCurrencyTypeImage.Get());
  } else if (Engine::GameObject* owned = info.propertyOwnedTag.Get()) {
    values.push_back(owned->GetComponent<Engine::Image>());
  }
  return values;
}

std::vector<BlockKind> BlockKinds() {
  auto none = [](EventDetailedInfo&) { return std::vector<Engine::Graphic*>{}; };
  return {
      {"DowntownDealer", [](EventDetailedInfo& i) { return i.vehicleSalesInfoBlock.Get(); }, none},
      {"SouthFuel", [](EventDetailedInfo& i) { return i.fuelStationInfoBlock.Get(); }, none},
      {"CentralService", [](EventDetailedInfo& i) { return i.serviceStationInfoBlock.Get(); }, none},
      {"CityHospital", [](EventDetailedInfo& i) { return i.hospitalInfoBlock.Get(); }, none},
      {"GarageFlat", [](EventDetailedInfo& i) { return i.propertyInfoBlock.Get(); },
       [](EventDetailedInfo& i) { return PropertyValues(i, false); }},
      {"HillsideVilla", [](EventDetailedInfo& i) { return i.propertyInfoBlock.Get(); },
       [](EventDetailedInfo& i) { return PropertyValues(i, true); }},
  };
}

bool Inside(const Engine::Rect& r, const Engine::Rect& panel) {
  return r.x >= panel.x - 0.5f && r.xMax() <= panel.xMax() + 0.5f && r.y >= panel.y - 0.5f &&
         r.yMax() <= panel.yMax() + 0.5f;
}

// Every drawn graphic under `root` whose box leaves `panel`, by its path.
std::vector<std::string> Outside(Engine::GameObject& root, const Engine::Rect& panel) {
  std::vector<std::string> outside;
  std::function<void(Engine::GameObject&)> visit = [&](Engine::GameObject& go) {
    if (!go.ActiveInHierarchy()) return;
    for (Engine::Graphic* g : go.GetComponents<Engine::Graphic>())
      if (g->IsDrawn() && !Inside(g->GetRectTransform().ScreenRect(), panel)) outside.push_back(Testing::PathOf(go));
    for (size_t i = 0; i < go.GetTransform().ChildCount(); ++i) visit(go.GetTransform().GetChild(i)->GetGameObject());
  };
  visit(root);
  return outside;
}

// Drawn texts under `root`, none of them empty: what the block says to the player.
std::vector<std::string> Words(Engine::GameObject& root) {
  std::vector<std::string> words;
  std::function<void(Engine::GameObject&)> visit = [&](Engine::GameObject& go) {
    if (!go.ActiveInHierarchy()) return;
    if (auto* text = go.GetComponent<Engine::Text>(); text && text->IsDrawn() && !text->PlainText().empty())
      words.push_back(text->PlainText());
    for (size_t i = 0; i < go.GetTransform().ChildCount(); ++i) visit(go.GetTransform().GetChild(i)->GetGameObject());
  };
  visit(root);
  return words;
}

struct Size {
  int32_t width;
  int32_t height;
};

// Each kind's block, picked on the map through its shipped marker: the panel reads (the layout
// check finds nothing in it), the block and what it holds lie inside the panel, the block says
// something, and every value the game writes into it is drawn.
TEST(MapInfoPanelTest, EveryKindOfLocationGetsALaidOutBlock) {
  for (const Size size : {Size{1280, 720}, Size{1920, 1080}}) {
    for (const BlockKind& kind : BlockKinds()) {
      SCOPED_TRACE(std::string(kind.record) + " at " + std::to_string(size.width) + " x " +
                   std::to_string(size.height));
      TestSupport::EventTestWorld w;
      Engine::Screen::Of(w.world).SetResolution(size.width, size.height, false);
      Engine::TextRaster raster;
      Testing::ScreenLayoutCheck check(w.world, raster, ROADHAVEN_CONTENT);
      auto* record = Engine::Resources::Load<Data::LocationData>(w.world, kind.record);
      ASSERT_NE(record, nullptr);
      ASSERT_TRUE(Testing::ShowOnTheBigMap(w, *record, [&kind](EventDetailedInfo& info) {
        Engine::GameObject* block = kind.block(info);
        return block && block->ActiveInHierarchy();
      }));
      EventDetailedInfo& info = *Map::MapManager::Instance()->eventDetailedInfo.Get();
      Engine::GameObject& block = *kind.block(info);
      const Engine::Rect panel = info.GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
      const Engine::Rect box = block.GetComponent<Engine::RectTransform>()->ScreenRect();
      EXPECT_TRUE(Inside(box, panel)) << "the block lies inside the panel";
      EXPECT_GE(box.width, panel.width * 0.9f) << "the block fills the panel's width";
      const std::vector<std::string> outside = Outside(block, panel);
      EXPECT_TRUE(outside.empty()) << "outside the panel:" << Testing::JoinedFaults(outside);
      EXPECT_FALSE(Words(block).empty()) << "the block says what the place is";
      for (Engine::Graphic* value : kind.filled(info)) {
        ASSERT_NE(value, nullptr);
        EXPECT_TRUE(value->IsDrawn()) << Testing::PathOf(value->GetGameObject());
        if (auto* text = dynamic_cast<Engine::Text*>(value)) {
          EXPECT_FALSE(text->PlainText().empty()) << Testing::PathOf(value->GetGameObject());
        }
      }
      const std::vector<std::string> faults = check.Faults({&info.GetGameObject()});
      EXPECT_TRUE(faults.empty()) << "the panel on " << kind.record << ":" << Testing::JoinedFaults(faults);
      Map::MapManager::Instance()->CloseBigMap();
      w.Frames(2);
    }
  }
}

}  // namespace
