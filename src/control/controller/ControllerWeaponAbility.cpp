/*
 * Runs the equipped weapon's ability through its cycle of deactivated, activating, activated and
 * deactivating. SetupEquipWeapons picks the ability, Activate and Deactivate start a transition,
 * and Update, called every frame, lets the ability carry it out. Without an ability the state
 * stays Deactivated and the calls do nothing.
 */
#include "control/controller/ControllerWeaponAbility.h"

#include "definitions/character/CharacterItem.h"
#include "definitions/items/IWeaponItem.h"

namespace Varkendel {

void ControllerWeaponAbility::SetupEquipWeapons(IWeaponAbilityController& controller, const CharacterItem& rightHand,
                                                const CharacterItem& leftHand) {
  const IWeaponItem* right = rightHand.GetWeaponItem();
  if (!right || leftHand.GetWeaponItem()) {
    Release();
    return;
  }
  BaseWeaponAbility* next = right->GetWeaponAbility();
  if (next == ability_) return;
  // The old ability is taken down before the new one is set up. A weapon without an ability ends
  // here with none and the state reset.
  Release();
  ability_ = next;
  if (ability_) ability_->Setup(&controller, rightHand);
}

void ControllerWeaponAbility::Activate() {
  if (!ability_) return;
  // A deactivation still under way may be turned back; a repeated call while activating or
  // activated is ignored, so OnPreActivate runs once per activation.
  if (state_ != WeaponAbilityState::Deactivated && state_ != WeaponAbilityState::Deactivating) return;
  ability_->OnPreActivate();
  state_ = WeaponAbilityState::Activating;
}

void ControllerWeaponAbility::Deactivate() {
  if (!ability_) return;
  if (state_ != WeaponAbilityState::Activated && state_ != WeaponAbilityState::Activating) return;
  ability_->OnPreDeactivate();
  state_ = WeaponAbilityState::Deactivating;
}

void ControllerWeaponAbility::Update(float deltaTime) {
  if (!ability_) return;
  if (state_ == WeaponAbilityState::Activating || state_ == WeaponAbilityState::Deactivating)
    state_ = ability_->UpdateActivation(state_, deltaTime);
}

void ControllerWeaponAbility::ForceDeactivated() {
  if (!ability_ || state_ == WeaponAbilityState::Deactivated) return;
  ability_->ForceDeactivated();
  state_ = WeaponAbilityState::Deactivated;
}

void ControllerWeaponAbility::Release() {
  BaseWeaponAbility* current = ability_;
  // The fields are cleared before Desetup, so a call back into this object from there finds no
  // ability and cannot release it twice.
  ability_ = nullptr;
  state_ = WeaponAbilityState::Deactivated;
  if (current) current->Desetup();
}

}  // namespace Varkendel
