#include "screens/menus/MenuComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menus/HowToPlayScreen.h"

namespace GameAssets::Scripts::Interface {

void RegisterMenuComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Content::RegisterComponent<HowToPlayScreen>("HowToPlayScreen"); });
}

}  // namespace GameAssets::Scripts::Interface
