#pragma once

#include "engine/core/Ref.h"
#include "screens/items/OwningItemEvents.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiPanelBase.h"

namespace Engine {
class GameObject;
}

class CharacterItem;
class ICharacterData;

namespace Varkendel {

// The ammo of both hands: what a weapon holds and what the character carries of its ammo type;
// a hand's group shows only while it holds a weapon that needs ammo.
class UIAmmoAmount : public UiPanelBase {
 public:
  Engine::Ref<Engine::GameObject> uiRightHandAmmoRoot, uiLeftHandAmmoRoot;
  Engine::Ref<TextWrapper> uiTextRightHandCurrentAmmo, uiTextRightHandReserveAmmo, uiTextLeftHandCurrentAmmo,
      uiTextLeftHandReserveAmmo;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("uiRightHandAmmoRoot", uiRightHandAmmoRoot);
    v("uiTextRightHandCurrentAmmo", uiTextRightHandCurrentAmmo);
    v("uiTextRightHandReserveAmmo", uiTextRightHandReserveAmmo);
    v("uiLeftHandAmmoRoot", uiLeftHandAmmoRoot);
    v("uiTextLeftHandCurrentAmmo", uiTextLeftHandCurrentAmmo);
    v("uiTextLeftHandReserveAmmo", uiTextLeftHandReserveAmmo);
  }

  void UpdateData(ICharacterData* character);
  void UpdateOwningCharacterData() { UpdateData(OwningItemsData()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateHand(const CharacterItem* record, Engine::GameObject* root, TextWrapper* current, TextWrapper* reserve);

  ICharacterData* character_ = nullptr;
  OwningItemEvents events_;
};

}  // namespace Varkendel
