#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/character/CharacterQuest.h"
#include "engine/assets/AssetReference.h"

struct ItemCraft;
struct NpcSellItem;

// A menu button of the dialog window: its text and the index sent back when pressed.
struct NpcDialogMenuAction {
  std::string title;
  int32_t menuIndex = 0;

  bool operator==(const NpcDialogMenuAction&) const = default;
};

// The dialog window's own texts for the fixed buttons, and which optional panels it has.
struct NpcDialogWindowInfo {
  std::string messageQuestAccept;
  std::string messageQuestDecline;
  std::string messageQuestAbandon;
  std::string messageQuestComplete;
  std::string messageCraftItemConfirm;
  std::string messageCraftItemCancel;
  std::string messageSaveRespawnPointConfirm;
  std::string messageSaveRespawnPointCancel;
  std::string messageWarpConfirm;
  std::string messageWarpCancel;
  std::string messageRefineItemConfirm;
  std::string messageRefineItemCancel;
  std::string messageDismantleItemConfirm;
  std::string messageDismantleItemCancel;
  std::string messagePlayerStorageConfirm;
  std::string messagePlayerStorageCancel;
  std::string messageGuildStorageConfirm;
  std::string messageGuildStorageCancel;
  std::string messageRepairItemConfirm;
  std::string messageRepairItemCancel;
  bool hasQuestPanel = true;
  bool hasCraftPanel = true;
};

// The window's switch event a confirm-or-cancel dialog fires before its buttons are shown.
enum class NpcDialogSwitchEvent : uint8_t {
  None = 0,
  SaveRespawnPoint = 1,
  Warp = 2,
  RefineItem = 3,
  PlayerStorage = 4,
  GuildStorage = 5,
  DismantleItem = 6,
  RepairItem = 7,
};

// What the dialog window shows of one dialog for one character. Everything not shown is hidden,
// so the same record also says what hiding the previous dialog leaves.
struct NpcDialogRendering {
  std::string title;
  std::string description;
  Engine::AssetReference icon;

  NpcDialogSwitchEvent switchEvent = NpcDialogSwitchEvent::None;
  std::vector<NpcDialogMenuAction> menuActions;
  bool showMenuRoot = false;  // only when there is at least one action

  bool showSellItemRoot = false;
  std::vector<const NpcSellItem*> sellItems;  // entry i is set up with position i

  bool showQuestPanel = false;
  CharacterQuestPtr questEntry;  // the character's entry, or a fresh one when it lacks the quest
  int32_t questIndex = -1;       // the entry's index in the character's quests, -1 when absent

  bool showCraftPanel = false;
  const ItemCraft* itemCraft = nullptr;  // the panel crafts for an NPC crafter
};
