/*
 * Ties the generic selection manager to cash shop records and their row type, with an event type
 * that hands listeners the UICashShopItem itself, so they need no cast.
 */
#pragma once

#include "engine/core/Event.h"
#include "screens/shop/UICashShopItem.h"
#include "ui/kit/SelectionEvents.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICashShopItemEvent : public Engine::Event<UICashShopItem*> {};

// The selection model of the cash shop's list.
class UICashShopSelectionManager
    : public UISelectionManagerT<const CashShopItem*, UICashShopItem, CashShopItemEvent, UICashShopItemEvent> {
 public:
  template <class V>
  void Fields(V& v) {
    UISelectionManager::Fields(v);
  }
};

}  // namespace Varkendel
