/*
 * Extends a usable item with the building entity it places.
 */
#pragma once

#include "definitions/items/IUsableItem.h"

class IBuildingItem : public virtual IUsableItem {
 public:
  virtual Varkendel::BuildingEntity* GetBuildingEntity() const = 0;
};
