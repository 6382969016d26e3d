/*
 * Answers a trade request by forwarding each of the two choices to its own server call on the
 * owning character.
 */
#include "screens/social/UIDealingRequest.h"

#include "entities/player/BasePlayerCharacterEntity.h"

namespace Varkendel {

void UIDealingRequest::SendAccept(BasePlayerCharacterEntity& owning) { owning.CallServerAcceptDealingRequest(); }
void UIDealingRequest::SendDecline(BasePlayerCharacterEntity& owning) { owning.CallServerDeclineDealingRequest(); }

}  // namespace Varkendel
