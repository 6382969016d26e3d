/*
 * Fills the holder's record lists from the game data, with indexes, free flags, tank sizes and
 * default parts but no saved progress. Homes, stations, hospitals and dealers are filtered by type
 * out of the one location list; cars, avatars and parts come from the player's databases. Each
 * method appends to its lists without clearing them, so it is meant for empty ones. Loading the
 * values walks these records, so they have to exist first.
 */
#include <string>

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/HospitalData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/PropertyCustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/ServiceStationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/VehicleSalesData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "progress/save/DataHolderLog.h"
#include "progress/save/IProfilePlayer.h"
#include "progress/save/ProfileSeams.h"

// The records of homes, stations, hospitals, dealers, cars, avatars and parts, as they are built
// from the game data.
namespace GameAssets::Scripts::Progress {

namespace {

// Serves the kinds that need nothing but their index; every other field keeps the value a new
// record starts with.
template <class Kind>
void AppendLocations(const Managers::LocationsManager& locations, std::vector<RuntimeEventData>& records) {
  for (Data::LocationData* location : locations.locationsData) {
    // A null entry fails the cast too, so the index below is read only from a real location.
    if (!dynamic_cast<Kind*>(location)) continue;
    RuntimeEventData& record = records.emplace_back();
    record.eventIndex = location->entityIndex;
  }
}

// A car names all five of its parts; one that lacks a part gets index 0, with an error.
int32_t DefaultPart(const Data::VehicleData& car, const EntityData* part, const char* kind) {
  // The error does not stop the build: the car keeps its record and merely points at part 0.
  if (part) return part->entityIndex;
  DataHolderLog().Error("Car '" + car.Name() + "' names no default " + kind + ": index 0 is used");
  return 0;
}

}  // namespace

// Homes do not use AppendLocations because they also need the free flag, which comes from the
// price tier of the property type.
void DataHolder::InitializePropertyDataHolders(const Managers::LocationsManager& locations) {
  for (Data::LocationData* location : locations.locationsData) {
    auto* property = dynamic_cast<Data::PropertyData*>(location);
    if (!property) continue;
    RuntimeEventData& record = runtimePropertyData.emplace_back();
    record.eventIndex = property->entityIndex;
    // Loading can turn this flag into an unlocked home, so it has to be set before the values are
    // read.
    record.eventIsFree = property->propertyPriceTier == Data::PropertyPriceTier::Free;
  }
}

// Four passes over the same location list, one per kind; within each list the records keep the
// map's order.
void DataHolder::InitializeStationDataHolders(const Managers::LocationsManager& locations) {
  AppendLocations<Data::FuelStationData>(locations, runtimeFuelStationData);
  AppendLocations<Data::ServiceStationData>(locations, runtimeServiceStationData);
  AppendLocations<Data::HospitalData>(locations, runtimeHospitalData);
  AppendLocations<Data::VehicleSalesData>(locations, runtimeVehicleSalesData);
}

void DataHolder::InitializePlayerDataHolders(const ProfileSeams& seams) {
  // Without a player there are no databases to read: the car, avatar and part lists stay as they
  // are and no error is logged.
  if (!seams.player) return;
  for (const Data::VehicleData* car : seams.player->VehiclesDataBase()) {
    // Null database entries are skipped without a message, here and in the loops below.
    if (!car) continue;
    RuntimeVehicleData& record = runtimeVehicleData.emplace_back();
    record.vehicleIndex = car->entityIndex;
    // The capacity comes from the car's definition, as do the five default parts, not from the
    // profile.
    record.vehicleTank = car->defaultFuelTankCapacity;
    record.vehicleDefaultPaint = DefaultPart(*car, car->paint, "paint");
    record.vehicleDefaultVinyl = DefaultPart(*car, car->vinyl, "vinyl");
    record.vehicleDefaultEngine = DefaultPart(*car, car->engine, "engine");
    record.vehicleDefaultTurbo = DefaultPart(*car, car->turbo, "turbo");
    record.vehicleDefaultWheels = DefaultPart(*car, car->wheels, "wheels");
  }
  // The pair is the item's index and a flag that starts as false.
  for (const Data::AvatarData* avatar : seams.player->AvatarsDataBase())
    if (avatar) runtimeAvatarData.push_back({avatar->entityIndex, false});
  // Paints, vinyls and wheels share one list. An index used by two of them would give two records,
  // and a search by index alone reaches only the first.
  for (const Data::PaintCustomizationData* paint : seams.player->PaintData())
    if (paint) runtimeCustomizationData.push_back({paint->entityIndex, false});
  for (const Data::PaintCustomizationData* vinyl : seams.player->VinylData())
    if (vinyl) runtimeCustomizationData.push_back({vinyl->entityIndex, false});
  for (const Data::WheelCustomizationData* wheels : seams.player->WheelsData())
    if (wheels) runtimeCustomizationData.push_back({wheels->entityIndex, false});
}

}  // namespace GameAssets::Scripts::Progress
