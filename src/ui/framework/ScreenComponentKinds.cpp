/*
 * Makes the screen framework's types known to the engine under fixed names, in one pass per
 * process. The engine's own widgets go in first, then the font record, then the components.
 * Components pass through a helper that leaves a name alone if it is already registered, so this
 * pass can run after other code has registered some of them.
 */
#include "ui/framework/ScreenComponentKinds.h"

#include <mutex>

#include "base/text/TextFont.h"
#include "base/text/TranslationManager.h"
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
#include "ui/framework/BestRankUi.h"
#include "ui/framework/ButtonController.h"
#include "ui/framework/EmptyScreens.h"
#include "ui/framework/FailScreen.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/NotificationMessageUi.h"
#include "ui/framework/NotificationUi.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/ScreenInstanceButton.h"
#include "ui/framework/SuccessScreen.h"
#include "ui/framework/UiPanelBase.h"
#include "ui/framework/UiPointEffect.h"
#include "ui/framework/UiPulseEffect.h"
#include "ui/framework/UiSlideInEffect.h"
#include "ui/framework/UserInfoPanel.h"

namespace GameAssets::Scripts::Interface {
namespace {

template <class T>
void Add(const char* name) {
  // The check is by name only: an existing registration stays in force, whichever type it was made
  // for.
  if (!Engine::ComponentTypes::Find(name)) Engine::Content::RegisterComponent<T>(name);
}

}  // namespace

void RegisterScreenComponentKinds() {
  static std::once_flag once;
  // Concurrent callers wait here until the first has finished, so each returns with the names
  // registered. If the body throws, the flag stays unset and the next call runs it again.
  std::call_once(once, [] {
    // The screens' trees are made of the engine's widgets, which copies of them need too.
    Engine::RegisterUiComponentTypes();
    Engine::Content::Register<TextFont>("TextFont");
    // The strings are the keys that templates and scenes use, so renaming a class must not change
    // its string.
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
