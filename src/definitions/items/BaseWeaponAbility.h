#pragma once

#include <cstdint>

#include "definitions/character/CharacterItem.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

class IWeaponAbilityController;

#define WEAPON_ABILITY_STATE_VALUES(X) X(Deactivated, 0) X(Activated, 1) X(Deactivating, 2) X(Activating, 3)
enum class WeaponAbilityState : int32_t { WEAPON_ABILITY_STATE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(WeaponAbilityState, WEAPON_ABILITY_STATE_VALUES);
#undef WEAPON_ABILITY_STATE_VALUES

// A second action a weapon gives its owning player (a scope zoom). Runs on the owning client
// through the player controller, which sets it up with itself and the right-hand stack, keeps
// the state and calls the operations below (see WeaponAbilityDriver). One asset is shared by
// every weapon that names it.
class BaseWeaponAbility : public Engine::DataAsset {
 public:
  // Stores both; the controller must outlive the set-up (it calls Desetup before it goes).
  virtual void Setup(IWeaponAbilityController* controller, const CharacterItem& weapon);
  // Forgets the controller and the stack, so nothing reaches a controller that is gone.
  virtual void Desetup();
  virtual void ForceDeactivated() {}
  virtual void OnPreActivate() = 0;
  virtual WeaponAbilityState UpdateActivation(WeaponAbilityState state, float deltaTime) = 0;
  virtual void OnPreDeactivate() = 0;

  IWeaponAbilityController* Controller() const { return controller; }
  const CharacterItem& Weapon() const { return weapon; }

  template <class V>
  void Fields(V&) {}

 protected:
  IWeaponAbilityController* controller = nullptr;
  CharacterItem weapon;
};
