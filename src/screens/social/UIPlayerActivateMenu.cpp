/*
 * Offers trade, party invitation and guild invitation for the player held in the record. BindParts
 * wires the buttons, UpdateUi shows or hides the invitation controls by the owning character's
 * rights, and each request click goes through SendToOtherPlayer. The rights come from the client's
 * party and guild data, so a character without a party sees no party invitation.
 */
#include "screens/social/UIPlayerActivateMenu.h"

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/BaseGameNetworkManager.h"
#include "net/social/GuildData.h"
#include "net/social/PartyData.h"

namespace Varkendel {

namespace {

void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
  // Objects that are gone are skipped, and those already in the wanted state are not set again.
  for (const Engine::Ref<Engine::GameObject>& go : objects)
    if (Engine::GameObject* object = go.Get(); object && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

void UIPlayerActivateMenu::BindParts() {
  UIOtherPlayerEntry::BindParts();
  Engine::GameObject& self = GetGameObject();
  // The child is a fallback for an empty list only. The same child also carries the button bound
  // below, so hiding it removes the means to invite.
  if (partyInviteObjects.empty())
    if (Engine::GameObject* go = Engine::ChildBinding::Find(self, "PartyInvite")) partyInviteObjects.emplace_back(go);
  if (guildInviteObjects.empty())
    if (Engine::GameObject* go = Engine::ChildBinding::Find(self, "GuildInvite")) guildInviteObjects.emplace_back(go);
  OnButton("Trade", [this] { OnClickSendDealingRequest(); });
  OnButton("PartyInvite", [this] { OnClickSendPartyInvitation(); });
  OnButton("GuildInvite", [this] { OnClickSendGuildInvitation(); });
  OnButton("Close", [this] { Hide(); });
}

void UIPlayerActivateMenu::UpdateUi() {
  UIOtherPlayerEntry::UpdateUi();
  BasePlayerCharacterEntity* owning = OwningCharacter();
  const std::string id = owning ? owning->Id() : std::string();
  PartyData* party = BaseGameNetworkManager::ClientParty();
  GuildData* guild = BaseGameNetworkManager::ClientGuild();
  // The test of owning comes first, so CanInvite is not asked about the empty id used when there
  // is no character.
  SetAllActive(partyInviteObjects, owning && party && party->CanInvite(id));
  SetAllActive(guildInviteObjects, owning && guild && guild->CanInvite(id));
}

// The request is a member function pointer called on the owning character, with the other player's
// object id as its argument. If either entity is missing nothing is sent, but the menu still
// closes.
void UIPlayerActivateMenu::SendToOtherPlayer(bool (BasePlayerCharacterEntity::*request)(uint32_t)) {
  BasePlayerCharacterEntity* owning = OwningCharacter();
  if (BasePlayerCharacterEntity* other = OtherPlayer(); owning && other) (owning->*request)(other->ObjectId());
  Hide();
}

void UIPlayerActivateMenu::OnClickSendDealingRequest() {
  SendToOtherPlayer(&BasePlayerCharacterEntity::CallServerSendDealingRequest);
}
void UIPlayerActivateMenu::OnClickSendPartyInvitation() {
  SendToOtherPlayer(&BasePlayerCharacterEntity::CallServerSendPartyInvitation);
}
void UIPlayerActivateMenu::OnClickSendGuildInvitation() {
  SendToOtherPlayer(&BasePlayerCharacterEntity::CallServerSendGuildInvitation);
}

}  // namespace Varkendel
