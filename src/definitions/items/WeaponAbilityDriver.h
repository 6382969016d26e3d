#pragma once

#include "definitions/items/BaseWeaponAbility.h"

class CharacterItem;
class IWeaponAbilityController;

// The owning player's weapon-ability state: which ability the weapons in hand give and where its
// transition stands. The player controller holds one and forwards to it its equipment changes,
// the weapon-ability input, its frames and its character's death. Owning client only.
class WeaponAbilityDriver {
 public:
  BaseWeaponAbility* GetWeaponAbility() const { return weaponAbility_; }
  WeaponAbilityState GetWeaponAbilityState() const { return weaponAbilityState_; }

  // With a weapon in the right hand and none in the left, that weapon's ability becomes current
  // (set up with the controller and the right-hand stack) when it differs from the current one;
  // otherwise no ability is current. A dropped ability gets Desetup; the state becomes
  // Deactivated. Throws what the new ability's Setup throws, leaving no ability current.
  void OnEquipWeaponsChanged(IWeaponAbilityController& controller, const CharacterItem& rightHand,
                             const CharacterItem& leftHand);
  // The weapon-ability input: starts a zoom in from Deactivated or Deactivating and a zoom out
  // from Activated or Activating. Does nothing without an ability.
  void ToggleWeaponAbility();
  // Every frame: advances a transition by the frame time.
  void Update(float deltaTime);
  // The owning character died: ends the ability at once.
  void OnDead();
  // Drops the ability (Desetup); the controller calls this before it goes away.
  void Release();

 private:
  BaseWeaponAbility* weaponAbility_ = nullptr;
  WeaponAbilityState weaponAbilityState_ = WeaponAbilityState::Deactivated;
};
