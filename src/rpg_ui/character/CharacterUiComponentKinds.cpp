#include "rpg_ui/character/CharacterUiComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponentTypes.h"
#include "rpg_ui/character/DropdownWrapper.h"
#include "rpg_ui/character/InputFieldWrapper.h"
#include "rpg_ui/character/TextWrapper.h"
#include "rpg_ui/character/UICharacterQuest.h"
#include "rpg_ui/character/UICraftItem.h"
#include "rpg_ui/character/UIList.h"
#include "rpg_ui/character/UINpcDialog.h"
#include "rpg_ui/character/UINpcDialogMenu.h"
#include "rpg_ui/character/UINpcSellItem.h"
#include "rpg_ui/character/UINpcSellItemSelectionManager.h"
#include "rpg_ui/character/UiComponentRegisters.h"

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
    // Rows carry the engine's texts and images, which copies of them need too.
    Engine::RegisterUiComponentTypes();
    Add<TextWrapper>("TextWrapper");
    Add<InputFieldWrapper>("InputFieldWrapper");
    Add<DropdownWrapper>("DropdownWrapper");
    Add<TextWrapperRegister>("TextWrapperRegister");
    Add<InputFieldWrapperRegister>("InputFieldWrapperRegister");
    Add<DropdownWrapperRegister>("DropdownWrapperRegister");
    Add<UIList>("UIList");
    Add<UINpcDialogMenu>("UINpcDialogMenu");
    Add<UINpcSellItem>("UINpcSellItem");
    Add<UICraftItem>("UICraftItem");
    Add<UICharacterQuest>("UICharacterQuest");
    Add<UINpcSellItemSelectionManager>("UINpcSellItemSelectionManager");
    Add<UINpcDialog>("UINpcDialog");
  });
}

}  // namespace Varkendel
