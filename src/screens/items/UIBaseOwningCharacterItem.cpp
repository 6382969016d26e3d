/*
 * Resolves a place in the owning player's items to its current record and keeps a dialog in step
 * with it. Show and the item events lead to the derived dialog's OnUpdateCharacterItems, which is
 * meant to call KeepsPlace before filling its texts. A dialog calls MarkSent before its request,
 * and KeepsPlace later compares the remembered id with what lies at the place. An emptied place
 * has index -1, which resolves to no record.
 */
#include "screens/items/UIBaseOwningCharacterItem.h"

#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/ICharacterData.h"
#include "engine/core/GameObject.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/WindowButtons.h"

namespace Varkendel {

CharacterItemPtr OwningItemAt(InventoryType inventoryType, int32_t indexOfData) {
  ICharacterData* owning = OwningItemsData();
  if (!owning) return nullptr;
  auto at = [indexOfData](const IList<CharacterItemPtr>& list) -> CharacterItemPtr {
    // The sign is checked before the cast to an unsigned type. With 3 records the indexes 0 to 2
    // are valid, and -1 or 3 gives null.
    if (indexOfData < 0 || static_cast<size_t>(indexOfData) >= list.Count()) return nullptr;
    return list.At(static_cast<size_t>(indexOfData));
  };
  switch (inventoryType) {
    case InventoryType::NonEquipItems: return at(owning->NonEquipItems());
    case InventoryType::EquipItems: return at(owning->EquipItems());
    // For the two hands the index is ignored; the inventory type alone picks the record.
    case InventoryType::EquipWeaponRight:
    case InventoryType::EquipWeaponLeft: {
      EquipWeaponsPtr weapons = owning->EquipWeapons();
      if (!weapons) return nullptr;
      return inventoryType == InventoryType::EquipWeaponRight ? weapons->rightHand : weapons->leftHand;
    }
    default: return nullptr;
  }
}

int16_t UIBaseOwningCharacterItem::Level() const {
  CharacterItemPtr record = CharacterItem();
  return record ? record->level : int16_t{1};
}

int16_t UIBaseOwningCharacterItem::Amount() const {
  CharacterItemPtr record = CharacterItem();
  return record ? record->amount : int16_t{0};
}

bool UIBaseOwningCharacterItem::HasItem() const { return !CharacterRelatesDataExtension::IsEmptySlot(CharacterItem()); }

void UIBaseOwningCharacterItem::Awake() {
  UISelectionEntry::Awake();
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiCharacterItem, self, "Item");
  // Objects set in the authored fields win; the child is looked up only for an empty list.
  if (noItemObjects.empty())
    if (Engine::GameObject* none = NamedChildren::Find(self, "NoItem")) noItemObjects.emplace_back(none);
  BindButton(self, "Close", static_cast<UiPanelBase*>(this), &UiPanelBase::Hide);
}

void UIBaseOwningCharacterItem::OnEnable() {
  UISelectionEntry::OnEnable();
  // Subscribes with the default mask, so gold changes also refresh the dialog and its prices.
  events_.Subscribe([self = Engine::Ref<UIBaseOwningCharacterItem>(this)] {
    if (UIBaseOwningCharacterItem* dialog = self.Get()) dialog->OnUpdateCharacterItems();
  });
}

void UIBaseOwningCharacterItem::OnDisable() {
  UISelectionEntry::OnDisable();
  events_.Unsubscribe();
}

void UIBaseOwningCharacterItem::Update() {
  UISelectionEntry::Update();
  // Checked on every update, so these objects follow the place even without an item event.
  const bool none = !HasItem();
  for (const Engine::Ref<Engine::GameObject>& object : noItemObjects)
    if (Engine::GameObject* go = object.Get()) go->SetActive(none);
}

void UIBaseOwningCharacterItem::UpdateData() { ShowPicture(); }

void UIBaseOwningCharacterItem::ShowPicture() {
  UICharacterItem* picture = uiCharacterItem.Get();
  if (!picture) return;
  CharacterItemPtr record = CharacterItem();
  if (CharacterRelatesDataExtension::IsEmptySlot(record)) {
    HideSubView(picture);
    return;
  }
  // Inventory type and index are passed along with the record, so the card knows the place it
  // stands for.
  picture->Setup(UICharacterItemData(record, data_.inventoryType), OwningItemsData(), data_.indexOfData);
  picture->Show();
}

void UIBaseOwningCharacterItem::Show() {
  UISelectionEntry::Show();
  // Cleared before the update. A flag left from an earlier request would make KeepsPlace compare
  // the new place with the old id and empty it.
  activated_ = false;
  OnUpdateCharacterItems();
}

void UIBaseOwningCharacterItem::Hide() {
  UISelectionEntry::Hide();
  // Forgetting the place on hide means that the next user has to set one again.
  EmptyPlace();
}

bool UIBaseOwningCharacterItem::KeepsPlace() {
  if (!IsVisible()) return false;
  if (activated_) {
    CharacterItemPtr record = CharacterItem();
    // If the id is unchanged, as when the record only changed its level, the place is kept and the
    // flag stays set for later updates.
    if (CharacterRelatesDataExtension::IsEmptySlot(record) || record->id != activeItemId_) {
      // The request consumed or replaced the record: the dialog lets go and shows no item.
      activated_ = false;
      EmptyPlace();
    }
  }
  // Comes after the check, so a place emptied just now also loses its picture.
  ShowPicture();
  return true;
}

void UIBaseOwningCharacterItem::MarkSent(const ::CharacterItem& record) {
  // The id is copied, because the record itself may be gone by the time it is compared.
  activated_ = true;
  activeItemId_ = record.id;
}

}  // namespace Varkendel
