/*
 * Checks how the locations manager turns location records into holders on the map and answers
 * lookups by index, kind and distance. The fixture builds a small world with a reference holder, a
 * map and the manager, and owns the records that tests place in locationsData. Initialize then
 * makes the holders, after which runtime lookups and nearest queries work on them, while spawn
 * poses and furniture sets are read straight from the records. The remaining tests cover event
 * resets, the single instance, setup errors and the icon lookups of the reference holder.
 */
#include <gtest/gtest.h>

#include "base/loaders/ResourcesHolder.h"
#include "definitions/core/GameDataKinds.h"
#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/HospitalData.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/ServiceStationData.h"
#include "definitions/driving/VehicleSalesData.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapComponentKinds.h"
#include "progress/map/MapManager.h"
#include "progress/options/OptionsValues.h"

namespace GameAssets::Scripts::Managers {
namespace {

using namespace GameAssets::Scripts::Data;
using Map::LocationHolder;

// Replaces Reset with a counter, so a test can see that the manager called it without a real race
// being wound up.
class CountingRace : public Racing::RaceEventBase {
 public:
  int resets = 0;
  void Reset() override { ++resets; }
};
class CountingParking : public Racing::ParkingEventBase {
 public:
  int resets = 0;
  void Reset() override { ++resets; }
};

// Records and runtime entries are declared before the world and so outlive it, because the manager
// and its holders keep plain pointers to them. The scope follows the world it makes current. The
// three pointers at the end belong to objects of that world.
class LocationsManagerTest : public ::testing::Test {
 protected:
  std::vector<std::unique_ptr<LocationData>> records;
  // Holders point into this vector, so it must not grow after they are linked. Its 16 entries
  // allow location indices 0 to 15.
  std::vector<Progress::RuntimeEventData> runtime = std::vector<Progress::RuntimeEventData>(16);
  Engine::World world;
  Engine::World::Scope scope{world};
  ReferenceManager* refs = nullptr;
  Map::MapManager* map = nullptr;
  LocationsManager* locations = nullptr;

  // Keeps ownership in records and returns a plain pointer; placing it in locationsData is left to
  // the test. The vehicle spawn lies 5 further along z, so a trigger at {10, 0, 0} spawns at {10,
  // 0, 5} and the two positions cannot be confused.
  template <class T>
  T* Add(int32_t index, Engine::Vector3 at) {
    auto r = std::make_unique<T>();
    r->SetName("Location" + std::to_string(index));
    r->entityIndex = index;
    r->eventTriggerLocation = at;
    r->eventVehicleSpawn.position = at + Engine::Vector3(0, 0, 5);
    T* raw = r.get();
    records.push_back(std::move(r));
    return raw;
  }

  // Kinds and templates are registered before the first Load, which looks the template up by name.
  // The eight map slots share one template, so differences in holder names come from the kind of
  // record and not from the prefab.
  void SetUp() override {
    Varkendel::RegisterGameDataKinds();
    GameAssets::Scripts::Map::RegisterMapComponentKinds();
    auto& store = world.Service<Engine::ContentStore>();
    store.RegisterTemplate("MapHolder", [](Engine::GameObject& root) { root.AddComponent<LocationHolder>(); });
    store.RegisterTemplate("EmptyHolder", [](Engine::GameObject&) {});
    Engine::GameObject* holderTemplate = Engine::Resources::Load(world, "MapHolder");

    refs = Engine::GameObject::Create(world, "References")->AddComponent<ReferenceManager>();
    for (Engine::GameObject** slot :
         {&refs->vehicleEventMapPrefab, &refs->vehicleSalesMapPrefab, &refs->fuelStationMapPrefab,
          &refs->serviceStationMapPrefab, &refs->hospitalMapPrefab, &refs->propertyMapPrefab, &refs->markerMapPrefab,
          &refs->assistantMarkerMapPrefab})
      *slot = holderTemplate;
    refs->cashMonoIcon.key = "icons/cash";
    Engine::GameObject* mapObject = Engine::GameObject::Create(world, "Map");
    map = mapObject->AddComponent<Map::MapManager>();
    map->locationsHolder = &Engine::GameObject::Create(world, "Locations")->GetTransform();
    locations = Engine::GameObject::Create(world, "LocationsManager")->AddComponent<LocationsManager>();
    world.Step(1.0f / 60);  // the reference holder registers on its first frame
  }
};

TEST_F(LocationsManagerTest, OneHolderPerLocationNamedByKindAndIndex) {
  // Nine entries give seven holders: the null entry and the plain LocationData are passed over,
  // and the rest keep their order. A race and a parking record both become a VehicleEventHolder.
  locations->locationsData = {Add<FuelStationData>(3, {10, 0, 0}),
                              nullptr,
                              Add<LocationData>(4, {0, 0, 0}),
                              Add<RaceData>(5, {0, 0, 20}),
                              Add<VehicleSalesData>(6, {}),
                              Add<HospitalData>(7, {}),
                              Add<ServiceStationData>(8, {}),
                              Add<PropertyData>(9, {}),
                              Add<ParkingData>(10, {})};
  locations->Initialize();
  locations->Initialize();  // once only
  std::vector<std::string> names;
  for (auto& h : locations->runtimeLocationsData) names.push_back(h->GetGameObject().Name());
  EXPECT_EQ(names,
            (std::vector<std::string>{"FuelStationHolder_ID_3", "VehicleEventHolder_ID_5", "VehicleSalesHolder_ID_6",
                                      "HospitalHolder_ID_7", "ServiceStationHolder_ID_8", "PropertyHolder_ID_9",
                                      "VehicleEventHolder_ID_10"}));
  LocationHolder* fuel = locations->runtimeLocationsData[0].Get();
  EXPECT_EQ(fuel->locationData, locations->locationsData[0]);
  EXPECT_EQ(fuel->GetTransform().Parent(), map->locationsHolder.Get());
  EXPECT_EQ(fuel->GetTransform().Position(), Engine::Vector3(10, 0, 0));
  ASSERT_TRUE(map->markerHolder);
  EXPECT_EQ(map->markerHolder->GetGameObject().Name(), "MarkerHolder");
  EXPECT_FALSE(map->markerHolder->GetGameObject().ActiveSelf());
  EXPECT_EQ(map->assistantMarkerHolder->GetGameObject().Name(), "AssistantMarkerHolder");

  // The lookup goes by the record's index and not by position: the holder with index 7 sits in
  // slot 3.
  EXPECT_EQ(locations->GetRuntimeLocationData(7)->locationData->entityIndex, 7);
  Engine::LogCapture log;
  EXPECT_EQ(locations->GetRuntimeLocationData(4), nullptr);  // a plain location has no holder
  EXPECT_TRUE(log.Contains("Couldn't find RuntimeEventData"));
  ASSERT_TRUE(locations->GetVehicleSpawnPositionById(4).has_value());  // but its poses are found
}

TEST_F(LocationsManagerTest, NearestQueriesKeepTheEarlierHolderOnTies) {
  auto* fuelA = Add<FuelStationData>(1, {10, 0, 0});
  auto* fuelB = Add<FuelStationData>(2, {-10, 0, 0});
  auto* raceDone = Add<RaceData>(3, {1, 0, 0});
  auto* raceOpen = Add<RaceData>(4, {50, 0, 0});
  auto* parking = Add<ParkingData>(5, {0, 0, 0});
  auto* home = Add<PropertyData>(6, {5, 0, 0});
  locations->locationsData = {fuelA, fuelB, raceDone, raceOpen, parking, home};
  locations->Initialize();
  auto holder = [&](int32_t index) { return locations->GetRuntimeLocationData(index); };
  // The queries read progress from runtimeData, so each holder is linked to its entry before the
  // first one is made.
  for (int32_t i = 1; i <= 6; ++i) holder(i)->runtimeData = &runtime[static_cast<size_t>(i)];
  runtime[3].eventBestPosition = 2;

  // Both stations are exactly 10 away, and the one listed first wins, so a later holder has to be
  // strictly nearer to replace it.
  EXPECT_EQ(locations->GetClosestFuelStation({0, 0, 0}), holder(1));
  EXPECT_FLOAT_EQ(locations->_minDist, 10);
  EXPECT_EQ(locations->closestLocationHolder.Get(), holder(1));
  // From x = -1 the distances are 11 and 9, so the second station wins and the tie above was not
  // just a fixed preference for the first.
  EXPECT_EQ(locations->GetClosestFuelStation({-1, 0, 0}), holder(2));
  // The finished race at distance 1 and the parking at distance 0 are both nearer than the open
  // race at 50. A best position of 2 already counts as finished, so a win is not needed.
  EXPECT_EQ(locations->GetClosestRace({0, 0, 0}), holder(4));  // finished race and parking skipped
  runtime[4].eventBestPosition = 1;
  EXPECT_EQ(locations->GetClosestRace({0, 0, 0}), nullptr);
  EXPECT_EQ(locations->GetClosestHouse({0, 0, 0}), nullptr);  // owns no home
  runtime[6].eventUnlocked = true;
  EXPECT_EQ(locations->GetClosestHouse({0, 0, 0}), holder(6));
  // No hospital is in the list, so the answer is null even though the query before it left a house
  // as the closest holder.
  EXPECT_EQ(locations->GetClosestHospital({0, 0, 0}), nullptr);
  EXPECT_EQ(locations->GetClosestService({0, 0, 0}), nullptr);
}

TEST_F(LocationsManagerTest, SpawnPosesAreCopies) {
  auto* fuel = Add<FuelStationData>(1, {10, 0, 0});
  fuel->eventCharacterSpawn.position = {1, 2, 3};
  // Initialize is not called here: poses come directly from the records, and the null entry ahead
  // of the match is stepped over.
  locations->locationsData = {nullptr, fuel};
  auto pose = locations->GetVehicleSpawnPositionById(1);
  ASSERT_TRUE(pose.has_value());
  EXPECT_EQ(pose->position, Engine::Vector3(10, 0, 5));
  pose->position = {99, 99, 99};
  EXPECT_EQ(fuel->eventVehicleSpawn.position, Engine::Vector3(10, 0, 5));
  EXPECT_EQ(locations->GetCharacterSpawnPositionById(1)->position, Engine::Vector3(1, 2, 3));
  // An unknown index yields an empty optional and logs nothing, unlike GetRuntimeLocationData,
  // which reports a miss.
  Engine::LogCapture log;
  EXPECT_FALSE(locations->GetVehicleSpawnPositionById(2).has_value());
  EXPECT_FALSE(locations->GetCharacterSpawnPositionById(2).has_value());
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(LocationsManagerTest, FurnitureSetsByIndex) {
  PropertyCustomizationData a, b;
  a.entityIndex = 0;
  b.entityIndex = 3;
  // Index 3 sits in slot 2 behind a null entry, so the lookup must compare entityIndex and skip
  // nulls rather than use the index as a position.
  locations->propertyCustomizationsData = {&a, nullptr, &b};
  EXPECT_EQ(locations->GetPropertyCustomizationByIndex(3), &b);
  Engine::LogCapture log;
  EXPECT_EQ(locations->GetPropertyCustomizationByIndex(9), nullptr);
  EXPECT_TRUE(log.Contains("Couldn't find PropertyCustomizationData"));
}

TEST_F(LocationsManagerTest, NavigationAssistantOffHidesTheAssistantMarker) {
  auto* options = Engine::GameObject::Create(world, "Options")->AddComponent<Interface::OptionsValues>();
  // The option has to be set before Initialize, which makes the marker and decides whether it is
  // shown. The holder still exists when the option is off; it is merely inactive.
  options->navigationAssistant = false;
  locations->Initialize();
  EXPECT_FALSE(map->assistantMarkerHolder->GetGameObject().ActiveSelf());
}

TEST_F(LocationsManagerTest, ResetCurrentEventEndsParkingThenRace) {
  Engine::GameObject* events = Engine::GameObject::Create(world, "Events");
  auto* race = events->AddComponent<CountingRace>();
  auto* parking = events->AddComponent<CountingParking>();
  // With no event set the call must simply return. The counters below then show one reset for each
  // event, and the cleared references keep a later call from resetting them again.
  locations->ResetCurrentEvent();  // nothing running
  locations->currentRacingEvent = race;
  locations->currentParkingEvent = parking;
  locations->ResetCurrentEvent();
  EXPECT_EQ(race->resets, 1);
  EXPECT_EQ(parking->resets, 1);
  EXPECT_FALSE(locations->currentRacingEvent);
  EXPECT_FALSE(locations->currentParkingEvent);
}

TEST_F(LocationsManagerTest, SingleInstanceWithARaceHandle) {
  EXPECT_EQ(LocationsManager::Instance(), locations);
  ASSERT_TRUE(locations->raceHandle);
  EXPECT_EQ(&locations->raceHandle->GetGameObject(), &locations->GetGameObject());
  // Holds the object through a reference that empties on destruction. The surplus manager is
  // removed by the time the next frame has run, so the check comes after a step, and the first
  // manager stays the instance.
  Engine::Ref<Engine::GameObject> second(
      &Engine::GameObject::Create(world, "Second")->AddComponent<LocationsManager>()->GetGameObject());
  world.Step(1.0f / 60);
  EXPECT_FALSE(second);
  EXPECT_EQ(LocationsManager::Instance(), locations);
  EXPECT_EQ(ReferenceManager::Instance(), refs);
}

TEST_F(LocationsManagerTest, InitializeNeedsTheReferenceHolder) {
  Engine::World bare;
  // Makes the empty world current for this test, so the reference holder of the fixture's world is
  // not found and Initialize throws.
  Engine::World::Scope bareScope(bare);
  auto* lonely = Engine::GameObject::Create(bare, "LocationsManager")->AddComponent<LocationsManager>();
  EXPECT_THROW(lonely->Initialize(), std::logic_error);
}

TEST_F(LocationsManagerTest, AHolderTemplateWithoutAHolderIsSkippedWithAnError) {
  // Only the fuel slot is swapped. Initialize reports the station and carries on, so the hospital
  // after it still gets its holder and the list ends with one entry, with no null left in it.
  refs->fuelStationMapPrefab = Engine::Resources::Load(world, "EmptyHolder");
  locations->locationsData = {Add<FuelStationData>(1, {}), Add<HospitalData>(2, {})};
  Engine::LogCapture log;
  locations->Initialize();
  EXPECT_EQ(locations->runtimeLocationsData.size(), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no LocationHolder"));
}

TEST(ReferenceManagerTest, IconLookUps) {
  // A plain object without a world is enough, as the lookups just return its fields. Each key is
  // different, so a wrong field would show up at once.
  ReferenceManager refs;
  refs.nullIcon.key = "null";
  refs.cashMonoIcon.key = "cashMono";
  refs.cashColorIcon.key = "cashColor";
  refs.hyperDriveIcon.key = "hyper";
  refs.c2Icon.key = "c2";
  refs.electricityIcon.key = "volt";
  EXPECT_EQ(refs.CurrencyIconMono(CurrencyType::None).key, "null");
  EXPECT_EQ(refs.CurrencyIconMono(CurrencyType::Cash).key, "cashMono");
  EXPECT_EQ(refs.CurrencyIconColor(CurrencyType::Cash).key, "cashColor");
  EXPECT_EQ(refs.RacingClubIcon(RacingClubType::HyperDrive).key, "hyper");
  EXPECT_EQ(refs.SubClassIcon(VehicleSubClassType::C2).key, "c2");
  EXPECT_EQ(refs.FuelTypeIcon(VehicleFuelType::ElectricEngine).key, "volt");
  // The two currency lookups differ for None: the mono one returns the null icon, the colour one
  // throws. A value outside the enum, such as 42, throws as well.
  EXPECT_THROW(refs.CurrencyIconColor(CurrencyType::None), std::out_of_range);
  EXPECT_THROW(refs.RacingClubIcon(static_cast<RacingClubType>(42)), std::out_of_range);
  // Written with try and catch because the message is checked too, which EXPECT_THROW does not
  // allow. FAIL covers the case where nothing is thrown.
  try {
    refs.SubClassIcon(static_cast<VehicleSubClassType>(7));
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("type"), std::string::npos);
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Managers
