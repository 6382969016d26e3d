/*
 * Fixes the storage contract of the GameData accessors: the exact keys, the values read back, the
 * defaults of absent keys and the debug lines. The accessors are static and take no world, so the
 * fixture enters a world scope and points its preference store at a temporary folder. Most tests
 * are tables of lambdas that call one accessor per row and compare the outcome with the expected
 * text or value. Tests that read a start wallet also create a RecordingEconomy, since cash and
 * crypto take their defaults from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "progress/save/DefaultGameData.h"
#include "progress/save/GameData.h"
#include "support/RecordingEconomy.h"

namespace GameAssets::Scripts::Progress {
namespace {

// The order of the members matters: they are destroyed in reverse, so the scope ends before its
// world, and the folder outlives the world whose store works in it.
class GameDataTest : public ::testing::Test {
 protected:
  TempFolder folder;
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::PreferenceStore* store = nullptr;

  // The root is set before the store is fetched, so that the tests work on the temporary folder
  // from their first access.
  void SetUp() override {
    auto& storage = world.Service<Engine::StorageService>();
    storage.SetRoot(folder.Path());
    store = &storage.Preferences();
  }
  // The flag is static and would carry over into later tests of the same process. TearDown also
  // runs after a failed ASSERT, which a reset at the end of the test body would not.
  void TearDown() override { GameData::debug = false; }
};

// One setter call and the full key it must create, with the profile name and the index already
// filled in.
struct KeyCase {
  const char* what;
  std::function<void()> write;
  std::string key;
};

// Saved players depend on these keys, so a changed form would leave their old values unread.
// Settings use a plain name, car and property items put the profile before the index, and events
// put the index before the profile. Index 12 + 2 * 100000 for the profile "Racer" gives
// "RaceUnlocked_200012_Racer".
TEST_F(GameDataTest, KeysTakeTheirFormWithThePlainNameAndDecimalIndex) {
  const std::vector<KeyCase> cases = {
      {"global", [] { GameData::SetMeasurement(1); }, "Measurement"},
      {"global name", [] { GameData::SetProfile3Name("Racer"); }, "Profile3Name"},
      {"per profile", [] { GameData::SetCash(5, "Racer"); }, "PlayerBank_Cash_Racer"},
      {"per profile", [] { GameData::SetAvatarActive(2, "Racer"); }, "Avatar_active_Racer"},
      {"profile then item", [] { GameData::SetVehicleFuel(12, 3.5f, "Racer"); }, "Vehicle_fuel_Racer_12"},
      {"profile then item", [] { GameData::SetPaintActive(4, 7, "Racer"); }, "BodyColor_active_Racer_4"},
      {"item then profile", [] { GameData::SetRaceUnlocked(12 + 2 * 100000, true, "Racer"); },
       "RaceUnlocked_200012_Racer"},
      {"item then profile", [] { GameData::SetBestParkingPosition(10012, 1, "Racer"); },
       "BestParkingPosition_10012_Racer"},
      {"underscore and digits", [] { GameData::SetPropertyOwned(3, true, "A_1"); }, "Property_owned_A_1_3"},
      {"underscore and digits", [] { GameData::SetHospitalUnlocked(7, true, "A_1"); }, "HospitalUnlocked_7_A_1"},
      {"spaces kept", [] { GameData::SetAvatarOwned(0, true, "My Car 2"); }, "Avatar_owned_My Car 2_0"},
      {"negative index", [] { GameData::SetVehicleHealth(-5, 40, "Racer"); }, "Vehicle_health_Racer_-5"},
      {"negative index", [] { GameData::SetBestRaceFinish(-5, 61.5f, "Racer"); }, "BestRaceFinish_-5_Racer"},
      {"zero index", [] { GameData::SetVehicleCustomizationOwned(0, true, "Racer"); }, "Customization_owned_Racer_0"},
  };
  for (const KeyCase& c : cases) {
    // The store is not emptied between rows. Checking that the key is absent first proves that
    // this row's write created it, and that no earlier row used the same key.
    ASSERT_FALSE(store->HasKey(c.key)) << c.what;
    c.write();
    EXPECT_TRUE(store->HasKey(c.key)) << c.what << ": " << c.key;
  }
}

// A setter paired with a check of its getter. The fallback is passed in by the loop, so one row
// can be read back under several defaults.
struct RoundTrip {
  const char* name;
  std::function<void()> set;
  // The getter with a default far from the value set.
  std::function<bool(int fallback)> readsBack;
};

// A stored value must win over the default even when it looks like an unset one, such as 0 for the
// active avatar or the cash, or a negative one such as -4 for the crypto.
TEST_F(GameDataTest, ASetterThenItsGetterReturnsTheValueWhateverTheDefault) {
  RecordingEconomy economy(world);
  // An underscore and a digit in the name check that the value is found again when the profile
  // itself looks like part of a key.
  const std::string p = "A_1";
  const std::vector<RoundTrip> trips = {
      {"AudioVolume", [] { GameData::SetAudioVolume(-12.5f); },
       [](int d) { return GameData::GetAudioVolume(static_cast<float>(d)) == -12.5f; }},
      {"MusicVolume", [] { GameData::SetMusicVolume(-3); },
       [](int d) { return GameData::GetMusicVolume(static_cast<float>(d)) == -3; }},
      {"ControlsMode", [] { GameData::SetControlsMode(2); }, [](int d) { return GameData::GetControlsMode(d) == 2; }},
      {"QualitySettingsLevel", [] { GameData::SetQualitySettingsLevel(0); },
       [](int d) { return GameData::GetQualitySettingsLevel(d) == 0; }},
      {"VehicleActive", [&] { GameData::SetVehicleActive(6, p); },
       [&](int d) { return GameData::GetVehicleActive(d, p) == 6; }},
      {"AvatarActive", [&] { GameData::SetAvatarActive(0, p); },
       [&](int d) { return GameData::GetAvatarActive(d, p) == 0; }},
      {"VehicleFuel", [&] { GameData::SetVehicleFuel(3, 0.25f, p); },
       [&](int d) { return GameData::GetVehicleFuel(3, static_cast<float>(d), p) == 0.25f; }},
      {"ActiveLocation", [&] { GameData::SetActiveLocation(3, 11, p); },
       [&](int d) { return GameData::GetActiveLocation(3, d, p) == 11; }},
      {"PaintActive", [&] { GameData::SetPaintActive(3, 21, p); },
       [&](int d) { return GameData::GetPaintActive(3, d, p) == 21; }},
      {"VinylActive", [&] { GameData::SetVinylActive(3, 22, p); },
       [&](int d) { return GameData::GetVinylActive(3, d, p) == 22; }},
      {"EngineActive", [&] { GameData::SetEngineActive(3, 23, p); },
       [&](int d) { return GameData::GetEngineActive(3, d, p) == 23; }},
      {"TurboActive", [&] { GameData::SetTurboActive(3, 24, p); },
       [&](int d) { return GameData::GetTurboActive(3, d, p) == 24; }},
      {"WheelsActive", [&] { GameData::SetWheelsActive(3, 25, p); },
       [&](int d) { return GameData::GetWheelsActive(3, d, p) == 25; }},
      {"PropertyCustomizationActive", [&] { GameData::SetPropertyCustomizationActive(1, 2, p); },
       [&](int d) { return GameData::GetPropertyCustomizationActive(1, d, p) == 2; }},
      // Their defaults come from the economy: a changed start value must not show through.
      {"Cash", [&] { GameData::SetCash(0, p); },
       [&](int d) {
         // GetCash takes no default argument, so the fallback goes in through the economy's start
         // value instead.
         economy.onStartCash = d;
         return GameData::GetCash(p) == 0;
       }},
      {"Crypto", [&] { GameData::SetCrypto(-4, p); },
       [&](int d) {
         economy.onStartCoin = d;
         return GameData::GetCrypto(p) == -4;
       }},
  };
  for (const RoundTrip& t : trips) {
    t.set();
    // A getter that ignored the store and returned its default could match at most one of the four
    // fallbacks. For a stored 0 that would be the row with 0, and the other three would fail.
    for (int fallback : {-1, 0, 7, 100000}) EXPECT_TRUE(t.readsBack(fallback)) << t.name << " default " << fallback;
  }
}

TEST_F(GameDataTest, AbsentKeysReadTheirDefaults) {
  RecordingEconomy economy(world);
  EXPECT_FALSE(GameData::GetHealthHelp());
  EXPECT_FALSE(GameData::GetEnergyHelp());
  EXPECT_FALSE(GameData::GetFuelHelp());
  EXPECT_FALSE(GameData::GetDamageHelp());
  EXPECT_TRUE(GameData::GetNavigationAssistantState());
  EXPECT_TRUE(GameData::GetAudioState());
  EXPECT_TRUE(GameData::GetMusicState());
  EXPECT_FLOAT_EQ(GameData::GetSensitivityValue(), 0.7f);
  EXPECT_FLOAT_EQ(GameData::GetResolutionValue(), 0.9f);
  EXPECT_EQ(GameData::GetMeasurement(), 0);
  EXPECT_EQ(GameData::GetFpsSettings(), 0);
  EXPECT_FALSE(GameData::GetFpsCheckUpState());
  // An unnamed profile, active or in a slot, reads as the shared default name, so callers can
  // compare with that constant to find a free slot.
  for (const std::string& name : {GameData::GetProfileName(), GameData::GetProfile1Name(), GameData::GetProfile2Name(),
                                  GameData::GetProfile3Name(), GameData::GetProfile4Name()})
    EXPECT_EQ(name, DefaultGameData::ProfileName);

  // A car without a stored health counts as undamaged, while ownership, unlocks and best results
  // start from nothing.
  EXPECT_EQ(GameData::GetVehicleHealth(0, "Racer"), 100);
  EXPECT_FALSE(GameData::GetVehicleOwned(0, "Racer"));
  EXPECT_FALSE(GameData::GetFuelStationUnlocked(0, "Racer"));
  EXPECT_FALSE(GameData::GetParkingUnlocked(10001, "Racer"));
  EXPECT_EQ(GameData::GetBestRacePosition(100001, "Racer"), 0);
  EXPECT_EQ(GameData::GetBestParkingFinish(10001, "Racer"), 0.0f);

  // The start wallet is read from the economy at each call, until the profile stores its own.
  EXPECT_EQ(GameData::GetCash("Racer"), 20000);
  EXPECT_EQ(GameData::GetCrypto("Racer"), 150);
  // Changing the start value between two reads shows that the first read neither cached it nor
  // wrote it to the profile.
  economy.onStartCash = 35000;
  EXPECT_EQ(GameData::GetCash("Racer"), 35000);
  // From here the profile has its own cash, so the read returns 10 although the economy still
  // offers 35000.
  GameData::SetCash(10, "Racer");
  EXPECT_EQ(GameData::GetCash("Racer"), 10);
}

// The names are picked to come close to each other: fuel for car 1 is stored under
// "Vehicle_fuel_A_1" for profile "A" and under "Vehicle_fuel_A_1_1" for profile "A_1". The 45 is
// the default passed in, so reading it back means that no stored value was found.
TEST_F(GameDataTest, ProfilesNeverShareAKeyAndSettingsAreShared) {
  GameData::SetVehicleFuel(1, 5, "A");
  GameData::SetRaceUnlocked(100001, true, "A");
  GameData::SetAudioVolume(-30);
  EXPECT_EQ(GameData::GetVehicleFuel(1, 45, "A_1"), 45);
  EXPECT_EQ(GameData::GetVehicleFuel(1, 45, "a"), 45);  // names are case-sensitive
  EXPECT_FALSE(GameData::GetRaceUnlocked(100001, "B"));
  // Settings carry no profile in their key, so the volume comes back for whoever plays, and the
  // default of -15 is not used.
  EXPECT_EQ(GameData::GetAudioVolume(-15), -30);
}

// No RecordingEconomy is created here, so the world has no economy to ask. The getters then fall
// back to 0 and log a warning rather than fail.
TEST_F(GameDataTest, WithoutAnEconomyANewWalletIsEmptyAndSaysWhy) {
  // The capture has to exist before the getters run, or their warning would be missed.
  Engine::LogCapture log;
  EXPECT_EQ(GameData::GetCash("Racer"), 0);
  EXPECT_EQ(GameData::GetCrypto("Racer"), 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No economy manager"));
}

// A call and the whole message it must log. Many calls drop the returned value, as the trace is
// all that matters here.
struct TraceCase {
  std::function<void()> call;
  const char* line;
};

// Most lines give the accessor's own name, but some are fixed texts that differ from it: SetCash
// logs "SetPlayerCash", the paint accessors say "BodyColor", and the help flags leave out Get and
// Set.
TEST_F(GameDataTest, DebugLinesNameTheAccessorOrItsFixedText) {
  RecordingEconomy economy(world);
  const std::vector<TraceCase> cases = {
      {[] { GameData::GetHealthHelp(); }, "LOAD: HealthHelp"},
      {[] { GameData::SetHealthHelp(true); }, "SAVE: HealthHelp"},
      {[] { GameData::GetEnergyHelp(); }, "LOAD: EnergyHelp"},
      {[] { GameData::SetEnergyHelp(true); }, "SAVE: EnergyHelp"},
      {[] { GameData::GetFuelHelp(); }, "LOAD: FuelHelp"},
      {[] { GameData::SetFuelHelp(true); }, "SAVE: FuelHelp"},
      {[] { GameData::GetDamageHelp(); }, "LOAD: DamageHelp"},
      {[] { GameData::SetDamageHelp(true); }, "SAVE: DamageHelp"},
      {[] { GameData::GetFpsSettings(); }, "LOAD: GetFpsSettingsLevel"},
      {[] { GameData::SetFpsSettings(1); }, "SAVE: SetFpsSettings"},
      {[] { GameData::GetCash("P"); }, "LOAD: GetPlayerCash"},
      {[] { GameData::SetCash(1, "P"); }, "SAVE: SetPlayerCash"},
      {[] { GameData::GetCrypto("P"); }, "LOAD: GetPlayerCrypto"},
      {[] { GameData::SetCrypto(1, "P"); }, "SAVE: SetPlayerCrypto"},
      {[] { GameData::GetVehicleCustomizationOwned(1, "P"); }, "LOAD: GetCustomizationOwned"},
      {[] { GameData::SetVehicleCustomizationOwned(1, true, "P"); }, "SAVE: SetCustomizationOwned"},
      {[] { GameData::GetPaintActive(1, 0, "P"); }, "LOAD: GetBodyColorActive"},
      {[] { GameData::SetPaintActive(1, 0, "P"); }, "SAVE: SetBodyColorActive"},
      {[] { GameData::GetVehicleFuel(1, 0, "P"); }, "LOAD: GetVehicleFuel"},
      {[] { GameData::SetVehicleFuel(1, 0, "P"); }, "SAVE: SetVehicleFuel"},
      {[] { GameData::GetProfileName(); }, "LOAD: GetProfileName"},
      {[] { GameData::SetProfile2Name("P"); }, "SAVE: SetProfile2Name"},
      {[] { GameData::GetBestParkingPosition(1, "P"); }, "LOAD: GetBestParkingPosition"},
      {[] { GameData::SetVehicleSalesUnlocked(1, true, "P"); }, "SAVE: SetVehicleSalesUnlocked"},
  };
  {
    // The first pass runs with the flag off and must log nothing at Info level. The inner block
    // ends this capture before the flag is turned on.
    Engine::LogCapture quiet;
    for (const TraceCase& c : cases) c.call();
    EXPECT_EQ(quiet.Count(Engine::LogLevel::Info), 0u);
  }
  GameData::debug = true;
  for (const TraceCase& c : cases) {
    // A capture per call, so that exactly one line can be demanded of each accessor.
    Engine::LogCapture log;
    c.call();
    const auto entries = log.Entries();
    // Fatal on purpose: the next lines index the first entry, which does not exist if nothing was
    // logged.
    ASSERT_EQ(entries.size(), 1u) << c.line;
    EXPECT_EQ(entries[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(entries[0].message, c.line);
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Progress
