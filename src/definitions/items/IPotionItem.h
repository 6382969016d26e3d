/*
 * Extends a usable item with a buff, returned by reference.
 */
#pragma once

#include "definitions/items/IUsableItem.h"
#include "definitions/stats/Buff.h"

class IPotionItem : public virtual IUsableItem {
 public:
  virtual const Buff& GetBuff() const = 0;
};
