#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
}

namespace Varkendel {

class UICharacterItem;

// Switches an item card's action buttons from its kind and context events: only the actions that
// make sense for the shown item and the open windows are offered.
class ButtonsActivatorForUICharacterItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> buttonEquip, buttonUnEquip, buttonUse, buttonRefine, buttonDismantle, buttonRepair,
      buttonSocketEnhance, buttonSell, buttonOffer, buttonMoveToStorage, buttonMoveFromStorage, buttonDrop;

  template <class V>
  void Fields(V& v) {
    v("buttonEquip", buttonEquip);
    v("buttonUnEquip", buttonUnEquip);
    v("buttonUse", buttonUse);
    v("buttonRefine", buttonRefine);
    v("buttonDismantle", buttonDismantle);
    v("buttonRepair", buttonRepair);
    v("buttonSocketEnhance", buttonSocketEnhance);
    v("buttonSell", buttonSell);
    v("buttonOffer", buttonOffer);
    v("buttonMoveToStorage", buttonMoveToStorage);
    v("buttonMoveFromStorage", buttonMoveFromStorage);
    v("buttonDrop", buttonDrop);
  }

  void DeactivateAllButtons();
  void OnSetEquippedData();
  void OnSetUnEquippedData();
  void OnSetUnEquippableData();
  void OnSetUsableData();
  void OnSetStorageItemData();
  void OnRefineItemDialogAppear();
  void OnRefineItemDialogDisappear();
  void OnDismantleItemDialogAppear();
  void OnDismantleItemDialogDisappear();
  void OnRepairItemDialogAppear();
  void OnRepairItemDialogDisappear();
  void OnNpcSellItemDialogAppear();
  void OnNpcSellItemDialogDisappear();
  void OnStorageDialogAppear();
  void OnStorageDialogDisappear();
  void OnEnterDealingState();
  void OnExitDealingState();

 protected:
  void Start() override;

 private:
  // The buttons left unset are the card's children of the same names without "button"
  // ("Equip", "UnEquip", ...); each one runs its card action.
  void BindButtons(UICharacterItem& card);
  bool DismantleAllowed() const;
  bool DismantleFilterAccepts() const;
  Engine::Ref<UICharacterItem> ui_;
};

}  // namespace Varkendel
