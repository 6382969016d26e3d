#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "definitions/character/CharacterItem.h"
#include "definitions/stats/ItemDrop.h"
#include "definitions/world/SpawnAreaEntity.h"
#include "engine/core/math/Vector3.h"
#include "engine/net/SyncField.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/drops/ItemDropData.h"
#include "kinds/entity/EntityEvent.h"
#include "kinds/types/GameEntityTypes.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Varkendel {

class GameArea;

// An item lying in the world. A dropped item (DropItem) lies on a placeholder with the item's own
// drop model, is reserved for its looters for a while and disappears after the game's appear
// duration; an item spot (placed in the scene or by an item-drop spawn area) rolls its drop list
// and comes back after it was picked up. The server rolls, judges looting and removes; clients
// show the drop model.
class ItemDropEntity : public BaseItemDropEntity, public ISpawnAreaEntity {
 public:
  static constexpr float GROUND_DETECTION_DISTANCE = 100.0f;
  static constexpr float GROUND_DETECTION_Y_OFFSETS = 3.0f;
  static constexpr int32_t FIND_GROUND_RAYCAST_HIT_SIZE = 10;

  // ---- template settings ----
  Engine::Transform* modelContainer = nullptr;  // the entity's own transform when not set
  std::string itemTitle;
  float destroyDelay = 0;
  float destroyRespawnDelay = 5.0f;
  uint8_t maxDropItems = 5;
  std::vector<ItemDrop> randomItems;
  ItemDropTable* itemDropTable = nullptr;
  Engine::BoxCollider* itemCollider = nullptr;

  template <class V>
  void Fields(V& v) {
    BaseGameEntity::Fields(v);
    v("modelContainer", modelContainer);
    v("itemTitle", itemTitle);
    v("destroyDelay", destroyDelay);
    v("destroyRespawnDelay", destroyRespawnDelay);
    v("maxDropItems", maxDropItems);
    v("randomItems", randomItems);
    v("itemDropTable", itemDropTable);
    v("itemCollider", itemCollider);
  }

  // Raised on every peer when the drop was picked up.
  EntityEvent<> onItemDropDestroy;

  // Server: puts `dropItem` on the ground beside `dropper`, reserved for `looters` (object ids;
  // may be empty). None, and nothing made, when the game has no usable drop template.
  static ItemDropEntity* DropItem(BaseGameEntity& dropper, const CharacterItem& dropItem,
                                  const std::vector<uint32_t>& looters);
  // Whether the drop has a template to be made from (DropItem can put anything down).
  static bool CanDropItems();

  // Not once picked up; else a looter, anybody when there is no looter set, and otherwise anybody
  // once the loot lock (unscaled seconds since the drop) has run out. A drop with an empty looter
  // set is locked for everybody until then.
  bool IsAbleToLoot(const BaseGameEntity& character) const;
  // Server, after the pick-up took the items: disappears everywhere and comes back when a spot.
  void PickedUp();

  // The item's name on a placeholder when the game knows the item; else itemTitle.
  std::string Title() const override;
  void SetTitle(const std::string& /*value*/) override {}

  const ItemDropData& GetItemDropData() const { return itemDropData.Value(); }
  const std::vector<CharacterItemPtr>& DropItems() const { return dropItems_; }
  const std::unordered_set<uint32_t>& Looters() const { return looters_; }
  bool PutOnPlaceholder() const { return putOnPlaceholder_; }
  bool IsPickedUp() const { return isPickedUp_; }
  double DropTime() const { return dropTime_; }
  GameArea* SpawnArea() const { return spawnArea_; }
  const Engine::Vector3& SpawnPosition() const { return spawnPosition_; }
  Engine::GameObject* DropModel() const { return dropModel_; }

  // ---- ISpawnAreaEntity ----
  ISpawnGroundSearch* ActiveGroundSearch() override { return nullptr; }
  void SetSpawnArea(GameArea& area, const Engine::Vector3& spawnPosition) override;

  // Server: a new roll for a spot, then the synced data (or the removal when nothing is shown).
  virtual void InitDropItems();

 protected:
  void RegisterRemoteCalls(Engine::RemoteCalls& calls) override;
  void OnSetup() override;
  void PrepareRelatesData() override;
  void SetupNetElements() override;
  void EntityOnDestroy() override;
  void EntityAwake() override;

  virtual void AllOnItemDropDestroy();
  virtual void OnItemDropDataChange(bool isInitial, const ItemDropData& data);

 private:
  // The template's drop list, then the drop table's, made on first use.
  const std::vector<ItemDrop>& CombinedDropList();
  void RollDropItems();
  void ShowDropModel(const ItemDropData& data);

  Engine::SyncField<ItemDropData> itemDropData{this};
  bool putOnPlaceholder_ = false;
  std::vector<CharacterItemPtr> dropItems_;
  std::unordered_set<uint32_t> looters_;
  GameArea* spawnArea_ = nullptr;
  Engine::Vector3 spawnPosition_{};
  bool isPickedUp_ = false;
  double dropTime_ = 0;
  bool combinedMade_ = false;
  std::vector<ItemDrop> combinedDropList_;
  Engine::GameObject* dropModel_ = nullptr;
  uint64_t dataChangeHandle_ = 0;
  bool watching_ = false;
};

}  // namespace Varkendel
