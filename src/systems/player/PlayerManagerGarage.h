/*
 * Declares the adapter through which garage screens reach the player manager without depending on
 * its class. Calls arrive through the IGaragePlayerManager interface and go on to the manager held
 * by reference. Beside that reference the adapter holds only the look object it lends out for the
 * preview car.
 */
#pragma once

#include <span>
#include <string>

#include "systems/vehicles/VehicleCustomizationLook.h"
#include "ui/player/IGaragePlayerManager.h"

namespace GameAssets::Scripts::Managers {

// A forward declaration is enough for the reference below, so users of this header do not pull in
// PlayerManager.h.
class PlayerManager;

// The player manager as the garage and the customisation screens see it: its lists, look-ups and
// spawn routines, and the look of the car its car holder shows.
class GaragePlayerSeam : public Interface::IGaragePlayerManager {
 public:
  explicit GaragePlayerSeam(PlayerManager& manager) : manager_(manager) {}

  // The spans are views, not copies: they own nothing and must not be used after the underlying
  // list is changed in size or destroyed.
  std::span<Data::VehicleData* const> VehiclesDataBase() const override;
  std::span<Data::AvatarData* const> AvatarsDataBase() const override;
  std::span<Data::EngineCustomizationData* const> EngineParts() const override;
  std::span<Data::TurboCustomizationData* const> TurboParts() const override;
  std::span<Data::PaintCustomizationData* const> PaintParts() const override;
  std::span<Data::PaintCustomizationData* const> VinylParts() const override;
  std::span<Data::WheelCustomizationData* const> WheelsParts() const override;
  Data::VehicleData* VehicleDataByIndex(int32_t entityIndex) const override;
  Data::AvatarData* AvatarDataByIndex(int32_t entityIndex) const override;
  Data::EngineCustomizationData* GetEngineData(int32_t vehicleIndex, int32_t defaultIndex) override;
  Data::TurboCustomizationData* GetTurboData(int32_t vehicleIndex, int32_t defaultIndex) override;
  Data::PaintCustomizationData* GetPaintData(int32_t vehicleIndex, int32_t defaultIndex) override;
  Data::PaintCustomizationData* GetVinylData(int32_t vehicleIndex, int32_t defaultIndex) override;
  Data::WheelCustomizationData* GetWheelsData(int32_t vehicleIndex, int32_t defaultIndex) override;
  void SetPreviewEntityData(const BaseGameData* record) override;
  void SpawnPreviewVehicle(const Data::VehicleData& record, const Data::WorldPosition& pose) override;
  bool ProcessingVehicle() const override;
  void SpawnPreviewAvatar(const Data::AvatarData& record, const Data::WorldPosition& pose) override;
  bool ProcessingCharacter() const override;
  Engine::GameObject* PreviewVehicle() const override;
  // The result points into this object, so it must not be deleted by the caller or used after the
  // seam is gone.
  Interface::IPreviewCarLook* PreviewCarLook() override;
  Engine::GameObject* PreviewAvatar() const override;
  void ReleasePreviewAvatar() override;
  void SetCurrentVehicleAndAvatar() override;
  void SaveAvatarDataToCharacterDara(const std::string& avatarPrefabName) override;

 private:
  // Not owned; the manager has to outlive this object. A reference member also rules out copy
  // assignment.
  PlayerManager& manager_;
  // Held by value so that PreviewCarLook can return its address without allocating.
  Interface::VehicleCustomizationLook look_;
};

}  // namespace GameAssets::Scripts::Managers
