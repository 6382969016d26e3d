#include <gtest/gtest.h>

#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/HospitalData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ServiceStationData.h"
#include "support/MapWorld.h"

namespace GameAssets::Scripts::Map {
namespace {

using namespace GameAssets::Scripts::Data;

class CountingRace : public Racing::RaceEventBase {
 public:
  void Reset() override {}
};

// Every kind of location the assistant looks for, each kind twice, the second nearer the car;
// the car stands at the origin.
class NavigationAssistantTest : public ::testing::Test {
 protected:
  TestSupport::MapWorld w;
  FakeMapServices& s = *w.services;
  MapManager& map = *w.map;

  void SetUp() override {
    ASSERT_TRUE(w.report.Clean()) << w.report.ToString();
    w.Add<FuelStationData>(1, {100, 0, 0});
    w.Add<FuelStationData>(2, {0, 0, -100});  // as near as the first: registered later
    w.Add<FuelStationData>(3, {300, 0, 0});
    w.Add<ServiceStationData>(4, {0, 0, 400});
    w.Add<HospitalData>(5, {0, 0, 500});
    w.Add<PropertyData>(6, {0, 0, 600});
    w.Add<PropertyData>(7, {0, 0, 60});  // not owned
    w.Add<RaceData>(8, {0, 0, 800});
    w.Add<RaceData>(9, {0, 0, 80});  // placed already
    s.Record(MapRecordKind::Property, 6).eventUnlocked = true;
    s.Record(MapRecordKind::Race, 9).eventBestPosition = 2;
    s.Record(MapRecordKind::Race, 8);
    w.Build();
  }

  // The world point the assistant marker was moved to, or none while it is hidden.
  std::optional<Engine::Vector3> Target() const {
    LocationHolder* marker = map.assistantMarkerHolder.Get();
    if (!marker || !marker->GetGameObject().ActiveSelf()) return std::nullopt;
    return marker->GetWorldCoordinates();
  }
  void Seconds(int halfSeconds) {
    for (int i = 0; i < halfSeconds; ++i) w.Frame(0.5f);
  }
};

TEST_F(NavigationAssistantTest, LowFuelPointsToTheNearestStationJustAfterThreeSeconds) {
  s.fuel = 10.9f;
  Seconds(6);  // exactly 3 s: not yet
  EXPECT_FALSE(Target());
  w.Frame(0.01f);
  ASSERT_TRUE(Target());
  EXPECT_EQ(*Target(), Engine::Vector3(100, 0, 0));  // the tie goes to the first registered
  EXPECT_EQ(map.assistantMarkerHolder->mainMapIcon->GetTransform().GetSiblingIndex() + 1,
            static_cast<int>(map.assistantMarkerHolder->mainMapIcon->GetTransform().Parent()->ChildCount()));
  // The indicator aims at it while the character sits in the car.
  EXPECT_TRUE(w.markers->isAssistantActive);
  w.Frame(0.01f);
  EXPECT_EQ(w.ui.ReadText("Markers/Assistant/Distance"), "100 M");
  EXPECT_EQ(map.AssistantTimer(), 0.01f);
}

TEST_F(NavigationAssistantTest, TheFirstMatchingNeedPicksTheTarget) {
  struct Case {
    float fuel, condition, hp, mp;
    Engine::Vector3 target;
  };
  // The T2 race energy price is 20 in the stand-in economy.
  const Case cases[] = {
      {10.9f, 5, 5, 0, {100, 0, 0}},      // fuel first
      {11, 10, 5, 0, {0, 0, 400}},        // fuel exactly 11 is enough; condition exactly 10 is not
      {11, 10.5f, 10, 0, {0, 0, 500}},    // hit points exactly 10
      {11, 100, 10.5f, 19, {0, 0, 600}},  // energy below the price: the owned home
      {11, 100, 100, 20, {0, 0, 800}},    // energy exactly the price: the next unplaced race
  };
  for (const Case& c : cases) {
    s.fuel = c.fuel;
    s.condition = c.condition;
    s.hp = c.hp;
    s.mp = c.mp;
    Seconds(7);
    ASSERT_TRUE(Target());
    EXPECT_EQ(*Target(), c.target) << c.fuel << " " << c.condition << " " << c.hp << " " << c.mp;
  }
  // Nothing of the wanted kind: the marker keeps its last target.
  s.Record(MapRecordKind::Race, 8).eventBestPosition = 1;
  Seconds(7);
  EXPECT_EQ(*Target(), Engine::Vector3(0, 0, 800));
}

TEST_F(NavigationAssistantTest, TheTimerFreezesOutsideItsConditionsWithoutResetting) {
  s.fuel = 5;
  Seconds(4);  // 2 s watched
  w.locations->currentRacingEvent = Engine::GameObject::Create(w.world, "Race")->AddComponent<CountingRace>();
  Seconds(10);
  EXPECT_FLOAT_EQ(map.AssistantTimer(), 2);
  w.locations->currentRacingEvent.Reset();
  s.car.reset();  // out of the car: frozen too
  Seconds(10);
  s.car = MapPose{};
  Seconds(2);
  EXPECT_FALSE(Target());
  w.Frame(0.01f);  // just over 3 s of watching in all
  EXPECT_TRUE(Target());
}

TEST_F(NavigationAssistantTest, TheOptionOffHidesTheMarkerAtOnceUntilItIsOnAgain) {
  s.fuel = 5;
  Seconds(7);
  ASSERT_TRUE(Target());
  w.options->navigationAssistant = false;
  map.RemoveAssistantMarker();
  EXPECT_FALSE(Target());
  EXPECT_FALSE(w.markers->isAssistantActive);
  Seconds(20);
  EXPECT_FALSE(Target());
  w.options->navigationAssistant = true;
  Seconds(7);
  EXPECT_TRUE(Target());
}

}  // namespace
}  // namespace GameAssets::Scripts::Map
