/*
 * Makes the screens' component types available by name, so that content can refer to them as
 * strings. One guarded call does the whole job: the engine's own widgets come first, then the font
 * type, then each screen component through a helper that skips names already taken. The names are
 * lookup keys, so renaming a class must not change its string while content still uses it.
 */
#include "screens/framework/ScreenComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponentTypes.h"
#include "screens/framework/BestRankUi.h"
#include "screens/framework/ButtonController.h"
#include "screens/framework/EmptyScreens.h"
#include "screens/framework/FailScreen.h"
#include "screens/framework/InterfaceManager.h"
#include "screens/framework/NotificationMessageUi.h"
#include "screens/framework/NotificationUi.h"
#include "screens/framework/OverlayScreen.h"
#include "screens/framework/ScreenBase.h"
#include "screens/framework/ScreenInstanceButton.h"
#include "screens/framework/SuccessScreen.h"
#include "screens/framework/TextFont.h"
#include "screens/framework/TranslationManager.h"
#include "screens/framework/UiPanelBase.h"
#include "screens/framework/UiPointEffect.h"
#include "screens/framework/UiPulseEffect.h"
#include "screens/framework/UiSlideInEffect.h"
#include "screens/framework/UserInfoPanel.h"

namespace GameAssets::Scripts::Interface {
namespace {

// Looks the name up first and leaves an existing registration in place, whatever type it was made
// with. If "FailScreen" is already known, Add<FailScreen> changes nothing.
template <class T>
void Add(const char* name) {
  if (!Engine::ComponentTypes::Find(name)) Engine::Content::RegisterComponent<T>(name);
}

}  // namespace

void RegisterScreenComponentKinds() {
  // The flag is shared by all callers in the process: later calls return without work, and a call
  // that arrives during the first one waits until the registration has finished.
  static std::once_flag once;
  std::call_once(once, [] {
    // The screens' trees are made of the engine's widgets, which copies of them need too.
    Engine::RegisterUiComponentTypes();
    // This goes through Register without the name check in Add, so here only the once flag keeps
    // it from being repeated.
    Engine::Content::Register<TextFont>("TextFont");
    Add<ScreenBase>("ScreenBase");
    Add<BigMapScreen>("BigMapScreen");
    Add<CharactersDialog>("CharactersDialog");
    Add<UiPanelBase>("UiPanelBase");
    Add<InterfaceManager>("InterfaceManager");
    Add<ScreenInstanceButton>("ScreenInstanceButton");
    Add<OverlayScreen>("OverlayScreen");
    Add<NotificationUi>("NotificationUi");
    Add<NotificationMessageUi>("NotificationMessageUi");
    Add<FailScreen>("FailScreen");
    Add<SuccessScreen>("SuccessScreen");
    Add<UserInfoPanel>("UserInfoPanel");
    Add<TranslationManager>("TranslationManager");
    Add<ButtonController>("ButtonController");
    Add<BestRankUi>("BestRankUi");
    Add<UiPointEffect>("UiPointEffect");
    Add<UiPulseEffect>("UiPulseEffect");
    Add<UiSlideInEffect>("UiSlideInEffect");
    Add<DriftUi>("DriftUi");
  });
}

}  // namespace GameAssets::Scripts::Interface
