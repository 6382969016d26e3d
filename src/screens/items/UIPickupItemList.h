#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "definitions/character/CharacterItem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/kit/UiPanelBase.h"

namespace Engine {
class Transform;
}

namespace Varkendel {

class UICharacterItem;
class UICharacterItemSelectionManager;
class UIList;

// The item drops near the owning player as item cards; picks up the chosen drop or all of them.
// Each record's id is the drop entity's network object id in decimal.
class UIPickupItemList : public UiPanelBase {
 public:
  Engine::Ref<UICharacterItem> uiCharacterItemPrefab;
  Engine::Ref<Engine::Transform> uiCharacterItemContainer;
  bool pickUpOnSelect = false;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("uiCharacterItemPrefab", uiCharacterItemPrefab);
    v("uiCharacterItemContainer", uiCharacterItemContainer);
    v("pickUpOnSelect", pickUpOnSelect);
  }

  void UpdateData(const std::vector<std::shared_ptr<CharacterItem>>& droppedItems);
  void OnClickPickUpSelectedItem();
  void OnClickPickupNearbyItems();
  void OnSelectCharacterItem(UICharacterItem* ui);
  UICharacterItemSelectionManager* CacheItemSelectionManager();
  UIList* CacheItemList();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Ref<UIList> cacheItemList_;
  Engine::Event<UICharacterItem*>::Handle selectHandle_ = 0;
};

}  // namespace Varkendel
