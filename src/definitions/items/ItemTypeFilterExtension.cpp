/*
 * Decides whether a stack's item kind is among those a filter includes, and picks the passing
 * stacks from a list.
 */
#include "definitions/items/ItemTypeFilterExtension.h"

#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/core/GameInstanceTypes.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/ItemExtension.h"

bool ItemTypeFilterExtension::Filter(const ItemTypeFilter& filter, const CharacterItem* item) {
  if (CharacterRelatesDataExtension::IsEmptySlot(item)) return false;
  const IItem* record = item->GetItem();
  // A record reports a single kind, so at most one line can match and their order does not matter.
  // With just includeArmor set, a shield fails, because it is its own kind; a stack whose item
  // record is missing fails as well.
  return (filter.includeJunk && ItemExtension::IsJunk(record)) ||
         (filter.includeArmor && ItemExtension::IsArmor(record)) ||
         (filter.includeWeapon && ItemExtension::IsWeapon(record)) ||
         (filter.includeShield && ItemExtension::IsShield(record)) ||
         (filter.includePotion && ItemExtension::IsPotion(record)) ||
         (filter.includeAmmo && ItemExtension::IsAmmo(record)) ||
         (filter.includeBuilding && ItemExtension::IsBuilding(record)) ||
         (filter.includePet && ItemExtension::IsPet(record)) ||
         (filter.includeSocketEnhancer && ItemExtension::IsSocketEnhancer(record)) ||
         (filter.includeMount && ItemExtension::IsMount(record)) ||
         (filter.includeSkill && ItemExtension::IsSkill(record));
}

std::vector<CharacterItemPtr> ItemTypeFilterExtension::Filters(const ItemTypeFilter& filter,
                                                               const std::vector<CharacterItemPtr>& fromList) {
  std::vector<CharacterItemPtr> result;
  for (const CharacterItemPtr& item : fromList) {
    // The result shares the source's stack objects, and rejected stacks leave no gap, so positions
    // may differ from the source.
    if (Filter(filter, item)) result.push_back(item);
  }
  return result;
}
