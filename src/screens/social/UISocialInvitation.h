#pragma once

#include "screens/social/UIOtherPlayerEntry.h"

namespace Varkendel {

class TextWrapper;

// Shown to a player asked by another (a trade, a party, a guild): the asking player, and the
// buttons "Accept" and "Decline", each sending its answer through the owning character and hiding
// the window.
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

// An invitation into a guild, with the inviting player's guild name (child "GuildName").
class UIGuildInvitation : public UISocialInvitation {
 public:
  Engine::Ref<TextWrapper> uiTextGuildName;

  template <class V>
  void Fields(V& v) {
    UISocialInvitation::Fields(v);
    v("uiTextGuildName", uiTextGuildName);
  }

  void UpdateData() override;

 protected:
  void BindParts() override;
  void SendAccept(BasePlayerCharacterEntity& owning) override;
  void SendDecline(BasePlayerCharacterEntity& owning) override;
};

}  // namespace Varkendel
