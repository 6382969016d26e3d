#pragma once

#include <cstdint>

#include "definitions/items/ICustomAimController.h"
#include "definitions/items/IItem.h"
#include "kinds/types/GameEntityTypes.h"

class CharacterItem;

// An item used from the inventory (on the server). `itemIndex` is the stack's index in the
// character's carried items and `characterItem` that stack; a refused use does nothing.
class IUsableItem : public virtual IItem, public virtual ICustomAimController {
 public:
  virtual void UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
                       const CharacterItem& characterItem) = 0;
};
