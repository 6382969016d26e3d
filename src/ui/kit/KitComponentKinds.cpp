/*
 * Gives the window kit's component types their names, once per process. The engine's controls and
 * the screen kinds are registered first, then each kit class through RegisterWindowKind with its
 * name as a string.
 */
#include "ui/kit/KitComponentKinds.h"

#include <mutex>

#include "base/records/BaseGameData.h"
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
#include "ui/framework/ScreenComponentKinds.h"
#include "ui/kit/DropdownWrapper.h"
#include "ui/kit/GlobalDialog.h"
#include "ui/kit/InputDialog.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/InterfaceItem.h"
#include "ui/kit/LanguageTextComponents.h"
#include "ui/kit/MessageDialog.h"
#include "ui/kit/ScreenHistory.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIClick.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UIToggler.h"
#include "ui/kit/UiComponentRegisters.h"
#include "ui/kit/WindowKind.h"

namespace Varkendel {
void RegisterKitComponentKinds() {
  // call_once makes a second thread wait until the first has finished, so every caller returns
  // with the full set registered. Should the lambda throw, the flag stays unset and the next call
  // runs it again from the start.
  static std::once_flag once;
  std::call_once(once, [] {
    // Rows and dialogs carry the engine's controls and the screens' canvases.
    Engine::RegisterUiComponentTypes();
    GameAssets::Scripts::Interface::RegisterScreenComponentKinds();
    // Each string repeats the class name without its namespace. Templates refer to components by
    // these names, so renaming a string affects the templates that use it.
    RegisterWindowKind<TextWrapper>("TextWrapper");
    RegisterWindowKind<InputFieldWrapper>("InputFieldWrapper");
    RegisterWindowKind<DropdownWrapper>("DropdownWrapper");
    RegisterWindowKind<TextWrapperRegister>("TextWrapperRegister");
    RegisterWindowKind<InputFieldWrapperRegister>("InputFieldWrapperRegister");
    RegisterWindowKind<DropdownWrapperRegister>("DropdownWrapperRegister");
    RegisterWindowKind<UIList>("UIList");
    RegisterWindowKind<InputDialog>("InputDialog");
    RegisterWindowKind<MessageDialog>("MessageDialog");
    // Lives in another namespace than the rest of the kit but is registered under its plain name
    // like the others.
    RegisterWindowKind<GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog>("GlobalDialog");
    RegisterWindowKind<ScreenHistory>("ScreenHistory");
    RegisterWindowKind<UIClick>("UIClick");
    RegisterWindowKind<UIToggler>("UIToggler");
    RegisterWindowKind<InterfaceItem>("InterfaceItem");
    RegisterWindowKind<UILanguageText>("UILanguageText");
    RegisterWindowKind<TextSetterByGameDataTitle>("TextSetterByGameDataTitle");
    RegisterWindowKind<TextSetterByGameDataDescription>("TextSetterByGameDataDescription");
    RegisterWindowKind<TextSetterByLocaleKey>("TextSetterByLocaleKey");
    // This class and the next visit no fields, so a template can place them but has no values to
    // give them.
    RegisterWindowKind<OnClickChangeLanguage>("OnClickChangeLanguage");
    RegisterWindowKind<OnToggleChangeLanguage>("OnToggleChangeLanguage");
  });
}

}  // namespace Varkendel
