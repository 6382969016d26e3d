#pragma once

#include "screens/social/UISocialInvitation.h"

namespace Varkendel {

// Shown to the player who received a trade request: the requesting player, and the buttons
// "Accept" and "Decline", each sending its answer to the server and hiding the window.
class UIDealingRequest : public UISocialInvitation {
 public:
  template <class V>
  void Fields(V& v) {
    UISocialInvitation::Fields(v);
  }

 protected:
  void SendAccept(BasePlayerCharacterEntity& owning) override;
  void SendDecline(BasePlayerCharacterEntity& owning) override;
};

}  // namespace Varkendel
