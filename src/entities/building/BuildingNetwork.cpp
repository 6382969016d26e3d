/*
 * Gives building code an IBuildingNetwork for its world without tying it to the network manager.
 * BuildingNetwork::Of first takes a service registered in the world, and otherwise wraps the
 * game's network manager in an adapter that forwards each call. The adapter holds no state but a
 * reference to that manager. Of keeps it per thread and returns null when neither source fits, so
 * callers must check the result before using it.
 */
#include <memory>

#include "engine/core/World.h"
#include "entities/building/IBuildingNetwork.h"
#include "net/BaseGameNetworkManager.h"

namespace Varkendel {

namespace {
// The game's network manager seen through the building services.
class NetworkManagerBuildings : public IBuildingNetwork {
 public:
  explicit NetworkManagerBuildings(BaseGameNetworkManager& manager) : manager_(manager) {}

  BuildingEntity* FindBuilding(const std::string& id) override {
    BuildingEntity* building = nullptr;
    // The out value counts only when the lookup reports success; a failed one gives null.
    return manager_.TryGetBuildingEntity(id, building) ? building : nullptr;
  }
  IBuildingEntity* CreateBuildingEntity(const IBuildingSaveData& record) override {
    return manager_.CreateBuildingEntity(record, false);
  }
  void DestroyBuildingEntity(const std::string& id) override { manager_.DestroyBuildingEntity(id); }
  bool IsStorageEntityOpen(IStorageEntity* storage) override { return manager_.IsStorageEntityOpen(storage); }
  std::vector<CharacterItemPtr> GetStorageEntityItems(IStorageEntity* storage) override {
    return manager_.GetStorageEntityItems(storage);
  }
  void IncreaseStorageItems(const StorageId& storageId, const CharacterItem& item,
                            const IncreaseCallback& callback) override {
    manager_.IncreaseStorageItems(storageId, item, callback);
  }
  void DecreaseStorageItems(const StorageId& storageId, int32_t dataId, int16_t amount) override {
    // Passes an empty last argument: this call offers no way to learn the result, unlike
    // IncreaseStorageItems, which takes a callback.
    manager_.DecreaseStorageItems(storageId, dataId, amount, {});
  }
  bool CanAccessStorage(INetPlayerCharacter& character, const StorageId& storageId) override {
    return manager_.CanAccessStorage(character, storageId);
  }
  Storage GetStorage(const StorageId& storageId) override { return manager_.GetStorage(storageId); }
  void OpenStorage(INetPlayerCharacter& character) override { manager_.OpenStorage(character); }
  void CloseStorage(INetPlayerCharacter& character) override { manager_.CloseStorage(character); }
  void MoveItemToStorage(INetPlayerCharacter& character, const StorageId& storageId, int16_t nonEquipIndex,
                         int16_t amount, int16_t storageItemIndex) override {
    manager_.MoveItemToStorage(character, storageId, nonEquipIndex, amount, storageItemIndex);
  }
  void MoveItemFromStorage(INetPlayerCharacter& character, const StorageId& storageId, int16_t storageItemIndex,
                           int16_t amount, int16_t nonEquipIndex) override {
    manager_.MoveItemFromStorage(character, storageId, storageItemIndex, amount, nonEquipIndex);
  }
  void SwapOrMergeStorageItem(INetPlayerCharacter& character, const StorageId& storageId, int16_t fromIndex,
                              int16_t toIndex) override {
    manager_.SwapOrMergeStorageItem(character, storageId, fromIndex, toIndex);
  }
  void DepositGold(INetPlayerCharacter& character, int32_t amount) override { manager_.DepositGold(character, amount); }
  void WithdrawGold(INetPlayerCharacter& character, int32_t amount) override {
    manager_.WithdrawGold(character, amount);
  }

 private:
  BaseGameNetworkManager& manager_;
};
}  // namespace

IBuildingNetwork* BuildingNetwork::Of(Engine::World& world) {
  // A service registered in the world wins, even when a network manager exists.
  if (auto* registered = world.Single<IBuildingNetwork>()) return registered;
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  // The manager belongs to one world; a piece in another world gets null rather than buildings
  // from the wrong one.
  if (!manager || &manager->GetWorld() != &world) return nullptr;
  // One adapter per manager: the manager outlives every piece and player that asks for it.
  thread_local BaseGameNetworkManager* adapted = nullptr;
  thread_local std::unique_ptr<NetworkManagerBuildings> adapter;
  // Rebuilt when Instance() returns another manager than last time. That ends the old adapter, so
  // ask Of anew for each use rather than storing its pointer.
  if (adapted != manager || !adapter) {
    adapter = std::make_unique<NetworkManagerBuildings>(*manager);
    adapted = manager;
  }
  return adapter.get();
}

}  // namespace Varkendel
