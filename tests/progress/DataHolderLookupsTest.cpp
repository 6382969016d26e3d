/*
 * Checks how a loaded DataHolder answers lookups by index, both for indices that have no record
 * and for ones that do. The fixture gives each test a temporary folder, a small record set and a
 * world whose holder has already loaded the profile "Racer". A table of lambdas drives the misses
 * through one loop, which judges the result, the error log and the runtime arrays together. The
 * other two tests write through setters and read the same records back, then repeat some misses on
 * a holder built without races. No test here calls SaveData, so the checks concern the holder's
 * state in memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/TempFolder.h"
#include "progress/save/ClubEvents.h"
#include "progress/save/DataHolder.h"
#include "support/ProfileWorld.h"

namespace GameAssets::Scripts::Progress {
namespace {

using Data::RacingClubType;

class DataHolderLookupsTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the world goes first, while the records and the
  // folder it was built from still exist. Keep it declared last.
  TempFolder folder;
  std::unique_ptr<ProfileRecords> records = ProfileRecords::Small();
  std::unique_ptr<ProfileWorld> game;

  // The profile has to exist before LoadData, and LoadData has to run before a test starts,
  // because the tests index straight into the filled runtime arrays.
  void SetUp() override {
    game = std::make_unique<ProfileWorld>(folder.Path(), *records);
    game->CreateProfile("Racer");
    game->holder->LoadData();
  }
};

// One lookup that must miss. A setter has no result to judge, so its lambda uses the comma
// operator to return true after the call; for setters the log message and the unchanged arrays are
// the real checks.
struct Missing {
  const char* call;
  // Runs the lookup; for a getter, true when it gave the not-found value.
  std::function<bool(DataHolder&)> run;
  // Compared as the whole text, not as a part of it. The customization getter's message ends with
  // the index 30 while the setter's does not, so the two entries differ on purpose.
  std::string message;
};

// 99 stands for an index absent from the small record set; fuel stations use 3 and service
// stations 2 for the same purpose. kNone is a compile-time constant, which lets the lambdas read
// it without a capture.
std::vector<Missing> MissingCases() {
  constexpr int32_t kNone = 99;
  const std::string property = "Can't find runtime property data";
  const std::string car = "Can't find runtime vehicle data";
  return {
      {"GetPropertyData", [](DataHolder& h) { return h.GetPropertyData(kNone) == nullptr; }, property},
      {"GetPropertyUnlocked", [](DataHolder& h) { return !h.GetPropertyUnlocked(kNone); }, property},
      {"SetPropertyUnlocked", [](DataHolder& h) { return h.SetPropertyUnlocked(kNone, true), true; }, property},
      {"GetPropertyCustomizationActive", [](DataHolder& h) { return h.GetPropertyCustomizationActive(kNone) == 0; },
       property},
      {"SetPropertyCustomizationActive", [](DataHolder& h) { return h.SetPropertyCustomizationActive(kNone, 2), true; },
       property},
      {"GetFuelStationData", [](DataHolder& h) { return h.GetFuelStationData(3) == nullptr; },
       "Can't find runtime fuel station data"},
      {"SetFuelStationUnlocked", [](DataHolder& h) { return h.SetFuelStationUnlocked(3, true), true; },
       "Can't find runtime fuel station data"},
      {"GetServiceStationUnlocked", [](DataHolder& h) { return !h.GetServiceStationUnlocked(2); },
       "Can't find runtime service station data"},
      {"GetHospitalData", [](DataHolder& h) { return h.GetHospitalData(kNone) == nullptr; },
       "Can't find runtime hospital data"},
      {"SetHospitalUnlocked", [](DataHolder& h) { return h.SetHospitalUnlocked(kNone, true), true; },
       "Can't find runtime hospital data"},
      {"GetVehicleSalesUnlocked", [](DataHolder& h) { return !h.GetVehicleSalesUnlocked(kNone); },
       "Can't find runtime vehicle sales data"},
      {"GetVehicleOwned", [](DataHolder& h) { return !h.GetVehicleOwned(kNone); }, car},
      {"SetVehicleOwned", [](DataHolder& h) { return h.SetVehicleOwned(kNone, true), true; }, car},
      {"GetActiveLocation", [](DataHolder& h) { return h.GetActiveLocation(kNone) == 0; }, car},
      {"GetVehicleFuel", [](DataHolder& h) { return h.GetVehicleFuel(kNone) == 0.0f; }, car},
      {"SetVehicleFuel", [](DataHolder& h) { return h.SetVehicleFuel(kNone, 1), true; }, car},
      {"GetVehicleHealth", [](DataHolder& h) { return h.GetVehicleHealth(kNone) == 0; }, car},  // not 100
      {"GetPaintActive", [](DataHolder& h) { return h.GetPaintActive(kNone) == 0; }, car},
      {"GetVinylActive", [](DataHolder& h) { return h.GetVinylActive(kNone) == 0; }, car},
      {"GetEngineActive", [](DataHolder& h) { return h.GetEngineActive(kNone) == 0; }, car},
      {"GetTurboActive", [](DataHolder& h) { return h.GetTurboActive(kNone) == 0; }, car},
      {"GetWheelsActive", [](DataHolder& h) { return h.GetWheelsActive(kNone) == 0; }, car},
      {"SetWheelsActive", [](DataHolder& h) { return h.SetWheelsActive(kNone, 51), true; }, car},
      {"GetAvatarOwned", [](DataHolder& h) { return !h.GetAvatarOwned(kNone); }, "Can't find runtime avatar data"},
      {"SetAvatarOwned", [](DataHolder& h) { return h.SetAvatarOwned(kNone, true), true; },
       "Can't find runtime avatar data"},
      // An engine has no ownership record.
      {"GetCustomizationOwned", [](DataHolder& h) { return !h.GetCustomizationOwned(30); },
       "Can't find runtime customization data 30"},
      {"SetCustomizationOwned", [](DataHolder& h) { return h.SetCustomizationOwned(30, true), true; },
       "Can't find runtime customization data"},
      // An event's own index, without the club offset.
      {"GetRaceData", [](DataHolder& h) { return h.GetRaceData(12) == nullptr; }, "Can't find runtime race data"},
      {"GetRaceUnlocked", [](DataHolder& h) { return !h.GetRaceUnlocked(14); }, "Can't find runtime race data"},
      {"SetBestRacePosition", [](DataHolder& h) { return h.SetBestRacePosition(12, 1), true; },
       "Can't find runtime race data"},
      {"GetBestRaceFinish", [](DataHolder& h) { return h.GetBestRaceFinish(12) == 0.0f; },
       "Can't find runtime race data"},
      {"GetParkingData", [](DataHolder& h) { return h.GetParkingData(12) == nullptr; },
       "Can't find runtime parking data"},
      {"SetParkingUnlocked", [](DataHolder& h) { return h.SetParkingUnlocked(12, true), true; },
       "Can't find runtime parking data"},
      {"GetBestParkingPosition", [](DataHolder& h) { return h.GetBestParkingPosition(12) == 0; },
       "Can't find runtime parking data"},
      {"SetBestParkingFinish", [](DataHolder& h) { return h.SetBestParkingFinish(12, 1), true; },
       "Can't find runtime parking data"},
  };
}

TEST_F(DataHolderLookupsTest, AnUnknownIndexLogsTheKindAndYieldsTheNotFoundValue) {
  DataHolder& h = *game->holder;
  // These are copies, not references, so a setter that wrote to some record despite the miss would
  // show up in the comparison at the end. Service stations and vehicle sales have no copy because
  // the table holds just getters for them; a setter case for either kind needs a copy here as
  // well.
  const auto properties = h.runtimePropertyData;
  const auto cars = h.runtimeVehicleData;
  const auto avatars = h.runtimeAvatarData;
  const auto parts = h.runtimeCustomizationData;
  const auto races = h.runtimeRaceData;
  const auto parkings = h.runtimeParkingData;
  const auto fuel = h.runtimeFuelStationData;
  const auto hospitals = h.runtimeHospitalData;
  for (const Missing& c : MissingCases()) {
    // A fresh capture for each case keeps the expected count at exactly one error; a shared one
    // would still hold the messages of earlier cases.
    Engine::LogCapture log;
    // Starts as false so that a lookup that throws also fails the next check instead of passing on
    // a leftover value.
    bool notFound = false;
    EXPECT_NO_THROW(notFound = c.run(h)) << c.call;
    EXPECT_TRUE(notFound) << c.call;
    const auto errors = log.AtLeast(Engine::LogLevel::Error);
    // Must be an ASSERT, since errors[0] is read next. It ends the whole test on a failure, so
    // later cases and the array comparisons do not run then.
    ASSERT_EQ(errors.size(), 1u) << c.call;
    EXPECT_EQ(errors[0].message, c.message) << c.call;
  }
  // The setters changed nothing.
  EXPECT_EQ(h.runtimePropertyData, properties);
  EXPECT_EQ(h.runtimeVehicleData, cars);
  EXPECT_EQ(h.runtimeAvatarData, avatars);
  EXPECT_EQ(h.runtimeCustomizationData, parts);
  EXPECT_EQ(h.runtimeRaceData, races);
  EXPECT_EQ(h.runtimeParkingData, parkings);
  EXPECT_EQ(h.runtimeFuelStationData, fuel);
  EXPECT_EQ(h.runtimeHospitalData, hospitals);
}

TEST_F(DataHolderLookupsTest, KnownIndicesReachTheLiveRecord) {
  DataHolder& h = *game->holder;
  // RaceIndex combines the club with the event's own index. The bare 12 is a miss in the table
  // above, while Sprint's 12 finds a record.
  const int32_t race = ClubEvents::RaceIndex(RacingClubType::Sprint, 12);
  // Taken before the setters run. Reading position 2 through this pointer afterwards proves that
  // the getter hands out the stored record and not a copy.
  RuntimeEventData* record = h.GetRaceData(race);
  ASSERT_NE(record, nullptr);
  h.SetBestRacePosition(race, 2);
  // 83.25 has an exact binary form, so the float can be compared with plain equality.
  h.SetBestRaceFinish(race, 83.25f);
  EXPECT_EQ(record->eventBestPosition, 2);
  EXPECT_EQ(h.GetBestRaceFinish(race), 83.25f);
  // Blaze has an event with the same own index 12. Its position stays 0, which shows that a write
  // to one club does not reach another.
  EXPECT_EQ(h.GetBestRacePosition(ClubEvents::RaceIndex(RacingClubType::Blaze, 12)), 0);

  h.SetCustomizationOwned(21, true);  // a vinyl: one key space with paints and wheels
  EXPECT_TRUE(h.GetCustomizationOwned(21));
  // 11 is a paint that nobody set, so owning vinyl 21 must not mark its neighbours in the shared
  // key space.
  EXPECT_FALSE(h.GetCustomizationOwned(11));
  h.SetWheelsActive(12, 51);
  EXPECT_EQ(h.GetWheelsActive(12), 51);
  // Car 0 keeps its default wheels 50 although car 12 now has 51: the setter touches one car.
  EXPECT_EQ(h.GetWheelsActive(0), 50);
  h.SetHospitalUnlocked(4, true);
  EXPECT_TRUE(h.GetHospitalData(4)->eventUnlocked);
}

// Uses a second world, because the fixture's holder has already built its arrays from the full
// location list by the time the test body runs.
TEST_F(DataHolderLookupsTest, NoRacesGiveAnEmptyArrayAndEveryRaceLookupMisses) {
  // The braces copy both entries before the old list is replaced, so assigning from the list's own
  // elements works. These two locations bring neither races nor parkings.
  records->locations = {records->locations[0], records->locations[1]};
  TempFolder otherFolder;
  ProfileWorld bare(otherFolder.Path(), *records);
  bare.holder->LoadData();
  EXPECT_TRUE(bare.holder->runtimeRaceData.empty());
  EXPECT_TRUE(bare.holder->runtimeParkingData.empty());
  // Opened after the load, so the messages found below come from the lookups themselves.
  Engine::LogCapture log;
  EXPECT_EQ(bare.holder->GetRaceData(ClubEvents::RaceIndex(RacingClubType::GearUp, 12)), nullptr);
  EXPECT_FALSE(bare.holder->GetParkingUnlocked(ClubEvents::ParkingIndex(RacingClubType::GearUp, 12)));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't find runtime race data"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't find runtime parking data"));
}

}  // namespace
}  // namespace GameAssets::Scripts::Progress
