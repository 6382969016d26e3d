/*
 * Drives the options screen's cloud save and load on simulated devices and checks the three places
 * where progress can sit: the runtime data in DataHolder, the CloudStore and the saved profile. A
 * test edits the runtime data, calls the screen and then steps simulated time, because the effects
 * come at different moments. Values pass between runtime data and store within the call, while the
 * push to the backend and the profile save after a load follow about a second later. The screen
 * refuses requests until the first synchronisation is answered, and again for two seconds after an
 * accepted save, so the step lengths are part of each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/services/CloudStore.h"
#include "engine/services/FakeCloudBackend.h"
#include "engine/services/LocalCloudBackend.h"
#include "engine/storage/TempFolder.h"
#include "progress/save/ClubEvents.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "screens/menus/OptionsScreen.h"
#include "support/CapturedLog.h"
#include "support/ProfileWorld.h"

namespace GameAssets::Scripts::Progress {
namespace {

using Data::RacingClubType;
using Interface::OptionsScreen;

// Prime's offsets turn event 12 into 200012 for the race and 20012 for the parking event. The same
// numbers select the runtime record and end the cloud key.
const int32_t kRace = ClubEvents::RaceIndex(RacingClubType::Prime, 12);
const int32_t kParking = ClubEvents::ParkingIndex(RacingClubType::Prime, 12);

// Builds the per-event cloud keys, for example "BestRacePosition_" with 200012 gives
// "BestRacePosition_200012".
std::string Key(const char* prefix, int32_t index) { return prefix + std::to_string(index); }

// One device: the profile `profile` loaded on its own data folder, its cloud store on `backend`,
// and the options screen that copies between them (started, so its first synchronisation is
// asked for).
struct Device {
  // Declared before the game so that it is destroyed after it: the profile world works on this
  // folder until its own end.
  TempFolder folder;
  std::unique_ptr<ProfileWorld> game;
  OptionsScreen* options = nullptr;

  // The order matters. The profile must be loaded and the backend set before the options screen
  // exists, since the screen asks for its first synchronisation when it starts, and the single
  // frame at the end is what lets it start.
  Device(const ProfileRecords& records, const std::string& profile, std::unique_ptr<Engine::CloudBackend> backend) {
    game = std::make_unique<ProfileWorld>(folder.Path(), records);
    game->CreateProfile(profile);
    Holder().LoadData();
    Cloud().SetBackend(std::move(backend));
    options = Engine::GameObject::Create(game->world, "Options")->AddComponent<OptionsScreen>();
    Step(1.0f / 60);
  }

  DataHolder& Holder() { return *game->holder; }
  Engine::CloudStore& Cloud() { return game->world.Service<Engine::CloudStore>(); }
  void Step(float seconds) { game->world.StepSeconds(seconds, 1.0f / 60); }
  RuntimeEventData& Race() { return *Holder().GetRaceData(kRace); }
  RuntimeEventData& Parking() { return *Holder().GetParkingData(kParking); }
  // Looks the car up by its vehicleIndex, which is not its position in the list. The result refers
  // to the holder's own record, so writing to it changes the runtime data; an index missing from
  // the records throws and fails the test.
  RuntimeVehicleData& Car(int32_t index) {
    for (RuntimeVehicleData& car : Holder().runtimeVehicleData)
      if (car.vehicleIndex == index) return car;
    throw std::logic_error("no car " + std::to_string(index));
  }
};

// With the default delay of 0 the one frame in Device's constructor is enough for the first
// synchronisation, so a test can save or load straight away. A longer delay keeps the screen in
// its refusing state.
std::unique_ptr<Engine::FakeCloudBackend> Fake(Engine::CloudValues cloud = {}, double delay = 0) {
  auto fake = std::make_unique<Engine::FakeCloudBackend>();
  fake->cloud = std::move(cloud);
  fake->delaySeconds = delay;
  return fake;
}

struct CloudSaveTest : ::testing::Test {
  std::unique_ptr<ProfileRecords> records = ProfileRecords::Small();
};

TEST_F(CloudSaveTest, ASaveLoadedIntoAnotherProfileMergesFlagsAndReplacesValues) {
  auto pushed = Fake();
  // Taken before the move, as the device then owns the backend; the pointer holds only as long as
  // that device does.
  Engine::FakeCloudBackend* cloud = pushed.get();
  Device ann(*records, "Ann", std::move(pushed));
  DataHolder& a = ann.Holder();
  a.playerCash = 9000;
  a.playerCrypto = 40;
  ann.Car(12).vehicleOwned = true;
  ann.Car(12).vehicleEngine = 33;
  ann.Car(12).vehicleTurbo = 41;
  a.runtimeAvatarData[2].avatarOwned = true;
  a.runtimeCustomizationData[1].customizationOwned = true;  // paint 11
  ann.Race().eventUnlocked = true;
  ann.Race().eventBestPosition = 3;
  ann.Race().eventBestTime = 61.5f;
  a.GetPropertyData(1)->eventUnlocked = true;
  a.GetPropertyData(1)->eventCustomizationIndex = 2;
  TestSupport::CapturedLog log;
  ann.options->debug = true;
  ann.options->SaveToCloud();
  EXPECT_TRUE(ann.options->processing);
  EXPECT_TRUE(cloud->pushes.size() == 1);  // only the start-up synchronisation so far
  // The screen stays busy for longer than the push takes: at 1.05 s the second push is there but
  // processing is still set, and at 2.05 s it has cleared.
  ann.Step(1.05f);
  ASSERT_EQ(cloud->pushes.size(), 2u);  // the save reached the cloud a second later
  EXPECT_TRUE(ann.options->processing);
  ann.Step(1);
  EXPECT_FALSE(ann.options->processing);
  EXPECT_TRUE(log.Has("SAVED PlayerBank_Cash 9000"));
  EXPECT_TRUE(log.Has("SAVED Vehicle_owned_0 TRUE"));  // the default car counts as owned
  EXPECT_TRUE(log.Has("SAVED Engine_active_12 active index: 33"));
  EXPECT_TRUE(log.Has(Key("SAVED BestRacePosition_", kRace) + " best position: 3"));
  EXPECT_TRUE(log.Has(Key("SAVED BestRaceFinish_", kRace) + " best finish: 61.5"));

  // Another device, another profile, with progress of its own.
  Device bob(*records, "Bob", Fake(cloud->cloud));
  // Bob's backend starts from a copy of the pushed values. His cash of 500 and better race result
  // (position 1 in 50 s) differ from the cloud's, so a replaced value can be told from a kept one.
  DataHolder& b = bob.Holder();
  b.playerCash = 500;
  b.runtimeAvatarData[0].avatarOwned = true;
  bob.Race().eventUnlocked = true;
  bob.Race().eventBestPosition = 1;
  bob.Race().eventBestTime = 50;
  // Puts 500 on disk as the baseline for the delayed save checked at the end. The call list is
  // then emptied so that it holds just what the load triggers.
  ASSERT_TRUE(b.SaveData());
  bob.game->calls.clear();
  bob.options->LoadFromCloud();
  EXPECT_EQ(b.playerCash, 9000);
  EXPECT_EQ(b.playerCrypto, 40);
  EXPECT_TRUE(bob.Car(12).vehicleOwned);
  EXPECT_EQ(bob.Car(12).vehicleEngine, 33);
  EXPECT_EQ(bob.Car(12).vehicleTurbo, 41);
  EXPECT_TRUE(b.runtimeAvatarData[0].avatarOwned);  // merged, never removed
  EXPECT_TRUE(b.runtimeAvatarData[2].avatarOwned);
  EXPECT_TRUE(b.runtimeCustomizationData[1].customizationOwned);
  EXPECT_EQ(bob.Race().eventBestPosition, 3);  // the cloud's, worse as it is
  EXPECT_FLOAT_EQ(bob.Race().eventBestTime, 61.5f);
  EXPECT_TRUE(b.GetPropertyData(1)->eventUnlocked);
  EXPECT_EQ(b.GetPropertyData(1)->eventCustomizationIndex, 2);
  EXPECT_EQ(bob.game->calls, (std::vector<std::string>{"VehicleSelectionMenu.RefreshSelectionButtons",
                                                       "AvatarSelectionMenu.RefreshSelectionButtons"}));
  // At 0.9 s the file still has the old cash although the runtime data already has 9000; 0.2 s
  // more passes the one-second mark.
  bob.Step(0.9f);
  EXPECT_EQ(GameData::GetCash("Bob"), 500);
  bob.Step(0.2f);
  EXPECT_EQ(GameData::GetCash("Bob"), 9000);  // the profile saved a second after the load
  EXPECT_TRUE(GameData::GetVehicleOwned(12, "Bob"));
}

// What a load leaves alone: each case is the cloud's content and what must hold after the load.
TEST_F(CloudSaveTest, ZeroMissingAndLockedValuesLeaveTheDeviceAsItWas) {
  struct Case {
    const char* name;
    Engine::CloudValues cloud;
    std::function<void(Device&)> check;
  };
  const Case cases[] = {
      {"an empty store", {}, [](Device&) {}},
      {"cash 0 and part indices 0",
       {{"PlayerBank_Cash", 0}, {"Vehicle_owned_12", true}, {"Engine_active_12", 0}, {"Turbo_active_12", 44}},
       [](Device& d) {
         EXPECT_TRUE(d.Car(12).vehicleOwned);
         // A stored 0 does not replace a part index: the engine keeps its 30, while the turbo of
         // the same car takes the store's 44.
         EXPECT_EQ(d.Car(12).vehicleEngine, 30);
         EXPECT_EQ(d.Car(12).vehicleTurbo, 44);
       }},
      {"best results of a race not unlocked in the cloud",
       {{Key("BestRacePosition_", kRace), 5}, {Key("BestRaceFinish_", kRace), 40.0f}},
       [](Device& d) { EXPECT_EQ(d.Race().eventBestPosition, 0); }},
      {"parts of a car owned nowhere",
       {{"Engine_active_12", 35}},
       [](Device& d) { EXPECT_EQ(d.Car(12).vehicleEngine, 30); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Device device(*records, "Bob", Fake(c.cloud));
    DataHolder& holder = device.Holder();
    // Serves two checks: the load must not touch this value in memory, and finding it on disk
    // afterwards proves that the load saved the profile even when it brought nothing.
    holder.playerCash = 777;  // not yet saved
    std::vector<RuntimeEventData> races = holder.runtimeRaceData;
    device.options->LoadFromCloud();
    EXPECT_EQ(holder.playerCash, 777);
    c.check(device);
    // Limited to the empty store because other content may rightly change records; the second
    // case, for one, grants car 12.
    if (c.cloud.empty()) {
      EXPECT_EQ(holder.runtimeRaceData, races);
      EXPECT_FALSE(device.Car(12).vehicleOwned);
    }
    device.Step(1.1f);
    EXPECT_EQ(GameData::GetCash("Bob"), 777);  // the load still saved the profile
  }
}

TEST_F(CloudSaveTest, RequestsBeforeTheFirstSynchronisationAndWithinTwoSecondsAreIgnored) {
  // The cloud answers after 3 s. Until then the store has neither the 1234 waiting in the cloud
  // nor the 100 of the refused save.
  Device device(*records, "Ann", Fake({{"PlayerBank_Cash", 1234}}, 3));
  Engine::CloudStore& cloud = device.Cloud();
  device.Holder().playerCash = 100;
  device.options->SaveToCloud();
  device.options->LoadFromCloud();
  EXPECT_FALSE(device.options->processing);
  EXPECT_FALSE(cloud.HasKey("PlayerBank_Cash"));
  EXPECT_EQ(device.Holder().playerCash, 100);
  device.Step(3.1f);
  ASSERT_TRUE(device.options->cloudSync);

  device.options->SaveToCloud();
  EXPECT_EQ(cloud.GetInt("PlayerBank_Cash"), 100);
  device.Holder().playerCash = 200;
  device.Step(1);
  // One second after the accepted save both requests are refused: a save would have stored 200,
  // and a load would have brought the cash back to 100.
  device.options->SaveToCloud();
  device.options->LoadFromCloud();
  EXPECT_EQ(cloud.GetInt("PlayerBank_Cash"), 100);
  EXPECT_EQ(device.Holder().playerCash, 200);
  // Now 2.1 s after the accepted save. The refused requests in between did not restart the wait,
  // or this save would be refused too.
  device.Step(1.1f);
  device.options->SaveToCloud();
  EXPECT_EQ(cloud.GetInt("PlayerBank_Cash"), 200);
}

// A save writes what qualifies and nothing else: a parking event without a placement keeps the
// older position in the store; a race always writes its position, 0 included.
TEST_F(CloudSaveTest, KeysALaterSaveNoLongerWritesStayInTheStore) {
  Device device(*records, "Ann", Fake());
  Engine::CloudStore& cloud = device.Cloud();
  device.Race().eventUnlocked = true;
  device.Race().eventBestPosition = 4;
  device.Parking().eventUnlocked = true;
  device.Parking().eventBestPosition = 2;
  device.options->SaveToCloud();
  // Waits out the two seconds; otherwise the second save would be ignored and the race position
  // would still read 4.
  device.Step(2.1f);
  device.Race().eventBestPosition = 0;
  device.Parking().eventBestPosition = 0;
  device.Car(12).vehicleOwned = false;
  device.options->SaveToCloud();
  EXPECT_EQ(cloud.GetInt(Key("BestParkingPosition_", kParking)), 2);
  EXPECT_EQ(cloud.GetInt(Key("BestRacePosition_", kRace)), 0);
  // Shows that the key itself is present, so the 0 is a stored result.
  EXPECT_TRUE(cloud.HasKey(Key("BestRacePosition_", kRace)));
}

// As the running game wires it: each device's cloud store on this machine's cloud folder.
TEST_F(CloudSaveTest, ProgressMovesBetweenDevicesThroughTheLocalCloudFolder) {
  // Outlives both devices, and each call of the lambda makes a separate backend on it. The first
  // device is gone before the second is built, so the folder is all that links them.
  TempFolder cloudFolder;
  const auto local = [&cloudFolder] {
    Engine::LocalCloudSettings settings;
    settings.folder = cloudFolder.Path();
    return std::make_unique<Engine::LocalCloudBackend>(settings);
  };
  {
    Device ann(*records, "Ann", local());
    ann.Step(0.6f);  // the start-up synchronisation
    ann.Holder().playerCash = 4321;
    ann.Car(12).vehicleOwned = true;
    ann.options->SaveToCloud();
    // Leaves time for the delayed push before the device is destroyed at the end of the block.
    ann.Step(2);
  }
  Device bob(*records, "Bob", local());
  bob.options->LoadFromCloud();  // refused: the cloud has not answered yet
  EXPECT_NE(bob.Holder().playerCash, 4321);
  bob.Step(0.6f);
  bob.options->LoadFromCloud();
  EXPECT_EQ(bob.Holder().playerCash, 4321);
  EXPECT_TRUE(bob.Car(12).vehicleOwned);
}

}  // namespace
}  // namespace GameAssets::Scripts::Progress
