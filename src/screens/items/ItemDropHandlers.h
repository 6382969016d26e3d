#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {
class RectTransform;
}

namespace Varkendel {

class UICharacterItem;
class UICharacterItemDragHandler;

// What every item drop target does before it acts: the pointer must be inside its rectangle
// and the dragged object must carry an item drag handler whose drag no other target took.
class ItemDropTarget : public Engine::Behaviour, public Engine::IDropHandler {
 public:
  template <class V>
  void Fields(V& /*v*/) {}

  Engine::RectTransform* DropRect();
  void OnDrop(Engine::PointerEventData& e) override;

 protected:
  // Whether the target marks the drag as taken before acting (all but the world drop and the
  // card target, which marks it in its own branches).
  virtual bool MarksDrop() const { return true; }
  // Whether the target can act at all (a card target without its card cannot).
  virtual bool Ready() { return true; }
  virtual void Act(UICharacterItemDragHandler& drag) = 0;

 private:
  Engine::Ref<Engine::RectTransform> dropRect_;
};

// Drop to the world.
class DropItemDropHandler : public ItemDropTarget {
 protected:
  bool MarksDrop() const override { return false; }
  void Act(UICharacterItemDragHandler& drag) override;
};

// Offer in the open trade.
class UIDealingItemDropHandler : public ItemDropTarget {
 protected:
  void Act(UICharacterItemDragHandler& drag) override;
};

// Open the refine dialog with the item.
class UIRefineItemDropHandler : public ItemDropTarget {
 protected:
  void Act(UICharacterItemDragHandler& drag) override;
};

// Sell to the open NPC shop.
class UISellItemDropHandler : public ItemDropTarget {
 protected:
  void Act(UICharacterItemDragHandler& drag) override;
};

// Move into any slot of the open storage.
class UIStorageDropHandler : public ItemDropTarget {
 protected:
  void Act(UICharacterItemDragHandler& drag) override;
};

// A target that sits on an item card (an equipment slot, an inventory or storage row).
class CardDropTarget : public ItemDropTarget {
 public:
  Engine::Ref<UICharacterItem> uiCharacterItem;

  template <class V>
  void Fields(V& v) {
    ItemDropTarget::Fields(v);
    v("uiCharacterItem", uiCharacterItem);
  }

  // Equips the dragged inventory card into the slot card: armour only into a slot of its
  // position, weapons and shields only into a hand slot; a mismatch shows CannotEquip locally
  // and sends nothing.
  static void EquipIntoSlot(UICharacterItem& dragged, UICharacterItem& slot);

 protected:
  void Start() override;
  bool Ready() override;
  virtual const char* WarningWithoutCard() const = 0;
};

class UIEquipItemSlotDropHandler : public CardDropTarget {
 protected:
  const char* WarningWithoutCard() const override;
  void Act(UICharacterItemDragHandler& drag) override;
};

class UICharacterItemDropHandler : public CardDropTarget {
 protected:
  bool MarksDrop() const override { return false; }
  const char* WarningWithoutCard() const override;
  void Act(UICharacterItemDragHandler& drag) override;
};

}  // namespace Varkendel
