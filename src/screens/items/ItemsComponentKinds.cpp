/*
 * Registers the component kinds of the item screens, tying each class to a name string. The
 * character views' kinds are registered first, then the item cards, lists, drop targets, dialogs
 * and equipment views, all in one block guarded by a flag. The function can therefore be called
 * repeatedly and from several threads, and the block completes once.
 */
#include "screens/items/ItemsComponentKinds.h"

#include <mutex>

#include "definitions/items/ArmorType.h"
#include "definitions/items/BaseItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "screens/character/CharacterUiComponentKinds.h"
#include "screens/character/UIAttributeAmounts.h"
#include "screens/character/UICharacterStats.h"
#include "screens/items/ButtonsActivatorForUICharacterItem.h"
#include "screens/items/ItemDropHandlers.h"
#include "screens/items/UIAmmoAmount.h"
#include "screens/items/UIBulkItems.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemDragHandler.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/items/UIDismantleItem.h"
#include "screens/items/UIEnhanceSocketItem.h"
#include "screens/items/UIEquipItems.h"
#include "screens/items/UIEquipWeaponsManager.h"
#include "screens/items/UIEquipmentItemRequirement.h"
#include "screens/items/UIEquipmentSet.h"
#include "screens/items/UIItemAmounts.h"
#include "screens/items/UINonEquipItems.h"
#include "screens/items/UIPickupItemList.h"
#include "screens/items/UIRefineItem.h"
#include "screens/items/UIRepairEquipItems.h"
#include "screens/items/UIRepairItem.h"
#include "screens/items/UITool.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/WindowKind.h"

namespace Varkendel {

void RegisterItemsComponentKinds() {
  static std::once_flag once;
  // A caller that arrives while another thread is registering waits for it to finish, so the kinds
  // are in place when either returns. If the block throws, the flag stays unset and the next call
  // runs it again from the start.
  std::call_once(once, [] {
    // The cards hold the character views' amount texts and stats.
    RegisterCharacterUiComponentKinds();
    // The compiler checks the class but not the string beside it, so renaming a class leaves its
    // registered name unchanged.
    RegisterWindowKind<UICharacterItem>("UICharacterItem");
    RegisterWindowKind<UICharacterItemSelectionManager>("UICharacterItemSelectionManager");
    RegisterWindowKind<ButtonsActivatorForUICharacterItem>("ButtonsActivatorForUICharacterItem");
    RegisterWindowKind<UINonEquipItems>("UINonEquipItems");
    RegisterWindowKind<UIPickupItemList>("UIPickupItemList");
    RegisterWindowKind<UICharacterItemDragHandler>("UICharacterItemDragHandler");
    // Each concrete drop target has its own entry. Their bases ItemDropTarget and CardDropTarget
    // keep pure virtual methods and cannot be created, so they have none.
    RegisterWindowKind<DropItemDropHandler>("DropItemDropHandler");
    RegisterWindowKind<UIDealingItemDropHandler>("UIDealingItemDropHandler");
    RegisterWindowKind<UIRefineItemDropHandler>("UIRefineItemDropHandler");
    RegisterWindowKind<UISellItemDropHandler>("UISellItemDropHandler");
    RegisterWindowKind<UIStorageDropHandler>("UIStorageDropHandler");
    RegisterWindowKind<UIEquipItemSlotDropHandler>("UIEquipItemSlotDropHandler");
    RegisterWindowKind<UICharacterItemDropHandler>("UICharacterItemDropHandler");
    RegisterWindowKind<UITool>("UITool");
    RegisterWindowKind<UIItemAmounts>("UIItemAmounts");
    RegisterWindowKind<UIEquipmentSet>("UIEquipmentSet");
    // No header of this name is included above; the class arrives through another one, which
    // matters when includes are trimmed.
    RegisterWindowKind<UIEquipmentSockets>("UIEquipmentSockets");
    RegisterWindowKind<UIEquipmentItemRequirement>("UIEquipmentItemRequirement");
    RegisterWindowKind<UIRefineItem>("UIRefineItem");
    RegisterWindowKind<UIDismantleItem>("UIDismantleItem");
    RegisterWindowKind<UIRepairItem>("UIRepairItem");
    RegisterWindowKind<UIEnhanceSocketItem>("UIEnhanceSocketItem");
    RegisterWindowKind<UIRepairEquipItems>("UIRepairEquipItems");
    RegisterWindowKind<UIEquipItems>("UIEquipItems");
    RegisterWindowKind<UIEquipWeaponsManager>("UIEquipWeaponsManager");
    RegisterWindowKind<UIBulkSellItems>("UIBulkSellItems");
    RegisterWindowKind<UIBulkDismantleItems>("UIBulkDismantleItems");
    // A new kind belongs inside this block, as a line after it would run on every call.
    RegisterWindowKind<UIAmmoAmount>("UIAmmoAmount");
  });
}

}  // namespace Varkendel
