/*
 * Registers the window kit's component types under their class names in one run-once step, after
 * the engine's UI types and the screens' kinds. The shop and lobby registries call it before they
 * add their own kinds, and whichever comes first does the work. A name that is already registered
 * is skipped, so another registry may list the same one.
 */
#include "rpg_ui/kit/KitComponentKinds.h"

#include <mutex>

#include "data/base/BaseGameData.h"
#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponentTypes.h"
#include "rpg_ui/kit/DropdownWrapper.h"
#include "rpg_ui/kit/GlobalDialog.h"
#include "rpg_ui/kit/InputDialog.h"
#include "rpg_ui/kit/InputFieldWrapper.h"
#include "rpg_ui/kit/InterfaceItem.h"
#include "rpg_ui/kit/LanguageTextComponents.h"
#include "rpg_ui/kit/MessageDialog.h"
#include "rpg_ui/kit/ScreenHistory.h"
#include "rpg_ui/kit/TextWrapper.h"
#include "rpg_ui/kit/UIClick.h"
#include "rpg_ui/kit/UIList.h"
#include "rpg_ui/kit/UIToggler.h"
#include "rpg_ui/kit/UiComponentRegisters.h"
#include "rpg_ui/kit/WindowKind.h"
#include "screens/framework/ScreenComponentKinds.h"

namespace Varkendel {
void RegisterKitComponentKinds() {
  static std::once_flag once;
  // Concurrent callers wait here until the list is finished, so a caller that returns can rely on
  // the names below. If the list throws, the flag stays unset and the next call runs it again,
  // skipping the names that were already entered.
  std::call_once(once, [] {
    // Rows and dialogs carry the engine's controls and the screens' canvases.
    Engine::RegisterUiComponentTypes();
    GameAssets::Scripts::Interface::RegisterScreenComponentKinds();
    // The string is the key by which the type is found, so it must match the name that templates
    // carry. Renaming the class does not change it.
    RegisterWindowKind<TextWrapper>("TextWrapper");
    RegisterWindowKind<InputFieldWrapper>("InputFieldWrapper");
    RegisterWindowKind<DropdownWrapper>("DropdownWrapper");
    RegisterWindowKind<TextWrapperRegister>("TextWrapperRegister");
    RegisterWindowKind<InputFieldWrapperRegister>("InputFieldWrapperRegister");
    RegisterWindowKind<DropdownWrapperRegister>("DropdownWrapperRegister");
    RegisterWindowKind<UIList>("UIList");
    RegisterWindowKind<InputDialog>("InputDialog");
    RegisterWindowKind<MessageDialog>("MessageDialog");
    // The type is registered by its bare name although it sits in another namespace. A second type
    // with the same bare name would be skipped without a message.
    RegisterWindowKind<GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog>("GlobalDialog");
    RegisterWindowKind<ScreenHistory>("ScreenHistory");
    RegisterWindowKind<UIClick>("UIClick");
    RegisterWindowKind<UIToggler>("UIToggler");
    RegisterWindowKind<InterfaceItem>("InterfaceItem");
    RegisterWindowKind<UILanguageText>("UILanguageText");
    RegisterWindowKind<TextSetterByGameDataTitle>("TextSetterByGameDataTitle");
    RegisterWindowKind<TextSetterByGameDataDescription>("TextSetterByGameDataDescription");
    RegisterWindowKind<TextSetterByLocaleKey>("TextSetterByLocaleKey");
    RegisterWindowKind<OnClickChangeLanguage>("OnClickChangeLanguage");
    RegisterWindowKind<OnToggleChangeLanguage>("OnToggleChangeLanguage");
  });
}

}  // namespace Varkendel
