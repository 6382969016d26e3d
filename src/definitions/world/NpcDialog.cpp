/*
 * Links a dialog's ports to the dialogs they lead to, and registers the records the dialog refers
 * to with the game instance. A port name is read either as a menu position or as the name of an
 * outcome field, and both writing and reading a link go through the same two look-ups. A name that
 * fits neither changes nothing and reads as null.
 */
#include "definitions/world/NpcDialog.h"

#include <charconv>

#include "definitions/core/GameInstance.h"
#include "definitions/world/Quest.h"

std::string NpcDialog::MenuPortName(size_t menuIndex) {
  return std::string(MENU_PORT_PREFIX) + std::to_string(menuIndex);
}

const std::vector<std::string_view>& NpcDialog::OutcomeDialogFieldNames() {
  static const std::vector<std::string_view> names = {
      "questAcceptedDialog",
      "questDeclinedDialog",
      "questAbandonedDialog",
      "questCompletedDialog",
      "craftDoneDialog",
      "craftItemWillOverwhelmingDialog",
      "craftNotMeetRequirementsDialog",
      "craftCancelDialog",
      "saveRespawnConfirmDialog",
      "saveRespawnCancelDialog",
      "warpCancelDialog",
      "refineItemCancelDialog",
      "dismantleItemCancelDialog",
      "storageCancelDialog",
      "repairItemCancelDialog",
  };
  return names;
}

void NpcDialog::PrepareRelatesData() {
  using Varkendel::GameInstance;
  BaseNpcDialog::PrepareRelatesData();
  for (const NpcDialogMenu& menu : menus) GameInstance::AddNpcDialogs(std::vector<BaseNpcDialog*>{menu.dialog});
  for (const NpcSellItem& sellItem : sellItems) GameInstance::AddItems(std::vector<BaseItem*>{sellItem.item});
  GameInstance::AddItems(std::vector<BaseItem*>{itemCraft.CraftingItem()});
  for (const auto& [item, amount] : itemCraft.CacheCraftRequirements()) {
    (void)amount;
    GameInstance::AddItems(std::vector<BaseItem*>{item});
  }
  GameInstance::AddQuests(std::vector<Quest*>{quest});
}

// Reads the digits between the prefix and the next space, or the end of the name. With three
// menus, "menus 2" and "menus 2 x" both give 2, while "menus 3" is past the end and gives -1. A
// missing, negative or overflowing number also gives -1, so callers may index menus with any
// result that is not negative.
int32_t NpcDialog::MenuIndexOfPort(std::string_view fieldName) const {
  const size_t at = fieldName.find(MENU_PORT_PREFIX);
  if (at == std::string_view::npos) return -1;
  std::string_view rest = fieldName.substr(at + MENU_PORT_PREFIX.size());
  rest = rest.substr(0, rest.find(' '));
  int32_t index = -1;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
  // A name that is not a whole non-negative number, or past the menus, names no menu.
  if (error != std::errc() || end != rest.data() + rest.size() || index < 0) return -1;
  if (static_cast<size_t>(index) >= menus.size()) return -1;
  return index;
}

// Shares the one slot table with the overload below; the added const keeps callers of this one
// from changing the link.
BaseNpcDialog* const* NpcDialog::OutcomeSlot(std::string_view fieldName) const {
  return const_cast<NpcDialog*>(this)->OutcomeSlot(fieldName);
}

BaseNpcDialog** NpcDialog::OutcomeSlot(std::string_view fieldName) {
  // This table runs parallel to OutcomeDialogFieldNames: the position of a name there selects the
  // slot here. A new outcome dialog must go into both lists at the same position, or names would
  // resolve to the wrong field.
  BaseNpcDialog** slots[] = {
      &questAcceptedDialog,
      &questDeclinedDialog,
      &questAbandonedDialog,
      &questCompletedDialog,
      &craftDoneDialog,
      &craftItemWillOverwhelmingDialog,
      &craftNotMeetRequirementsDialog,
      &craftCancelDialog,
      &saveRespawnConfirmDialog,
      &saveRespawnCancelDialog,
      &warpCancelDialog,
      &refineItemCancelDialog,
      &dismantleItemCancelDialog,
      &storageCancelDialog,
      &repairItemCancelDialog,
  };
  const auto& names = OutcomeDialogFieldNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == fieldName) return slots[i];
  return nullptr;
}

void NpcDialog::SetDialogByPort(const NodePort& from, const NodePort* to) {
  if (from.node != this) return;
  // A null port, or a node that is not a dialog, gives a null target, so the link is cleared.
  BaseNpcDialog* target = to ? dynamic_cast<BaseNpcDialog*>(to->node) : nullptr;
  if (const int32_t menu = MenuIndexOfPort(from.fieldName); menu >= 0) menus[static_cast<size_t>(menu)].dialog = target;
  if (BaseNpcDialog** slot = OutcomeSlot(from.fieldName)) *slot = target;
}

BaseNpcDialog* NpcDialog::GetDialogByPort(std::string_view fieldName) const {
  if (const int32_t menu = MenuIndexOfPort(fieldName); menu >= 0) return menus[static_cast<size_t>(menu)].dialog;
  if (BaseNpcDialog* const* slot = OutcomeSlot(fieldName)) return *slot;
  return nullptr;
}
