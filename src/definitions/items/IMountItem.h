/*
 * Extends a usable item with the vehicle entity to mount.
 */
#pragma once

#include "definitions/items/IUsableItem.h"

class IMountItem : public virtual IUsableItem {
 public:
  virtual Varkendel::VehicleEntity* GetMountEntity() const = 0;
};
