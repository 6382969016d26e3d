#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "systems/avatar/SeatLimbs.h"
#include "systems/events/IRaceDriverModel.h"

namespace Engine {
class InteractionSystem;
class Object;
}  // namespace Engine
namespace Varkendel {
class IVehicleEntity;
}

namespace GameAssets::Scripts::Avatar::Character {

// Seats a driver model in an AI race car: every frame while it has a car the model sits at seat
// 0's seated pose with its hands and feet on that seat's controls.
class AiDriver : public Engine::Behaviour, public Racing::IRaceDriverModel {
 public:
  // The car (a component implementing the vehicle entity); set by the race event once the model
  // is loaded. None: the model is left where it is.
  void SetVehicleEntity(Varkendel::IVehicleEntity* vehicle) override;
  Varkendel::IVehicleEntity* VehicleEntity() const;
  const SeatLimbs& Limbs() const { return limbs_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Object> vehicleEntity_;
  Engine::Ref<Engine::InteractionSystem> interactionSystem_;
  SeatLimbs limbs_;
};

}  // namespace GameAssets::Scripts::Avatar::Character
