#include <string>

#include "progress/save/DataHolder.h"
#include "progress/save/RecordLookup.h"

// The lookups of homes, stations, hospitals, dealers, cars, avatars and parts by entity index.
namespace GameAssets::Scripts::Progress {

namespace {

constexpr const char* kNoProperty = "Can't find runtime property data";
constexpr const char* kNoFuelStation = "Can't find runtime fuel station data";
constexpr const char* kNoServiceStation = "Can't find runtime service station data";
constexpr const char* kNoHospital = "Can't find runtime hospital data";
constexpr const char* kNoVehicleSales = "Can't find runtime vehicle sales data";
constexpr const char* kNoVehicle = "Can't find runtime vehicle data";
constexpr const char* kNoAvatar = "Can't find runtime avatar data";
constexpr const char* kNoCustomization = "Can't find runtime customization data";

RuntimeVehicleData* FindCar(std::vector<RuntimeVehicleData>& cars, int32_t index) {
  return FindRecord(cars, &RuntimeVehicleData::vehicleIndex, index, kNoVehicle);
}

}  // namespace

RuntimeEventData* DataHolder::GetPropertyData(int32_t index) {
  return FindRecord(runtimePropertyData, &RuntimeEventData::eventIndex, index, kNoProperty);
}
bool DataHolder::GetPropertyUnlocked(int32_t index) {
  const RuntimeEventData* r = GetPropertyData(index);
  return r && r->eventUnlocked;
}
void DataHolder::SetPropertyUnlocked(int32_t index, bool newValue) {
  if (RuntimeEventData* r = GetPropertyData(index)) r->eventUnlocked = newValue;
}

int32_t DataHolder::GetPropertyCustomizationActive(int32_t index) {
  const RuntimeEventData* r = GetPropertyData(index);
  return r ? r->eventCustomizationIndex : 0;
}
void DataHolder::SetPropertyCustomizationActive(int32_t index, int32_t newValue) {
  if (RuntimeEventData* r = GetPropertyData(index)) r->eventCustomizationIndex = newValue;
}

RuntimeEventData* DataHolder::GetFuelStationData(int32_t index) {
  return FindRecord(runtimeFuelStationData, &RuntimeEventData::eventIndex, index, kNoFuelStation);
}
bool DataHolder::GetFuelStationUnlocked(int32_t index) {
  const RuntimeEventData* r = GetFuelStationData(index);
  return r && r->eventUnlocked;
}
void DataHolder::SetFuelStationUnlocked(int32_t index, bool newValue) {
  if (RuntimeEventData* r = GetFuelStationData(index)) r->eventUnlocked = newValue;
}

RuntimeEventData* DataHolder::GetServiceStationData(int32_t index) {
  return FindRecord(runtimeServiceStationData, &RuntimeEventData::eventIndex, index, kNoServiceStation);
}
bool DataHolder::GetServiceStationUnlocked(int32_t index) {
  const RuntimeEventData* r = GetServiceStationData(index);
  return r && r->eventUnlocked;
}
void DataHolder::SetServiceStationUnlocked(int32_t index, bool newValue) {
  if (RuntimeEventData* r = GetServiceStationData(index)) r->eventUnlocked = newValue;
}

RuntimeEventData* DataHolder::GetHospitalData(int32_t index) {
  return FindRecord(runtimeHospitalData, &RuntimeEventData::eventIndex, index, kNoHospital);
}
bool DataHolder::GetHospitalUnlocked(int32_t index) {
  const RuntimeEventData* r = GetHospitalData(index);
  return r && r->eventUnlocked;
}
void DataHolder::SetHospitalUnlocked(int32_t index, bool newValue) {
  if (RuntimeEventData* r = GetHospitalData(index)) r->eventUnlocked = newValue;
}

RuntimeEventData* DataHolder::GetVehicleSalesData(int32_t index) {
  return FindRecord(runtimeVehicleSalesData, &RuntimeEventData::eventIndex, index, kNoVehicleSales);
}
bool DataHolder::GetVehicleSalesUnlocked(int32_t index) {
  const RuntimeEventData* r = GetVehicleSalesData(index);
  return r && r->eventUnlocked;
}
void DataHolder::SetVehicleSalesUnlocked(int32_t index, bool newValue) {
  if (RuntimeEventData* r = GetVehicleSalesData(index)) r->eventUnlocked = newValue;
}

bool DataHolder::GetVehicleOwned(int32_t index) {
  const RuntimeVehicleData* car = FindCar(runtimeVehicleData, index);
  return car ? car->vehicleOwned : false;
}
void DataHolder::SetVehicleOwned(int32_t index, bool newValue) {
  if (RuntimeVehicleData* car = FindCar(runtimeVehicleData, index)) car->vehicleOwned = newValue;
}

int32_t DataHolder::GetActiveLocation(int32_t index) {
  const RuntimeVehicleData* car = FindCar(runtimeVehicleData, index);
  return car ? car->vehicleLocation : 0;
}
void DataHolder::SetActiveLocation(int32_t index, int32_t newValue) {
  if (RuntimeVehicleData* car = FindCar(runtimeVehicleData, index)) car->vehicleLocation = newValue;
}

float DataHolder::GetVehicleFuel(int32_t index) {
  const RuntimeVehicleData* car = FindCar(runtimeVehicleData, index);
  return car ? car->vehicleFuel : 0.0f;
}
void DataHolder::SetVehicleFuel(int32_t index, float newValue) {
  if (RuntimeVehicleData* car = FindCar(runtimeVehicleData, index)) car->vehicleFuel = newValue;
}

int32_t DataHolder::GetVehicleHealth(int32_t index) {
  const RuntimeVehicleData* car = FindCar(runtimeVehicleData, index);
  return car ? car->vehicleHealth : 0;
}
void DataHolder::SetVehicleHealth(int32_t index, int32_t newValue) {
  if (RuntimeVehicleData* car = FindCar(runtimeVehicleData, index)) car->vehicleHealth = newValue;
}

int32_t DataHolder::GetPaintActive(int32_t index) {
  const RuntimeVehicleData* car = FindCar(runtimeVehicleData, index);
  return car ? car->vehiclePaint : 0;
}
void DataHolder::SetPaintActive(int32_t index, int32_t newValue) {
  if (RuntimeVehicleData* car = FindCar(runtimeVehicleData, index)) car->vehiclePaint = newValue;
}

int32_t DataHolder::GetVinylActive(int32_t index) {
  const RuntimeVehicleData* car = FindCar(runtimeVehicleData, index);
  return car ? car->vehicleVinyl : 0;
}
void DataHolder::SetVinylActive(int32_t index, int32_t newValue) {
  if (RuntimeVehicleData* car = FindCar(runtimeVehicleData, index)) car->vehicleVinyl = newValue;
}

int32_t DataHolder::GetEngineActive(int32_t index) {
  const RuntimeVehicleData* car = FindCar(runtimeVehicleData, index);
  return car ? car->vehicleEngine : 0;
}
void DataHolder::SetEngineActive(int32_t index, int32_t newValue) {
  if (RuntimeVehicleData* car = FindCar(runtimeVehicleData, index)) car->vehicleEngine = newValue;
}

int32_t DataHolder::GetTurboActive(int32_t index) {
  const RuntimeVehicleData* car = FindCar(runtimeVehicleData, index);
  return car ? car->vehicleTurbo : 0;
}
void DataHolder::SetTurboActive(int32_t index, int32_t newValue) {
  if (RuntimeVehicleData* car = FindCar(runtimeVehicleData, index)) car->vehicleTurbo = newValue;
}

int32_t DataHolder::GetWheelsActive(int32_t index) {
  const RuntimeVehicleData* car = FindCar(runtimeVehicleData, index);
  return car ? car->vehicleWheels : 0;
}
void DataHolder::SetWheelsActive(int32_t index, int32_t newValue) {
  if (RuntimeVehicleData* car = FindCar(runtimeVehicleData, index)) car->vehicleWheels = newValue;
}

bool DataHolder::GetAvatarOwned(int32_t index) {
  const RuntimeAvatarData* r = FindRecord(runtimeAvatarData, &RuntimeAvatarData::avatarIndex, index, kNoAvatar);
  return r && r->avatarOwned;
}
void DataHolder::SetAvatarOwned(int32_t index, bool newValue) {
  if (RuntimeAvatarData* r = FindRecord(runtimeAvatarData, &RuntimeAvatarData::avatarIndex, index, kNoAvatar))
    r->avatarOwned = newValue;
}

bool DataHolder::GetCustomizationOwned(int32_t index) {
  const RuntimeCustomizationData* r =
      FindRecord(runtimeCustomizationData, &RuntimeCustomizationData::customizationIndex, index,
                 std::string(kNoCustomization) + " " + std::to_string(index));
  return r && r->customizationOwned;
}
void DataHolder::SetCustomizationOwned(int32_t index, bool newValue) {
  if (RuntimeCustomizationData* r =
          FindRecord(runtimeCustomizationData, &RuntimeCustomizationData::customizationIndex, index, kNoCustomization))
    r->customizationOwned = newValue;
}

}  // namespace GameAssets::Scripts::Progress
