#pragma once

#include "definitions/items/BaseWeaponAbility.h"

class CharacterItem;
class IWeaponAbilityController;

namespace Varkendel {

// The right-hand weapon's ability as the player controller runs it. Equipping keeps the current
// ability, and its state, while the right hand's weapon gives the same one; two weapons, or none
// in the right hand, leave no ability.
class ControllerWeaponAbility {
 public:
  BaseWeaponAbility* Ability() const { return ability_; }
  WeaponAbilityState State() const { return state_; }

  void SetupEquipWeapons(IWeaponAbilityController& controller, const CharacterItem& rightHand,
                         const CharacterItem& leftHand);
  void Activate();
  void Deactivate();
  void Update(float deltaTime);
  // Death: the ability ends at once.
  void ForceDeactivated();
  void Release();

 private:
  BaseWeaponAbility* ability_ = nullptr;
  WeaponAbilityState state_ = WeaponAbilityState::Deactivated;
};

}  // namespace Varkendel
