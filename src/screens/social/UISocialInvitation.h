#pragma once

#include "screens/social/UIOtherPlayerEntry.h"

namespace Varkendel {

// Shown to a player invited into a group: the inviting player, and the buttons "Accept" and
// "Decline", each sending its answer through the owning character and hiding the window.
class UISocialInvitation : public UIOtherPlayerEntry {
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
  virtual void SendAccept(BasePlayerCharacterEntity& owning) = 0;
  virtual void SendDecline(BasePlayerCharacterEntity& owning) = 0;
};

// An invitation into a party.
class UIPartyInvitation : public UISocialInvitation {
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
