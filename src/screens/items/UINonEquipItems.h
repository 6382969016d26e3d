#pragma once

#include <cstdint>
#include <string>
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
  // A pooled row's card and the drag handler in its children, looked up once per row.
  struct RowParts {
    Engine::Ref<Engine::GameObject> row;  // the row the parts are of while it lives: another row looks again
    Engine::Ref<UICharacterItem> card;
    Engine::Ref<UICharacterItemDragHandler> drag;
    bool hadDrag = false;
  };
  const RowParts& PartsOf(size_t index, Engine::GameObject& row);
  void Subscribe();
  void Unsubscribe();

  const ICharacterData* character_ = nullptr;
  Engine::Ref<UIList> cacheItemList_;
  UISelectionMode dirtySelectionMode_ = UISelectionMode::SelectSingle;
  Engine::Event<UICharacterItem*>::Handle selectHandle_ = 0, deselectHandle_ = 0;
  Engine::Event<>::Handle dialogHideHandle_ = 0;
  Engine::Ref<CharacterEntity> subscribed_;
  uint64_t itemsHandle_ = 0;
  std::vector<RowParts> rowParts_;  // by the row's place in the pool
};

}  // namespace Varkendel
