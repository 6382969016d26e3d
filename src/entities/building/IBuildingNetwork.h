#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/records/StorageId.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/core/GameInstanceTypes.h"
#include "definitions/save/BuildingSaveData.h"

namespace Engine {
class World;
}

namespace Varkendel {

class BuildingEntity;
class IBuildingEntity;
class INetPlayerCharacter;
class IStorageEntity;

// What building pieces and the player's building and storage requests ask of the game's network
// manager: the registered pieces, their creation and removal, the storages with their access
// rules and item moves, and the player's bank. The game's manager answers through
// BuildingNetwork::Of; a test registers its own as the world's single instance of this interface.
class IBuildingNetwork {
 public:
  using IncreaseCallback = std::function<void(bool success)>;

  virtual ~IBuildingNetwork() = default;
  // ---- pieces ----
  // The registered piece of that id, or none.
  virtual BuildingEntity* FindBuilding(const std::string& id) = 0;
  // Server: spawns a piece from its record and tells every client it was built; none when it
  // cannot be made.
  virtual IBuildingEntity* CreateBuildingEntity(const IBuildingSaveData& record) = 0;
  virtual void DestroyBuildingEntity(const std::string& id) = 0;
  // ---- storages ----
  virtual bool IsStorageEntityOpen(IStorageEntity* storage) = 0;
  // A copy of the storage building's items (empty without such a storage).
  virtual std::vector<CharacterItemPtr> GetStorageEntityItems(IStorageEntity* storage) = 0;
  virtual void IncreaseStorageItems(const StorageId& storageId, const CharacterItem& item,
                                    const IncreaseCallback& callback) = 0;
  virtual void DecreaseStorageItems(const StorageId& storageId, int32_t dataId, int16_t amount) = 0;
  virtual bool CanAccessStorage(INetPlayerCharacter& character, const StorageId& storageId) = 0;
  virtual Storage GetStorage(const StorageId& storageId) = 0;
  // The character's current storage id names the storage opened or closed.
  virtual void OpenStorage(INetPlayerCharacter& character) = 0;
  virtual void CloseStorage(INetPlayerCharacter& character) = 0;
  virtual void MoveItemToStorage(INetPlayerCharacter& character, const StorageId& storageId, int16_t nonEquipIndex,
                                 int16_t amount, int16_t storageItemIndex) = 0;
  virtual void MoveItemFromStorage(INetPlayerCharacter& character, const StorageId& storageId, int16_t storageItemIndex,
                                   int16_t amount, int16_t nonEquipIndex) = 0;
  virtual void SwapOrMergeStorageItem(INetPlayerCharacter& character, const StorageId& storageId, int16_t fromIndex,
                                      int16_t toIndex) = 0;
  // ---- the player's bank ----
  virtual void DepositGold(INetPlayerCharacter& character, int32_t amount) = 0;
  virtual void WithdrawGold(INetPlayerCharacter& character, int32_t amount) = 0;
};

// The building services of `world`: the world's registered ones, else the game's network
// manager's; null when neither exists.
class BuildingNetwork {
 public:
  static IBuildingNetwork* Of(Engine::World& world);
};

}  // namespace Varkendel
