/*
 * Keeps its own copy of the weapon stack but only borrows the controller between Setup and
 * Desetup.
 */
#include "definitions/items/BaseWeaponAbility.h"

void BaseWeaponAbility::Setup(IWeaponAbilityController* newController, const CharacterItem& newWeapon) {
  controller = newController;
  weapon = newWeapon;
}

void BaseWeaponAbility::Desetup() {
  controller = nullptr;
  weapon = CharacterItem{};
}
