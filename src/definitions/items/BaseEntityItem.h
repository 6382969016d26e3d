#pragma once

#include "definitions/items/BaseUsableItem.h"

// A usable item that carries the template of the entity its use brings in (the pet it summons,
// the vehicle it seats its user on), read through the kind's getter `Get`; the game instance
// learns the template with the item's relations. Instantiated in BaseEntityItem.cpp for the
// kinds there are.
template <class Interface, class Entity, Entity* (Interface::*Get)() const>
class BaseEntityItem : public BaseUsableItem, public virtual Interface {
 public:
  void PrepareRelatesData() override;
};
