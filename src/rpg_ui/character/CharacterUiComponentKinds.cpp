#include "rpg_ui/character/CharacterUiComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rpg_ui/character/UICharacterQuest.h"
#include "rpg_ui/character/UICharacterQuestSelectionManager.h"
#include "rpg_ui/character/UICraftItem.h"
#include "rpg_ui/character/UICraftItemSelectionManager.h"
#include "rpg_ui/character/UINpcDialog.h"
#include "rpg_ui/character/UINpcDialogMenu.h"
#include "rpg_ui/character/UINpcSellItem.h"
#include "rpg_ui/character/UINpcSellItemSelectionManager.h"
#include "rpg_ui/kit/KitComponentKinds.h"
#include "rpg_ui/kit/TextWrapper.h"

namespace Varkendel {
void RegisterCharacterUiComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The windows are made of the kit's wrappers, lists and dialogs.
    RegisterKitComponentKinds();
    RegisterWindowKind<UINpcDialogMenu>("UINpcDialogMenu");
    RegisterWindowKind<UINpcSellItem>("UINpcSellItem");
    RegisterWindowKind<UICraftItem>("UICraftItem");
    RegisterWindowKind<UICharacterQuest>("UICharacterQuest");
    RegisterWindowKind<UINpcSellItemSelectionManager>("UINpcSellItemSelectionManager");
    RegisterWindowKind<UICraftItemSelectionManager>("UICraftItemSelectionManager");
    RegisterWindowKind<UICharacterQuestSelectionManager>("UICharacterQuestSelectionManager");
    RegisterWindowKind<UINpcDialog>("UINpcDialog");
  });
}

}  // namespace Varkendel
