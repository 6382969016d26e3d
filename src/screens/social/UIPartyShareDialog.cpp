/*
 * Runs the dialogs that pick a party's two share flags. Show loads the starting flags into the
 * toggles, and Confirm reads them back and passes them to the virtual Send. UIPartyCreate and
 * UIPartySetting differ only in the server call made there.
 */
#include "screens/social/UIPartyShareDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/character/NamedChildren.h"
#include "screens/social/SocialObjects.h"
#include "screens/social/UISocialGroup.h"

namespace Varkendel {

void UIPartyShareDialog::BindParts() {
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(toggleShareExp, self, "ShareExp");
  BindToggleCheck(toggleShareExp.Get());
  NamedChildren::Bind(toggleShareItem, self, "ShareItem");
  BindToggleCheck(toggleShareItem.Get());
  BindChildButton(self, "Confirm", *this, [this] { Confirm(); });
  BindChildButton(self, "Close", *this, [this] { Hide(); });
}

void UIPartyShareDialog::Show(bool shareExp, bool shareItem) {
  // The dialog may never have been active, and the toggles below would then still be unset.
  EnsureBound();
  Show();
  // Overwrites what an earlier use left: a toggle ticked before Close starts off again after
  // Show(false, false).
  if (Engine::Toggle* toggle = toggleShareExp.Get()) toggle->SetIsOn(shareExp);
  if (Engine::Toggle* toggle = toggleShareItem.Get()) toggle->SetIsOn(shareItem);
}

bool UIPartyShareDialog::ShareExp() const { return toggleShareExp && toggleShareExp->IsOn(); }
bool UIPartyShareDialog::ShareItem() const { return toggleShareItem && toggleShareItem->IsOn(); }

void UIPartyShareDialog::Confirm() {
  // The dialog hides even when Send finds no owning character and so sends nothing.
  Send(ShareExp(), ShareItem());
  Hide();
}

void UIPartyCreate::Send(bool shareExp, bool shareItem) {
  if (BasePlayerCharacterEntity* owning = UISocialGroup::OwningCharacter())
    owning->CallServerCreateParty(shareExp, shareItem);
}

void UIPartySetting::Send(bool shareExp, bool shareItem) {
  if (BasePlayerCharacterEntity* owning = UISocialGroup::OwningCharacter())
    owning->CallServerPartySetting(shareExp, shareItem);
}

}  // namespace Varkendel
