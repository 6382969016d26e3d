/*
 * Forwards the controller's requests to the player character, one server call for each request.
 * The player is held through a reference that is looked up on each call; if it yields nothing, the
 * request is dropped without a word. No method returns a result, so a caller cannot tell a dropped
 * request from a sent one and must learn the outcome from later game state.
 */
#include "control/controller/PlayerControllerRequests.h"

#include "entities/player/BasePlayerCharacterEntity.h"

namespace Varkendel {

// The player comes in as a C++ reference, so it must exist at construction, but this object does
// not own it and may outlast it.
PlayerControllerRequests::PlayerControllerRequests(BasePlayerCharacterEntity& player) : player_(&player) {}

void PlayerControllerRequests::NpcActivate(uint32_t objectId) {
  if (BasePlayerCharacterEntity* player = player_.Get()) player->CallServerNpcActivate(objectId);
}

void PlayerControllerRequests::EnterWarp(uint32_t objectId) {
  if (BasePlayerCharacterEntity* player = player_.Get()) player->CallServerEnterWarp(objectId);
}

// Nothing about the placement is checked here; slot, pose and parent id are passed on exactly as
// given.
void PlayerControllerRequests::ConstructBuilding(int16_t itemIndex, const Engine::Vector3& position,
                                                 const Engine::Quaternion& rotation, uint32_t parentObjectId) {
  if (BasePlayerCharacterEntity* player = player_.Get())
    player->CallServerConstructBuilding(itemIndex, position, rotation, parentObjectId);
}

void PlayerControllerRequests::DestroyBuilding(uint32_t objectId) {
  if (BasePlayerCharacterEntity* player = player_.Get()) player->CallServerDestroyBuilding(objectId);
}

void PlayerControllerRequests::SetBuildingPassword(uint32_t objectId, const std::string& password) {
  if (BasePlayerCharacterEntity* player = player_.Get()) player->CallServerSetBuildingPassword(objectId, password);
}

void PlayerControllerRequests::LockBuilding(uint32_t objectId) {
  if (BasePlayerCharacterEntity* player = player_.Get()) player->CallServerLockBuilding(objectId);
}

void PlayerControllerRequests::UnlockBuilding(uint32_t objectId) {
  if (BasePlayerCharacterEntity* player = player_.Get()) player->CallServerUnlockBuilding(objectId);
}

// The password is forwarded without being compared here.
void PlayerControllerRequests::OpenDoor(uint32_t objectId, const std::string& password) {
  if (BasePlayerCharacterEntity* player = player_.Get()) player->CallServerOpenDoor(objectId, password);
}

void PlayerControllerRequests::CloseDoor(uint32_t objectId) {
  if (BasePlayerCharacterEntity* player = player_.Get()) player->CallServerCloseDoor(objectId);
}

void PlayerControllerRequests::OpenStorage(uint32_t objectId, const std::string& password) {
  if (BasePlayerCharacterEntity* player = player_.Get()) player->CallServerOpenStorage(objectId, password);
}

}  // namespace Varkendel
