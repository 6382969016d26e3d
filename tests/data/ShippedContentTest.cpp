/*
 * Loads the game's built content directory and checks that a game can start from it. One test
 * looks at the content alone: a clean report, enough records of each sort and the parts that a car
 * refers to. The other goes on to create the managers, step a frame and build the map locations,
 * an order that matters because later stages use what earlier ones put into the world.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/HeadlessGameStart.h"
#include "definitions/core/GameInstance.h"
#include "definitions/driving/AvatarData.h"
#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/HospitalData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/ServiceStationData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/VehicleSalesData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapManager.h"

namespace GameAssets::Scripts::Data {
namespace {

class ShippedContentTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  template <class T>
  std::vector<T*> All() {
    // Records come out of the fixture's world, so content has to be loaded into it before this is
    // called.
    return Engine::Resources::LoadAll<T>(world);
  }
};

TEST_F(ShippedContentTest, LoadsWithNoErrorOrWarning) {
  Engine::LogCapture log;
  const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
  EXPECT_TRUE(report.Clean()) << report.ToString();

  const auto cars = All<VehicleData>();
  ASSERT_GE(cars.size(), 4u);
  // Sets drop repeats, so their sizes count the different clubs and fuels in use, not the cars.
  std::set<RacingClubType> clubs;
  std::set<VehicleFuelType> fuels;
  for (VehicleData* car : cars) {
    clubs.insert(car->racingClubType);
    fuels.insert(car->vehicleFuelType);
    EXPECT_NE(car->engine, nullptr) << car->Id();
    EXPECT_NE(car->turbo, nullptr) << car->Id();
    EXPECT_NE(car->paint, nullptr) << car->Id();
    EXPECT_NE(car->vinyl, nullptr) << car->Id();
    EXPECT_NE(car->wheels, nullptr) << car->Id();
    EXPECT_GT(car->defaultFuelTankCapacity, 0) << car->Id();
  }
  EXPECT_GE(clubs.size(), 2u);
  // An exact count, unlike the minimum for clubs: a car with a third fuel type fails here.
  EXPECT_EQ(fuels.size(), 2u);
  EXPECT_GE(All<EngineCustomizationData>().size(), 3u);
  EXPECT_GE(All<TurboCustomizationData>().size(), 3u);
  EXPECT_GE(All<WheelCustomizationData>().size(), 3u);
  size_t paints = 0, vinyls = 0;
  // Paints and vinyls share one record type and are told apart by isVinyl, so each is counted
  // separately.
  for (auto* p : All<PaintCustomizationData>()) (p->isVinyl ? vinyls : paints)++;
  EXPECT_GE(paints, 3u);
  EXPECT_GE(vinyls, 3u);
  EXPECT_GE(All<PropertyCustomizationData>().size(), 2u);
  EXPECT_EQ(All<AvatarData>().size(), 3u);
  EXPECT_GE(All<PropertyData>().size(), 2u);
  EXPECT_GE(All<FuelStationData>().size(), 2u);
  EXPECT_GE(All<ServiceStationData>().size(), 2u);
  EXPECT_GE(All<HospitalData>().size(), 2u);
  EXPECT_GE(All<VehicleSalesData>().size(), 1u);
  EXPECT_GE(All<RaceData>().size(), 1u);
  EXPECT_GE(All<ParkingData>().size(), 1u);

  // Location indexes are preference-key suffixes: unique.
  std::set<int32_t> indexes;
  // insert() reports false for an index already present, so the id printed is that of the later
  // record of a clashing pair.
  for (auto* l : All<LocationData>()) EXPECT_TRUE(indexes.insert(l->entityIndex).second) << l->Id();
}

TEST_F(ShippedContentTest, TheHeadlessStartLoadsTheGameDataOnItsFirstFrame) {
  ASSERT_TRUE(HeadlessGameStart::LoadContent(world, Engine::BuildContentDir()).Clean());
  // Opened after the content load, so the counts below cover the managers and the first frame but
  // not the loading.
  Engine::LogCapture log;
  Varkendel::GameInstance* gi = HeadlessGameStart::CreateManagers(world);
  ASSERT_NE(gi, nullptr);
  EXPECT_EQ(Varkendel::GameInstance::Instance(), gi);
  EXPECT_EQ(gi->GetNetworkSetting()->Name(), "DefaultNetworkSetting");
  EXPECT_EQ(gi->HomeSceneName(), "MainMenu");
  // The network setting and home scene are readable straight after creation, but the game data is
  // checked only after this first frame, which registers it.
  world.Step(1.0f / 60);
  EXPECT_TRUE(gi->IsGameDataLoaded());
  EXPECT_TRUE(Varkendel::GameInstance::Items().ContainsKey(gi->defaultWeaponItem->DataId()));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Game data registered:"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "cars"));
  // Warnings are counted here, before the map is built. The check after Initialize() covers errors
  // only.
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);

  auto* locations = Managers::LocationsManager::Instance();
  ASSERT_NE(locations, nullptr);
  // Checked again as the runtime count after Initialize(), so each shipped location must yield one
  // runtime entry. Shipping another location changes both numbers.
  EXPECT_EQ(locations->locationsData.size(), 14u);
  ASSERT_NE(locations->startProperty, nullptr);
  // Building the map holders from the shipped templates (as the first profile load does).
  Engine::GameObject* mapObject = Engine::GameObject::Create(world, "Map");
  auto* map = mapObject->AddComponent<Map::MapManager>();
  // The map manager and its holder transform are put in place before Initialize() builds the
  // locations.
  map->locationsHolder = &mapObject->GetTransform();
  locations->Initialize();
  EXPECT_EQ(locations->runtimeLocationsData.size(), 14u);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  EXPECT_EQ(Managers::ReferenceManager::Instance()->CurrencyIconMono(CurrencyType::Cash).key, "icons/cashMonoIcon");
}

}  // namespace
}  // namespace GameAssets::Scripts::Data
