/*
 * Makes the cash shop and bank components known by class name, at most once per process, whichever
 * thread asks first.
 */
#include "screens/shop/ShopComponentKinds.h"

#include <mutex>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/shop/UICashShop.h"
#include "screens/shop/UICashShopItem.h"
#include "screens/shop/UICashShopSelectionManager.h"
#include "screens/shop/UIGoldBanks.h"
#include "ui/kit/KitComponentKinds.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/WindowKind.h"

namespace Varkendel {

void RegisterShopComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The kit's kinds are registered in the same step, so a caller that wants the shop needs no
    // separate call for them. UIBaseBank is absent below because its pure virtual methods make it
    // impossible to create.
    RegisterKitComponentKinds();
    RegisterWindowKind<UICashShopItem>("UICashShopItem");
    RegisterWindowKind<UICashShopSelectionManager>("UICashShopSelectionManager");
    RegisterWindowKind<UICashShop>("UICashShop");
    RegisterWindowKind<UIPlayerBank>("UIPlayerBank");
    RegisterWindowKind<UIGuildBank>("UIGuildBank");
  });
}

}  // namespace Varkendel
