#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel {

// The owning player's requests to the server that the controller sends for NPCs, warp portals
// and buildings. Each names its target by network object id; the server checks reach, rights and
// passwords. Registered as the world's single by what sends them; without one they are dropped.
class IControllerRequests {
 public:
  virtual ~IControllerRequests() = default;
  virtual void NpcActivate(uint32_t objectId) = 0;
  virtual void EnterWarp(uint32_t objectId) = 0;
  virtual void ConstructBuilding(int16_t itemIndex, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                 uint32_t parentObjectId) = 0;
  virtual void DestroyBuilding(uint32_t objectId) = 0;
  virtual void SetBuildingPassword(uint32_t objectId, const std::string& password) = 0;
  virtual void LockBuilding(uint32_t objectId) = 0;
  virtual void UnlockBuilding(uint32_t objectId) = 0;
  virtual void OpenDoor(uint32_t objectId, const std::string& password) = 0;
  virtual void CloseDoor(uint32_t objectId) = 0;
  virtual void OpenStorage(uint32_t objectId, const std::string& password) = 0;
};

}  // namespace Varkendel
