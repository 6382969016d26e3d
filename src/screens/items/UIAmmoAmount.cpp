/*
 * Shows loaded and reserve ammo for the right and left hand of a character. Enabling the view
 * draws it once and subscribes to item changes, each of which redraws both hands from the owning
 * player's current data; disabling ends the subscription.
 */
#include "screens/items/UIAmmoAmount.h"

#include "definitions/character/CharacterItem.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "engine/core/GameObject.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

void UIAmmoAmount::OnEnable() {
  // Nothing is received while disabled, so the texts are brought up to date before listening
  // starts.
  UpdateOwningCharacterData();
  // The mask is 31 without 16, which is 15: gold has no effect on ammo. The callback goes through
  // a reference to the view and does nothing when that yields null.
  events_.Subscribe(
      [self = Engine::Ref<UIAmmoAmount>(this)] {
        if (UIAmmoAmount* view = self.Get()) view->UpdateOwningCharacterData();
      },
      OwningItemEvents::kAll & ~OwningItemEvents::kGold);
}

void UIAmmoAmount::OnDisable() { events_.Unsubscribe(); }

void UIAmmoAmount::UpdateData(ICharacterData* character) {
  // Must be stored before the hands are updated, because UpdateHand counts the reserve from this
  // field.
  character_ = character;
  EquipWeaponsPtr weapons = character ? character->EquipWeapons() : nullptr;
  UpdateHand(weapons ? weapons->rightHand.get() : nullptr, uiRightHandAmmoRoot.Get(), uiTextRightHandCurrentAmmo.Get(),
             uiTextRightHandReserveAmmo.Get());
  UpdateHand(weapons ? weapons->leftHand.get() : nullptr, uiLeftHandAmmoRoot.Get(), uiTextLeftHandCurrentAmmo.Get(),
             uiTextLeftHandReserveAmmo.Get());
}

// Walks from record to weapon to weapon type to ammo type. A null at any step means no ammo is
// needed, and the hand's parts are switched off.
void UIAmmoAmount::UpdateHand(const CharacterItem* record, Engine::GameObject* root, TextWrapper* current,
                              TextWrapper* reserve) {
  const IWeaponItem* weapon = record ? record->GetWeaponItem() : nullptr;
  const WeaponType* type = weapon ? weapon->GetWeaponType() : nullptr;
  const AmmoType* ammoType = type ? type->requireAmmoType : nullptr;
  const bool needsAmmo = ammoType != nullptr;
  if (root) root->SetActive(needsAmmo);
  if (current) {
    // needsAmmo being true proves that weapon and record are not null. A weapon that needs ammo
    // but has capacity 0 shows only its reserve.
    const bool shown = needsAmmo && weapon->GetAmmoCapacity() > 0;
    current->GetGameObject().SetActive(shown);
    if (shown) current->SetText(UiTexts::Number(record->ammo));
  }
  if (reserve) {
    reserve->GetGameObject().SetActive(needsAmmo);
    if (needsAmmo)
      reserve->SetText(UiTexts::Number(character_ ? CharacterInventoryExtension::CountAmmos(character_, ammoType) : 0));
  }
}

}  // namespace Varkendel
