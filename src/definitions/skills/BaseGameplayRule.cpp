/*
 * Holds the rule's default socket count, which ignores the character and which a subclass may
 * override.
 */
#include "definitions/skills/BaseGameplayRule.h"

#include "definitions/character/CharacterItem.h"
#include "definitions/items/IEquipmentItem.h"

uint8_t BaseGameplayRule::GetItemMaxSocket(const IPlayerCharacterData&, const CharacterItem& characterItem) const {
  const IEquipmentItem* equipment = characterItem.GetEquipmentItem();
  return equipment ? equipment->GetMaxSocket() : 0;
}
