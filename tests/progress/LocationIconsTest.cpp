/*
 * Checks what the map's icons and the big map's info panel show for races, parking, homes and fuel
 * stations. A test adds definitions and their saved records, calls Build to create the holders
 * with their icons, and then reads the icons or the panel. Later changes to a record or to the
 * current car reach the icons through UpdateMapData, while the panel follows the icon selected by
 * opening or panning the big map. Definitions and records have to be in place before Build, as a
 * vehicle event without a record gets no holder.
 */
#include <gtest/gtest.h>

#include "definitions/driving/DeliveryChallengeData.h"
#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/RaceData.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/MapWorld.h"

namespace GameAssets::Scripts::Map {
namespace {

using namespace GameAssets::Scripts::Data;

class LocationIconsTest : public ::testing::Test {
 protected:
  TestSupport::MapWorld w;
  // Bound to the world above, which therefore has to stay declared before them.
  FakeMapServices& s = *w.services;
  MapManager& map = *w.map;

  void SetUp() override { ASSERT_TRUE(w.report.Clean()) << w.report.ToString(); }

  // The cast to a reference throws if the holder carries another kind of icon, so a wrong icon
  // type fails the test at once.
  static VehicleEventMapIcon& EventIcon(LocationHolder* holder) {
    return dynamic_cast<VehicleEventMapIcon&>(*holder->mainMapIcon.Get());
  }
  // Writes the three stars as text, with a dash for a hidden one: "12-" means that the first two
  // are shown and the third is not. One comparison then covers all three.
  static std::string Stars(const VehicleEventMapIcon& icon) {
    return std::string(icon.star1->ActiveSelf() ? "1" : "-") + (icon.star2->ActiveSelf() ? "2" : "-") +
           (icon.star3->ActiveSelf() ? "3" : "-");
  }
  // The same notation for the panel's stars, so that icon and panel can be checked against the
  // same kind of text.
  std::string PanelStars() {
    const std::string at = std::string("Map/BigMap/Window/Info/VehicleEvent/");
    return std::string(w.ui.IsActive(at + "Star1") ? "1" : "-") + (w.ui.IsActive(at + "Star2") ? "2" : "-") +
           (w.ui.IsActive(at + "Star3") ? "3" : "-");
  }
};

// First place gives three stars, second two and third one. A best position of 0 means no finish
// yet and fourth place earns nothing, so both show no stars. Only a first place counts as complete
// and changes the outline colour.
TEST_F(LocationIconsTest, BestFinishesShowStarsAndTheCompletionColour) {
  w.Add<RaceData>(1, {});
  s.Record(MapRecordKind::Race, 1);
  w.Build();
  struct Case {
    int32_t best;
    const char* stars;
    bool complete;
  };
  const Case cases[] = {{0, "---", false}, {1, "123", true}, {2, "12-", false}, {3, "1--", false}, {4, "---", false}};
  for (const Case& c : cases) {
    s.Record(MapRecordKind::Race, 1).eventBestPosition = c.best;
    // The icons are built once and refreshed for every row, so stars from a better result must
    // also disappear again when the position gets worse.
    w.locations->UpdateMapData();
    for (MapIcon* icon : {w.Holder(1)->mainMapIcon.Get(), w.Holder(1)->miniMapIcon.Get()}) {
      auto& event = dynamic_cast<VehicleEventMapIcon&>(*icon);
      EXPECT_EQ(Stars(event), c.stars) << c.best;
      EXPECT_EQ(event.colorCodeOutline->color, c.complete ? w.refs->eventCompleteColor : w.refs->raceColor) << c.best;
    }
  }
}

TEST_F(LocationIconsTest, ChangingTheCarsClubAndRefreshingSwitchesEveryEventIcon) {
  w.Add<RaceData>(1, {});
  w.Add<ParkingData>(2, {});
  // Club-scoped ids of the stand-in economy: club x 100 + index, parking 50 more.
  s.Record(MapRecordKind::Race, 1) = {.eventUnlocked = true, .eventLevel = 3, .eventBestPosition = 1};
  // Parking 2 in the first club is 0 x 100 + 50 + 2 = 52, and in the next club it is 152. The two
  // clubs get different levels, locks and results, so a mixed-up id shows in the text.
  s.Record(MapRecordKind::Parking, 52) = {.eventUnlocked = false, .eventLevel = 4};
  s.Record(MapRecordKind::Race, 101) = {.eventUnlocked = false, .eventLevel = 13, .eventBestPosition = 0};
  s.Record(MapRecordKind::Parking, 152) = {.eventUnlocked = true, .eventLevel = 14, .eventBestPosition = 2};
  w.Build();
  // Puts level, stars and lock into one line, such as "L4 --- locked". The holder is looked up at
  // each call, so the text reflects the icon's present state.
  auto read = [&](int32_t index) {
    VehicleEventMapIcon& icon = EventIcon(w.Holder(index));
    return icon.levelText->text + " " + Stars(icon) + (icon.lockIcon->GetGameObject().ActiveSelf() ? " locked" : "");
  };
  EXPECT_EQ(read(1), "L3 123");
  EXPECT_EQ(read(2), "L4 --- locked");
  EXPECT_EQ(EventIcon(w.Holder(1)).icon->sprite, "icons/gearUp");
  EXPECT_EQ(EventIcon(w.Holder(2)).icon->sprite, "icons/parking");
  // Changing the car's club does nothing to the icons by itself. The refresh below works out the
  // new ids and loads the other club's records.
  s.vehicle.racingClubType = RacingClubType::Prime;
  w.locations->UpdateMapData();
  EXPECT_EQ(read(1), "L13 --- locked");
  EXPECT_EQ(read(2), "L14 12-");
  // The holder now points to the record of club 1 and index 1, and the race icon takes that club's
  // sprite.
  EXPECT_EQ(w.Holder(1)->clubIndex, 101);
  EXPECT_EQ(EventIcon(w.Holder(1)).icon->sprite, "icons/prime");

  // Without a current car nothing changes and the refresh says why.
  s.hasVehicle = false;
  Engine::LogCapture log;
  w.locations->UpdateMapData();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No current vehicle data loaded can't define race data"));
  EXPECT_EQ(read(1), "L13 --- locked");
}

// The second and third prizes are a half and a third of the first, cut to whole numbers: 1250000 /
// 3 gives 416666.
TEST_F(LocationIconsTest, TheRacePanelShowsPrizesFeeStarsAndTheClubLevel) {
  auto* race = w.Add<RaceData>(1, {0, 0, 0});
  race->eventLevel = 3;
  race->eventUnlockPrice = EventPriceTier::CashT1;
  auto* free = w.Add<RaceData>(2, {2000, 0, 0});
  free->eventUnlockPrice = EventPriceTier::Free;
  s.Record(MapRecordKind::Race, 1) = {.eventBestPosition = 2, .eventBestTime = 83.5f};
  // Left locked on purpose, to show that the free tier alone keeps the fee hidden.
  s.Record(MapRecordKind::Race, 2);
  w.Build();
  // No pan is needed: opening the map already selects the race at the origin.
  w.OpenBigMap();
  const std::string at = "Map/BigMap/Window/Info/VehicleEvent/";
  ASSERT_TRUE(w.ui.IsActive("Map/BigMap/Window/Info/VehicleEvent"));
  EXPECT_EQ(w.ui.ReadText(at + "Title"), "Race Lv. 3");
  EXPECT_EQ(w.ui.ReadText(at + "Reward1"), "1 250 000");
  EXPECT_EQ(w.ui.ReadText(at + "Reward2"), "625 000");
  EXPECT_EQ(w.ui.ReadText(at + "Reward3"), "416 666");
  // Fee and rank take turns in the panel: a locked race with a price shows the fee, and the free
  // one shows the rank instead.
  EXPECT_TRUE(w.ui.IsActive(at + "Fee"));
  EXPECT_FALSE(w.ui.IsActive(at + "Rank"));
  EXPECT_EQ(w.ui.ReadText(at + "Fee/Text"), "12500");
  EXPECT_EQ(PanelStars(), "12-");
  EXPECT_TRUE(EventIcon(w.Holder(1)).preview->ActiveSelf());  // the selected race shows its preview

  w.PanTo({2000, 0, 0});  // a free event never shows a fee, even when locked
  EXPECT_FALSE(w.ui.IsActive(at + "Fee"));
  EXPECT_TRUE(w.ui.IsActive(at + "Rank"));
  EXPECT_FALSE(EventIcon(w.Holder(1)).preview->ActiveSelf());
}

// Three homes cover the rule: one priced and not bought, one free without being unlocked, and one
// priced but unlocked. The last two must look the same.
TEST_F(LocationIconsTest, HomesLookOwnedWhenFreeOrBoughtAndShowTheirPriceOtherwise) {
  auto* forSale = w.Add<PropertyData>(1, {0, 0, 0});
  forSale->propertyPriceTier = PropertyPriceTier::CashA1;
  forSale->propertyClass = PropertyClassType::ClassA;
  forSale->currencyType = CurrencyType::Cash;
  w.Add<PropertyData>(2, {2000, 0, 0})->propertyPriceTier = PropertyPriceTier::Free;
  w.Add<PropertyData>(3, {4000, 0, 0})->propertyPriceTier = PropertyPriceTier::CashA1;
  s.Record(MapRecordKind::Property, 1).eventLevelPoints = 3;
  s.Record(MapRecordKind::Property, 2);
  s.Record(MapRecordKind::Property, 3).eventUnlocked = true;
  w.Build();
  auto& priced = dynamic_cast<PropertyMapIcon&>(*w.Holder(1)->mainMapIcon.Get());
  EXPECT_EQ(priced.icon->color, w.refs->notOwnedColor);
  EXPECT_TRUE(priced.lockIcon->GetGameObject().ActiveSelf());
  // The level combines the class and the points in it: ten times the class value plus 3. The
  // expected text is computed from the enum, so it follows a renumbering of the classes.
  EXPECT_EQ(priced.levelText->text, "L" + std::to_string(10 * static_cast<int>(PropertyClassType::ClassA) + 3));
  for (int32_t owned : {2, 3}) {
    auto& icon = dynamic_cast<PropertyMapIcon&>(*w.Holder(owned)->mainMapIcon.Get());
    EXPECT_EQ(icon.icon->color, w.refs->ownedColor) << owned;
    EXPECT_FALSE(icon.lockIcon->GetGameObject().ActiveSelf()) << owned;
  }
  w.OpenBigMap();
  const std::string at = "Map/BigMap/Window/Info/Property/";
  EXPECT_TRUE(w.ui.IsActive(at + "PriceTag"));
  EXPECT_FALSE(w.ui.IsActive(at + "OwnedTag"));
  EXPECT_EQ(w.ui.ReadText(at + "PriceTag/Price"), "1 250 000");
  EXPECT_EQ(w.ui.Find(at + "PriceTag/Currency").GetComponent<Engine::Image>()->sprite, "icons/cash");
  // The free home and the bought one are selected in turn, and both must replace the price tag
  // with the owned tag.
  for (const Engine::Vector3& point : {Engine::Vector3(2000, 0, 0), Engine::Vector3(4000, 0, 0)}) {
    w.PanTo(point);
    EXPECT_FALSE(w.ui.IsActive(at + "PriceTag"));
    EXPECT_TRUE(w.ui.IsActive(at + "OwnedTag"));
  }
}

TEST_F(LocationIconsTest, HoldersOwnTheirIconsAndAVehicleEventWithoutRecordsGetsNone) {
  w.Add<FuelStationData>(1, {10, 0, 20});
  w.Add<DeliveryChallengeData>(2, {});
  w.Build();
  // The delivery has no record, so the build skips it and leaves no holder, while the fuel station
  // next to it is built without one.
  EXPECT_EQ(w.Holder(2), nullptr);
  LocationHolder* holder = w.Holder(1);
  MapController& big = *map.mainMapController;
  MapController& mini = *map.miniMapController;
  ASSERT_TRUE(holder->mainMapIcon && holder->miniMapIcon);
  // World x and z become the map's x and y, so (10, 0, 20) is placed at (10, 20, 0).
  EXPECT_EQ(holder->mainMapIcon->GetTransform().LocalPosition(), Engine::Vector3(10, 20, 0));
  // Hiding the holder must hide its icon on both maps, and showing it again must bring them back.
  holder->GetGameObject().SetActive(false);
  EXPECT_FALSE(holder->mainMapIcon->GetGameObject().ActiveSelf());
  EXPECT_FALSE(holder->miniMapIcon->GetGameObject().ActiveSelf());
  holder->GetGameObject().SetActive(true);
  EXPECT_TRUE(holder->miniMapIcon->GetGameObject().ActiveSelf());
  const size_t bigCount = big.mapIcons.size();
  const size_t miniCount = mini.mapIcons.size();
  // Immediate destruction lets the counts be checked on the next lines. The holder takes its icons
  // out of both controllers' lists, and its pointer must not be used afterwards.
  Engine::DestroyImmediate(&holder->GetGameObject());
  EXPECT_EQ(big.mapIcons.size(), bigCount - 1);
  EXPECT_EQ(mini.mapIcons.size(), miniCount - 1);

  // A holder without icons: showing, hiding and destroying it touch nothing.
  auto* bare = Engine::GameObject::Create(w.world, "Bare")->AddComponent<LocationHolder>();
  // Both icon references start out null, so hiding and destroying must cope with a holder that was
  // never given any icons.
  EXPECT_FALSE(bare->mainMapIcon || bare->miniMapIcon);
  bare->GetGameObject().SetActive(false);
  Engine::DestroyImmediate(&bare->GetGameObject());
  EXPECT_EQ(big.mapIcons.size(), bigCount - 1);
}

}  // namespace
}  // namespace GameAssets::Scripts::Map
