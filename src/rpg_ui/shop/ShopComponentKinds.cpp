/*
 * Registers the cash shop's and the banks' components by class name, once, on top of the window
 * kit's kinds.
 */
#include "rpg_ui/shop/ShopComponentKinds.h"

#include <mutex>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rpg_ui/kit/KitComponentKinds.h"
#include "rpg_ui/kit/TextWrapper.h"
#include "rpg_ui/kit/WindowKind.h"
#include "rpg_ui/shop/UICashShop.h"
#include "rpg_ui/shop/UICashShopItem.h"
#include "rpg_ui/shop/UICashShopSelectionManager.h"
#include "rpg_ui/shop/UIGoldBanks.h"

namespace Varkendel {

void RegisterShopComponentKinds() {
  static std::once_flag once;
  // This flag is separate from the kit's, which is why the nested registration below can finish.
  // Calling RegisterShopComponentKinds again from inside this lambda would wait on its own flag
  // forever.
  std::call_once(once, [] {
    RegisterKitComponentKinds();
    RegisterWindowKind<UICashShopItem>("UICashShopItem");
    RegisterWindowKind<UICashShopSelectionManager>("UICashShopSelectionManager");
    RegisterWindowKind<UICashShop>("UICashShop");
    RegisterWindowKind<UIPlayerBank>("UIPlayerBank");
    RegisterWindowKind<UIGuildBank>("UIGuildBank");
  });
}

}  // namespace Varkendel
