/*
 * Exercises fast travel from the big map: first the price text on its own, then whole trips to a
 * fuel station. The fixture builds a map world with one unlocked station and one locked race, and
 * its fake services record what a trip does. A test adjusts the fakes, opens the map, pans to a
 * target so that its icon becomes selected, and then calls FastTravel. The selection has to come
 * first, because the distance, the price and the panel belong to the selected icon.
 */
#include <gtest/gtest.h>

#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/RaceData.h"
#include "support/MapWorld.h"

namespace GameAssets::Scripts::Map {
namespace {

using namespace GameAssets::Scripts::Data;

// Measurement 1 shows petrol in litres and 0 in gallons, so 3 litres become 0.79 and are rounded
// to "0.8 Gal". An electric car shows the same kWh figure in both systems, with no conversion.
TEST(FastTravelCostTextTest, ByFuelTypeAndUnitSystem) {
  const int32_t petrol = static_cast<int32_t>(VehicleFuelType::PetrolEngine);
  const int32_t electric = static_cast<int32_t>(VehicleFuelType::ElectricEngine);
  struct Case {
    int32_t fuelType, measurement;
    const char* text;
  };
  const Case cases[] = {
      {petrol, 1, "3.0 L"},     {petrol, 0, "0.8 Gal"}, {electric, 1, "3.0 kWh"},
      {electric, 0, "3.0 kWh"}, {petrol, 2, ""},        {electric + 7, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MapManager::FastTravelCostText(3.0f, c.fuelType, c.measurement), c.text) << c.fuelType << c.measurement;
}

// A fuel station 1000 world units from the player (3 litres at the default price) and a locked
// race; the big map is open.
class FastTravelTest : public ::testing::Test {
 protected:
  // The world is declared first because the references below are bound to its services and map
  // while the fixture is being constructed.
  TestSupport::MapWorld w;
  FakeMapServices& s = *w.services;
  MapManager& map = *w.map;
  FuelStationData* station = nullptr;

  void SetUp() override {
    ASSERT_TRUE(w.report.Clean()) << w.report.ToString();
    station = w.Add<FuelStationData>(1, {1000, 0, 0});
    w.Add<RaceData>(2, {-3000, 0, 0});
    s.Record(MapRecordKind::FuelStation, 1).eventUnlocked = true;
    // The bare call is enough to create the record, which stays locked by default. Without a
    // record the race would get no icon to select.
    s.Record(MapRecordKind::Race, 2);
    s.vehicle.entityIndex = 42;
    s.storedFuel = 3.0f;
    w.options->measurement = 1;
    w.Build();
  }
  // Selects the station the way a player does, by opening the map and panning to it, and checks
  // that its icon really is the selected one before a test relies on the price.
  void SelectStation() {
    w.OpenBigMap();
    w.PanTo({1000, 0, 0});
    ASSERT_EQ(map.selectedIcon, w.Holder(1)->mainMapIcon.Get());
  }
};

TEST_F(FastTravelTest, AnUnlockedTargetShowsItsPriceAndTheTripPaysMovesClosesAndSaves) {
  SelectStation();
  // The trip is 1000 units long and costs 3 litres, which is 0.003 litres per unit.
  EXPECT_FLOAT_EQ(map.fastTravelDistance, 1000);
  EXPECT_NEAR(map.fastTravelFuelCost, 3.0f, 1e-4f);
  EXPECT_TRUE(w.ui.IsActive("Map/BigMap/Window/Info/FastTravel"));
  EXPECT_EQ(w.ui.ReadText("Map/BigMap/Window/Info/FastTravel/Cost"), "3.0 L");

  map.FastTravel();  // the stored fuel is exactly the price: enough
  // The payment comes first and the save last, so the saved state holds both the spent fuel and
  // the new location.
  EXPECT_EQ(s.steps, (std::vector<std::string>{"pay", "location", "teleport", "save"}));
  // The location is stored per car: 42 is the current car's index and 1 the station's.
  EXPECT_EQ(s.activeLocations.back(), std::make_pair(42, 1));
  // A teleport records two poses, the character's first and the car's second, both taken from the
  // station's own spawn points.
  EXPECT_EQ(s.teleports.back().first.position, station->eventCharacterSpawn.position);
  EXPECT_EQ(s.teleports.back().second.position, station->eventVehicleSpawn.position);
  EXPECT_EQ(s.Count(MapSound::EngineStart), 1);
  EXPECT_FALSE(map.bigMapIsActive);
  EXPECT_EQ(map.selectedIcon, nullptr);
}

TEST_F(FastTravelTest, ShortFuelADeadCharacterOrAnUnknownUnitStopTheTrip) {
  // Just below the price of 3 litres, so the payment fails and not even a "pay" step is recorded.
  s.storedFuel = 2.9f;
  SelectStation();
  map.FastTravel();
  EXPECT_TRUE(s.steps.empty());
  EXPECT_TRUE(map.bigMapIsActive);  // the wallet's failure shows over the open map

  // Fuel is plentiful now, which leaves the dead character as the one thing that stops the trip.
  s.storedFuel = 10;
  s.dead = true;
  map.FastTravel();
  EXPECT_TRUE(s.steps.empty());
  s.dead = false;

  // The map is closed and opened again so that the panel is filled anew with the changed unit.
  map.CloseBigMap();
  w.options->measurement = 2;
  SelectStation();
  EXPECT_FALSE(w.ui.IsActive("Map/BigMap/Window/Info/FastTravel"));
}

TEST_F(FastTravelTest, ALockedTargetShowsOnlyItsHint) {
  w.OpenBigMap();
  w.PanTo({-3000, 0, 0});
  ASSERT_EQ(map.selectedIcon, w.Holder(2)->mainMapIcon.Get());
  EXPECT_TRUE(w.ui.IsActive("Map/BigMap/Window/Info/UnlockEvent"));
  EXPECT_FALSE(w.ui.IsActive("Map/BigMap/Window/Info/FastTravel"));
  map.FastTravel();  // the price computed for the previous selection is never paid
  EXPECT_TRUE(s.steps.empty());
}

// With no character and no car in the world, the distance is measured from the saved spawn point:
// from (1000, 0, 500) to the station at (1000, 0, 0) is 500 units.
TEST_F(FastTravelTest, FromTheMainMenuTheSavedPoseStandsInAndTheWorldStartsThere) {
  s.inGamePlay = false;
  s.character.reset();
  s.car.reset();
  s.spawnPoint.position = Engine::Vector3(1000, 0, 500);
  s.storedFuel = 10;
  SelectStation();
  EXPECT_FLOAT_EQ(map.fastTravelDistance, 500);
  // The map is flat, so world x and z become the marker's x and y: (1000, 0, 500) is drawn at
  // (1000, 500, 0).
  EXPECT_EQ(map.mainMapController->vehicle->GetTransform().LocalPosition(), Engine::Vector3(1000, 500, 0));
  map.FastTravel();
  EXPECT_EQ(s.steps, (std::vector<std::string>{"pay", "location", "teleport", "save"}));
  EXPECT_FALSE(map.miniMapIsActive);  // closing outside the open world leaves the minimap shut
}

}  // namespace
}  // namespace GameAssets::Scripts::Map
