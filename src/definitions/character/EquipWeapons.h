#pragma once

#include <memory>

#include "definitions/character/CharacterItem.h"

// One weapon set: the items in the right and the left hand. An empty hand holds an empty item
// record (never null once validated); the shared CharacterItem::Empty() is const and is never
// put into a hand.
class EquipWeapons {
 public:
  CharacterItemPtr rightHand = std::make_shared<CharacterItem>();
  CharacterItemPtr leftHand = std::make_shared<CharacterItem>();

  // A null hand becomes a new empty item record; a present hand is left as it is.
  void Validate();
};

using EquipWeaponsPtr = std::shared_ptr<EquipWeapons>;
