/*
 * Decides what a dialog shows a player and what happens when a choice comes back. RenderUI offers
 * actions that each carry a menu index, and GetNextDialog takes such an index, runs the matching
 * action on the user and returns the dialog to show next. Both switch on the dialog's type and
 * must agree on the meaning of the indexes. A null result means there is no further dialog, which
 * ends the conversation that asked.
 */
#include <string>

#include "definitions/character/CharacterQuest.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/BaseMapInfo.h"
#include "definitions/world/INpcDialogUser.h"
#include "definitions/world/NpcDialog.h"
#include "definitions/world/NpcDialogRendering.h"
#include "definitions/world/Quest.h"
#include "engine/core/Log.h"

namespace {

using Code = GameMessage::Type;

// The character's entry for the quest and its index, or none and -1.
CharacterQuestPtr FindQuestEntry(const IPlayerCharacterData& character, const Quest& quest, int32_t& index) {
  index = PlayerCharacterDataExtension::IndexOfQuest(character, quest.DataId());
  if (index < 0) return nullptr;
  CharacterQuestPtr entry = character.Quests().At(static_cast<size_t>(index));
  // An empty entry is reported like a missing one, so callers never see a valid index with a null
  // entry.
  if (!entry) index = -1;
  return entry;
}

NpcDialogRendering Heading(const BaseNpcDialog& dialog) {
  NpcDialogRendering rendering;
  rendering.title = dialog.Title();
  rendering.description = dialog.Description();
  rendering.icon = dialog.icon;
  return rendering;
}

// The pointers refer to strings inside the window info passed to ConfirmTextsOf, so they are valid
// only as long as it lives. Both are null when the event is None and must not be read then.
struct ConfirmTexts {
  NpcDialogSwitchEvent event;
  const std::string* confirm;
  const std::string* cancel;
};

// The switch event and button texts of a confirm-or-cancel kind; event None for other kinds.
ConfirmTexts ConfirmTextsOf(NpcDialogType type, const NpcDialogWindowInfo& w) {
  using E = NpcDialogSwitchEvent;
  switch (type) {
    case NpcDialogType::SaveRespawnPoint:
      return {E::SaveRespawnPoint, &w.messageSaveRespawnPointConfirm, &w.messageSaveRespawnPointCancel};
    case NpcDialogType::Warp: return {E::Warp, &w.messageWarpConfirm, &w.messageWarpCancel};
    case NpcDialogType::RefineItem: return {E::RefineItem, &w.messageRefineItemConfirm, &w.messageRefineItemCancel};
    case NpcDialogType::PlayerStorage:
      return {E::PlayerStorage, &w.messagePlayerStorageConfirm, &w.messagePlayerStorageCancel};
    case NpcDialogType::GuildStorage:
      return {E::GuildStorage, &w.messageGuildStorageConfirm, &w.messageGuildStorageCancel};
    case NpcDialogType::DismantleItem:
      return {E::DismantleItem, &w.messageDismantleItemConfirm, &w.messageDismantleItemCancel};
    case NpcDialogType::RepairItem: return {E::RepairItem, &w.messageRepairItemConfirm, &w.messageRepairItemCancel};
    default: return {E::None, nullptr, nullptr};
  }
}

}  // namespace

bool BaseNpcDialog::IsPassMenuCondition(const IPlayerCharacterData& character) const {
  (void)character;
  return true;
}

bool BaseNpcDialog::ValidateDialog(const INpcDialogUser& user) const {
  (void)user;
  return true;
}

// A plain dialog has no choices of its own, so any index leads nowhere.
BaseNpcDialog* BaseNpcDialog::GetNextDialog(INpcDialogUser& user, uint8_t menuIndex) {
  (void)user;
  (void)menuIndex;
  return nullptr;
}

NpcDialogRendering BaseNpcDialog::RenderUI(const IPlayerCharacterData& character,
                                           const NpcDialogWindowInfo& window) const {
  (void)character;
  (void)window;
  return Heading(*this);
}

bool NpcDialog::IsPassMenuCondition(const IPlayerCharacterData& character) const {
  if (type != NpcDialogType::Quest) return true;
  if (!quest) return false;
  int32_t index = -1;
  const CharacterQuestPtr entry = FindQuestEntry(character, *quest, index);
  // A quest the character has not taken passes as well as one in progress; only a completed entry
  // fails. NpcDialogMenu::IsPassConditions asks this of a menu's target, so menus leading to a
  // finished quest disappear.
  return !entry || !entry->isComplete;
}

// Checks only the field that the dialog's type cannot work without; all other types pass. The
// reason is logged under the dialog's name, so a broken record can be found from the log.
bool NpcDialog::ValidateDialog(const INpcDialogUser& user) const {
  (void)user;
  const char* missing = nullptr;
  if (type == NpcDialogType::Quest && !quest) {
    missing = "Quest dialog's quest is empty";
  } else if (type == NpcDialogType::CraftItem && !itemCraft.CraftingItem()) {
    missing = "Item craft dialog's crafting item is empty";
  } else if (type == NpcDialogType::SaveRespawnPoint && !saveRespawnMap) {
    missing = "Save respawn point dialog's save respawn map is empty";
  } else if (type == NpcDialogType::Warp && !warpMap) {
    missing = "Warp dialog's warp map is empty";
  }
  if (!missing) return true;
  Engine::Logger(Name()).Warning(missing);
  return false;
}

BaseNpcDialog* NpcDialog::GetNextDialog(INpcDialogUser& user, uint8_t menuIndex) {
  BaseNpcDialog* next = nullptr;
  switch (type) {
    case NpcDialogType::Normal: {
      // A button the client cannot have been shown keeps the player where they are.
      if (menuIndex >= menus.size()) return this;
      const NpcDialogMenu& menu = menus[menuIndex];
      // The conditions are tested again here because the index comes from the client, and the
      // character may have changed since the menu was drawn.
      if (!menu.IsPassConditions(user.PlayerData())) return nullptr;
      if (!menu.dialog || menu.isCloseMenu) return nullptr;
      next = menu.dialog;
      break;
    }
    case NpcDialogType::Quest:
      // A quest dialog without its quest was never valid to show; it ends here.
      if (!quest) return nullptr;
      switch (menuIndex) {
        case QUEST_ACCEPT_MENU_INDEX:
          // The quest action runs before the next dialog is validated, so it stands even when that
          // dialog is missing or invalid and the conversation ends.
          user.AcceptQuest(quest->DataId());
          next = questAcceptedDialog;
          break;
        case QUEST_DECLINE_MENU_INDEX: next = questDeclinedDialog; break;
        case QUEST_ABANDON_MENU_INDEX:
          user.AbandonQuest(quest->DataId());
          next = questAbandonedDialog;
          break;
        case QUEST_COMPLETE_MENU_INDEX:
          // The entity may refuse (no room for the rewards); the next dialog does not depend on it.
          user.CompleteQuest(quest->DataId());
          next = questCompletedDialog;
          break;
        default: return nullptr;
      }
      break;
    case NpcDialogType::Shop: return nullptr;
    // Covers crafting and the confirm-or-cancel types, which all use the same two indexes.
    default:
      if (menuIndex == CONFIRM_MENU_INDEX) {
        next = Confirm(user);
      } else if (menuIndex == CANCEL_MENU_INDEX) {
        next = CancelDialog();
      } else {
        return nullptr;
      }
      break;
  }
  // Every dialog chosen above passes its own validation before it is shown. For example, a menu
  // that leads to a Warp dialog without a map yields null instead of that dialog.
  return next && next->ValidateDialog(user) ? next : nullptr;
}

// Performs the action and returns the outcome dialog, still unvalidated; GetNextDialog checks it.
// Types that move the player or open a window return null, so the conversation ends as the action
// takes over.
BaseNpcDialog* NpcDialog::Confirm(INpcDialogUser& user) {
  switch (type) {
    case NpcDialogType::CraftItem: {
      Code code = Code::None;
      if (itemCraft.CanCraft(user.PlayerData(), code)) {
        itemCraft.CraftItem(user.PlayerData());
        return craftDoneDialog;
      }
      // CanCraft leaves its reason for refusing in code: a full inventory gets its own dialog, and
      // any other reason counts as unmet requirements.
      return code == Code::CannotCarryAnymore ? craftItemWillOverwhelmingDialog : craftNotMeetRequirementsDialog;
    }
    case NpcDialogType::SaveRespawnPoint:
      if (!saveRespawnMap) return nullptr;
      // Map name and position belong together: the position only has meaning on the map named
      // here.
      user.PlayerData().SetRespawnMapName(saveRespawnMap->Id());
      user.PlayerData().SetRespawnPosition(saveRespawnPosition);
      return saveRespawnConfirmDialog;
    case NpcDialogType::Warp:
      if (warpMap) user.WarpCharacter(warpPortalType, warpMap->Id(), warpPosition);
      return nullptr;
    case NpcDialogType::RefineItem: user.CallOwnerShowNpcRefineItem(); return nullptr;
    case NpcDialogType::PlayerStorage: user.OpenStorage(Varkendel::StorageType::Player); return nullptr;
    case NpcDialogType::GuildStorage: user.OpenStorage(Varkendel::StorageType::Guild); return nullptr;
    case NpcDialogType::DismantleItem: user.CallOwnerShowNpcDismantleItem(); return nullptr;
    case NpcDialogType::RepairItem: user.CallOwnerShowNpcRepairItem(); return nullptr;
    default: return nullptr;
  }
}

BaseNpcDialog* NpcDialog::CancelDialog() const {
  switch (type) {
    case NpcDialogType::CraftItem: return craftCancelDialog;
    case NpcDialogType::SaveRespawnPoint: return saveRespawnCancelDialog;
    case NpcDialogType::Warp: return warpCancelDialog;
    case NpcDialogType::RefineItem: return refineItemCancelDialog;
    case NpcDialogType::PlayerStorage:
    case NpcDialogType::GuildStorage: return storageCancelDialog;
    case NpcDialogType::DismantleItem: return dismantleItemCancelDialog;
    case NpcDialogType::RepairItem: return repairItemCancelDialog;
    default: return nullptr;
  }
}

NpcDialogRendering NpcDialog::RenderUI(const IPlayerCharacterData& character, const NpcDialogWindowInfo& window) const {
  NpcDialogRendering r = Heading(*this);
  switch (type) {
    case NpcDialogType::Normal:
      for (size_t i = 0; i < menus.size(); ++i) {
        // The action keeps the menu's position in menus, not its place among the visible ones. If
        // menu 1 of three is hidden, the actions carry 0 and 2, and GetNextDialog still finds the
        // right menu.
        if (menus[i].IsPassConditions(character)) r.menuActions.push_back({menus[i].Title(), static_cast<int32_t>(i)});
      }
      break;
    case NpcDialogType::Quest:
      if (!window.hasQuestPanel) break;
      if (quest) {
        r.questEntry = FindQuestEntry(character, *quest, r.questIndex);
        if (!r.questEntry) {
          // The character has no entry yet, so a new one is created only to fill the panel. It is
          // not added to the character, and questIndex stays -1.
          r.questEntry = CharacterQuest::Create(*quest);
          r.menuActions.push_back({window.messageQuestAccept, QUEST_ACCEPT_MENU_INDEX});
          r.menuActions.push_back({window.messageQuestDecline, QUEST_DECLINE_MENU_INDEX});
        } else if (r.questEntry->IsAllTasksDone(&character)) {
          r.menuActions.push_back({window.messageQuestComplete, QUEST_COMPLETE_MENU_INDEX});
        } else {
          r.menuActions.push_back({window.messageQuestAbandon, QUEST_ABANDON_MENU_INDEX});
        }
      }
      r.showQuestPanel = true;
      break;
    case NpcDialogType::Shop:
      r.showSellItemRoot = true;
      // The rendering points into this dialog's own list, so it must not outlive the dialog or a
      // change to sellItems. The same holds for itemCraft below.
      for (const NpcSellItem& sellItem : sellItems) r.sellItems.push_back(&sellItem);
      break;
    case NpcDialogType::CraftItem:
      if (!window.hasCraftPanel) break;
      if (itemCraft.CraftingItem()) {
        r.itemCraft = &itemCraft;
        r.menuActions.push_back({window.messageCraftItemConfirm, CONFIRM_MENU_INDEX});
        r.menuActions.push_back({window.messageCraftItemCancel, CANCEL_MENU_INDEX});
      }
      r.showCraftPanel = true;
      break;
    default: {
      const ConfirmTexts texts = ConfirmTextsOf(type, window);
      // An unlisted type has null texts, so leaving here comes before they are dereferenced.
      if (texts.event == NpcDialogSwitchEvent::None) break;
      r.switchEvent = texts.event;
      r.menuActions.push_back({*texts.confirm, CONFIRM_MENU_INDEX});
      r.menuActions.push_back({*texts.cancel, CANCEL_MENU_INDEX});
      break;
    }
  }
  // Must follow the switch, since it depends on the actions gathered there. A shop adds none, so
  // its menu root stays hidden.
  r.showMenuRoot = !r.menuActions.empty();
  return r;
}
