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
#include "screens/framework/ScreenComponentKinds.h"

namespace Varkendel {
namespace {

template <class T>
void Add(const char* name) {
  // Without a Fields list the type would register without its copier and remapper, and copied
  // objects would lose their references unnoticed.
  static_assert(Engine::HasFields<T>);
  if (!Engine::ComponentTypes::Find(name)) Engine::Content::RegisterComponent<T>(name);
}

}  // namespace

void RegisterKitComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Rows and dialogs carry the engine's controls and the screens' canvases.
    Engine::RegisterUiComponentTypes();
    GameAssets::Scripts::Interface::RegisterScreenComponentKinds();
    Add<TextWrapper>("TextWrapper");
    Add<InputFieldWrapper>("InputFieldWrapper");
    Add<DropdownWrapper>("DropdownWrapper");
    Add<TextWrapperRegister>("TextWrapperRegister");
    Add<InputFieldWrapperRegister>("InputFieldWrapperRegister");
    Add<DropdownWrapperRegister>("DropdownWrapperRegister");
    Add<UIList>("UIList");
    Add<InputDialog>("InputDialog");
    Add<MessageDialog>("MessageDialog");
    Add<GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog>("GlobalDialog");
    Add<ScreenHistory>("ScreenHistory");
    Add<UIClick>("UIClick");
    Add<UIToggler>("UIToggler");
    Add<InterfaceItem>("InterfaceItem");
    Add<UILanguageText>("UILanguageText");
    Add<TextSetterByGameDataTitle>("TextSetterByGameDataTitle");
    Add<TextSetterByGameDataDescription>("TextSetterByGameDataDescription");
    Add<TextSetterByLocaleKey>("TextSetterByLocaleKey");
    Add<OnClickChangeLanguage>("OnClickChangeLanguage");
    Add<OnToggleChangeLanguage>("OnToggleChangeLanguage");
  });
}

}  // namespace Varkendel
