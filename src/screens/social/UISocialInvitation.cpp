#include "screens/social/UISocialInvitation.h"

#include "entities/player/BasePlayerCharacterEntity.h"

namespace Varkendel {

void UISocialInvitation::BindParts() {
  UIOtherPlayerEntry::BindParts();
  OnButton("Accept", [this] { OnClickAccept(); });
  OnButton("Decline", [this] { OnClickDecline(); });
}

void UISocialInvitation::OnClickAccept() {
  if (BasePlayerCharacterEntity* owning = OwningCharacter()) SendAccept(*owning);
  Hide();
}

void UISocialInvitation::OnClickDecline() {
  if (BasePlayerCharacterEntity* owning = OwningCharacter()) SendDecline(*owning);
  Hide();
}

void UIPartyInvitation::SendAccept(BasePlayerCharacterEntity& owning) { owning.CallServerAcceptPartyInvitation(); }
void UIPartyInvitation::SendDecline(BasePlayerCharacterEntity& owning) { owning.CallServerDeclinePartyInvitation(); }

}  // namespace Varkendel
