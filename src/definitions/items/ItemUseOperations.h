#pragma once

#include <cstdint>

class CharacterItem;
class IItemUser;
class Item;
class MountItem;
class PetItem;
class PotionItem;
namespace Varkendel {
class BaseCharacterEntity;
class VehicleEntity;
}  // namespace Varkendel

// What using each usable kind does (server side). `itemIndex` is the stack's index in the
// user's carried items and `characterItem` that stack. Every refusal is silent.
struct ItemUseOperations {
  // The entity's item-user side, or null when the entity offers none.
  static IItemUser* FindUser(Varkendel::BaseCharacterEntity& characterEntity);

  // Consumes one unit, then applies the potion buff of `dataId` at the stack's level.
  static void UsePotion(int32_t dataId, IItemUser& user, int16_t itemIndex, const CharacterItem& characterItem);
  // Consumes one unit, calls back every pet, then summons a new pet of `dataId` at the stack's
  // level and experience.
  static void UsePet(int32_t dataId, IItemUser& user, int16_t itemIndex, const CharacterItem& characterItem);
  // Mounts without consuming.
  static void UseMount(Varkendel::VehicleEntity* mountEntity, IItemUser& user, const CharacterItem& characterItem);
  // The all-in-one item: by its kind.
  static void UseLegacy(const Item& item, IItemUser& user, int16_t itemIndex, const CharacterItem& characterItem);
};
