#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/character/CharacterItem.h"
#include "engine/core/Ref.h"
#include "screens/items/OwningItemEvents.h"
#include "ui/kit/UIDataRecords.h"
#include "ui/kit/UISelectionEntry.h"

namespace Engine {
class GameObject;
}

namespace Varkendel {

class UICharacterItem;

// The record at one place of the owning player's items, resolved anew on every call: an index
// into the carried or worn items, or a hand of the current weapon set; none for storage, an
// index out of range or no owning player.
CharacterItemPtr OwningItemAt(InventoryType inventoryType, int32_t indexOfData);

// Base of the dialogs that act on one item of the owning player by its place (inventory type and
// index), not by its record: after an equip, a swap or a sort the place may hold another record,
// and the dialog shows that one. While shown it follows every change of the owning player's items
// and weapon sets, and of its gold, against which the dialogs show their prices.
//
// The dialog pattern: showing clears `activated` and updates; hiding empties the place; an
// action remembers the record's id before sending, so that an update after the request lets go
// of a place whose record was consumed or replaced, and sends nothing more for it.
class UIBaseOwningCharacterItem : public UISelectionEntry<UIOwningCharacterItemData> {
 public:
  Engine::Ref<UICharacterItem> uiCharacterItem;
  std::vector<Engine::Ref<Engine::GameObject>> noItemObjects;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiCharacterItem", uiCharacterItem);
    v("noItemObjects", noItemObjects);
  }

  ::InventoryType InventoryType() const { return data_.inventoryType; }
  int32_t IndexOfData() const { return data_.indexOfData; }
  CharacterItemPtr CharacterItem() const { return OwningItemAt(data_.inventoryType, data_.indexOfData); }
  // The tracked record's level (1 without one) and amount (0 without one).
  int16_t Level() const;
  int16_t Amount() const;
  bool HasItem() const;
  bool Activated() const { return activated_; }

  void Show() override;
  void Hide() override;
  void UpdateData() override;
  // What the dialog shows for the place; runs on show and on every item change while shown.
  virtual void OnUpdateCharacterItems() = 0;

 protected:
  // Unset parts come from the child "Item" (the picture) and the child "NoItem"; the child
  // "Close" hides the dialog.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The pattern's checks before a dialog's texts: false while hidden. After the dialog's own
  // request changed what lies at the place, the place is emptied, so the texts that follow show
  // no item. Then the picture.
  bool KeepsPlace();
  // The item picture: hidden for an empty place, else the record at it.
  void ShowPicture();
  // Before a request: the place is let go once the request has changed what lies there.
  void MarkSent(const ::CharacterItem& record);
  void EmptyPlace() { SetData(UIOwningCharacterItemData(InventoryType::NonEquipItems, -1)); }

 private:
  bool activated_ = false;
  std::string activeItemId_;
  OwningItemEvents events_;
};

}  // namespace Varkendel
