#include "screens/garage/GarageComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/garage/CrossPromoScreen.h"
#include "screens/garage/StoreButton.h"
#include "screens/garage/StoreScreen.h"

namespace GameAssets::Scripts::Interface {

void RegisterGarageComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<StoreScreen>("StoreScreen");
    Engine::Content::RegisterComponent<StoreButton>("StoreButton");
    Engine::Content::RegisterComponent<CrossPromoScreen>("CrossPromoScreen");
  });
}

}  // namespace GameAssets::Scripts::Interface
