#pragma once

#include "engine/core/Behaviour.h"
#include "systems/camera/ICameraPlayer.h"

namespace Varkendel {
class CharacterEntity;
}
namespace GameAssets::Scripts::Managers {
class PlayerManager;
}

namespace GameAssets::Scripts::Bindings {

// The gameplay camera's view of the player: the controller's character with its camera targets
// (the ragdoll's while it lies dead) and the vehicle it rides, the player manager's character
// state, car, car record and occlusion mask. Without a player manager or a character each part
// answers as a main menu would (not ready, no targets, no car). The world's ICameraPlayer while
// it lives.
class GameCameraPlayer : public Engine::Behaviour, public Cameras::ICameraPlayer {
 public:
  bool IsCameraReady() const override;
  Engine::Transform* CharacterCameraTarget() const override;
  Engine::Transform* RagdollCameraTarget() const override;
  Varkendel::IVehicleEntity* PassengingVehicle() const override;
  int32_t CharacterState() const override;
  bool ReadCar(Cameras::CameraCarReadings& out) const override;
  const Data::VehicleData* CurrentVehicleData() const override;
  int32_t CameraOcclusionMask() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Managers::PlayerManager* Player() const;
  Varkendel::CharacterEntity* Character() const;

  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Bindings
