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
namespace {

template <class T>
void Add(const char* name) {
  // Without a Fields list the type would register without its copier and remapper, and copied
  // rows would lose their references unnoticed.
  static_assert(Engine::HasFields<T>);
  if (!Engine::ComponentTypes::Find(name)) Engine::Content::RegisterComponent<T>(name);
}

}  // namespace

void RegisterCharacterUiComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The windows are made of the kit's wrappers, lists and dialogs.
    RegisterKitComponentKinds();
    Add<UINpcDialogMenu>("UINpcDialogMenu");
    Add<UINpcSellItem>("UINpcSellItem");
    Add<UICraftItem>("UICraftItem");
    Add<UICharacterQuest>("UICharacterQuest");
    Add<UINpcSellItemSelectionManager>("UINpcSellItemSelectionManager");
    Add<UICraftItemSelectionManager>("UICraftItemSelectionManager");
    Add<UICharacterQuestSelectionManager>("UICharacterQuestSelectionManager");
    Add<UINpcDialog>("UINpcDialog");
  });
}

}  // namespace Varkendel
