/*
 * Takes an item's socket limit from its equipment data, whoever the character is.
 */
#include "data/skills/BaseGameplayRule.h"

#include "data/items/IEquipmentItem.h"
#include "records/character/CharacterItem.h"

uint8_t BaseGameplayRule::GetItemMaxSocket(const IPlayerCharacterData&, const CharacterItem& characterItem) const {
  const IEquipmentItem* equipment = characterItem.GetEquipmentItem();
  // An item without equipment data gets 0 sockets.
  return equipment ? equipment->GetMaxSocket() : 0;
}
