/*
 * Lets callers read a usable item's buff without knowing its class.
 */
#pragma once

#include "data/items/IUsableItem.h"
#include "data/stats/Buff.h"

class IPotionItem : public virtual IUsableItem {
 public:
  virtual const Buff& GetBuff() const = 0;
};
