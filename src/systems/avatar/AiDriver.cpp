/*
 * Each frame copies seat 0's controls into the limb set, starts or stops the limb interactions,
 * then moves the model to the seated pose.
 */
#include "systems/avatar/AiDriver.h"

#include "engine/anim/InteractionSystem.h"
#include "engine/core/GameObject.h"
#include "kinds/entity/IVehicleEntity.h"

namespace GameAssets::Scripts::Avatar::Character {

// The interface is cross-cast to an engine object so that a Ref can hold it; null leaves the
// driver without a car.
void AiDriver::SetVehicleEntity(Varkendel::IVehicleEntity* vehicle) {
  vehicleEntity_ = dynamic_cast<Engine::Object*>(vehicle);
}

Varkendel::IVehicleEntity* AiDriver::VehicleEntity() const {
  return dynamic_cast<Varkendel::IVehicleEntity*>(vehicleEntity_.Get());
}

void AiDriver::Start() { interactionSystem_ = GetGameObject().GetComponentInChildren<Engine::InteractionSystem>(true); }

void AiDriver::Update() {
  Varkendel::IVehicleEntity* vehicle = VehicleEntity();
  if (!vehicle || vehicle->Seats().empty()) return;
  const Varkendel::VehicleSeat& seat = vehicle->Seats()[0];
  // Taken before the update below, so a new control is gripped in the same frame.
  limbs_.TakeFrom(seat);
  if (Engine::InteractionSystem* system = interactionSystem_.Get()) limbs_.UpdateIkInteraction(*system);
  if (const Engine::Transform* pose = seat.passengingTransform.Get())
    GetTransform().SetPositionAndRotation(pose->Position(), pose->Rotation());
}

}  // namespace GameAssets::Scripts::Avatar::Character
