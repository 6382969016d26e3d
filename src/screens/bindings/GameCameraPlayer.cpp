/*
 * Answers the camera's questions about the player by looking everything up anew on each call,
 * starting from the world's PlayerManager. No pointer to the player, character or car is kept, so
 * a change of any of them shows in the next answer. The methods check each step of the lookup,
 * because the manager, the character and the car can be absent separately.
 */
#include "screens/bindings/GameCameraPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "entities/character/CharacterEntity.h"
#include "kinds/types/VehicleEntity.h"
#include "net/BaseGameNetworkManager.h"
#include "systems/avatar/CharacterRagdoll.h"
#include "systems/player/PlayerManager.h"
#include "systems/vehicles/VehicleHandler.h"

namespace GameAssets::Scripts::Bindings {

// The result is kept so that OnDestroy withdraws only a registration that this object made.
void GameCameraPlayer::Awake() { registered_ = GetWorld().RegisterSingle<Cameras::ICameraPlayer>(this); }

void GameCameraPlayer::OnDestroy() {
  if (registered_) GetWorld().UnregisterSingle<Cameras::ICameraPlayer>(this);
}

Managers::PlayerManager* GameCameraPlayer::Player() const { return GetWorld().Single<Managers::PlayerManager>(); }

Varkendel::CharacterEntity* GameCameraPlayer::Character() const {
  const Managers::PlayerManager* player = Player();
  return player ? player->PlayerCharacter() : nullptr;
}

// A character is required in every case. With a car the camera is ready at once; without one, only
// a pure client is ready, so a host, which is server and client together, waits for its car.
bool GameCameraPlayer::IsCameraReady() const {
  const Managers::PlayerManager* player = Player();
  if (!player || !player->PlayerCharacter()) return false;
  if (player->CurrentVehicleHandler()) return true;
  // A player joined to a LAN host has no car of its own there: the camera follows the character.
  const Varkendel::BaseGameNetworkManager* network = Varkendel::BaseGameNetworkManager::Instance();
  return network && network->IsClient() && !network->IsServer();
}

Engine::Transform* GameCameraPlayer::CharacterCameraTarget() const {
  const Varkendel::CharacterEntity* character = Character();
  return character ? character->TpsCameraTargetTransform() : nullptr;
}

Engine::Transform* GameCameraPlayer::RagdollCameraTarget() const {
  const Varkendel::CharacterEntity* character = Character();
  if (!character) return nullptr;
  const auto* ragdoll = character->GetGameObject().GetComponentInChildren<Avatar::Character::CharacterRagdoll>(true);
  if (!ragdoll) return nullptr;
  // A template cannot point into the ragdoll it makes: without a set target, its first bone.
  if (Engine::Transform* target = ragdoll->ragdollCameraTarget.Get()) return target;
  return ragdoll->cameraFollowBone.Get();
}

Varkendel::IVehicleEntity* GameCameraPlayer::PassengingVehicle() const {
  const Varkendel::CharacterEntity* character = Character();
  return character ? character->PassengingVehicleEntity() : nullptr;
}

int32_t GameCameraPlayer::CharacterState() const {
  const Managers::PlayerManager* player = Player();
  // The state crosses the interface as a plain number, so the numbering of CharacterState is part
  // of what the camera depends on.
  return static_cast<int32_t>(player ? player->characterState : Managers::CharacterState::Unknown);
}

bool GameCameraPlayer::ReadCar(Cameras::CameraCarReadings& out) const {
  const Managers::PlayerManager* player = Player();
  Vehicles::VehicleHandler* handler = player ? player->CurrentVehicleHandler() : nullptr;
  // Without a car the caller's readings are left untouched, so they are meaningful only when the
  // result is true.
  if (!handler) return false;
  // Clears what the caller's struct held before. When the handler has no car controller, the
  // speed, steering and other driving readings then keep their defaults and not the values of an
  // earlier call.
  out = {};
  // The handler's own transform is the fallback; the vehicle entity's camera target replaces it
  // when there is one.
  out.cameraTarget = &handler->GetTransform();
  if (const Varkendel::VehicleEntity* entity = handler->vehicleEntity.Get())
    if (Engine::Transform* target = entity->TpsCameraTargetTransform()) out.cameraTarget = target;
  if (const Engine::VehicleController* car = handler->carController.Get()) {
    // Speed can be negative, and the reading carries only its size: -12 becomes 12.
    out.speed = car->Speed() < 0 ? -car->Speed() : car->Speed();
    out.steer = car->applied.steer;
    out.grounded = car->AnyWheelGrounded();
    out.drifting = car->IsDrifting();
    out.direction = car->Direction();
    if (const Engine::Rigidbody* body = car->Body()) out.bodyVelocity = body->Velocity();
  }
  return true;
}

const Data::VehicleData* GameCameraPlayer::CurrentVehicleData() const {
  const Managers::PlayerManager* player = Player();
  return player ? player->currentVehicleData : nullptr;
}

int32_t GameCameraPlayer::CameraOcclusionMask() const {
  const Managers::PlayerManager* player = Player();
  // Without a manager the mask has all its bits set, so no layer is left out.
  return player ? player->cameraOcclusionMask : ~0;
}

}  // namespace GameAssets::Scripts::Bindings
