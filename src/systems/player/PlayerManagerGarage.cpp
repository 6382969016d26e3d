/*
 * Passes the garage's requests on to the player manager and answers with the manager's own lists,
 * records and state. A preview runs in steps: a spawn call starts a coroutine on the manager, the
 * matching processing flag tells how it stands, and the preview getters then look up the spawned
 * object. Those getters return null while there is nothing to show. The one piece of state kept
 * here is the look adapter, which is pointed at the current car whenever it is asked for.
 */
#include "systems/player/PlayerManagerGarage.h"

#include "engine/core/GameObject.h"
#include "systems/player/PlayerManager.h"
#include "systems/vehicles/VehicleCustomization.h"
#include "systems/vehicles/VehicleHandler.h"

namespace GameAssets::Scripts::Managers {

std::span<Data::VehicleData* const> GaragePlayerSeam::VehiclesDataBase() const { return manager_.vehiclesDataBase; }
std::span<Data::AvatarData* const> GaragePlayerSeam::AvatarsDataBase() const { return manager_.avatarsDataBase; }
std::span<Data::EngineCustomizationData* const> GaragePlayerSeam::EngineParts() const { return manager_.engineData; }
std::span<Data::TurboCustomizationData* const> GaragePlayerSeam::TurboParts() const { return manager_.turboData; }
std::span<Data::PaintCustomizationData* const> GaragePlayerSeam::PaintParts() const { return manager_.paintData; }
std::span<Data::PaintCustomizationData* const> GaragePlayerSeam::VinylParts() const { return manager_.vinylData; }
std::span<Data::WheelCustomizationData* const> GaragePlayerSeam::WheelsParts() const { return manager_.wheelsData; }

Data::VehicleData* GaragePlayerSeam::VehicleDataByIndex(int32_t entityIndex) const {
  return manager_.VehicleDataByIndex(entityIndex);
}
Data::AvatarData* GaragePlayerSeam::AvatarDataByIndex(int32_t entityIndex) const {
  return manager_.AvatarDataByIndex(entityIndex);
}

Data::EngineCustomizationData* GaragePlayerSeam::GetEngineData(int32_t vehicleIndex, int32_t defaultIndex) {
  return manager_.GetEngineData(vehicleIndex, defaultIndex);
}
Data::TurboCustomizationData* GaragePlayerSeam::GetTurboData(int32_t vehicleIndex, int32_t defaultIndex) {
  return manager_.GetTurboData(vehicleIndex, defaultIndex);
}
Data::PaintCustomizationData* GaragePlayerSeam::GetPaintData(int32_t vehicleIndex, int32_t defaultIndex) {
  return manager_.GetPaintData(vehicleIndex, defaultIndex);
}
Data::PaintCustomizationData* GaragePlayerSeam::GetVinylData(int32_t vehicleIndex, int32_t defaultIndex) {
  return manager_.GetVinylData(vehicleIndex, defaultIndex);
}
Data::WheelCustomizationData* GaragePlayerSeam::GetWheelsData(int32_t vehicleIndex, int32_t defaultIndex) {
  return manager_.GetWheelsData(vehicleIndex, defaultIndex);
}

// Only sets the manager's field; showing the record takes a separate spawn call.
void GaragePlayerSeam::SetPreviewEntityData(const BaseGameData* record) { manager_.previewEntityData = record; }

// Starts the routine and returns without waiting for its end. The routine gets the address of the
// record, so the record has to stay alive while the routine runs.
void GaragePlayerSeam::SpawnPreviewVehicle(const Data::VehicleData& record, const Data::WorldPosition& pose) {
  manager_.StartCoroutine(manager_.SpawnPlayerVehicle(pose, &record));
}
bool GaragePlayerSeam::ProcessingVehicle() const { return manager_.processingVehicle; }

// Same contract as SpawnPreviewVehicle, with ProcessingCharacter as the flag to poll.
void GaragePlayerSeam::SpawnPreviewAvatar(const Data::AvatarData& record, const Data::WorldPosition& pose) {
  manager_.StartCoroutine(manager_.SpawnPlayerAvatar(pose, &record));
}
bool GaragePlayerSeam::ProcessingCharacter() const { return manager_.processingCharacter; }

// The handle is resolved on each call, so the result follows the manager's current car; fetch it
// again after a new spawn rather than keeping it.
Engine::GameObject* GaragePlayerSeam::PreviewVehicle() const {
  const Vehicles::VehicleHandler* handler = manager_.currentVehicleHandler.Get();
  return handler ? &handler->GetGameObject() : nullptr;
}

// Null when there is no car or the car has no VehicleCustomization; look_ then keeps its former
// target, so use the returned pointer, not an older one.
Interface::IPreviewCarLook* GaragePlayerSeam::PreviewCarLook() {
  Engine::GameObject* car = PreviewVehicle();
  Vehicles::VehicleCustomization* customization = car ? car->GetComponent<Vehicles::VehicleCustomization>() : nullptr;
  if (!customization) return nullptr;
  // One adapter serves all calls. If car A was asked for first and car B later, the pointer handed
  // out for A now acts on B.
  look_.target = customization;
  return &look_;
}

// Two things can be missing: the holder itself, or the instance it refers to. Either gives null.
Engine::GameObject* GaragePlayerSeam::PreviewAvatar() const {
  const Loaders::ResourcesHolder* holder = manager_.characterHandler.Get();
  return holder ? holder->instance.Get() : nullptr;
}

void GaragePlayerSeam::ReleasePreviewAvatar() { manager_.ReleasePreviewAvatar(); }
void GaragePlayerSeam::SetCurrentVehicleAndAvatar() { manager_.SetCurrentVehicleAndAvatar(); }
void GaragePlayerSeam::SaveAvatarDataToCharacterDara(const std::string& avatarPrefabName) {
  manager_.SaveAvatarDataToCharacterDara(avatarPrefabName);
}

}  // namespace GameAssets::Scripts::Managers
