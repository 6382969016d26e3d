#include "rpg_ui/character/CharacterUiComponentKinds.h"

#include <mutex>

#include "engine/core/ComponentTypes.h"
#include "engine/ui/UiComponentTypes.h"
#include "rpg_ui/character/TextWrapper.h"
#include "rpg_ui/character/UICharacterQuest.h"
#include "rpg_ui/character/UICraftItem.h"
#include "rpg_ui/character/UIList.h"
#include "rpg_ui/character/UINpcDialog.h"
#include "rpg_ui/character/UINpcDialogMenu.h"
#include "rpg_ui/character/UINpcSellItem.h"
#include "rpg_ui/character/UINpcSellItemSelectionManager.h"

namespace Varkendel {
namespace {

template <class T>
void Add(const char* name, Engine::ComponentTypes::Copier copy = nullptr) {
  if (!Engine::ComponentTypes::Find(name)) Engine::ComponentTypes::Register<T>(name, std::move(copy));
}

}  // namespace

void RegisterCharacterUiComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::RegisterUiComponentTypes();
    Add<TextWrapper>("TextWrapper");
    Add<UIList>("UIList", [](const Engine::Component& from, Engine::Component& to) {
      static_cast<UIList&>(to).doNotRemoveContainerChildren =
          static_cast<const UIList&>(from).doNotRemoveContainerChildren;
    });
    Add<UINpcDialogMenu>("UINpcDialogMenu");
    Add<UINpcSellItem>("UINpcSellItem");
    Add<UICraftItem>("UICraftItem");
    Add<UICharacterQuest>("UICharacterQuest");
    Add<UINpcSellItemSelectionManager>("UINpcSellItemSelectionManager",
                                       [](const Engine::Component& from, Engine::Component& to) {
                                         static_cast<UINpcSellItemSelectionManager&>(to).selectionMode =
                                             static_cast<const UINpcSellItemSelectionManager&>(from).selectionMode;
                                       });
    Add<UINpcDialog>("UINpcDialog", [](const Engine::Component& from, Engine::Component& to) {
      const auto& f = static_cast<const UINpcDialog&>(from);
      auto& t = static_cast<UINpcDialog&>(to);
      t.messageQuestAccept = f.messageQuestAccept;
      t.messageQuestDecline = f.messageQuestDecline;
      t.messageQuestAbandon = f.messageQuestAbandon;
      t.messageQuestComplete = f.messageQuestComplete;
      t.messageCraftItemConfirm = f.messageCraftItemConfirm;
      t.messageCraftItemCancel = f.messageCraftItemCancel;
      t.messageSaveRespawnPointConfirm = f.messageSaveRespawnPointConfirm;
      t.messageSaveRespawnPointCancel = f.messageSaveRespawnPointCancel;
      t.messageWarpConfirm = f.messageWarpConfirm;
      t.messageWarpCancel = f.messageWarpCancel;
      t.messageRefineItemConfirm = f.messageRefineItemConfirm;
      t.messageRefineItemCancel = f.messageRefineItemCancel;
      t.messageDismantleItemConfirm = f.messageDismantleItemConfirm;
      t.messageDismantleItemCancel = f.messageDismantleItemCancel;
      t.messagePlayerStorageConfirm = f.messagePlayerStorageConfirm;
      t.messagePlayerStorageCancel = f.messagePlayerStorageCancel;
      t.messageGuildStorageConfirm = f.messageGuildStorageConfirm;
      t.messageGuildStorageCancel = f.messageGuildStorageCancel;
      t.messageRepairItemConfirm = f.messageRepairItemConfirm;
      t.messageRepairItemCancel = f.messageRepairItemCancel;
    });
  });
}

}  // namespace Varkendel
