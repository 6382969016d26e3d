/*
 * Replaces null hands with separate empty records; repeating it changes nothing.
 */
#include "definitions/character/EquipWeapons.h"

void EquipWeapons::Validate() {
  if (!rightHand) rightHand = std::make_shared<CharacterItem>();
  if (!leftHand) leftHand = std::make_shared<CharacterItem>();
}
