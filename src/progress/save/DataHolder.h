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
#include "progress/save/ProfileValues.h"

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

  // The stored values' accessors, from the lists of ProfileValues.h: the wallet's and the current
  // car's and avatar's (GetPlayerCash() and SetPlayerCash(value), GetVehicleActive(), ...), then
  // one pair per value of a record, by the entity index: the first record that carries it
  // (GetVehicleFuel(index) and SetVehicleFuel(index, value), GetRaceUnlocked(index), ...). An index
  // that none carries logs an error naming the kind of record, and yields null, false or 0 (a
  // setter changes nothing); so do the lookups of the records themselves.
#define ROADHAVEN_HOLDER_WALLET(Type, prefix, member, fallback, Name, HolderName, TraceName) \
  Type Get##HolderName() const { return member; }                                            \
  void Set##HolderName(Type newValue) { (member) = newValue; }
#define ROADHAVEN_HOLDER_RECORD(Records, Type, prefix, member, fallback, Name, HolderName, TraceName) \
  Type Get##HolderName(int32_t index);                                                                \
  void Set##HolderName(int32_t index, Type newValue);
  ROADHAVEN_PROFILE_WALLET_VALUES(ROADHAVEN_HOLDER_WALLET, ROADHAVEN_HOLDER_WALLET)
  ROADHAVEN_PROFILE_RECORD_VALUES(ROADHAVEN_HOLDER_RECORD, ROADHAVEN_HOLDER_RECORD)
#undef ROADHAVEN_HOLDER_WALLET
#undef ROADHAVEN_HOLDER_RECORD

  RuntimeEventData* GetPropertyData(int32_t index);
  RuntimeEventData* GetFuelStationData(int32_t index);
  RuntimeEventData* GetServiceStationData(int32_t index);
  RuntimeEventData* GetHospitalData(int32_t index);
  RuntimeEventData* GetVehicleSalesData(int32_t index);
  // Events of one club, by the club-scoped index.
  RuntimeEventData* GetRaceData(int32_t index);
  RuntimeEventData* GetParkingData(int32_t index);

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

  // Every stored value of the loaded profile, read or written (DataHolderValues.cpp).
  void LoadValues(const Managers::LocationsManager& locations, const ProfileSeams& seams);
  void SaveValues();
};

}  // namespace GameAssets::Scripts::Progress
