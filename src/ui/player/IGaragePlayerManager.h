#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "definitions/driving/WorldPosition.h"
#include "engine/core/World.h"

class BaseGameData;

namespace Engine {
class GameObject;
}

namespace GameAssets::Scripts::Data {
class AvatarData;
class EngineCustomizationData;
class PaintCustomizationData;
class TurboCustomizationData;
class VehicleData;
class WheelCustomizationData;
}  // namespace GameAssets::Scripts::Data

namespace GameAssets::Scripts::Interface {

class IPreviewCarLook;

// What the garage and the customisation screens ask of the player manager: the garage's cars,
// avatars and part lists (each in its own order), the previews of any record, the preview car's
// look, the profile's active parts and the avatar stored in the character save. The player
// manager registers it as the world's single instance of this interface.
class IGaragePlayerManager {
 public:
  virtual ~IGaragePlayerManager() = default;

  static IGaragePlayerManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IGaragePlayerManager>() : nullptr;
  }

  virtual std::span<Data::VehicleData* const> VehiclesDataBase() const = 0;
  virtual std::span<Data::AvatarData* const> AvatarsDataBase() const = 0;
  virtual std::span<Data::EngineCustomizationData* const> EngineParts() const = 0;
  virtual std::span<Data::TurboCustomizationData* const> TurboParts() const = 0;
  virtual std::span<Data::PaintCustomizationData* const> PaintParts() const = 0;
  virtual std::span<Data::PaintCustomizationData* const> VinylParts() const = 0;
  virtual std::span<Data::WheelCustomizationData* const> WheelsParts() const = 0;
  // The first record carrying the entity index; none when absent.
  virtual Data::VehicleData* VehicleDataByIndex(int32_t entityIndex) const = 0;
  virtual Data::AvatarData* AvatarDataByIndex(int32_t entityIndex) const = 0;

  // The car's active part of a kind (car entity index, default part entity index), the default
  // part when the active one is missing; none when both are.
  virtual Data::EngineCustomizationData* GetEngineData(int32_t vehicleIndex, int32_t defaultIndex) = 0;
  virtual Data::TurboCustomizationData* GetTurboData(int32_t vehicleIndex, int32_t defaultIndex) = 0;
  virtual Data::PaintCustomizationData* GetPaintData(int32_t vehicleIndex, int32_t defaultIndex) = 0;
  virtual Data::PaintCustomizationData* GetVinylData(int32_t vehicleIndex, int32_t defaultIndex) = 0;
  virtual Data::WheelCustomizationData* GetWheelsData(int32_t vehicleIndex, int32_t defaultIndex) = 0;

  // The record the garage previews (the preview camera frames it).
  virtual void SetPreviewEntityData(const BaseGameData* record) = 0;
  // Starts spawning the car at the pose in place of the previous preview; `ProcessingVehicle`
  // is true from this call until it stands there.
  virtual void SpawnPreviewVehicle(const Data::VehicleData& record, const Data::WorldPosition& pose) = 0;
  virtual bool ProcessingVehicle() const = 0;
  virtual void SpawnPreviewAvatar(const Data::AvatarData& record, const Data::WorldPosition& pose) = 0;
  virtual bool ProcessingCharacter() const = 0;
  // The spawned preview car and its look, the spawned preview avatar; none while absent.
  virtual Engine::GameObject* PreviewVehicle() const = 0;
  virtual IPreviewCarLook* PreviewCarLook() = 0;
  virtual Engine::GameObject* PreviewAvatar() const = 0;
  virtual void ReleasePreviewAvatar() = 0;

  // The current car and avatar from the profile's active indexes.
  virtual void SetCurrentVehicleAndAvatar() = 0;
  // Writes the avatar's template name into the profile's character save.
  virtual void SaveAvatarDataToCharacterDara(const std::string& avatarPrefabName) = 0;
};

}  // namespace GameAssets::Scripts::Interface
