#pragma once

#include <cstdint>
#include <vector>

#include "base/records/StorageId.h"
#include "definitions/character/CharacterItem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "screens/hud/IStorageWindow.h"
#include "ui/kit/UiPanelBase.h"

class ICharacterData;

namespace Engine {
class Transform;
}

namespace Varkendel {

class BaseGameEntity;
class BasePlayerCharacterEntity;
class TextWrapper;
class UICharacterItem;
class UICharacterItemSelectionManager;
class UIList;

// The open storage of the owning character (its own, its guild's or a building's) as item cards,
// with the weight and slots used against the storage's limits and the selected item in a detail
// card. Hiding the window closes the storage on the server.
class UIStorageItems : public UiPanelBase, public IStorageWindow {
 public:
  Engine::Ref<UICharacterItem> uiItemDialog;
  Engine::Ref<UICharacterItem> uiCharacterItemPrefab;
  Engine::Ref<Engine::Transform> uiCharacterItemContainer;
  Engine::Ref<TextWrapper> uiTextWeightLimit;
  Engine::Ref<TextWrapper> uiTextSlotLimit;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("uiItemDialog", uiItemDialog);
    v("uiCharacterItemPrefab", uiCharacterItemPrefab);
    v("uiCharacterItemContainer", uiCharacterItemContainer);
    v("uiTextWeightLimit", uiTextWeightLimit);
    v("uiTextSlotLimit", uiTextSlotLimit);
  }

  // Keeps the storage's kind, building and limits, then shows the window.
  void Show(StorageType storageType, BaseGameEntity* targetEntity, int16_t weightLimit, int16_t slotLimit);
  using UiPanelBase::Show;
  void ShowStorage(StorageType storageType, BaseGameEntity* building, int16_t weightLimit, int16_t slotLimit) override {
    Show(storageType, building, weightLimit, slotLimit);
  }

  // Rebuilds the cards from the owning character's storage items.
  void UpdateData() override;
  // Rebuilds the cards from `items` for `character` (the owner of the cards' actions).
  void UpdateData(const std::vector<CharacterItemPtr>& items, const ICharacterData* character);
  void OnStorageItemsChange(const std::vector<CharacterItemPtr>& items);

  StorageType GetStorageType() const { return storageType_; }
  // The storage building, or null (none given, or destroyed since).
  BaseGameEntity* TargetEntity() const { return targetEntity_.Get(); }
  int16_t WeightLimit() const { return weightLimit_; }
  int16_t SlotLimit() const { return slotLimit_; }
  float TotalWeight() const { return totalWeight_; }
  int16_t UsedSlots() const { return usedSlots_; }

  UIList* CacheItemList();
  UICharacterItemSelectionManager* CacheItemSelectionManager();

  void OnSelectCharacterItem(UICharacterItem* card);
  void OnDeselectCharacterItem(UICharacterItem* card);
  void OnItemDialogHide();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // The limit texts, every frame.
  void UpdateLimitTexts();

 private:
  void Subscribe();
  void Unsubscribe();
  void HideDetail();

  StorageType storageType_ = StorageType::None;
  Engine::Ref<BaseGameEntity> targetEntity_;
  int16_t weightLimit_ = 0;
  int16_t slotLimit_ = 0;
  float totalWeight_ = 0;
  int16_t usedSlots_ = 0;
  const ICharacterData* character_ = nullptr;

  Engine::Ref<UIList> cacheItemList_;
  Engine::Event<UICharacterItem*>::Handle selectHandle_ = 0, deselectHandle_ = 0;
  Engine::Event<>::Handle dialogHideHandle_ = 0;
  Engine::Ref<BasePlayerCharacterEntity> subscribed_;
  uint64_t itemsHandle_ = 0;
};

}  // namespace Varkendel
