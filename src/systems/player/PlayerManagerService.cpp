/*
 * Gives service features such as repair, refuelling and teleporting a narrow way to query and act
 * on the player's car and character. Each call looks up the current car or character afresh, and
 * the actions done here are skipped when it is missing.
 */
#include "systems/player/PlayerManagerService.h"

#include "engine/core/GameObject.h"
#include "entities/character/CharacterEntity.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "systems/player/PlayerManager.h"

namespace GameAssets::Scripts::Managers {

const Data::VehicleData* ServicePlayerSeam::CurrentVehicleData() const { return manager_.currentVehicleData; }

// Tells whether the handle still resolves to a car; it says nothing of whether the player is
// driving it.
bool ServicePlayerSeam::HasVehicleHandler() const { return manager_.currentVehicleHandler.Get() != nullptr; }

bool ServicePlayerSeam::Driving() const { return manager_.characterState == CharacterState::Driving; }

// The comparison is strict: 80 of 100 hp counts as hurt, 100 of 100 does not. No character counts
// as not hurt.
bool ServicePlayerSeam::CharacterHurt() const {
  const Varkendel::CharacterEntity* character = manager_.PlayerCharacter();
  return character && character->CurrentHp() < character->MaxHp();
}

void ServicePlayerSeam::ResetVehicleMotion() {
  if (Vehicles::VehicleHandler* car = manager_.currentVehicleHandler.Get()) car->ResetVehicleMotion();
}

void ServicePlayerSeam::EnableVehicleControl(bool enable) {
  if (Vehicles::VehicleHandler* car = manager_.currentVehicleHandler.Get())
    car->EnableVehicleControl(enable, false, false);
}

void ServicePlayerSeam::InitFuelConsumption() { manager_.InitFuelConsumption(); }

void ServicePlayerSeam::RepairPlayerVehicle() { manager_.RepairPlayerVehicle(); }

Engine::Vector3 ServicePlayerSeam::CurrentCharacterPosition() const { return manager_.CurrentCharacterPosition(); }

void ServicePlayerSeam::Teleport(const Data::WorldPosition& character, const Data::WorldPosition& vehicle) {
  manager_.Teleport(character, vehicle);
}

void ServicePlayerSeam::ReturnToEventStart(const Data::WorldPosition& character, const Data::WorldPosition& vehicle) {
  manager_.ReturnToEventStart(character, vehicle);
}

// Does nothing when there is no character or it lacks a RigidBodyEntityMovement. The vectors are
// zero, so no motion is handed over with the switch.
void ServicePlayerSeam::LeaveRagdoll() {
  Varkendel::CharacterEntity* character = manager_.PlayerCharacter();
  auto* movement = character ? character->GetGameObject().GetComponent<Varkendel::RigidBodyEntityMovement>() : nullptr;
  if (movement) movement->SetRagdollDeath(false, Engine::Vector3::zero, Engine::Vector3::zero);
}

}  // namespace GameAssets::Scripts::Managers
