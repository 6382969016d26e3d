#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "definitions/items/ItemCraft.h"
#include "entities/building/GameBuildingEntity.h"
#include "kinds/hud_api/BuildingKindMarkers.h"

namespace Varkendel {

class INetPlayerCharacter;

// A building piece that crafts the items of its list for the player who asks.
class WorkbenchEntity : public GameBuildingEntity, public IWorkbenchBuilding {
 public:
  std::vector<ItemCraft> itemCrafts;

  template <class V>
  void Fields(V& v) {
    GameBuildingEntity::Fields(v);
    v("itemCrafts", itemCrafts);
  }

  bool Activatable() const override { return true; }
  // Server: crafts the listed entry whose crafted item has `dataId` for the player, or sends the
  // refusal's code to the player's connection; an item not listed does nothing.
  void CraftItem(INetPlayerCharacter& player, int32_t dataId);

 protected:
  void PrepareRelatesData() override;

 private:
  std::map<int32_t, ItemCraft*>& CacheItemCrafts();

  std::map<int32_t, ItemCraft*> cacheItemCrafts_;
  bool cacheMade_ = false;
};

}  // namespace Varkendel
