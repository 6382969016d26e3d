#pragma once

#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/rules/CharacterStatsExtension.h"

// Calls `visit(item, isHand)` for every occupied equipment slot of `data` in the order the stat
// sums use: the worn items, then the right and the left hand of the active weapon set.
template <class Visit>
void ForEachEquipped(const ICharacterData& data, Visit visit) {
  for (const CharacterItemPtr& item : data.EquipItems())
    if (CharacterRelatesDataExtension::NotEmptySlot(item)) visit(*item, false);
  if (const EquipWeapons* weapons = CharacterStatsExtension::GetActiveWeaponSet(data)) {
    if (CharacterRelatesDataExtension::NotEmptySlot(weapons->rightHand)) visit(*weapons->rightHand, true);
    if (CharacterRelatesDataExtension::NotEmptySlot(weapons->leftHand)) visit(*weapons->leftHand, true);
  }
}
