#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "screens/social/UIOtherPlayerEntry.h"

namespace Engine {
class GameObject;
}

namespace Varkendel {

// The menu for another player the local player activated: the buttons "Trade", "PartyInvite" and
// "GuildInvite" send a trade request or an invitation to that player and hide the menu, "Close"
// hides it. The invitation controls show only while the client's party (guild) lets the owning
// character invite; left unset they are the two buttons.
class UIPlayerActivateMenu : public UIOtherPlayerEntry {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> partyInviteObjects;
  std::vector<Engine::Ref<Engine::GameObject>> guildInviteObjects;

  template <class V>
  void Fields(V& v) {
    UIOtherPlayerEntry::Fields(v);
    v("partyInviteObjects", partyInviteObjects);
    v("guildInviteObjects", guildInviteObjects);
  }

  void UpdateData() override { ShowOtherPlayer(); }
  void UpdateUi() override;
  void OnClickSendDealingRequest();
  void OnClickSendPartyInvitation();
  void OnClickSendGuildInvitation();

 protected:
  void BindParts() override;

 private:
  void SendToOtherPlayer(bool (BasePlayerCharacterEntity::*request)(uint32_t));
};

}  // namespace Varkendel
