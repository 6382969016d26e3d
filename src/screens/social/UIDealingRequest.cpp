#include "screens/social/UIDealingRequest.h"

#include "entities/player/BasePlayerCharacterEntity.h"

namespace Varkendel {

void UIDealingRequest::BindParts() {
  UIOtherPlayerEntry::BindParts();
  OnButton("Accept", [this] { OnClickAccept(); });
  OnButton("Decline", [this] { OnClickDecline(); });
}

void UIDealingRequest::OnClickAccept() {
  if (BasePlayerCharacterEntity* owning = OwningCharacter()) owning->CallServerAcceptDealingRequest();
  Hide();
}

void UIDealingRequest::OnClickDecline() {
  if (BasePlayerCharacterEntity* owning = OwningCharacter()) owning->CallServerDeclineDealingRequest();
  Hide();
}

}  // namespace Varkendel
