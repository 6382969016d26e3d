/*
 * Extends a usable item with the character entity of its pet.
 */
#pragma once

#include "definitions/items/IUsableItem.h"

class IPetItem : public virtual IUsableItem {
 public:
  virtual Varkendel::BaseCharacterEntity* GetPetEntity() const = 0;
};
