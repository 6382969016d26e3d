/*
 * Shows a character's equipment on slot cards that are looked up by a text key made of equip
 * position and index. The cards are registered once, on first use; each UpdateData then empties
 * them all and places every record whose key has a card. Selecting a slot opens the detail card
 * and closing that card deselects the slot, so the two directions must not trigger each other
 * endlessly. While the window follows the owning character, equipment events run the same rebuild.
 */
#include "screens/items/UIEquipItems.h"

#include <string>

#include "base/utils/GenericUtils.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/core/GameDataConst.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/ArmorType.h"
#include "definitions/items/IArmorItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "screens/character/NamedChildren.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemDragHandler.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/items/WindowButtons.h"

namespace Varkendel {

namespace {
const Engine::Logger kLog("UIEquipItems");
}  // namespace

std::string UIEquipItems::GetEquipPosition(const std::string& position, uint8_t index) {
  return position + ":" + std::to_string(index);
}

// Reads the number after the last colon and falls back to 0 when there is none, when it does not
// parse or when it does not fit a byte: "A:3" gives 3, while "A:300", "A:x" and "A" give 0.
uint8_t UIEquipItems::GetEquipSlotIndexFromEquipPosition(const std::string& key) {
  const size_t colon = key.rfind(':');
  if (colon == std::string::npos) return 0;
  try {
    const int value = std::stoi(key.substr(colon + 1));
    return value >= 0 && value <= 255 ? static_cast<uint8_t>(value) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

UICharacterItemSelectionManager* UIEquipItems::CacheItemSelectionManager() {
  UICharacterItemSelectionManager* manager =
      GenericUtils::GetOrAddComponent<UICharacterItemSelectionManager>(&GetGameObject());
  // Set on every call, so the manager is in single selection mode however it was created or
  // configured.
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

void UIEquipItems::Awake() {
  UiPanelBase::Awake();
  NamedChildren::Bind(uiItemDialog, GetGameObject(), "Dialog");
  BindButton(GetGameObject(), "Close", static_cast<UiPanelBase*>(this), &UiPanelBase::Hide);
  BindSlotsFromChildren();
}

void UIEquipItems::BindSlotsFromChildren() {
  // One configured slot of any kind turns the whole lookup by name off; configured and named slots
  // are not mixed.
  if (!equipWeaponSlots.empty() || !otherEquipSlots.empty() || rightHandSlot.Get() || leftHandSlot.Get()) return;
  // Sets are read upwards until a number has neither hand: with "Right0", "Left1" and "Right3" the
  // search stops at 2 and never reaches 3. The counter is an int because a uint8_t could not pass
  // 255 to end the loop.
  for (int set = 0; set <= 255; ++set) {
    UIEquipWeaponsPair pair;
    pair.equipWeaponSetIndex = static_cast<uint8_t>(set);
    NamedChildren::Bind(pair.rightHandSlot, GetGameObject(), "Right" + std::to_string(set));
    NamedChildren::Bind(pair.leftHandSlot, GetGameObject(), "Left" + std::to_string(set));
    if (!pair.rightHandSlot.Get() && !pair.leftHandSlot.Get()) break;
    equipWeaponSlots.push_back(pair);
  }
  Engine::GameObject* armors = NamedChildren::Find(GetGameObject(), "ArmorSlots");
  if (!armors) return;
  for (Engine::Transform* child : armors->GetTransform().Children()) {
    Engine::GameObject& go = child->GetGameObject();
    auto* card = go.GetComponent<UICharacterItem>();
    const std::string& name = go.Name();
    const size_t colon = name.rfind(':');
    ArmorType* type = nullptr;
    // The colon is checked before the name is cut at it. A child that fails is skipped with a
    // warning and the remaining ones are still bound.
    if (!card || colon == std::string::npos ||
        !GameInstance::ArmorTypes().TryGetValue(BaseGameData::MakeDataId(name.substr(0, colon)), type) || !type) {
      kLog.Warning("Armour slot \"" + name + "\" names no registered armour type");
      continue;
    }
    otherEquipSlots.push_back(UIEquipItemPair{type, GetEquipSlotIndexFromEquipPosition(name), card});
  }
}

// Puts a fresh empty record on the card but keeps the card's own inventory type, so an empty right
// hand slot still reads as a right hand slot. Index -1 marks that no record of the character lies
// behind it.
void UIEquipItems::ClearSlot(UICharacterItem& slot) {
  auto it = slotTypes_.find(&slot);
  const ::InventoryType type = it != slotTypes_.end() ? it->second : InventoryType::EquipItems;
  slot.Setup(UICharacterItemData(std::make_shared<::CharacterItem>(CharacterItem::Empty()), 1, type), character_, -1);
}

void UIEquipItems::AddSlot(const std::string& key, UICharacterItem* slot, ::InventoryType type,
                           const std::string& position, uint8_t index) {
  // The type must be stored before ClearSlot, which looks it up and would otherwise fall back to
  // EquipItems.
  slotTypes_[slot] = type;
  ClearSlot(*slot);
  slot->SetupAsEquipSlot(position, index);
  if (auto* drag = slot->GetGameObject().GetComponentInChildren<UICharacterItemDragHandler>(true))
    drag->SetupForEquipItems(slot);
  slots_[key] = slot;
  CacheItemSelectionManager()->Add(slot);
}

// Builds the key map on the first call and returns the same map afterwards, so changes to the
// configured slots after that have no effect.
const std::map<std::string, Engine::Ref<UICharacterItem>>& UIEquipItems::CacheEquipItemSlots() {
  if (slotsBuilt_) return slots_;
  slotsBuilt_ = true;
  CacheItemSelectionManager()->Clear();
  // Without weapon set pairs, the two single hand slots serve as weapon set 0.
  if (equipWeaponSlots.empty()) equipWeaponSlots.push_back(UIEquipWeaponsPair{0, rightHandSlot, leftHandSlot});
  for (const UIEquipWeaponsPair& pair : equipWeaponSlots) {
    const std::pair<UICharacterItem*, bool> hands[] = {{pair.rightHandSlot.Get(), true},
                                                       {pair.leftHandSlot.Get(), false}};
    for (const auto& [slot, right] : hands) {
      if (!slot) continue;
      const std::string position =
          right ? GameDataConst::EQUIP_POSITION_RIGHT_HAND : GameDataConst::EQUIP_POSITION_LEFT_HAND;
      const std::string key = GetEquipPosition(position, pair.equipWeaponSetIndex);
      // Two pairs for one weapon set are a layout fault: the first keeps the key.
      if (slots_.count(key)) {
        kLog.Warning("Weapon set " + std::to_string(pair.equipWeaponSetIndex) +
                     " is laid out twice; the second pair stays unbound");
        continue;
      }
      AddSlot(key, slot, right ? InventoryType::EquipWeaponRight : InventoryType::EquipWeaponLeft, position,
              pair.equipWeaponSetIndex);
    }
  }
  for (const UIEquipItemPair& pair : otherEquipSlots) {
    UICharacterItem* slot = pair.ui.Get();
    if (!slot || !pair.armorType) continue;
    const std::string key = GetEquipPosition(pair.armorType->Id(), pair.equipSlotIndex);
    // As with weapon sets, the first card laid out for a key keeps it.
    if (slots_.count(key)) continue;
    AddSlot(key, slot, InventoryType::EquipItems, pair.armorType->Id(), pair.equipSlotIndex);
  }
  return slots_;
}

void UIEquipItems::UpdateOwningCharacterData() {
  if (notForOwningCharacter_) return;
  if (ICharacterData* owning = OwningItemsData()) UpdateData(owning);
}

// Can be called again at any time, also with null, which leaves every slot empty. The selected
// record's id is taken before the deselection, because the record may turn up in another slot or
// be gone.
void UIEquipItems::UpdateData(ICharacterData* character) {
  character_ = character;
  const auto& slots = CacheEquipItemSlots();
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  std::string selectedId;
  if (UICharacterItem* selected = manager->SelectedUI(); selected && selected->GetCharacterItem())
    selectedId = selected->GetCharacterItem()->id;
  manager->DeselectSelectedUI();
  for (const auto& [key, slot] : slots)
    if (UICharacterItem* card = slot.Get()) ClearSlot(*card);
  if (!character) return;
  auto show = [&](const std::string& key, const CharacterItemPtr& record, ::InventoryType type, int32_t index) {
    auto it = slots.find(key);
    UICharacterItem* card = it != slots.end() ? it->second.Get() : nullptr;
    // A record whose position has no card in this layout is simply not shown.
    if (!card) return;
    card->Setup(UICharacterItemData(record, type), character, index);
    // Selection comes after Setup, because selecting copies the card's data and index into the
    // detail card.
    if (!selectedId.empty() && record->id == selectedId) card->OnClickSelect();
  };
  const IList<CharacterItemPtr>& equipped = character->EquipItems();
  for (size_t i = 0; i < equipped.Count(); ++i) {
    const CharacterItemPtr& record = equipped.At(i);
    const IArmorItem* armor = record ? record->GetArmorItem() : nullptr;
    if (!armor) continue;
    // The index is the place in the character's own list, counting skipped entries: if entry 0 is
    // null and entry 1 is armour, the armour's card gets index 1.
    show(GetEquipPosition(armor->GetEquipPosition(), record->equipSlotIndex), record, InventoryType::EquipItems,
         static_cast<int32_t>(i));
  }
  const IList<EquipWeaponsPtr>& sets = character->SelectableWeaponSets();
  // A set number has to fit the uint8_t used in the key, so sets beyond 255 are not shown.
  for (size_t s = 0; s < sets.Count() && s <= 255; ++s) {
    const EquipWeaponsPtr& weapons = sets.At(s);
    if (!weapons) continue;
    const auto set = static_cast<uint8_t>(s);
    const std::pair<const CharacterItemPtr*, bool> hands[] = {{&weapons->rightHand, true}, {&weapons->leftHand, false}};
    for (const auto& [hand, right] : hands) {
      // A hand without equipment keeps its cleared card. For the others the set number is written
      // into the character's own record, not a copy; the card's index stays 0, since the inventory
      // type tells the hand and the record tells the set.
      if (!*hand || !(*hand)->GetEquipmentItem()) continue;
      (*hand)->equipSlotIndex = set;
      show(GetEquipPosition(right ? GameDataConst::EQUIP_POSITION_RIGHT_HAND : GameDataConst::EQUIP_POSITION_LEFT_HAND,
                            set),
           *hand, right ? InventoryType::EquipWeaponRight : InventoryType::EquipWeaponLeft, 0);
    }
  }
}

void UIEquipItems::OnEnable() {
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  // Old handles are removed first, so enabling the window repeatedly leaves one listener each. The
  // listeners must be in place before the update below, or a selection restored by it would not
  // open the detail card.
  manager->eventOnSelected.Remove(selectedHandle_);
  manager->eventOnDeselected.Remove(deselectedHandle_);
  selectedHandle_ = manager->eventOnSelected.Add([this](UICharacterItem* ui) { OnSelectCharacterItem(ui); });
  deselectedHandle_ = manager->eventOnDeselected.Add([this](UICharacterItem* ui) { OnDeselectCharacterItem(ui); });
  if (UICharacterItem* dialog = uiItemDialog.Get()) {
    dialog->OnCloseCallback.Remove(dialogHideHandle_);
    dialogHideHandle_ = dialog->OnCloseCallback.Add([this] { OnItemDialogHide(); });
  }
  UpdateOwningCharacterData();
  RegisterOwningEvents();
}

void UIEquipItems::OnDisable() {
  if (UICharacterItem* dialog = uiItemDialog.Get()) dialog->OnCloseCallback.Remove(dialogHideHandle_);
  dialogHideHandle_ = 0;
  // The selection listeners are still attached here, so deselecting a slot also hides its detail
  // card.
  CacheItemSelectionManager()->DeselectSelectedUI();
  events_.Unsubscribe();
}

// Only switches the event subscription; the slots keep what they show until the next UpdateData.
void UIEquipItems::SetNotForOwningCharacter(bool value) {
  notForOwningCharacter_ = value;
  RegisterOwningEvents();
}

void UIEquipItems::RegisterOwningEvents() {
  // Dropping the old subscription first keeps repeated calls from running the rebuild several
  // times per event.
  events_.Unsubscribe();
  if (notForOwningCharacter_) return;
  events_.Subscribe(
      [self = Engine::Ref<UIEquipItems>(this)] {
        if (UIEquipItems* window = self.Get()) window->UpdateOwningCharacterData();
      },
      OwningItemEvents::kWeaponSet | OwningItemEvents::kWeaponSets | OwningItemEvents::kEquipItems);
}

void UIEquipItems::OnSelectCharacterItem(UICharacterItem* ui) {
  if (!ui) return;
  // An empty slot cannot stay selected, so the selection is undone and no detail card opens.
  if (ui->IsEmptySlot()) {
    CacheItemSelectionManager()->DeselectSelectedUI();
    return;
  }
  UICharacterItem* dialog = uiItemDialog.Get();
  if (!dialog) return;
  dialog->selectionManager = CacheItemSelectionManager();
  dialog->Setup(ui->Data(), character_, ui->IndexOfData());
  dialog->Show();
}

void UIEquipItems::OnDeselectCharacterItem(UICharacterItem* /*ui*/) { HideDetail(); }

// The close listener is taken off while the card hides, because it would deselect again from
// within a deselection. It is put back afterwards, so that closing the card by hand still clears
// the selection.
void UIEquipItems::HideDetail() {
  UICharacterItem* dialog = uiItemDialog.Get();
  if (!dialog) return;
  dialog->OnCloseCallback.Remove(dialogHideHandle_);
  dialog->Hide();
  dialogHideHandle_ = dialog->OnCloseCallback.Add([this] { OnItemDialogHide(); });
}

void UIEquipItems::OnItemDialogHide() { CacheItemSelectionManager()->DeselectSelectedUI(); }

}  // namespace Varkendel
