#include <string>

#include "data/game/AvatarData.h"
#include "data/game/FuelStationData.h"
#include "data/game/HospitalData.h"
#include "data/game/PaintCustomizationData.h"
#include "data/game/PropertyCustomizationData.h"
#include "data/game/PropertyData.h"
#include "data/game/ServiceStationData.h"
#include "data/game/VehicleData.h"
#include "data/game/VehicleSalesData.h"
#include "data/game/WheelCustomizationData.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "progress/save/DataHolderLog.h"
#include "progress/save/GameData.h"
#include "progress/save/IProfilePlayer.h"
#include "progress/save/ProfileSeams.h"

// The records of homes, stations, hospitals, dealers, cars, avatars and parts: how they are built
// from the game data, loaded from the profile's keys and written back.
namespace GameAssets::Scripts::Progress {

namespace {

template <class Kind>
void AppendLocations(const Managers::LocationsManager& locations, std::vector<RuntimeEventData>& records) {
  for (Data::LocationData* location : locations.locationsData) {
    if (!dynamic_cast<Kind*>(location)) continue;
    RuntimeEventData& record = records.emplace_back();
    record.eventIndex = location->entityIndex;
  }
}

// A car names all five of its parts; one that lacks a part gets index 0, with an error.
int32_t DefaultPart(const Data::VehicleData& car, const EntityData* part, const char* kind) {
  if (part) return part->entityIndex;
  DataHolderLog().Error("Car '" + car.Name() + "' names no default " + kind + ": index 0 is used");
  return 0;
}

std::string PropertyName(const Managers::LocationsManager& locations, int32_t index) {
  for (const Data::LocationData* location : locations.locationsData)
    if (dynamic_cast<const Data::PropertyData*>(location) && location->entityIndex == index)
      return "'" + location->Name() + "' (" + std::to_string(index) + ")";
  return std::to_string(index);
}

}  // namespace

void DataHolder::InitializePropertyDataHolders(const Managers::LocationsManager& locations) {
  for (Data::LocationData* location : locations.locationsData) {
    auto* property = dynamic_cast<Data::PropertyData*>(location);
    if (!property) continue;
    RuntimeEventData& record = runtimePropertyData.emplace_back();
    record.eventIndex = property->entityIndex;
    record.eventIsFree = property->propertyPriceTier == Data::PropertyPriceTier::Free;
  }
}

void DataHolder::InitializeStationDataHolders(const Managers::LocationsManager& locations) {
  AppendLocations<Data::FuelStationData>(locations, runtimeFuelStationData);
  AppendLocations<Data::ServiceStationData>(locations, runtimeServiceStationData);
  AppendLocations<Data::HospitalData>(locations, runtimeHospitalData);
  AppendLocations<Data::VehicleSalesData>(locations, runtimeVehicleSalesData);
}

void DataHolder::InitializePlayerDataHolders(const ProfileSeams& seams) {
  if (!seams.player) return;
  for (const Data::VehicleData* car : seams.player->VehiclesDataBase()) {
    if (!car) continue;
    RuntimeVehicleData& record = runtimeVehicleData.emplace_back();
    record.vehicleIndex = car->entityIndex;
    record.vehicleTank = car->defaultFuelTankCapacity;
    record.vehicleDefaultPaint = DefaultPart(*car, car->paint, "paint");
    record.vehicleDefaultVinyl = DefaultPart(*car, car->vinyl, "vinyl");
    record.vehicleDefaultEngine = DefaultPart(*car, car->engine, "engine");
    record.vehicleDefaultTurbo = DefaultPart(*car, car->turbo, "turbo");
    record.vehicleDefaultWheels = DefaultPart(*car, car->wheels, "wheels");
  }
  for (const Data::AvatarData* avatar : seams.player->AvatarsDataBase())
    if (avatar) runtimeAvatarData.push_back({avatar->entityIndex, false});
  for (const Data::PaintCustomizationData* paint : seams.player->PaintData())
    if (paint) runtimeCustomizationData.push_back({paint->entityIndex, false});
  for (const Data::PaintCustomizationData* vinyl : seams.player->VinylData())
    if (vinyl) runtimeCustomizationData.push_back({vinyl->entityIndex, false});
  for (const Data::WheelCustomizationData* wheels : seams.player->WheelsData())
    if (wheels) runtimeCustomizationData.push_back({wheels->entityIndex, false});
}

void DataHolder::LoadPropertyData(const Managers::LocationsManager& locations) {
  const Data::PropertyCustomizationData* defaultSet = locations.defaultCustomization;
  const int32_t defaultIndex = defaultSet ? defaultSet->entityIndex : 0;
  for (RuntimeEventData& record : runtimePropertyData) {
    record.eventUnlocked = GameData::GetPropertyOwned(record.eventIndex, profileName) || record.eventIsFree;
    record.eventCustomizationIndex =
        GameData::GetPropertyCustomizationActive(record.eventIndex, defaultIndex, profileName);
    const Data::PropertyCustomizationData* set =
        locations.GetPropertyCustomizationByIndex(record.eventCustomizationIndex);
    if (!set) {
      DataHolderLog().Error("Property " + PropertyName(locations, record.eventIndex) + " names furniture set " +
                            std::to_string(record.eventCustomizationIndex) +
                            ", which does not exist: it gets the default set");
      set = defaultSet;
      record.eventCustomizationIndex = defaultIndex;
    }
    record.eventLevelPoints = set ? set->levelPoints : 0;
  }
}

void DataHolder::LoadDiscoverableLocations() {
  for (RuntimeEventData& r : runtimeFuelStationData)
    r.eventUnlocked = GameData::GetFuelStationUnlocked(r.eventIndex, profileName);
  for (RuntimeEventData& r : runtimeServiceStationData)
    r.eventUnlocked = GameData::GetServiceStationUnlocked(r.eventIndex, profileName);
  for (RuntimeEventData& r : runtimeHospitalData)
    r.eventUnlocked = GameData::GetHospitalUnlocked(r.eventIndex, profileName);
  for (RuntimeEventData& r : runtimeVehicleSalesData)
    r.eventUnlocked = GameData::GetVehicleSalesUnlocked(r.eventIndex, profileName);
}

void DataHolder::LoadPlayerData(const ProfileSeams& seams) {
  const Managers::LocationsManager& locations = Locations();
  const int32_t startLocation = locations.startProperty ? locations.startProperty->entityIndex : 0;
  for (RuntimeVehicleData& car : runtimeVehicleData) {
    const int32_t i = car.vehicleIndex;
    car.vehicleOwned = GameData::GetVehicleOwned(i, profileName);
    car.vehicleFuel = GameData::GetVehicleFuel(i, car.vehicleTank, profileName);
    car.vehicleHealth = GameData::GetVehicleHealth(i, profileName);
    car.vehicleLocation = GameData::GetActiveLocation(i, startLocation, profileName);
    car.vehiclePaint = GameData::GetPaintActive(i, car.vehicleDefaultPaint, profileName);
    car.vehicleVinyl = GameData::GetVinylActive(i, car.vehicleDefaultVinyl, profileName);
    car.vehicleEngine = GameData::GetEngineActive(i, car.vehicleDefaultEngine, profileName);
    car.vehicleTurbo = GameData::GetTurboActive(i, car.vehicleDefaultTurbo, profileName);
    car.vehicleWheels = GameData::GetWheelsActive(i, car.vehicleDefaultWheels, profileName);
  }
  for (RuntimeAvatarData& avatar : runtimeAvatarData)
    avatar.avatarOwned = GameData::GetAvatarOwned(avatar.avatarIndex, profileName);
  for (RuntimeCustomizationData& part : runtimeCustomizationData)
    part.customizationOwned = GameData::GetVehicleCustomizationOwned(part.customizationIndex, profileName);

  playerCash = GameData::GetCash(profileName);
  playerCrypto = GameData::GetCrypto(profileName);
  const Data::AvatarData* defaultAvatar = seams.player ? seams.player->DefaultAvatar() : nullptr;
  const Data::VehicleData* defaultVehicle = seams.player ? seams.player->DefaultVehicle() : nullptr;
  playerAvatarIndex = GameData::GetAvatarActive(defaultAvatar ? defaultAvatar->entityIndex : 0, profileName);
  playerVehicleIndex = GameData::GetVehicleActive(defaultVehicle ? defaultVehicle->entityIndex : 0, profileName);
}

void DataHolder::SavePropertyData() {
  for (const RuntimeEventData& r : runtimePropertyData) {
    GameData::SetPropertyOwned(r.eventIndex, r.eventUnlocked, profileName);
    GameData::SetPropertyCustomizationActive(r.eventIndex, r.eventCustomizationIndex, profileName);
  }
}

void DataHolder::SaveDiscoverableLocations() {
  for (const RuntimeEventData& r : runtimeFuelStationData)
    GameData::SetFuelStationUnlocked(r.eventIndex, r.eventUnlocked, profileName);
  for (const RuntimeEventData& r : runtimeServiceStationData)
    GameData::SetServiceStationUnlocked(r.eventIndex, r.eventUnlocked, profileName);
  for (const RuntimeEventData& r : runtimeHospitalData)
    GameData::SetHospitalUnlocked(r.eventIndex, r.eventUnlocked, profileName);
  for (const RuntimeEventData& r : runtimeVehicleSalesData)
    GameData::SetVehicleSalesUnlocked(r.eventIndex, r.eventUnlocked, profileName);
}

void DataHolder::SavePlayerData() {
  for (const RuntimeVehicleData& car : runtimeVehicleData) {
    const int32_t i = car.vehicleIndex;
    GameData::SetVehicleOwned(i, car.vehicleOwned, profileName);
    GameData::SetVehicleFuel(i, car.vehicleFuel, profileName);
    GameData::SetVehicleHealth(i, car.vehicleHealth, profileName);
    GameData::SetActiveLocation(i, car.vehicleLocation, profileName);
    GameData::SetPaintActive(i, car.vehiclePaint, profileName);
    GameData::SetVinylActive(i, car.vehicleVinyl, profileName);
    GameData::SetEngineActive(i, car.vehicleEngine, profileName);
    GameData::SetTurboActive(i, car.vehicleTurbo, profileName);
    GameData::SetWheelsActive(i, car.vehicleWheels, profileName);
  }
  for (const RuntimeAvatarData& avatar : runtimeAvatarData)
    GameData::SetAvatarOwned(avatar.avatarIndex, avatar.avatarOwned, profileName);
  for (const RuntimeCustomizationData& part : runtimeCustomizationData)
    GameData::SetVehicleCustomizationOwned(part.customizationIndex, part.customizationOwned, profileName);

  GameData::SetCash(playerCash, profileName);
  GameData::SetCrypto(playerCrypto, profileName);
  GameData::SetAvatarActive(playerAvatarIndex, profileName);
  GameData::SetVehicleActive(playerVehicleIndex, profileName);
}

}  // namespace GameAssets::Scripts::Progress
