#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/records/InventoryType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "screens/items/OwningItemEvents.h"
#include "ui/kit/UiPanelBase.h"

class ArmorType;
class ICharacterData;

namespace Varkendel {

class UICharacterItem;
class UICharacterItemSelectionManager;

// The hand slots of one weapon set.
struct UIEquipWeaponsPair {
  uint8_t equipWeaponSetIndex = 0;
  Engine::Ref<UICharacterItem> rightHandSlot, leftHandSlot;
  template <class V>
  void Fields(V& v) {
    v("equipWeaponSetIndex", equipWeaponSetIndex);
    v("rightHandSlot", rightHandSlot);
    v("leftHandSlot", leftHandSlot);
  }
};

// One armour slot: the armour type and its slot index.
struct UIEquipItemPair {
  ArmorType* armorType = nullptr;
  uint8_t equipSlotIndex = 0;
  Engine::Ref<UICharacterItem> ui;
  template <class V>
  void Fields(V& v) {
    v("armorType", armorType);
    v("equipSlotIndex", equipSlotIndex);
    v("ui", ui);
  }
};

// The equipment window: one item-card slot per armour position and per hand of every weapon set,
// following the owning character's equipment and weapon sets, with the detail card of the
// selected slot. A rebuild selects the record selected before wherever it now lies.
class UIEquipItems : public UiPanelBase {
 public:
  Engine::Ref<UICharacterItem> uiItemDialog;
  Engine::Ref<UICharacterItem> rightHandSlot, leftHandSlot;
  std::vector<UIEquipWeaponsPair> equipWeaponSlots;
  std::vector<UIEquipItemPair> otherEquipSlots;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("uiItemDialog", uiItemDialog);
    v("rightHandSlot", rightHandSlot);
    v("leftHandSlot", leftHandSlot);
    v("equipWeaponSlots", equipWeaponSlots);
    v("otherEquipSlots", otherEquipSlots);
    v("notForOwningCharacter", notForOwningCharacter_);
  }

  // Slot keys: an equip position, ":" and the slot index.
  static std::string GetEquipPosition(const std::string& position, uint8_t index);
  static uint8_t GetEquipSlotIndexFromEquipPosition(const std::string& key);

  bool NotForOwningCharacter() const { return notForOwningCharacter_; }
  void SetNotForOwningCharacter(bool value);

  void UpdateData(ICharacterData* character);
  void UpdateOwningCharacterData();
  const std::map<std::string, Engine::Ref<UICharacterItem>>& CacheEquipItemSlots();
  UICharacterItemSelectionManager* CacheItemSelectionManager();
  ICharacterData* Character() const { return character_; }

  void OnSelectCharacterItem(UICharacterItem* ui);
  void OnDeselectCharacterItem(UICharacterItem* ui);
  void OnItemDialogHide();

 protected:
  // Unset parts: the detail card "Dialog", the close button "Close"; without configured slots,
  // the cards named "Right<set>" and "Left<set>" (sets from 0 on) and those below
  // "ArmorSlots" named "<armour type id>:<slot index>" (a registered armour type).
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindSlotsFromChildren();
  void AddSlot(const std::string& key, UICharacterItem* slot, ::InventoryType type, const std::string& position,
               uint8_t index);
  void ClearSlot(UICharacterItem& slot);
  void RegisterOwningEvents();
  void HideDetail();

  bool notForOwningCharacter_ = false;
  bool slotsBuilt_ = false;
  ICharacterData* character_ = nullptr;
  std::map<std::string, Engine::Ref<UICharacterItem>> slots_;
  std::map<const UICharacterItem*, ::InventoryType> slotTypes_;
  Engine::Event<UICharacterItem*>::Handle selectedHandle_ = 0, deselectedHandle_ = 0;
  Engine::Event<>::Handle dialogHideHandle_ = 0;
  OwningItemEvents events_;
};

}  // namespace Varkendel
