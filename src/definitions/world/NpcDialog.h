#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/core/WarpPortalDatabase.h"
#include "definitions/items/ItemCraft.h"
#include "definitions/world/BaseNpcDialog.h"
#include "definitions/world/NpcDialogMenu.h"
#include "definitions/world/NpcDialogTypes.h"
#include "definitions/world/NpcSellItem.h"
#include "engine/core/math/Vector3.h"

class BaseMapInfo;
class Quest;

// The dialog node the game authors. Its kind decides which fields count: menus for Normal, a
// quest and its outcome dialogs for Quest, sold items for Shop, a recipe for CraftItem, and a
// confirm-or-cancel pair for the kinds that save a respawn point, warp or open a window.
class NpcDialog : public BaseNpcDialog {
 public:
  // Menu indexes the client sends back.
  static constexpr uint8_t QUEST_ACCEPT_MENU_INDEX = 0;
  static constexpr uint8_t QUEST_DECLINE_MENU_INDEX = 1;
  static constexpr uint8_t QUEST_ABANDON_MENU_INDEX = 2;
  static constexpr uint8_t QUEST_COMPLETE_MENU_INDEX = 3;
  static constexpr uint8_t CONFIRM_MENU_INDEX = 0;
  static constexpr uint8_t CANCEL_MENU_INDEX = 1;
  // Ports of menus are named this and the menu's position.
  static constexpr std::string_view MENU_PORT_PREFIX = "menus ";

  NpcDialogType type = NpcDialogType::Normal;
  std::vector<NpcDialogMenu> menus;
  Quest* quest = nullptr;
  BaseNpcDialog* questAcceptedDialog = nullptr;
  BaseNpcDialog* questDeclinedDialog = nullptr;
  BaseNpcDialog* questAbandonedDialog = nullptr;
  BaseNpcDialog* questCompletedDialog = nullptr;
  std::vector<NpcSellItem> sellItems;
  ItemCraft itemCraft;
  BaseNpcDialog* craftDoneDialog = nullptr;
  BaseNpcDialog* craftItemWillOverwhelmingDialog = nullptr;
  BaseNpcDialog* craftNotMeetRequirementsDialog = nullptr;
  BaseNpcDialog* craftCancelDialog = nullptr;
  BaseMapInfo* saveRespawnMap = nullptr;
  Engine::Vector3 saveRespawnPosition;
  BaseNpcDialog* saveRespawnConfirmDialog = nullptr;
  BaseNpcDialog* saveRespawnCancelDialog = nullptr;
  WarpPortalType warpPortalType = WarpPortalType::Default;
  BaseMapInfo* warpMap = nullptr;
  Engine::Vector3 warpPosition;
  BaseNpcDialog* warpCancelDialog = nullptr;
  BaseNpcDialog* refineItemCancelDialog = nullptr;
  BaseNpcDialog* dismantleItemCancelDialog = nullptr;
  BaseNpcDialog* storageCancelDialog = nullptr;
  BaseNpcDialog* repairItemCancelDialog = nullptr;

  static std::string MenuPortName(size_t menuIndex);
  // The field names of the outcome-dialog ports, in declaration order.
  static const std::vector<std::string_view>& OutcomeDialogFieldNames();

  // Registers the menus' target dialogs, the sold items, the crafted item and its materials and
  // the quest. Outcome dialogs are not registered here.
  void PrepareRelatesData() override;
  void SetDialogByPort(const NodePort& from, const NodePort* to) override;
  bool IsShop() const override { return type == NpcDialogType::Shop; }
  // For a Quest dialog: there is a quest and the character has not completed it. Other kinds pass.
  bool IsPassMenuCondition(const IPlayerCharacterData& character) const override;
  bool ValidateDialog(const INpcDialogUser& user) const override;
  BaseNpcDialog* GetNextDialog(INpcDialogUser& user, uint8_t menuIndex) override;
  NpcDialogRendering RenderUI(const IPlayerCharacterData& character, const NpcDialogWindowInfo& window) const override;
  // The dialog a port of this node leads to (a menu port or an outcome field), or null.
  BaseNpcDialog* GetDialogByPort(std::string_view fieldName) const;

  template <class V>
  void Fields(V& v) {
    BaseNpcDialog::Fields(v);
    v("dialogType", type);  // "type" names the record class in content files
    v("menus", menus);
    v("quest", quest);
    v("questAcceptedDialog", questAcceptedDialog);
    v("questDeclinedDialog", questDeclinedDialog);
    v("questAbandonedDialog", questAbandonedDialog);
    v("questCompletedDialog", questCompletedDialog);
    v("sellItems", sellItems);
    v("itemCraft", itemCraft);
    v("craftDoneDialog", craftDoneDialog);
    v("craftItemWillOverwhelmingDialog", craftItemWillOverwhelmingDialog);
    v("craftNotMeetRequirementsDialog", craftNotMeetRequirementsDialog);
    v("craftCancelDialog", craftCancelDialog);
    v("saveRespawnMap", saveRespawnMap);
    v("saveRespawnPosition", saveRespawnPosition);
    v("saveRespawnConfirmDialog", saveRespawnConfirmDialog);
    v("saveRespawnCancelDialog", saveRespawnCancelDialog);
    v("warpPortalType", warpPortalType);
    v("warpMap", warpMap);
    v("warpPosition", warpPosition);
    v("warpCancelDialog", warpCancelDialog);
    v("refineItemCancelDialog", refineItemCancelDialog);
    v("dismantleItemCancelDialog", dismantleItemCancelDialog);
    v("storageCancelDialog", storageCancelDialog);
    v("repairItemCancelDialog", repairItemCancelDialog);
  }

 private:
  // The menu a port name stands for, or -1.
  int32_t MenuIndexOfPort(std::string_view fieldName) const;
  BaseNpcDialog* const* OutcomeSlot(std::string_view fieldName) const;
  BaseNpcDialog** OutcomeSlot(std::string_view fieldName);
  // The action a confirm-or-cancel dialog runs on confirm, and the dialog it leads to.
  BaseNpcDialog* Confirm(INpcDialogUser& user);
  BaseNpcDialog* CancelDialog() const;
};
