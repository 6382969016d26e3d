/*
 * Lets callers reach a usable item's pet entity without knowing its class.
 */
#pragma once

#include "data/items/IUsableItem.h"

class IPetItem : public virtual IUsableItem {
 public:
  virtual Varkendel::BaseCharacterEntity* GetPetEntity() const = 0;
};
