#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "progress/runtime/RuntimeAvatarData.h"
#include "progress/runtime/RuntimeCustomizationData.h"
#include "progress/runtime/RuntimeEventData.h"
#include "progress/runtime/RuntimeVehicleData.h"

namespace GameAssets::Scripts::Managers {
class LocationsManager;
}

namespace GameAssets::Scripts::Progress {

struct ProfileSeams;

// The current profile's progress in memory: wallet, current car and avatar, and one runtime
// record per home, station, hospital, dealer, car, avatar and buyable paint, vinyl or wheel part,
// plus one copy of every race and parking event per racing club. The records are built once, on
// the first load; later loads replace their values, so the records handed out stay live. Only
// SaveData writes the profile, all of its keys at once. One instance, kept for the process.
class DataHolder : public Engine::Behaviour {
 public:
  static DataHolder* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<DataHolder>() : nullptr;
  }

  bool wasInitialized = false;
  // The profile whose keys are read and written: the "ProfileName" of the last load.
  std::string profileName;
  int32_t playerCash = 0;
  int32_t playerCrypto = 0;
  int32_t playerVehicleIndex = 0;
  int32_t playerAvatarIndex = 0;

  // Each in the order of its source list; built once, never resized afterwards.
  std::vector<RuntimeEventData> runtimePropertyData;
  std::vector<RuntimeEventData> runtimeRaceData;     // 9 per race, club-major
  std::vector<RuntimeEventData> runtimeParkingData;  // 9 per parking event, club-major
  std::vector<RuntimeEventData> runtimeFuelStationData;
  std::vector<RuntimeEventData> runtimeServiceStationData;
  std::vector<RuntimeEventData> runtimeHospitalData;
  std::vector<RuntimeEventData> runtimeVehicleSalesData;
  std::vector<RuntimeVehicleData> runtimeVehicleData;
  std::vector<RuntimeAvatarData> runtimeAvatarData;
  std::vector<RuntimeCustomizationData> runtimeCustomizationData;  // paints, then vinyls, then wheels

  // Builds the records, then the views over them; once (the first LoadData runs it).
  void Initialize();
  // Loads the profile named by the "ProfileName" key.
  void LoadData();
  // Writes every key of the loaded profile in one store transaction, then the character. False
  // when nothing was loaded yet or the store could not write (logged; the last save stays whole).
  bool SaveData();
  // Refreshes the map, the selection menus and the progress totals.
  void RefreshData();
  const std::string& ProfileName() const { return profileName; }

  int32_t GetPlayerCash() const { return playerCash; }
  void SetPlayerCash(int32_t newValue) { playerCash = newValue; }
  int32_t GetPlayerCrypto() const { return playerCrypto; }
  void SetPlayerCrypto(int32_t newValue) { playerCrypto = newValue; }
  int32_t GetVehicleActive() const { return playerVehicleIndex; }
  void SetVehicleActive(int32_t newValue) { playerVehicleIndex = newValue; }
  int32_t GetAvatarActive() const { return playerAvatarIndex; }
  void SetAvatarActive(int32_t newValue) { playerAvatarIndex = newValue; }

  // Lookups by entity index: the first record that carries it. An index that none carries logs
  // an error naming the kind of record, and yields null, false or 0 (a setter changes nothing).
  RuntimeEventData* GetPropertyData(int32_t index);
  bool GetPropertyUnlocked(int32_t index);
  void SetPropertyUnlocked(int32_t index, bool newValue);
  int32_t GetPropertyCustomizationActive(int32_t index);
  void SetPropertyCustomizationActive(int32_t index, int32_t newValue);
  RuntimeEventData* GetFuelStationData(int32_t index);
  bool GetFuelStationUnlocked(int32_t index);
  void SetFuelStationUnlocked(int32_t index, bool newValue);
  RuntimeEventData* GetServiceStationData(int32_t index);
  bool GetServiceStationUnlocked(int32_t index);
  void SetServiceStationUnlocked(int32_t index, bool newValue);
  RuntimeEventData* GetHospitalData(int32_t index);
  bool GetHospitalUnlocked(int32_t index);
  void SetHospitalUnlocked(int32_t index, bool newValue);
  RuntimeEventData* GetVehicleSalesData(int32_t index);
  bool GetVehicleSalesUnlocked(int32_t index);
  void SetVehicleSalesUnlocked(int32_t index, bool newValue);

  bool GetVehicleOwned(int32_t index);
  void SetVehicleOwned(int32_t index, bool newValue);
  int32_t GetActiveLocation(int32_t index);
  void SetActiveLocation(int32_t index, int32_t newValue);
  float GetVehicleFuel(int32_t index);
  void SetVehicleFuel(int32_t index, float newValue);
  int32_t GetVehicleHealth(int32_t index);
  void SetVehicleHealth(int32_t index, int32_t newValue);
  int32_t GetPaintActive(int32_t index);
  void SetPaintActive(int32_t index, int32_t newValue);
  int32_t GetVinylActive(int32_t index);
  void SetVinylActive(int32_t index, int32_t newValue);
  int32_t GetEngineActive(int32_t index);
  void SetEngineActive(int32_t index, int32_t newValue);
  int32_t GetTurboActive(int32_t index);
  void SetTurboActive(int32_t index, int32_t newValue);
  int32_t GetWheelsActive(int32_t index);
  void SetWheelsActive(int32_t index, int32_t newValue);

  bool GetAvatarOwned(int32_t index);
  void SetAvatarOwned(int32_t index, bool newValue);
  bool GetCustomizationOwned(int32_t index);
  void SetCustomizationOwned(int32_t index, bool newValue);

  // Events of one club, by the club-scoped index.
  RuntimeEventData* GetRaceData(int32_t index);
  bool GetRaceUnlocked(int32_t index);
  void SetRaceUnlocked(int32_t index, bool newValue);
  int32_t GetBestRacePosition(int32_t index);
  void SetBestRacePosition(int32_t index, int32_t newValue);
  float GetBestRaceFinish(int32_t index);
  void SetBestRaceFinish(int32_t index, float newValue);
  RuntimeEventData* GetParkingData(int32_t index);
  bool GetParkingUnlocked(int32_t index);
  void SetParkingUnlocked(int32_t index, bool newValue);
  int32_t GetBestParkingPosition(int32_t index);
  void SetBestParkingPosition(int32_t index, int32_t newValue);
  float GetBestParkingFinish(int32_t index);
  void SetBestParkingFinish(int32_t index, float newValue);

  template <class V>
  void Fields(V&) {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Managers::LocationsManager& Locations() const;

  void InitializePropertyDataHolders(const Managers::LocationsManager& locations);
  void InitializeEventDataHolders(const Managers::LocationsManager& locations, const ProfileSeams& seams);
  void InitializeStationDataHolders(const Managers::LocationsManager& locations);
  void InitializePlayerDataHolders(const ProfileSeams& seams);

  void LoadPropertyData(const Managers::LocationsManager& locations);
  void LoadEventData();
  void LoadDiscoverableLocations();
  void LoadPlayerData(const ProfileSeams& seams);
  void SavePropertyData();
  void SaveEventData();
  void SaveDiscoverableLocations();
  void SavePlayerData();
};

}  // namespace GameAssets::Scripts::Progress
