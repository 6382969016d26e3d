/*
 * Runs the life of the profile in memory: the first instance registers itself, builds its records
 * once, then loads and saves values through them. LoadData initializes on first use, takes the
 * profile name and fills the records; SaveData refuses while `wasInitialized` is false. The
 * optional partners are looked up anew through ProfileSeams on each of these calls and skipped
 * when null, whereas building, loading and refreshing need a LocationsManager.
 */
#include "progress/save/DataHolder.h"

#include <stdexcept>
#include <string>

#include "engine/core/FirstInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/StorageService.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolderLog.h"
#include "progress/save/GameData.h"
#include "progress/save/IProfilePlayer.h"
#include "progress/save/ProfileSeams.h"
#include "progress/save/ProfileViews.h"

namespace GameAssets::Scripts::Progress {

void DataHolder::Awake() {
  Engine::World& world = GetWorld();
  // A surplus instance stops here, so it is neither registered nor kept across scene loads.
  if (!Engine::KeepFirstInstance(*this)) return;
  world.RegisterSingle(this);
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
}

void DataHolder::OnDestroy() { GetWorld().UnregisterSingle(this); }

// Throws instead of returning null, so callers use the reference unchecked.
Managers::LocationsManager& DataHolder::Locations() const {
  Managers::LocationsManager* locations = GetWorld().Single<Managers::LocationsManager>();
  if (!locations) throw std::logic_error("DataHolder: there is no LocationsManager");
  return *locations;
}

void DataHolder::Initialize() {
  if (wasInitialized) return;  // the records handed out must stay where they are
  Managers::LocationsManager& locations = Locations();
  const ProfileSeams seams = ProfileSeams::Find(GetWorld());
  if (!seams.player) DataHolderLog().Warning("No player manager: the profile holds no cars, avatars or parts");

  // From scratch, so that an attempt that threw part-way leaves no duplicates behind.
  runtimePropertyData.clear();
  runtimeRaceData.clear();
  runtimeParkingData.clear();
  runtimeFuelStationData.clear();
  runtimeServiceStationData.clear();
  runtimeHospitalData.clear();
  runtimeVehicleSalesData.clear();
  runtimeVehicleData.clear();
  runtimeAvatarData.clear();
  runtimeCustomizationData.clear();

  InitializePropertyDataHolders(locations);
  InitializeEventDataHolders(locations, seams);
  InitializeStationDataHolders(locations);
  InitializePlayerDataHolders(seams);

  locations.Initialize();
  if (seams.avatarSelection) seams.avatarSelection->Initialize();
  if (seams.vehicleSelection) seams.vehicleSelection->Initialize();
  if (seams.progress) seams.progress->Initialize();
  // Set last: if a step above throws, the flag stays false and the next LoadData builds everything
  // again.
  wasInitialized = true;
}

void DataHolder::LoadData() {
  Engine::World::Scope scope(GetWorld());  // GameData reads the current world's store
  if (!wasInitialized) Initialize();
  const ProfileSeams seams = ProfileSeams::Find(GetWorld());
  // Assigned before the values are loaded, since this name decides whose keys are read.
  profileName = GameData::GetProfileName();

  LoadValues(Locations(), seams);
  if (seams.player) seams.player->LoadCurrentCharacterData();
  if (seams.loadingIcon) seams.loadingIcon->ShowLoadingIcon();
}

bool DataHolder::SaveData() {
  if (!wasInitialized) {
    DataHolderLog().Info("Can't save data holder was not initialized");
    return false;
  }
  Engine::World::Scope scope(GetWorld());
  const ProfileSeams seams = ProfileSeams::Find(GetWorld());

  // Under the profile that was loaded: a "ProfileName" written since (a profile being created)
  // must not receive this one's progress.
  SaveValues();

  // One transaction for every key: a failed write keeps the whole previous save on disk.
  bool saved = true;
  // Only a StorageError is turned into a false result; any other exception leaves SaveData before
  // the character is saved.
  try {
    GetWorld().Service<Engine::StorageService>().Preferences().Flush();
  } catch (const Engine::StorageError& e) {
    DataHolderLog().Error("The progress of profile '" + profileName + "' was not saved: " + e.what());
    if (seams.saveNotice) seams.saveNotice->ShowSaveFailed();
    saved = false;
  }
  // Reached after a failed flush too, so false speaks for the preference store alone.
  if (seams.player) seams.player->SaveCharacterStats();
  if (seams.loadingIcon) seams.loadingIcon->ShowLoadingIcon();
  return saved;
}

void DataHolder::RefreshData() {
  const ProfileSeams seams = ProfileSeams::Find(GetWorld());
  Locations().UpdateMapData();
  if (seams.avatarSelection) seams.avatarSelection->RefreshSelectionButtons();
  if (seams.vehicleSelection) seams.vehicleSelection->RefreshSelectionButtons();
  if (seams.progress) seams.progress->CalculateProgress();
}

}  // namespace GameAssets::Scripts::Progress
