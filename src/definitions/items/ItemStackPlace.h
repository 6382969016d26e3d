#pragma once

#include <cstdint>
#include <functional>

#include "definitions/character/CharacterItem.h"

class ICharacterData;

// Where an upgraded stack lives: the stack (null when the place holds nothing or the index is
// out of range), how a change is put back, and how the stack is destroyed there.
struct ItemStackPlace {
  CharacterItemPtr stack;
  std::function<void()> writeBack;
  std::function<void()> destroy;

  static ItemStackPlace RightHand(ICharacterData& character);
  static ItemStackPlace LeftHand(ICharacterData& character);
  static ItemStackPlace EquipItem(ICharacterData& character, int32_t index);
  // A destroyed list stack leaves an empty slot in slot-limit mode and is removed otherwise.
  static ItemStackPlace NonEquipItem(ICharacterData& character, int32_t index);
};
