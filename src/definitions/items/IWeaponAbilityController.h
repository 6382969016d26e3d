#pragma once

#include <cstdint>

class BaseWeaponAbility;

// What every weapon ability sees of the owning player's controller. The controller sets an
// ability up with itself and drops it (Desetup) before it goes away.
class IWeaponAbilityController {
 public:
  virtual ~IWeaponAbilityController() = default;

  // Passes one hide request to the owning character's model manager (the model is hidden while
  // any setter asks for it); does nothing while the controller has no character.
  virtual void SetOwningCharacterIsHide(uint8_t setter, bool isHide) = 0;
  // The ability of the weapon in hand (the HUD's zoom button reads it); none without one.
  virtual BaseWeaponAbility* WeaponAbility() const { return nullptr; }
};
