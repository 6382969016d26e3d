// Equipping and unequipping weapons and armour, the hand rules and the weapon-set switch.
#include <vector>

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/ArmorType.h"
#include "definitions/items/IArmorItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/ItemExtension.h"
#include "entities/character/CharacterEntity.h"

namespace Varkendel {

namespace {
using Inventory = CharacterInventoryExtension;

// equipType is written just when the result is true, so callers must test the result before
// reading it.
bool HoldsWeapon(const CharacterItemPtr& hand, WeaponItemEquipType& equipType) {
  const IWeaponItem* weapon = hand ? hand->GetWeaponItem() : nullptr;
  if (!weapon) return false;
  equipType = weapon->GetEquipType();
  return true;
}

// Shields count here, unlike in HoldsWeapon.
bool HoldsItem(const CharacterItemPtr& hand) { return hand && (hand->GetWeaponItem() || hand->GetShieldItem()); }

// The sign is tested before the cast, since a negative index would turn into a huge unsigned
// value.
bool InRange(int32_t index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

uint8_t MaxWeaponSets() {
  const GameInstance* instance = GameInstance::Instance();
  // Without a game instance a single set is assumed, so set 0 stays usable.
  return instance ? instance->maxEquipWeaponSet : uint8_t{1};
}
}  // namespace

// ---- wrappers -----------------------------------------------------------------------------------

bool CharacterEntity::CallServerEquipWeapon(int16_t nonEquipIndex, uint8_t equipWeaponSet, bool isLeftHand) {
  // This check spares a pointless call. The server handler tests the index again against its own
  // list, which may have changed by then.
  if (!CanDoActions() || !InRange(nonEquipIndex, NonEquipItems().Count())) return false;
  return Call("ServerEquipWeapon", nonEquipIndex, equipWeaponSet, isLeftHand);
}

bool CharacterEntity::CallServerEquipArmor(int16_t nonEquipIndex, uint8_t equipSlotIndex) {
  if (!CanDoActions() || !InRange(nonEquipIndex, NonEquipItems().Count())) return false;
  return Call("ServerEquipArmor", nonEquipIndex, equipSlotIndex);
}

bool CharacterEntity::CallServerUnEquipWeapon(uint8_t equipWeaponSet, bool isLeftHand) {
  if (!CanDoActions()) return false;
  return Call("ServerUnEquipWeapon", equipWeaponSet, isLeftHand);
}

bool CharacterEntity::CallServerUnEquipArmor(int16_t equipItemIndex) {
  if (!CanDoActions()) return false;
  return Call("ServerUnEquipArmor", equipItemIndex);
}

bool CharacterEntity::CallServerSwitchEquipWeaponSet(uint8_t equipWeaponSet) {
  if (!CanDoActions() || equipWeaponSet == EquipWeaponSet()) return false;
  // A number past the end wraps to the first set, which lets a caller step on with plus one: with
  // 2 sets, going from 1 to 2 selects 0. The server handler clamps to the last set instead.
  if (equipWeaponSet >= MaxWeaponSets()) equipWeaponSet = 0;
  return Call("ServerSwitchEquipWeaponSet", equipWeaponSet);
}

bool CharacterEntity::RequestEquipItem(int16_t nonEquipIndex) {
  if (!CanDoActions() || !InRange(nonEquipIndex, NonEquipItems().Count())) return false;
  const CharacterItemPtr& item = NonEquipItems()[nonEquipIndex];
  if (!item) return false;
  if (const IWeaponItem* weapon = item->GetWeaponItem()) {
    WeaponItemEquipType rightType{};
    // The left hand is chosen when the new weapon and the one in the right hand can both be
    // paired. In other cases the weapon goes to the right hand, where CanEquipWeapon works out
    // what must be cleared.
    const bool isLeftHand = weapon->GetEquipType() == WeaponItemEquipType::OneHandCanDual &&
                            HoldsWeapon(EquipWeapons()->rightHand, rightType) &&
                            rightType == WeaponItemEquipType::OneHandCanDual;
    return CallServerEquipWeapon(nonEquipIndex, EquipWeaponSet(), isLeftHand);
  }
  // Shields go to the left hand, the one position CanEquipWeapon accepts for them.
  if (item->GetShieldItem()) return CallServerEquipWeapon(nonEquipIndex, EquipWeaponSet(), true);
  if (const IArmorItem* armor = item->GetArmorItem()) {
    const ArmorType* type = armor->GetArmorType();
    const uint8_t slots = type ? type->equippableSlots : uint8_t{1};
    // Zero slots must stop here, or slots - 1 below would wrap to 255.
    if (slots == 0) return false;
    std::vector<bool> used(slots, false);
    for (size_t i = 0; i < EquipItems().Count(); ++i) {
      const CharacterItemPtr& worn = EquipItems()[i];
      const IArmorItem* wornArmor = worn ? worn->GetArmorItem() : nullptr;
      // Only worn pieces of the same armour type count. The range test also keeps the write to
      // used within bounds.
      if (!wornArmor || wornArmor->GetArmorType() != type || worn->equipSlotIndex >= slots) continue;
      used[worn->equipSlotIndex] = true;
    }
    // The last slot is the fallback when all are taken, and its piece is then replaced. With 2
    // slots, nothing worn gives 0, slot 0 taken gives 1, and both taken gives 1 again.
    uint8_t slot = slots - 1;
    for (uint8_t i = 0; i < slots; ++i) {
      if (!used[i]) {
        slot = i;
        break;
      }
    }
    return CallServerEquipArmor(nonEquipIndex, slot);
  }
  return false;
}

bool CharacterEntity::RequestEquipItem(int16_t nonEquipIndex, InventoryType inventoryType, uint8_t equipSlotIndex) {
  switch (inventoryType) {
    case InventoryType::EquipItems: return CallServerEquipArmor(nonEquipIndex, equipSlotIndex);
    // For weapons the slot index names the weapon set, while for armour it is the position among
    // equal slots.
    case InventoryType::EquipWeaponRight: return CallServerEquipWeapon(nonEquipIndex, equipSlotIndex, false);
    case InventoryType::EquipWeaponLeft: return CallServerEquipWeapon(nonEquipIndex, equipSlotIndex, true);
    default: return false;
  }
}

bool CharacterEntity::RequestUnEquipItem(InventoryType inventoryType, int16_t equipItemIndex, uint8_t equipWeaponSet) {
  // Armour is addressed by its index in the worn list, weapons by set and hand, so each case uses
  // one of the two numbers and ignores the other.
  switch (inventoryType) {
    case InventoryType::EquipItems: return CallServerUnEquipArmor(equipItemIndex);
    case InventoryType::EquipWeaponRight: return CallServerUnEquipWeapon(equipWeaponSet, false);
    case InventoryType::EquipWeaponLeft: return CallServerUnEquipWeapon(equipWeaponSet, true);
    default: return false;
  }
}

// ---- rules ----------------------------------------------------------------------------------------

bool CharacterEntity::CanEquipWeapon(const CharacterItem& item, uint8_t equipWeaponSet, bool isLeftHand,
                                     GameMessage::Type& code, bool& shouldUnequipRightHand,
                                     bool& shouldUnequipLeftHand) {
  // The results are reset first, so a refusal does not leave flags from an earlier call. The
  // method just reports which hands must be cleared; ServerEquipWeapon does the clearing.
  code = GameMessage::Type::None;
  shouldUnequipRightHand = false;
  shouldUnequipLeftHand = false;
  const IWeaponItem* weapon = item.GetWeaponItem();
  const bool shield = item.GetShieldItem() != nullptr;
  if (!weapon && !shield) {
    code = GameMessage::Type::CannotEquip;
    return false;
  }
  if (!ItemExtension::CanEquip(item.GetItem(), this, item.level, code)) return false;
  // The sets must be filled up to this number before the next line indexes them.
  CharacterDataExtension::FillWeaponSetsIfNeeded(*this, equipWeaponSet);
  const EquipWeaponsPtr set = SelectableWeaponSets()[equipWeaponSet];
  WeaponItemEquipType rightType{};
  const bool rightHas = set && HoldsWeapon(set->rightHand, rightType);
  // leftTaken is true for a weapon or a shield, leftWeapon for a weapon alone. One-hand weapons
  // need the difference, as they may stay beside a shield.
  const bool leftTaken = set && HoldsItem(set->leftHand);
  const bool leftWeapon = set && set->leftHand && set->leftHand->GetWeaponItem();
  if (shield) {
    if (!isLeftHand) {
      code = GameMessage::Type::InvalidEquipPositionLeftHand;
      return false;
    }
    // A shield can stand beside a one-hand weapon, so the right hand is cleared just for a
    // two-hand one. Whatever the left hand holds makes room.
    shouldUnequipRightHand = rightHas && rightType == WeaponItemEquipType::TwoHand;
    shouldUnequipLeftHand = leftTaken;
    return true;
  }
  switch (weapon->GetEquipType()) {
    case WeaponItemEquipType::TwoHand:
    case WeaponItemEquipType::OneHand:
      if (isLeftHand) {
        code = GameMessage::Type::InvalidEquipPositionRightHand;
        return false;
      }
      shouldUnequipRightHand = rightHas;
      // A two-hand weapon clears a shield too. A one-hand weapon clears the left hand of a weapon
      // but leaves a shield there.
      shouldUnequipLeftHand =
          weapon->GetEquipType() == WeaponItemEquipType::TwoHand ? leftTaken : static_cast<bool>(leftWeapon);
      return true;
    case WeaponItemEquipType::OneHandCanDual:
      if (!isLeftHand) {
        // In the right hand a dual weapon replaces what is there and leaves the left hand as it
        // is.
        shouldUnequipRightHand = rightHas;
        return true;
      }
      shouldUnequipLeftHand = leftTaken;
      // A left-hand weapon can pair with another dual weapon alone, so a plain one-hand or
      // two-hand weapon on the right has to go.
      shouldUnequipRightHand =
          rightHas && (rightType == WeaponItemEquipType::OneHand || rightType == WeaponItemEquipType::TwoHand);
      return true;
  }
  code = GameMessage::Type::CannotEquip;
  return false;
}

bool CharacterEntity::CanEquipItem(const CharacterItem& item, uint8_t equipSlotIndex, GameMessage::Type& code,
                                   int32_t& unEquippingIndex) {
  code = GameMessage::Type::None;
  unEquippingIndex = -1;
  const IArmorItem* armor = item.GetArmorItem();
  if (!armor) {
    code = GameMessage::Type::CannotEquip;
    return false;
  }
  if (!ItemExtension::CanEquip(item.GetItem(), this, item.level, code)) return false;
  // The index found here is the worn piece to be replaced. ServerEquipArmor takes a negative value
  // as a free position.
  unEquippingIndex =
      CharacterDataExtension::IndexOfEquipItemByEquipPosition(*this, armor->GetEquipPosition(), equipSlotIndex);
  return true;
}

// ---- carried-slot moves -----------------------------------------------------------------------------

void CharacterEntity::VacateNonEquipSlot(int32_t slot, bool limitSlots) {
  if (!InRange(slot, NonEquipItems().Count())) return;
  // With limited slots an empty placeholder keeps the other indexes in place. Without the limit
  // the entry is removed and later ones move down by one.
  if (limitSlots) NonEquipItems().Set(static_cast<size_t>(slot), CharacterItem::CreateEmptySlot());
  else NonEquipItems().RemoveAt(static_cast<size_t>(slot));
}

void CharacterEntity::MoveNonEquipItem(int32_t from, int32_t slot, bool limitSlots) {
  if (!InRange(from, NonEquipItems().Count()) || !InRange(slot, NonEquipItems().Count())) return;
  // The target entry is overwritten, so its item must already be placed elsewhere. from and slot
  // must differ, or the item just written would be vacated by the next call. Moving 4 to 1 puts
  // the item at 1 and then vacates 4.
  NonEquipItems().Set(static_cast<size_t>(slot), NonEquipItems()[from]);
  VacateNonEquipSlot(from, limitSlots);
}

// ---- removing -------------------------------------------------------------------------------------

bool CharacterEntity::UnEquipWeapon(uint8_t equipWeaponSet, bool isLeftHand, bool doNotValidate,
                                    GameMessage::Type& code, int32_t& unEquippedIndex) {
  code = GameMessage::Type::None;
  unEquippedIndex = -1;
  if (!CanDoActions()) return false;
  CharacterDataExtension::FillWeaponSetsIfNeeded(*this, equipWeaponSet);
  // The change is made on a copy and put back through Set below. A refusal for lack of room thus
  // leaves the stored set as it was.
  EquipWeaponsPtr set = std::make_shared<::EquipWeapons>(*SelectableWeaponSets()[equipWeaponSet]);
  set->Validate();
  CharacterItemPtr& hand = isLeftHand ? set->leftHand : set->rightHand;
  // hand is a reference into the copied set, so the old item is kept in its own pointer before the
  // hand is overwritten.
  const CharacterItemPtr removed = hand;
  // Data id 0 or an amount of 0 means an empty hand. Clearing one needs no room and succeeds with
  // unEquippedIndex left at -1.
  const bool holds = removed && removed->dataId != 0 && removed->amount > 0;
  // doNotValidate is for callers that have already checked the room for the whole exchange, as
  // ServerEquipWeapon does.
  if (!doNotValidate && holds && Inventory::UnEquipItemWillOverwhelming(*this, 1)) {
    code = GameMessage::Type::CannotCarryAnymore;
    return false;
  }
  hand = std::make_shared<CharacterItem>();
  SelectableWeaponSets().Set(equipWeaponSet, set);
  if (holds) {
    // unEquippedIndex receives the carried slot the item landed in, which the equip handlers need
    // to move it on.
    Inventory::AddOrSetNonEquipItems(*this, removed, unEquippedIndex);
    Inventory::FillEmptySlots(*this, true);
  }
  return true;
}

bool CharacterEntity::UnEquipArmor(int32_t index, bool doNotValidate, GameMessage::Type& code,
                                   int32_t& unEquippedIndex) {
  code = GameMessage::Type::None;
  unEquippedIndex = -1;
  // A bad index fails with the code still None, so ServerUnEquipArmor sends no message for it.
  if (!CanDoActions() || !InRange(index, EquipItems().Count())) return false;
  const CharacterItemPtr removed = EquipItems()[index];
  const bool holds = removed && removed->dataId != 0 && removed->amount > 0;
  if (!doNotValidate && holds && Inventory::UnEquipItemWillOverwhelming(*this, 1)) {
    code = GameMessage::Type::CannotCarryAnymore;
    return false;
  }
  // Later worn pieces move down by one, so indexes taken before this call no longer fit.
  EquipItems().RemoveAt(static_cast<size_t>(index));
  if (holds) {
    Inventory::AddOrSetNonEquipItems(*this, removed, unEquippedIndex);
    Inventory::FillEmptySlots(*this, true);
  }
  return true;
}

// ---- server handlers --------------------------------------------------------------------------------

void CharacterEntity::ServerEquipWeapon(int16_t nonEquipIndex, uint8_t equipWeaponSet, bool isLeftHand) {
  if (!CanDoActions() || !InRange(nonEquipIndex, NonEquipItems().Count())) return;
  // Sets at or above the game's bound never exist.
  if (equipWeaponSet >= MaxWeaponSets()) return;
  // The pointer is copied, not referenced, because the carried list changes below before the item
  // is cloned.
  const CharacterItemPtr item = NonEquipItems()[nonEquipIndex];
  if (!item) return;
  GameMessage::Type code = GameMessage::Type::None;
  bool clearRight = false;
  bool clearLeft = false;
  if (!CanEquipWeapon(*item, equipWeaponSet, isLeftHand, code, clearRight, clearLeft)) {
    SendServerGameMessage(code);
    return;
  }
  const int32_t clearing = (clearRight ? 1 : 0) + (clearLeft ? 1 : 0);
  // The weapon being equipped frees its own slot, so one cleared item needs no extra room. A
  // two-hand weapon that replaces a sword and a shield clears 2 and needs 1.
  if (clearing > 0 && Inventory::UnEquipItemWillOverwhelming(*this, clearing - 1)) {
    SendServerGameMessage(GameMessage::Type::CannotCarryAnymore);
    return;
  }
  const bool limitSlots = Inventory::IsLimitInventorySlot();
  int32_t rightIndex = -1;
  int32_t leftIndex = -1;
  GameMessage::Type ignored = GameMessage::Type::None;
  // Room was checked above for both hands together, so the single calls skip their own check.
  if (clearRight) UnEquipWeapon(equipWeaponSet, false, true, ignored, rightIndex);
  if (clearLeft) UnEquipWeapon(equipWeaponSet, true, true, ignored, leftIndex);

  CharacterDataExtension::FillWeaponSetsIfNeeded(*this, equipWeaponSet);
  // The set is read again after the clearing, since UnEquipWeapon stored new sets. A copy taken
  // earlier would bring the removed weapons back.
  EquipWeaponsPtr set = std::make_shared<::EquipWeapons>(*SelectableWeaponSets()[equipWeaponSet]);
  set->Validate();
  // The clone lets the set number be written without changing the item still in the carried list.
  CharacterItemPtr equipped = item->Clone();
  equipped->equipSlotIndex = equipWeaponSet;
  (isLeftHand ? set->leftHand : set->rightHand) = equipped;
  SelectableWeaponSets().Set(equipWeaponSet, set);

  // The slot the weapon came from takes what was cleared, so the old weapon stays in place.
  if (rightIndex >= 0) {
    MoveNonEquipItem(rightIndex, nonEquipIndex, limitSlots);
    if (leftIndex >= 0 && limitSlots) {
      // The right-hand item has taken the weapon's slot, so the left-hand one moves to an empty
      // slot. This is limited to fixed slots, where leftIndex still holds after the first move.
      // The comparison avoids moving an item onto itself, which would erase it.
      const int32_t empty = Inventory::IndexOfEmptyNonEquipItemSlot(*this);
      if (empty >= 0 && empty != leftIndex) MoveNonEquipItem(leftIndex, empty, limitSlots);
    }
  } else if (leftIndex >= 0) {
    MoveNonEquipItem(leftIndex, nonEquipIndex, limitSlots);
  } else {
    // Nothing was cleared, so the weapon's old slot is simply given up. Skipping this would leave
    // the item both carried and equipped.
    VacateNonEquipSlot(nonEquipIndex, limitSlots);
  }
  Inventory::FillEmptySlots(*this, true);
}

void CharacterEntity::ServerEquipArmor(int16_t nonEquipIndex, uint8_t equipSlotIndex) {
  if (!CanDoActions() || !InRange(nonEquipIndex, NonEquipItems().Count())) return;
  const CharacterItemPtr item = NonEquipItems()[nonEquipIndex];
  if (!item) return;
  GameMessage::Type code = GameMessage::Type::None;
  int32_t replacing = -1;
  if (!CanEquipItem(*item, equipSlotIndex, code, replacing)) {
    SendServerGameMessage(code);
    return;
  }
  const bool limitSlots = Inventory::IsLimitInventorySlot();
  int32_t unEquipped = -1;
  if (replacing >= 0) {
    GameMessage::Type ignored = GameMessage::Type::None;
    // The old piece comes off before the new one is added, so two pieces never share the position.
    // No room check is needed, as the new piece gives up its carried slot.
    UnEquipArmor(replacing, true, ignored, unEquipped);
  }
  CharacterItemPtr worn = item->Clone();
  worn->equipSlotIndex = equipSlotIndex;
  EquipItems().Add(worn);
  // The old piece takes the slot the new one came from. If it landed in slot 7 and the new piece
  // came from 2, it moves to 2 and 7 is vacated.
  if (unEquipped >= 0) MoveNonEquipItem(unEquipped, nonEquipIndex, limitSlots);
  else VacateNonEquipSlot(nonEquipIndex, limitSlots);
  Inventory::FillEmptySlots(*this, true);
}

void CharacterEntity::ServerUnEquipWeapon(uint8_t equipWeaponSet, bool isLeftHand) {
  // The bound must be tested before UnEquipWeapon, which would otherwise fill up sets to whatever
  // number was sent.
  if (equipWeaponSet >= MaxWeaponSets()) return;
  GameMessage::Type code = GameMessage::Type::None;
  int32_t index = -1;
  // A failure without a code, such as a character that cannot act, stays silent.
  if (!UnEquipWeapon(equipWeaponSet, isLeftHand, false, code, index) && code != GameMessage::Type::None)
    SendServerGameMessage(code);
}

void CharacterEntity::ServerUnEquipArmor(int16_t index) {
  GameMessage::Type code = GameMessage::Type::None;
  int32_t unEquipped = -1;
  if (!UnEquipArmor(index, false, code, unEquipped) && code != GameMessage::Type::None) SendServerGameMessage(code);
}

void CharacterEntity::ServerSwitchEquipWeaponSet(uint8_t equipWeaponSet) {
  if (!CanDoActions()) return;
  const uint8_t sets = MaxWeaponSets();
  // Zero sets must stop here, because sets - 1 would wrap to 255.
  if (sets == 0) return;
  // A number past the end becomes the last set: with 2 sets, 5 selects 1.
  if (equipWeaponSet >= sets) equipWeaponSet = sets - 1;
  // The set must exist before it becomes the active one, since other code indexes the list by that
  // number.
  CharacterDataExtension::FillWeaponSetsIfNeeded(*this, equipWeaponSet);
  SetEquipWeaponSet(equipWeaponSet);
}

}  // namespace Varkendel
