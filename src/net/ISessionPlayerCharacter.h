#pragma once

#include <string>
#include <vector>

#include "base/records/StorageId.h"
#include "definitions/character/CharacterItem.h"
#include "engine/core/math/Vector3.h"

class IPlayerCharacterData;

namespace Varkendel {

// What the sessions ask of a live player character beyond its registry keys: its synced
// character record (the live entity is one), its user id, whether it is being moved to another
// map, the teleport of its movement, and the storage it asked to open with the copy of that
// storage's items its owner is shown. The player character entity implements it.
class ISessionPlayerCharacter {
 public:
  virtual IPlayerCharacterData& CharacterRecord() = 0;
  virtual const IPlayerCharacterData& CharacterRecord() const = 0;
  virtual std::string UserId() const = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual bool IsWarping() const = 0;
  // Moves the entity there on the server and the clients.
  virtual void Teleport(const Engine::Vector3& position) = 0;
  virtual StorageId CurrentStorageId() const = 0;
  virtual void SetStorageItems(const std::vector<CharacterItemPtr>& items) = 0;
  // While true (the player is trading) the carried items must not change by a storage move.
  virtual bool IsCarriedItemsLockedByTrade() const { return false; }

 protected:
  ~ISessionPlayerCharacter() = default;
};

}  // namespace Varkendel
