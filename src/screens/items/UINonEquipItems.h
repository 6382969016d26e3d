#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/records/FilterCategory.h"
#include "definitions/items/ItemType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/kit/UISelectionManager.h"
#include "ui/kit/UiPanelBase.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

class ICharacterData;

namespace Varkendel {

class CharacterEntity;
class UICharacterItem;
class UICharacterItemDragHandler;
class UICharacterItemSelectionManager;
class UIList;

// The inventory window: the owning player's non-equipped items of one category as item cards,
// the selection kept across rebuilds by the record's id, and the detail card of the selection.
class UINonEquipItems : public UiPanelBase {
 public:
  FilterCategory filterCategory = FilterCategory::None;
  std::vector<ItemType> filterItemTypes;
  Engine::Ref<UICharacterItem> uiItemDialog;
  Engine::Ref<UICharacterItem> uiCharacterItemPrefab;
  Engine::Ref<Engine::Transform> uiCharacterItemContainer;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("filterCategory", filterCategory);
    v("filterItemTypes", filterItemTypes);
    v("uiItemDialog", uiItemDialog);
    v("uiCharacterItemPrefab", uiCharacterItemPrefab);
    v("uiCharacterItemContainer", uiCharacterItemContainer);
  }

  // Rebuilds the list for `character` (none hides every entry).
  void UpdateData(const ICharacterData* character);
  void UpdateOwningCharacterData();
  UICharacterItemSelectionManager* CacheItemSelectionManager();
  UIList* CacheItemList();
  const ICharacterData* Character() const { return character_; }

  void OnSelectCharacterItem(UICharacterItem* ui);
  void OnDeselectCharacterItem(UICharacterItem* ui);
  void OnItemDialogHide();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HideDetail();
  // The drag handler in a pooled row's children, looked up once per row.
  UICharacterItemDragHandler* DragHandlerOf(Engine::GameObject& row);
  void Subscribe();
  void Unsubscribe();

  const ICharacterData* character_ = nullptr;
  Engine::Ref<UIList> cacheItemList_;
  UISelectionMode dirtySelectionMode_ = UISelectionMode::SelectSingle;
  Engine::Event<UICharacterItem*>::Handle selectHandle_ = 0, deselectHandle_ = 0;
  Engine::Event<>::Handle dialogHideHandle_ = 0;
  Engine::Ref<CharacterEntity> subscribed_;
  uint64_t itemsHandle_ = 0;
  struct RowDrag {
    Engine::Ref<Engine::GameObject> row;  // the key's row while it lives: a new row at its address looks again
    Engine::Ref<UICharacterItemDragHandler> drag;
    bool found = false;
  };
  std::unordered_map<const Engine::GameObject*, RowDrag> rowDrags_;
};

}  // namespace Varkendel
