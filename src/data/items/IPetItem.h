#pragma once

#include "data/items/IUsableItem.h"

class IPetItem : public virtual IUsableItem {
 public:
  virtual Varkendel::BaseMonsterCharacterEntity* GetPetEntity() const = 0;
};
