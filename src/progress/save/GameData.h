#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace GameAssets::Scripts::Progress {

// The one gateway to the preference store of the current world for settings, profile names and
// profile progress. It keeps nothing itself: every getter reads the store (the given default
// when the key was never written) and every setter writes it at once; flushing is the store's.
//
// Keys take one of four forms, the item index in plain decimal:
//   global            literal                          "Measurement"
//   per profile       prefix + profile                 "PlayerBank_Cash_Racer"
//   per profile, item prefix + profile + "_" + index   "Vehicle_fuel_Racer_12"
//   per item, profile prefix + index + "_" + profile   "RaceUnlocked_200012_Racer"
// The profile name goes in as the player typed it. While `debug` is on each accessor first logs
// "LOAD: " or "SAVE: " and its name (a few log fixed texts instead).
class GameData {
 public:
  // Nothing in the game turns it on.
  static inline bool debug = false;

  // Global settings.
  static bool GetHealthHelp();
  static void SetHealthHelp(bool newValue);
  static bool GetEnergyHelp();
  static void SetEnergyHelp(bool newValue);
  static bool GetFuelHelp();
  static void SetFuelHelp(bool newValue);
  static bool GetDamageHelp();
  static void SetDamageHelp(bool newValue);
  static bool GetNavigationAssistantState();
  static void SetNavigationAssistantState(bool newValue);
  static bool GetAudioState();
  static void SetAudioState(bool newValue);
  static float GetAudioVolume(float defaultValue);
  static void SetAudioVolume(float newValue);
  static bool GetMusicState();
  static void SetMusicState(bool newValue);
  static float GetMusicVolume(float defaultValue);
  static void SetMusicVolume(float newValue);
  static float GetSensitivityValue();
  static void SetSensitivityValue(float newValue);
  static int32_t GetMeasurement();
  static void SetMeasurement(int32_t newValue);
  static int32_t GetFpsSettings();
  static void SetFpsSettings(int32_t newValue);
  static int32_t GetControlsMode(int32_t defaultValue);
  static void SetControlsMode(int32_t newValue);
  static int32_t GetQualitySettingsLevel(int32_t defaultValue);
  static void SetQualitySettingsLevel(int32_t newValue);
  static float GetResolutionValue();
  static void SetResolutionValue(float newValue);
  static bool GetFpsCheckUpState();
  static void SetFpsCheckUpState(bool newValue);

  // Profile names; the empty name (DefaultGameData::ProfileName) when none is stored.
  static std::string GetProfileName();
  static void SetProfileName(std::string_view newValue);
  static std::string GetProfile1Name();
  static void SetProfile1Name(std::string_view newValue);
  static std::string GetProfile2Name();
  static void SetProfile2Name(std::string_view newValue);
  static std::string GetProfile3Name();
  static void SetProfile3Name(std::string_view newValue);
  static std::string GetProfile4Name();
  static void SetProfile4Name(std::string_view newValue);

  // Per profile. A new profile's wallet is the economy's start value at the moment of the call.
  static int32_t GetCash(std::string_view profile);
  static void SetCash(int32_t newValue, std::string_view profile);
  static int32_t GetCrypto(std::string_view profile);
  static void SetCrypto(int32_t newValue, std::string_view profile);
  static int32_t GetVehicleActive(int32_t defaultValue, std::string_view profile);
  static void SetVehicleActive(int32_t newValue, std::string_view profile);
  static int32_t GetAvatarActive(int32_t defaultValue, std::string_view profile);
  static void SetAvatarActive(int32_t newValue, std::string_view profile);

  // Per profile and item: cars.
  static float GetVehicleFuel(int32_t carIndex, float carTank, std::string_view profile);
  static void SetVehicleFuel(int32_t carIndex, float newValue, std::string_view profile);
  static int32_t GetVehicleHealth(int32_t carIndex, std::string_view profile);
  static void SetVehicleHealth(int32_t carIndex, int32_t newValue, std::string_view profile);
  static bool GetVehicleOwned(int32_t carIndex, std::string_view profile);
  static void SetVehicleOwned(int32_t carIndex, bool newValue, std::string_view profile);
  static int32_t GetActiveLocation(int32_t vehicleIndex, int32_t defaultValue, std::string_view profile);
  static void SetActiveLocation(int32_t vehicleIndex, int32_t newValue, std::string_view profile);
  static int32_t GetPaintActive(int32_t carIndex, int32_t defaultIndex, std::string_view profile);
  static void SetPaintActive(int32_t carIndex, int32_t newValue, std::string_view profile);
  static int32_t GetVinylActive(int32_t carIndex, int32_t defaultIndex, std::string_view profile);
  static void SetVinylActive(int32_t carIndex, int32_t newValue, std::string_view profile);
  static int32_t GetEngineActive(int32_t carIndex, int32_t defaultIndex, std::string_view profile);
  static void SetEngineActive(int32_t carIndex, int32_t newValue, std::string_view profile);
  static int32_t GetTurboActive(int32_t carIndex, int32_t defaultIndex, std::string_view profile);
  static void SetTurboActive(int32_t carIndex, int32_t newValue, std::string_view profile);
  static int32_t GetWheelsActive(int32_t carIndex, int32_t defaultIndex, std::string_view profile);
  static void SetWheelsActive(int32_t carIndex, int32_t newValue, std::string_view profile);

  // Per profile and item: avatars, homes and parts.
  static bool GetAvatarOwned(int32_t avatarIndex, std::string_view profile);
  static void SetAvatarOwned(int32_t avatarIndex, bool newValue, std::string_view profile);
  static bool GetPropertyOwned(int32_t index, std::string_view profile);
  static void SetPropertyOwned(int32_t index, bool newValue, std::string_view profile);
  static int32_t GetPropertyCustomizationActive(int32_t propertyIndex, int32_t defaultIndex, std::string_view profile);
  static void SetPropertyCustomizationActive(int32_t propertyIndex, int32_t newValue, std::string_view profile);
  static bool GetVehicleCustomizationOwned(int32_t partIndex, std::string_view profile);
  static void SetVehicleCustomizationOwned(int32_t partIndex, bool newValue, std::string_view profile);

  // Per item and profile: discovered places.
  static bool GetFuelStationUnlocked(int32_t index, std::string_view profile);
  static void SetFuelStationUnlocked(int32_t index, bool newValue, std::string_view profile);
  static bool GetServiceStationUnlocked(int32_t index, std::string_view profile);
  static void SetServiceStationUnlocked(int32_t index, bool newValue, std::string_view profile);
  static bool GetHospitalUnlocked(int32_t index, std::string_view profile);
  static void SetHospitalUnlocked(int32_t index, bool newValue, std::string_view profile);
  static bool GetVehicleSalesUnlocked(int32_t index, std::string_view profile);
  static void SetVehicleSalesUnlocked(int32_t index, bool newValue, std::string_view profile);

  // Per item and profile: events of one club (the club-scoped index).
  static bool GetRaceUnlocked(int32_t index, std::string_view profile);
  static void SetRaceUnlocked(int32_t index, bool newValue, std::string_view profile);
  static float GetBestRaceFinish(int32_t id, std::string_view profile);
  static void SetBestRaceFinish(int32_t id, float newValue, std::string_view profile);
  static int32_t GetBestRacePosition(int32_t id, std::string_view profile);
  static void SetBestRacePosition(int32_t id, int32_t newValue, std::string_view profile);
  static bool GetParkingUnlocked(int32_t index, std::string_view profile);
  static void SetParkingUnlocked(int32_t index, bool newValue, std::string_view profile);
  static float GetBestParkingFinish(int32_t index, std::string_view profile);
  static void SetBestParkingFinish(int32_t index, float newValue, std::string_view profile);
  static int32_t GetBestParkingPosition(int32_t index, std::string_view profile);
  static void SetBestParkingPosition(int32_t index, int32_t newValue, std::string_view profile);
};

}  // namespace GameAssets::Scripts::Progress
