/*
 * Loads a stored profile from a copy of its data folder and checks that it reads as expected and
 * survives a load and save unchanged. Expected values come from the ProfileFixture constants. The
 * first test reads settings through GameData, the second lets the DataHolder load the profile and
 * compares it field by field, and the third saves it again and compares the result with the
 * untouched fixture folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/save/CharacterSaveSurrogates.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/SaveSerializer.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "progress/save/ClubEvents.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "support/ProfileFixtureValues.h"
#include "support/ProfileFixtureWorld.h"
#include "support/StoredKeys.h"

namespace GameAssets::Scripts::Progress {
namespace {

namespace F = TestSupport::ProfileFixture;

constexpr const char* kCharacterFile = "^road~20^racer.sav";

// Binary mode keeps line-end bytes as they are on every platform. A file that cannot be opened
// gives an empty string.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The character file of `folder` read and written again as it is, with the save time of the
// fixture's file (a save stamps its own): what the file holds, in the file's own form.
std::string CharacterContent(const std::filesystem::path& folder, int32_t lastUpdate) {
  Engine::World world;
  // Declared after the world, so the scope ends before the world does.
  Engine::World::Scope scope(world);
  const Engine::PersistentDataFolder data(folder);
  PlayerCharacterData record;
  Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(data, record, kCharacterFile);
  // Two records that both failed to load could compare equal later; checking the name rules that
  // out.
  EXPECT_EQ(record.SaveName(), "^road~20^racer") << folder;
  record.SetLastUpdate(lastUpdate);
  // The rewrite goes to a folder of its own, so neither of the folders being compared is changed.
  TempFolder out;
  Engine::SaveSerializer serializer;
  // The adapters have to be in place before Save writes the record.
  Varkendel::CharacterSaveSurrogates::AddCharacterFileSurrogates(serializer.Adapters());
  serializer.Save(Engine::PersistentDataFolder(out.Path()), kCharacterFile, record);
  return Bytes(out.Path() / kCharacterFile);
}

// The stored profile of tests/data-files/profile, as an earlier build of the game wrote it, in a
// copy of its data folder.
class StoredProfileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path fixture = TestSupport::ProfileFixtureFolder() / "data";

  // Each test works on its own copy, because the saving test writes to the folder and then needs
  // the fixture unchanged for comparison. The recursive option brings the subfolders along.
  void SetUp() override { std::filesystem::copy(fixture, folder.Path(), std::filesystem::copy_options::recursive); }
  std::filesystem::path StoreFile() const { return folder.Path() / Engine::StorageService::kPreferencesFile; }
};

TEST_F(StoredProfileTest, TheSettingsAndNamesReadAsStored) {
  TestSupport::ProfileFixtureWorld game(folder.Path());
  const F::Settings s = F::kSettings;
  EXPECT_EQ(GameData::GetHealthHelp(), s.healthHelp);
  EXPECT_EQ(GameData::GetEnergyHelp(), s.energyHelp);
  EXPECT_EQ(GameData::GetFuelHelp(), s.fuelHelp);
  EXPECT_EQ(GameData::GetDamageHelp(), s.damageHelp);
  EXPECT_EQ(GameData::GetNavigationAssistantState(), s.navigationAssistant);
  EXPECT_EQ(GameData::GetAudioState(), s.audio);
  EXPECT_EQ(GameData::GetAudioVolume(1.0f), s.audioVolume);
  EXPECT_EQ(GameData::GetMusicState(), s.music);
  EXPECT_EQ(GameData::GetMusicVolume(1.0f), s.musicVolume);
  EXPECT_EQ(GameData::GetSensitivityValue(), s.sensitivity);
  EXPECT_EQ(GameData::GetMeasurement(), s.measurement);
  EXPECT_EQ(GameData::GetFpsSettings(), s.fpsSettings);
  EXPECT_EQ(GameData::GetControlsMode(0), s.controlsMode);
  EXPECT_EQ(GameData::GetQualitySettingsLevel(0), s.quality);
  EXPECT_EQ(GameData::GetResolutionValue(), s.resolution);
  EXPECT_EQ(GameData::GetFpsCheckUpState(), s.fpsCheckUp);
  // The current profile's name comes first, then the four slots, in the order of kProfileNames.
  const std::vector<std::string> names = {GameData::GetProfileName(), GameData::GetProfile1Name(),
                                          GameData::GetProfile2Name(), GameData::GetProfile3Name(),
                                          GameData::GetProfile4Name()};
  EXPECT_EQ(names, std::vector<std::string>(std::begin(F::kProfileNames), std::end(F::kProfileNames)));
}

TEST_F(StoredProfileTest, TheProfileLoadsFieldForField) {
  TestSupport::ProfileFixtureWorld game(folder.Path());
  // A world that did not set up properly would make every check below fail for the wrong reason,
  // so the test stops here.
  ASSERT_TRUE(game.report.Ok()) << game.report.ToString();
  DataHolder& h = *game.holder;
  // Starts before LoadData, so that messages logged during the load are caught.
  Engine::LogCapture log;
  h.LoadData();
  for (const Engine::LogEntry& entry : log.Entries())
    EXPECT_NE(entry.tag, "DataHolder") << entry.message;  // no furniture set or part goes missing
  EXPECT_EQ(h.ProfileName(), TestSupport::kFixtureProfile);
  EXPECT_EQ(h.GetPlayerCash(), F::kCash);
  EXPECT_EQ(h.GetPlayerCrypto(), F::kCrypto);
  EXPECT_EQ(h.GetVehicleActive(), F::kVehicleActive);
  EXPECT_EQ(h.GetAvatarActive(), F::kAvatarActive);

  // The size check finds cars too many; the loop over the expected cars finds those absent or
  // wrong.
  ASSERT_EQ(h.runtimeVehicleData.size(), std::size(F::kCars));
  for (const F::Car& c : F::kCars) {
    EXPECT_TRUE(h.GetVehicleOwned(c.index)) << c.index;
    // Compared without a tolerance: storing and loading must give back exactly the same value.
    EXPECT_EQ(h.GetVehicleFuel(c.index), c.fuel) << c.index;
    EXPECT_EQ(h.GetVehicleHealth(c.index), c.health) << c.index;
    EXPECT_EQ(h.GetActiveLocation(c.index), c.location) << c.index;
    EXPECT_EQ(h.GetPaintActive(c.index), c.paint) << c.index;
    EXPECT_EQ(h.GetVinylActive(c.index), c.vinyl) << c.index;
    EXPECT_EQ(h.GetEngineActive(c.index), c.engine) << c.index;
    EXPECT_EQ(h.GetTurboActive(c.index), c.turbo) << c.index;
    EXPECT_EQ(h.GetWheelsActive(c.index), c.wheels) << c.index;
  }
  ASSERT_EQ(h.runtimeAvatarData.size(), 3u);
  for (const RuntimeAvatarData& a : h.runtimeAvatarData) EXPECT_TRUE(h.GetAvatarOwned(a.avatarIndex));
  ASSERT_EQ(h.runtimeCustomizationData.size(), 12u);  // four paints, vinyls and wheels each
  for (const RuntimeCustomizationData& p : h.runtimeCustomizationData) EXPECT_TRUE(p.customizationOwned);

  ASSERT_EQ(h.runtimePropertyData.size(), std::size(F::kFurniture));
  // Indexed by the number of the furniture set: a home with set 2 must have 5 level points.
  const int32_t levelPoints[] = {0, 2, 5};  // FurnitureBare, FurnitureCozy, FurnitureLuxury
  // `i` picks both the runtime row and the expected furniture, so the rows have to come in the
  // order of kFurniture. The size check above keeps `i` inside that array.
  for (size_t i = 0; i < h.runtimePropertyData.size(); ++i) {
    const int32_t index = h.runtimePropertyData[i].eventIndex;
    EXPECT_TRUE(h.GetPropertyUnlocked(index)) << index;
    EXPECT_EQ(h.GetPropertyCustomizationActive(index), F::kFurniture[i]) << index;
    // Goes beyond the stored number of the set: the home's own data must carry the points that
    // belong to it.
    EXPECT_EQ(h.GetPropertyData(index)->eventLevelPoints, levelPoints[F::kFurniture[i]]) << index;
  }
  for (int32_t index : {2, 3}) EXPECT_TRUE(h.GetFuelStationUnlocked(index)) << index;
  for (int32_t index : {4, 5}) EXPECT_TRUE(h.GetServiceStationUnlocked(index)) << index;
  for (int32_t index : {6, 7}) EXPECT_TRUE(h.GetHospitalUnlocked(index)) << index;
  EXPECT_TRUE(h.GetVehicleSalesUnlocked(8));

  // Every club has its own copy of the two races and the two parking events, hence twice the club
  // count.
  ASSERT_EQ(h.runtimeRaceData.size(), 2u * ClubEvents::kClubCount);
  ASSERT_EQ(h.runtimeParkingData.size(), 2u * ClubEvents::kClubCount);
  for (int32_t c = 0; c < ClubEvents::kClubCount; ++c) {
    const auto club = static_cast<Data::RacingClubType>(c);
    for (int32_t e = 0; e < 2; ++e) {
      // Turns the base index, 9 or 10, into that of this club's copy. Expected places and times
      // depend on club and event, so a result stored under another club's copy can show up.
      const int32_t race = ClubEvents::RaceIndex(club, 9 + e);  // GearUpSprint, PrimeCoastRun
      EXPECT_TRUE(h.GetRaceUnlocked(race)) << race;
      EXPECT_EQ(h.GetBestRacePosition(race), F::RacePosition(c, e)) << race;
      EXPECT_EQ(h.GetBestRaceFinish(race), F::RaceTime(c, e)) << race;
      const int32_t parking = ClubEvents::ParkingIndex(club, 11 + e);  // MallParking, TightGarage
      EXPECT_TRUE(h.GetParkingUnlocked(parking)) << parking;
      EXPECT_EQ(h.GetBestParkingPosition(parking), F::ParkingPosition(c, e)) << parking;
      EXPECT_EQ(h.GetBestParkingFinish(parking), F::ParkingTime(c, e)) << parking;
    }
  }

  // Asserted because the next line dereferences it.
  ASSERT_TRUE(game.players->playerCharacterData);
  const PlayerCharacterData& character = *game.players->playerCharacterData;
  EXPECT_EQ(character.SaveName(), "^road~20^racer");
  EXPECT_EQ(character.CurrentHp(), F::kCharacterHp);
  EXPECT_EQ(character.CurrentMp(), F::kCharacterMp);
  EXPECT_EQ(character.Gold(), F::kCharacterGold);
  EXPECT_EQ(character.Exp(), F::kCharacterExp);
}

TEST_F(StoredProfileTest, SavingTheLoadedProfileAgainStoresTheSameContent) {
  const auto rows = StoredRows(fixture / Engine::StorageService::kPreferencesFile);
  // Also guards the comparison below: two empty lists would be equal and prove nothing.
  ASSERT_EQ(rows.size(), 21u + 166u);  // the settings and names, then the profile's keys
  {
    // The block destroys the game before the files are read, so anything it does to them on
    // shutdown is over by then.
    TestSupport::ProfileFixtureWorld game(folder.Path());
    game.holder->LoadData();
    ASSERT_TRUE(game.holder->SaveData());
  }
  // Compares the stored rows, not the file's bytes, so the store's own layout may differ.
  EXPECT_EQ(StoredRows(StoreFile()), rows);
  // Both files take the same route, with the save time set to 1, so a difference can come only
  // from what the character holds.
  EXPECT_EQ(CharacterContent(folder.Path(), 1), CharacterContent(fixture, 1));
}

}  // namespace
}  // namespace GameAssets::Scripts::Progress
