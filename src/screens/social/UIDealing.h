#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "entities/player/DealingState.h"
#include "screens/hud/IDealingWindow.h"
#include "screens/social/UIOtherPlayerEntry.h"

namespace Engine {
class Transform;
}

namespace Varkendel {

class DealingCharacterItems;
class TextWrapper;
class UICharacterItem;
class UICharacterItemSelectionManager;
class UIList;

// The trade with another player, shown to both once a request is accepted: both sides' offered
// items and gold as the server reports them, the gold offer dialog and the lock, confirm and
// cancel buttons. The server owns the trade; the window only sends requests and shows reports.
// Each state event is raised when a reported state changes, never for a repeat; the window hides
// when its own side returns to None.
//
// References left unset come from the children "OwnGold", "OwnItems", "AnotherGold",
// "AnotherItems", "Dialog" (the detail card) and "AnotherCharacter"; the buttons are "SetGold",
// "Lock", "Confirm" and "Cancel".
class UIDealing : public UIOtherPlayerEntry, public IDealingWindow {
 public:
  Engine::Ref<UICharacterItem> uiDealingItemPrefab;
  Engine::Ref<UICharacterItem> uiItemDialog;
  Engine::Ref<TextWrapper> uiTextDealingGold;
  Engine::Ref<Engine::Transform> uiDealingItemsContainer;
  Engine::Ref<TextWrapper> uiTextAnotherDealingGold;
  Engine::Ref<Engine::Transform> uiAnotherDealingItemsContainer;
  Engine::Event<> onStateChangeToDealing, onStateChangeToLock, onStateChangeToConfirm;
  Engine::Event<> onAnotherStateChangeToDealing, onAnotherStateChangeToLock, onAnotherStateChangeToConfirm;
  Engine::Event<> onBothStateChangeToLock;

  template <class V>
  void Fields(V& v) {
    UIOtherPlayerEntry::Fields(v);
    v("uiDealingItemPrefab", uiDealingItemPrefab);
    v("uiItemDialog", uiItemDialog);
    v("uiTextDealingGold", uiTextDealingGold);
    v("uiDealingItemsContainer", uiDealingItemsContainer);
    v("uiTextAnotherDealingGold", uiTextAnotherDealingGold);
    v("uiAnotherDealingItemsContainer", uiAnotherDealingItemsContainer);
  }

  DealingState GetDealingState() const { return dealingState_; }
  DealingState ReportedDealingState() const override { return dealingState_; }
  DealingState AnotherDealingState() const { return anotherDealingState_; }
  int32_t DealingGold() const { return dealingGold_; }
  int32_t AnotherDealingGold() const { return anotherDealingGold_; }
  const std::vector<Engine::Ref<UICharacterItem>>& DealingItemUis() const { return tempDealingItemUIs_; }
  const std::vector<Engine::Ref<UICharacterItem>>& AnotherDealingItemUis() const { return tempAnotherDealingItemUIs_; }

  // A new trade: both sides Dealing with no gold and no items.
  void UpdateData() override;
  // Hides the window once the partner is gone.
  void UpdateUi() override;
  void UpdateDealingState(DealingState state);
  void UpdateAnotherDealingState(DealingState state);
  void UpdateDealingGold(int32_t gold);
  void UpdateAnotherDealingGold(int32_t gold);
  void UpdateDealingItems(const DealingCharacterItems& dealingItems);
  void UpdateAnotherDealingItems(const DealingCharacterItems& dealingItems);

  // Asks the amount to offer, from 0 to the owning character's gold, the current offer first.
  void OnClickSetDealingGold();
  void OnClickLock();
  void OnClickConfirm();
  void OnClickCancel();

  void OnSelectCharacterItem(UICharacterItem* ui);
  void OnDeselectCharacterItem(UICharacterItem* ui);
  void OnItemDialogHide();

  UICharacterItemSelectionManager* CacheItemSelectionManager();

 protected:
  void BindParts() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetupList(UIList& list, const DealingCharacterItems& dealingItems,
                 std::vector<Engine::Ref<UICharacterItem>>& uis);
  void RefillSelectionManager();
  UIList* CacheDealingItemsList();
  UIList* CacheAnotherDealingItemsList();
  void Subscribe();
  void Unsubscribe();

  DealingState dealingState_ = DealingState::None;
  DealingState anotherDealingState_ = DealingState::None;
  int32_t dealingGold_ = 0;
  int32_t anotherDealingGold_ = 0;
  std::vector<Engine::Ref<UICharacterItem>> tempDealingItemUIs_;
  std::vector<Engine::Ref<UICharacterItem>> tempAnotherDealingItemUIs_;
  Engine::Ref<UIList> cacheDealingItemsList_;
  Engine::Ref<UIList> cacheAnotherDealingItemsList_;
  Engine::Event<UICharacterItem*>::Handle selectHandle_ = 0, deselectHandle_ = 0;
  Engine::Event<>::Handle dialogHideHandle_ = 0;
  // Removes each subscription from the owning character it was made on (while it lives).
  std::vector<std::function<void()>> unsubscribes_;
};

}  // namespace Varkendel
