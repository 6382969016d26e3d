/*
 * Runs DataHolder through whole sessions against a real preferences file: create a profile, load,
 * change, save, restart, load again. Each test starts its own world over the fixture's folder, and
 * a second world on that folder stands for a restarted game. GameData and the store are used
 * directly to prepare profiles or to read the written keys, so the file's content is checked apart
 * from the holder's own getters. The holder must load before it can save, and a save goes to the
 * profile that was loaded last. The remaining tests cover view call order, bad stored values,
 * failed writes and the single instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "support/ProfileWorld.h"
#include "support/StoredKeys.h"

namespace GameAssets::Scripts::Progress {
namespace {

using Data::RacingClubType;

// Unlike a fixture with a ready world, this one starts nothing by itself. A test can therefore
// change the records first, and decide when a game begins and ends.
class DataHolderTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::unique_ptr<ProfileRecords> records = ProfileRecords::Small();

  // The file on disk, which lets a test count keys or block writes without going through the
  // store.
  std::filesystem::path StoreFile() const { return folder.Path() / Engine::StorageService::kPreferencesFile; }
  // Builds a new world over the same folder and records, so whatever an earlier world has written
  // is there to be loaded.
  std::unique_ptr<ProfileWorld> Start() { return std::make_unique<ProfileWorld>(folder.Path(), *records); }
};

TEST_F(DataHolderTest, ANewProfileSavedAndLoadedByARestartedGame) {
  const int32_t primeRace = ClubEvents::RaceIndex(RacingClubType::Prime, 12);
  {
    // The block destroys this first game before the second one starts, so the values checked later
    // can come from the file alone and not from a holder still alive.
    auto game = Start();
    DataHolder& holder = *game->holder;
    game->CreateProfile("Racer");
    holder.LoadData();

    EXPECT_EQ(holder.ProfileName(), "Racer");
    EXPECT_EQ(holder.playerCash, 20000);
    EXPECT_EQ(holder.playerCrypto, 150);
    EXPECT_EQ(holder.playerVehicleIndex, 0);  // the player manager's defaults
    EXPECT_EQ(holder.playerAvatarIndex, 1);
    ASSERT_EQ(holder.runtimeVehicleData.size(), 2u);
    for (const RuntimeVehicleData& car : holder.runtimeVehicleData) {
      EXPECT_FALSE(car.vehicleOwned) << car.vehicleIndex;
      // A new car starts with a full tank, so the amount differs by car: 45 for car 0 and 60 for
      // car 12.
      EXPECT_EQ(car.vehicleFuel, car.vehicleTank) << car.vehicleIndex;
      EXPECT_EQ(car.vehicleHealth, 100) << car.vehicleIndex;
      EXPECT_EQ(car.vehicleLocation, 0) << car.vehicleIndex;  // the start property
      EXPECT_EQ(car.vehiclePaint, car.vehicleDefaultPaint) << car.vehicleIndex;
      EXPECT_EQ(car.vehicleVinyl, 20) << car.vehicleIndex;
      EXPECT_EQ(car.vehicleEngine, 30) << car.vehicleIndex;
      EXPECT_EQ(car.vehicleTurbo, 40) << car.vehicleIndex;
      EXPECT_EQ(car.vehicleWheels, 50) << car.vehicleIndex;
    }
    // Here 1 is a position in the array, not a vehicle index: the second record belongs to car 12.
    EXPECT_EQ(holder.runtimeVehicleData[1].vehiclePaint, 11);
    EXPECT_EQ(holder.runtimeVehicleData[1].vehicleTank, 60);
    for (const RuntimeAvatarData& avatar : holder.runtimeAvatarData) EXPECT_FALSE(avatar.avatarOwned);
    ASSERT_EQ(holder.runtimeCustomizationData.size(), 6u);  // paints, vinyls, wheels; no engine or turbo
    for (const RuntimeCustomizationData& part : holder.runtimeCustomizationData) EXPECT_FALSE(part.customizationOwned);
    EXPECT_TRUE(holder.GetPropertyUnlocked(0));  // free
    EXPECT_FALSE(holder.GetPropertyUnlocked(1));
    EXPECT_EQ(holder.GetPropertyCustomizationActive(1), 0);
    for (auto* stations : {&holder.runtimeFuelStationData, &holder.runtimeServiceStationData,
                           &holder.runtimeHospitalData, &holder.runtimeVehicleSalesData}) {
      ASSERT_EQ(stations->size(), 1u);
      EXPECT_FALSE(stations->front().eventUnlocked);  // undiscovered, whatever isUnlockOnStart says
    }
    for (const auto* events : {&holder.runtimeRaceData, &holder.runtimeParkingData})
      for (const RuntimeEventData& e : *events) {
        EXPECT_EQ(e.eventBestPosition, 0);
        EXPECT_EQ(e.eventBestTime, 0.0f);
        // Being free is what decides a new profile's unlock state: event 14 of a club starts
        // unlocked, event 12 locked.
        EXPECT_EQ(e.eventUnlocked, e.eventIsFree) << e.eventIndex;
      }

    // One changed value per kind, both on records with siblings, so that the restarted game can
    // show the change stayed on its own record.
    holder.SetVehicleFuel(12, 7.5f);
    holder.SetRaceUnlocked(primeRace, true);
    EXPECT_TRUE(holder.SaveData());
  }

  auto game = Start();
  DataHolder& holder = *game->holder;
  holder.LoadData();
  // The fallback -1 is a value the save never wrote, so a missing key cannot pass for the stored
  // 7.5.
  EXPECT_EQ(game->Store().GetFloat("Vehicle_fuel_Racer_12", -1), 7.5f);
  // 200012 is the Prime club's offset 200000 plus the event's own index 12. In race keys the index
  // comes before the profile name; in vehicle keys it comes after.
  EXPECT_TRUE(game->Store().GetBool("RaceUnlocked_200012_Racer", false));
  EXPECT_EQ(holder.GetVehicleFuel(12), 7.5f);
  EXPECT_EQ(holder.GetVehicleFuel(0), 45);
  // The casts rely on the club enumerators running from 0 to kClubCount - 1. Event 12 must be
  // unlocked for Prime alone, which would fail if two clubs shared a key.
  for (int32_t c = 0; c < ClubEvents::kClubCount; ++c) {
    const int32_t index = ClubEvents::RaceIndex(static_cast<RacingClubType>(c), 12);
    EXPECT_EQ(holder.GetRaceUnlocked(index), index == primeRace) << "club " << c;
    EXPECT_TRUE(holder.GetRaceUnlocked(ClubEvents::RaceIndex(static_cast<RacingClubType>(c), 14)));  // free
  }
}

TEST_F(DataHolderTest, OneSaveWritesEveryKeyOfTheProfileAndFreeHomesAsOwned) {
  auto game = Start();
  game->CreateProfile("Racer");
  game->holder->LoadData();
  // Writes the record directly to create a state in which a free home is saved as locked. The load
  // that follows must set it back to unlocked, and the second save then stores true.
  game->holder->runtimePropertyData[0].eventUnlocked = false;  // the next load forces a free home back
  ASSERT_TRUE(game->holder->SaveData());
  // The total is 122. It is the same after the second save, because that one rewrites the existing
  // keys; a new saved field or a larger record set changes the 120.
  EXPECT_EQ(CountStoredKeys(StoreFile()), 2u + 120u);  // the two name keys, then the profile
  game->holder->LoadData();
  EXPECT_TRUE(game->holder->GetPropertyUnlocked(0));
  ASSERT_TRUE(game->holder->SaveData());
  EXPECT_EQ(CountStoredKeys(StoreFile()), 2u + 120u);
  EXPECT_TRUE(game->Store().GetBool("Property_owned_Racer_0", false));
  EXPECT_TRUE(game->Store().GetBool("RaceUnlocked_900014_Racer", false));
  EXPECT_TRUE(game->Store().HasKey("BestParkingFinish_10012_Racer"));
  EXPECT_FALSE(game->Store().HasKey("Customization_owned_Racer_30"));  // an engine has no ownership key
}

// With no load there is no profile name or record to write, so SaveData has to refuse: it returns
// false, logs at Info level and makes no view call.
TEST_F(DataHolderTest, SavingBeforeAnyLoadWritesNothing) {
  auto game = Start();
  game->CreateProfile("Racer");
  // Puts the two name keys on disk first. The count below reads the file, and must find those two
  // and nothing more.
  game->Store().Flush();
  Engine::LogCapture log;
  EXPECT_FALSE(game->holder->SaveData());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Can't save data holder was not initialized"));
  EXPECT_EQ(CountStoredKeys(StoreFile()), 2u);
  EXPECT_TRUE(game->calls.empty());
}

TEST_F(DataHolderTest, BuildsOnceAndCallsTheViewsInOrder) {
  auto game = Start();
  game->CreateProfile("Racer");
  game->holder->LoadData();
  EXPECT_TRUE(game->locations->IsInitialized());
  EXPECT_EQ(game->locations->runtimeLocationsData.size(), 9u);
  // The whole vector is compared, so an extra call or a changed order fails as well as a missing
  // one.
  EXPECT_EQ(game->calls, (std::vector<std::string>{"AvatarSelectionMenu.Initialize", "VehicleSelectionMenu.Initialize",
                                                   "ProgressScreen.Initialize", "LoadCurrentCharacterData",
                                                   "OverlayScreen.ShowLoadingIcon"}));
  // Clearing the list separates the first load from what follows. The second load repeats the last
  // two calls of the five but none of the Initialize calls.
  game->calls.clear();
  game->holder->LoadData();
  game->holder->RefreshData();
  game->holder->SaveData();
  EXPECT_EQ(game->calls,
            (std::vector<std::string>{
                "LoadCurrentCharacterData", "OverlayScreen.ShowLoadingIcon",
                "AvatarSelectionMenu.RefreshSelectionButtons", "VehicleSelectionMenu.RefreshSelectionButtons",
                "ProgressScreen.CalculateProgress", "SaveCharacterStats", "OverlayScreen.ShowLoadingIcon"}));
}

// Switching profiles must overwrite the records in place. The test gives the two profiles
// different values for the same villa, car and parking, so anything left over from "Racer" is
// visible.
TEST_F(DataHolderTest, ASecondProfileFillsTheSameRecordsAndDerivesLevelPointsAgain) {
  auto game = Start();
  DataHolder& holder = *game->holder;
  // The setters take the profile name as an argument, so "Second" can be prepared in the store
  // before it is the current profile.
  GameData::SetCash(5, "Second");
  GameData::SetVehicleFuel(0, 1.5f, "Second");
  GameData::SetPropertyCustomizationActive(1, 1, "Second");  // cozy, 2 points
  GameData::SetBestParkingPosition(ClubEvents::ParkingIndex(RacingClubType::Blaze, 12), 2, "Second");

  game->CreateProfile("Racer");
  holder.LoadData();
  holder.SetPropertyUnlocked(1, true);
  holder.SetPropertyCustomizationActive(1, 2);  // luxury, 5 points
  holder.SetVehicleOwned(12, true);
  // Saving and loading again makes the load work out the points from the stored set: set 2 gives
  // 5.
  holder.SaveData();
  holder.LoadData();
  EXPECT_EQ(holder.GetPropertyData(1)->eventLevelPoints, 5);

  // These addresses are kept across the next load. Code that holds such pointers depends on
  // LoadData refilling the arrays without rebuilding or resizing them.
  const RuntimeEventData* villa = holder.GetPropertyData(1);
  const RuntimeEventData* parking = holder.GetParkingData(ClubEvents::ParkingIndex(RacingClubType::Blaze, 12));
  const RuntimeVehicleData* firstCar = holder.runtimeVehicleData.data();
  const size_t races = holder.runtimeRaceData.size();

  // Changing the name alone leaves the holder on "Racer"; the LoadData after it makes the switch.
  GameData::SetProfileName("Second");
  holder.LoadData();
  EXPECT_EQ(holder.ProfileName(), "Second");
  EXPECT_EQ(holder.GetPropertyData(1), villa);
  EXPECT_EQ(holder.GetParkingData(ClubEvents::ParkingIndex(RacingClubType::Blaze, 12)), parking);
  EXPECT_EQ(holder.runtimeVehicleData.data(), firstCar);
  EXPECT_EQ(holder.runtimeRaceData.size(), races);
  EXPECT_EQ(holder.playerCash, 5);
  EXPECT_EQ(holder.GetVehicleFuel(0), 1.5f);
  // "Second" has no ownership key for car 12, so the true set for "Racer" has to be replaced by
  // the default and not kept.
  EXPECT_FALSE(holder.GetVehicleOwned(12));
  EXPECT_FALSE(villa->eventUnlocked);
  EXPECT_EQ(villa->eventCustomizationIndex, 1);
  // The points follow the set: index 1 gives 2, where the same record held 5 for the former
  // profile.
  EXPECT_EQ(villa->eventLevelPoints, 2);
  EXPECT_EQ(parking->eventBestPosition, 2);
  // Three loads and two profiles, yet the screen was initialized once.
  EXPECT_EQ(std::count(game->calls.begin(), game->calls.end(), "ProgressScreen.Initialize"), 1);
}

// The holder remembers the name it loaded under. If SaveData asked GameData for the current name
// instead, Racer's 777 cash and car health 40 would become the new profile's starting state.
TEST_F(DataHolderTest, ASaveAfterCreatingAProfileLandsInTheLoadedOne) {
  auto game = Start();
  game->CreateProfile("Racer");
  game->holder->LoadData();
  game->holder->playerCash = 777;
  game->holder->SetVehicleHealth(0, 40);
  GameData::SetProfileName("Newbie");  // the profile screen creates another profile
  GameData::SetProfile2Name("Newbie");
  ASSERT_TRUE(game->holder->SaveData());
  EXPECT_EQ(game->Store().GetInt("PlayerBank_Cash_Racer", 0), 777);
  EXPECT_EQ(game->Store().GetInt("Vehicle_health_Racer_0", 0), 40);
  EXPECT_FALSE(game->Store().HasKey("PlayerBank_Cash_Newbie"));
  // The two name writes raise the name keys from two to three, and the 120 profile keys exist
  // once, for "Racer".
  EXPECT_EQ(CountStoredKeys(StoreFile()), 3u + 120u);

  game->holder->LoadData();  // the new profile's first load reads every default
  EXPECT_EQ(game->holder->ProfileName(), "Newbie");
  EXPECT_EQ(game->holder->playerCash, 20000);
  EXPECT_EQ(game->holder->GetVehicleHealth(0), 100);
}

// Stored index 9 matches no furniture set. The load must fall back to the default set for both the
// index and its points, and log an error that names the property.
TEST_F(DataHolderTest, AFurnitureIndexThatNamesNoSetLoadsTheDefaultSet) {
  // Set before Start. With the usual default a fallback would give index 0; moving it to set 1
  // shows that the default set is really looked up.
  records->defaultFurniture = records->furniture[1];  // cozy, 2 points
  auto game = Start();
  game->CreateProfile("Racer");
  GameData::SetPropertyCustomizationActive(1, 9, "Racer");
  Engine::LogCapture log;
  game->holder->LoadData();
  const RuntimeEventData* villa = game->holder->GetPropertyData(1);
  EXPECT_EQ(villa->eventCustomizationIndex, 1);
  EXPECT_EQ(villa->eventLevelPoints, 2);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "HillsideVilla"));
  EXPECT_EQ(game->holder->GetPropertyData(0)->eventCustomizationIndex, 1);  // absent: the default
}

// Two values are changed before the failing save, cash and fuel. Afterwards both must have their
// earlier values, which shows that no half of the save was kept.
TEST_F(DataHolderTest, AFailedWriteIsLoggedAndTheLastSaveStaysWhole) {
  {
    auto game = Start();
    game->CreateProfile("Racer");
    game->holder->LoadData();
    game->holder->playerCash = 111;
    ASSERT_TRUE(game->holder->SaveData());
  }
  const std::filesystem::path journal = StoreFile().string() + "-journal";
  {
    auto game = Start();
    game->holder->LoadData();
    EXPECT_EQ(game->holder->playerCash, 111);
    game->holder->playerCash = 222;
    game->holder->SetVehicleFuel(0, 3);
    // Read-only; permission bits alone do not stop root, so the store's journal is blocked too.
    std::filesystem::permissions(StoreFile(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // A directory now occupies the journal's path, so a file of that name cannot be created there.
    std::filesystem::create_directory(journal);
    Engine::LogCapture log;
    EXPECT_FALSE(game->holder->SaveData());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "profile 'Racer' was not saved"));
  }  // closing retries the write, which fails as well
  // Runs after the block has closed the game. Unblocking any earlier would let the retry on
  // closing succeed and store 222.
  std::filesystem::remove(journal);
  // Adds the owner's write bit and keeps the read bits; without the add option the call would
  // replace the whole set.
  std::filesystem::permissions(StoreFile(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);

  EXPECT_EQ(CountStoredKeys(StoreFile()), 2u + 120u);
  auto game = Start();
  game->holder->LoadData();
  EXPECT_EQ(game->holder->playerCash, 111);
  // The 3 set before the failed save is gone, and car 0 still has the full tank of 45 from the
  // first save.
  EXPECT_EQ(game->holder->GetVehicleFuel(0), 45);
}

TEST_F(DataHolderTest, TheFirstHolderWinsAndIsKept) {
  auto game = Start();
  EXPECT_EQ(DataHolder::Instance(), game->holder);
  // The Ref watches the second holder's object, so the test can tell that it was destroyed without
  // touching freed memory.
  Engine::Ref<Engine::GameObject> second(
      &Engine::GameObject::Create(game->world, "Second")->AddComponent<DataHolder>()->GetGameObject());
  // The duplicate is checked after one frame, which gives the world time to carry out its removal.
  game->world.Step(1.0f / 60);
  EXPECT_FALSE(second);
  EXPECT_EQ(DataHolder::Instance(), game->holder);
  // The first holder's object lives in the persistent scene.
  EXPECT_EQ(game->holder->GetGameObject().GetScene(), &game->world.PersistentScene());
}

}  // namespace
}  // namespace GameAssets::Scripts::Progress
