/*
 * Keeps one weapon ability current and steps its state. Equipment changes choose the ability, the
 * toggle starts a transition, and Update lets the ability decide when that transition is finished.
 * Death and release cut it short.
 */
#include "definitions/items/WeaponAbilityDriver.h"

#include "definitions/character/CharacterItem.h"
#include "definitions/items/IWeaponItem.h"

void WeaponAbilityDriver::OnEquipWeaponsChanged(IWeaponAbilityController& controller, const CharacterItem& rightHand,
                                                const CharacterItem& leftHand) {
  const IWeaponItem* right = rightHand.GetWeaponItem();
  // An off-hand weapon rules the ability out: a rifle alone gives its ability, a rifle with a
  // second weapon gives none.
  const bool oneWeapon = right != nullptr && leftHand.GetWeaponItem() == nullptr;
  BaseWeaponAbility* next = oneWeapon ? right->GetWeaponAbility() : nullptr;
  if (next != weaponAbility_) {
    Release();
    if (next != nullptr) {
      // Stored only after Setup returns, so if Setup throws, the null left by Release stays in
      // place.
      next->Setup(&controller, rightHand);
      weaponAbility_ = next;
    }
  } else if (weaponAbility_ != nullptr && weaponAbilityState_ != WeaponAbilityState::Deactivated) {
    // Another weapon sharing the same ability: it stays set up, but the zoom under way must not
    // outlive the weapon that started it.
    weaponAbility_->ForceDeactivated();
  }
  weaponAbilityState_ = WeaponAbilityState::Deactivated;
}

void WeaponAbilityDriver::ToggleWeaponAbility() {
  if (weaponAbility_ == nullptr) return;
  switch (weaponAbilityState_) {
    case WeaponAbilityState::Deactivated:
    // Toggling in mid-transition reverses it at once: Activating becomes Deactivating and the
    // other way round.
    case WeaponAbilityState::Deactivating:
      weaponAbility_->OnPreActivate();
      weaponAbilityState_ = WeaponAbilityState::Activating;
      break;
    case WeaponAbilityState::Activated:
    case WeaponAbilityState::Activating:
      weaponAbility_->OnPreDeactivate();
      weaponAbilityState_ = WeaponAbilityState::Deactivating;
      break;
  }
}

void WeaponAbilityDriver::Update(float deltaTime) {
  if (weaponAbility_ == nullptr) return;
  // Settled states are skipped, so the ability is called only while a transition runs.
  if (weaponAbilityState_ == WeaponAbilityState::Activating || weaponAbilityState_ == WeaponAbilityState::Deactivating)
    weaponAbilityState_ = weaponAbility_->UpdateActivation(weaponAbilityState_, deltaTime);
}

void WeaponAbilityDriver::OnDead() {
  if (weaponAbility_ == nullptr || weaponAbilityState_ == WeaponAbilityState::Deactivated) return;
  weaponAbility_->ForceDeactivated();
  weaponAbilityState_ = WeaponAbilityState::Deactivated;
}

void WeaponAbilityDriver::Release() {
  BaseWeaponAbility* current = weaponAbility_;
  // Both members are cleared before Desetup runs, so the driver already reports no ability during
  // that call.
  weaponAbility_ = nullptr;
  weaponAbilityState_ = WeaponAbilityState::Deactivated;
  if (current != nullptr) current->Desetup();
}
