#pragma once

#include "screens/social/UIOtherPlayerEntry.h"

namespace Varkendel {

// Shown to the player who received a trade request: the requesting player, and the buttons
// "Accept" and "Decline", each sending its answer to the server and hiding the window.
class UIDealingRequest : public UIOtherPlayerEntry {
 public:
  template <class V>
  void Fields(V& v) {
    UIOtherPlayerEntry::Fields(v);
  }

  void UpdateData() override { ShowOtherPlayer(); }
  void OnClickAccept();
  void OnClickDecline();

 protected:
  void BindParts() override;
};

}  // namespace Varkendel
