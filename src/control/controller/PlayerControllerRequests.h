#pragma once

#include <cstdint>
#include <string>

#include "control/controller/IControllerRequests.h"
#include "engine/core/Ref.h"

namespace Varkendel {

class BasePlayerCharacterEntity;

// The controller's requests as the owning player character's request calls. The controller's
// set-up for its character registers one as the world's single unless the world has one.
class PlayerControllerRequests : public IControllerRequests {
 public:
  explicit PlayerControllerRequests(BasePlayerCharacterEntity& player);

  void NpcActivate(uint32_t objectId) override;
  void EnterWarp(uint32_t objectId) override;
  void ConstructBuilding(int16_t itemIndex, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                         uint32_t parentObjectId) override;
  void DestroyBuilding(uint32_t objectId) override;
  void SetBuildingPassword(uint32_t objectId, const std::string& password) override;
  void LockBuilding(uint32_t objectId) override;
  void UnlockBuilding(uint32_t objectId) override;
  void OpenDoor(uint32_t objectId, const std::string& password) override;
  void CloseDoor(uint32_t objectId) override;
  void OpenStorage(uint32_t objectId, const std::string& password) override;

  BasePlayerCharacterEntity* Player() const { return player_.Get(); }

 private:
  Engine::Ref<BasePlayerCharacterEntity> player_;
};

}  // namespace Varkendel
