/*
 * Declares an adapter that exposes the player's car and character through IServicePlayer while
 * holding a reference to PlayerManager. The manager is just forward-declared, so code including
 * this header does not pull in the manager's own.
 */
#pragma once

#include "ui/player/IServicePlayer.h"

namespace GameAssets::Scripts::Managers {

class PlayerManager;

// The player manager as the stations, hospitals, evacuations and location triggers use it.
class ServicePlayerSeam : public Interface::IServicePlayer {
 public:
  explicit ServicePlayerSeam(PlayerManager& manager) : manager_(manager) {}

  const Data::VehicleData* CurrentVehicleData() const override;
  bool HasVehicleHandler() const override;
  bool Driving() const override;
  bool CharacterHurt() const override;
  void ResetVehicleMotion() override;
  void EnableVehicleControl(bool enable) override;
  void InitFuelConsumption() override;
  void RepairPlayerVehicle() override;
  Engine::Vector3 CurrentCharacterPosition() const override;
  void Teleport(const Data::WorldPosition& character, const Data::WorldPosition& vehicle) override;
  void ReturnToEventStart(const Data::WorldPosition& character, const Data::WorldPosition& vehicle) override;
  void LeaveRagdoll() override;

 private:
  // Not owned: the manager must outlive this object, and the reference cannot be pointed at
  // another manager later.
  PlayerManager& manager_;
};

}  // namespace GameAssets::Scripts::Managers
