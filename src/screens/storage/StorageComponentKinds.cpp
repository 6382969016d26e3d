/*
 * Registers the two storage windows under their kind names, after the item kinds, behind a once
 * flag that turns repeated calls into no-ops and makes concurrent callers wait for the first.
 */
#include "screens/storage/StorageComponentKinds.h"

#include <mutex>

#include "engine/core/Transform.h"
#include "screens/items/ItemsComponentKinds.h"
#include "screens/items/UICharacterItem.h"
#include "screens/storage/UICampfireItems.h"
#include "screens/storage/UIStorageItems.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/WindowKind.h"

namespace Varkendel {

void RegisterStorageComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterItemsComponentKinds();
    RegisterWindowKind<UIStorageItems>("UIStorageItems");
    RegisterWindowKind<UICampfireItems>("UICampfireItems");
  });
}

}  // namespace Varkendel
