// The player's party and friend requests, the invitation hand-shake over the partner link, and
// the registry calls shared with the guild requests.
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "entities/player/IPlayerSocialRegistries.h"
#include "entities/player/NetworkSocialRegistries.h"
#include "net/BaseGameNetworkManager.h"

namespace Varkendel {

// Runs one social request against whichever registry backend this world has. A registry registered
// as the world's single wins; otherwise the running network manager is wrapped in an adapter. Off
// the server, or when neither backend exists, the request is not run and the caller gets no sign
// of it, so work that must happen regardless belongs outside the lambda.
void BasePlayerCharacterEntity::WithSocialRegistries(const std::function<void(IPlayerSocialRegistries&)>& request) {
  if (!IsServer()) return;
  if (auto* single = GetWorld().Single<IPlayerSocialRegistries>()) {
    request(*single);
    return;
  }
  if (BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance()) {
    // The adapter lives on the stack and is gone when this call returns, so a request must not
    // keep the reference it is given.
    NetworkSocialRegistries registries(*manager);
    request(registries);
  }
}

// ---- wrappers -----------------------------------------------------------------------------------

bool BasePlayerCharacterEntity::CallServerCreateParty(bool shareExp, bool shareItem) {
  // The call name is the only tie between a wrapper and its handler: it has to match the string
  // bound in RegisterSocialCalls, and the arguments have to fit that handler's parameters. The
  // handlers return void, so the bool comes from Call and says nothing about whether the party was
  // created.
  return Call("ServerCreateParty", shareExp, shareItem);
}
bool BasePlayerCharacterEntity::CallServerChangePartyLeader(const std::string& characterId) {
  return Call("ServerChangePartyLeader", characterId);
}
bool BasePlayerCharacterEntity::CallServerPartySetting(bool shareExp, bool shareItem) {
  return Call("ServerPartySetting", shareExp, shareItem);
}
bool BasePlayerCharacterEntity::CallServerSendPartyInvitation(uint32_t objectId) {
  return Call("ServerSendPartyInvitation", objectId);
}
bool BasePlayerCharacterEntity::CallServerAcceptPartyInvitation() { return Call("ServerAcceptPartyInvitation"); }
bool BasePlayerCharacterEntity::CallServerDeclinePartyInvitation() { return Call("ServerDeclinePartyInvitation"); }
bool BasePlayerCharacterEntity::CallServerKickFromParty(const std::string& characterId) {
  return Call("ServerKickFromParty", characterId);
}
bool BasePlayerCharacterEntity::CallServerLeaveParty() { return Call("ServerLeaveParty"); }
// Goes the other way from its neighbours, from the server to the owner of this character.
// SendInvitation reaches it through a member pointer, invoking it on the invited player with the
// inviter's object id.
bool BasePlayerCharacterEntity::CallOwnerReceivePartyInvitation(uint32_t objectId) {
  return Call("TargetReceivePartyInvitation", objectId);
}
bool BasePlayerCharacterEntity::CallServerFindCharacters(const std::string& characterName) {
  return Call("ServerFindCharacters", characterName);
}
bool BasePlayerCharacterEntity::CallServerAddFriend(const std::string& friendCharacterId) {
  return Call("ServerAddFriend", friendCharacterId);
}
bool BasePlayerCharacterEntity::CallServerRemoveFriend(const std::string& friendCharacterId) {
  return Call("ServerRemoveFriend", friendCharacterId);
}
bool BasePlayerCharacterEntity::CallServerGetFriends() { return Call("ServerGetFriends"); }

// Binds the call names used by the wrappers to their handlers, for party, guild and friend
// requests together. ToServer and ToOwner fix the direction of each call, so a new request needs a
// wrapper, a handler and a line here that agree on name, arguments and direction.
void BasePlayerCharacterEntity::RegisterSocialCalls(Engine::RemoteCalls& calls) {
  using Self = BasePlayerCharacterEntity;
  calls.ToServer("ServerCreateParty", &Self::ServerCreateParty);
  calls.ToServer("ServerChangePartyLeader", &Self::ServerChangePartyLeader);
  calls.ToServer("ServerPartySetting", &Self::ServerPartySetting);
  calls.ToServer("ServerSendPartyInvitation", &Self::ServerSendPartyInvitation);
  calls.ToServer("ServerAcceptPartyInvitation", &Self::ServerAcceptPartyInvitation);
  calls.ToServer("ServerDeclinePartyInvitation", &Self::ServerDeclinePartyInvitation);
  calls.ToServer("ServerKickFromParty", &Self::ServerKickFromParty);
  calls.ToServer("ServerLeaveParty", &Self::ServerLeaveParty);
  // The two Target calls are the only ones bound to the owner: they carry an invitation to the
  // invited player's side.
  calls.ToOwner("TargetReceivePartyInvitation", &Self::TargetReceivePartyInvitation);
  calls.ToServer("ServerCreateGuild", &Self::ServerCreateGuild);
  calls.ToServer("ServerChangeGuildLeader", &Self::ServerChangeGuildLeader);
  calls.ToServer("ServerSetGuildMessage", &Self::ServerSetGuildMessage);
  calls.ToServer("ServerSetGuildRole", &Self::ServerSetGuildRole);
  calls.ToServer("ServerSetGuildMemberRole", &Self::ServerSetGuildMemberRole);
  calls.ToServer("ServerSendGuildInvitation", &Self::ServerSendGuildInvitation);
  calls.ToServer("ServerAcceptGuildInvitation", &Self::ServerAcceptGuildInvitation);
  calls.ToServer("ServerDeclineGuildInvitation", &Self::ServerDeclineGuildInvitation);
  calls.ToServer("ServerKickFromGuild", &Self::ServerKickFromGuild);
  calls.ToServer("ServerLeaveGuild", &Self::ServerLeaveGuild);
  calls.ToOwner("TargetReceiveGuildInvitation", &Self::TargetReceiveGuildInvitation);
  calls.ToServer("ServerAddGuildSkill", &Self::ServerAddGuildSkill);
  calls.ToServer("ServerUseGuildSkill", &Self::ServerUseGuildSkill);
  calls.ToServer("ServerDepositGuildGold", &Self::ServerDepositGuildGold);
  calls.ToServer("ServerWithdrawGuildGold", &Self::ServerWithdrawGuildGold);
  calls.ToServer("ServerFindCharacters", &Self::ServerFindCharacters);
  calls.ToServer("ServerAddFriend", &Self::ServerAddFriend);
  calls.ToServer("ServerRemoveFriend", &Self::ServerRemoveFriend);
  calls.ToServer("ServerGetFriends", &Self::ServerGetFriends);
}

// ---- forwarded to the registries ---------------------------------------------------------------

void BasePlayerCharacterEntity::ServerCreateParty(bool shareExp, bool shareItem) {
  // Capturing by reference is sound here because WithSocialRegistries runs the lambda before it
  // returns; a registry call that outlives the handler would need its own copies.
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.CreateParty(*this, shareExp, shareItem); });
}
void BasePlayerCharacterEntity::ServerChangePartyLeader(std::string characterId) {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.ChangePartyLeader(*this, characterId); });
}
void BasePlayerCharacterEntity::ServerPartySetting(bool shareExp, bool shareItem) {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.PartySetting(*this, shareExp, shareItem); });
}
void BasePlayerCharacterEntity::ServerKickFromParty(std::string characterId) {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.KickFromParty(*this, characterId); });
}
void BasePlayerCharacterEntity::ServerLeaveParty() {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.LeaveParty(*this); });
}
void BasePlayerCharacterEntity::ServerFindCharacters(std::string characterName) {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.FindCharacters(*this, characterName); });
}
void BasePlayerCharacterEntity::ServerAddFriend(std::string friendCharacterId) {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.AddFriend(*this, friendCharacterId); });
}
void BasePlayerCharacterEntity::ServerRemoveFriend(std::string friendCharacterId) {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.RemoveFriend(*this, friendCharacterId); });
}
void BasePlayerCharacterEntity::ServerGetFriends() {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.GetFriends(*this); });
}

// ---- invitations ------------------------------------------------------------------------------

void BasePlayerCharacterEntity::SendInvitation(uint32_t objectId, InvitationCheck canSend,
                                               bool (BasePlayerCharacterEntity::*receive)(uint32_t)) {
  // Both invitation kinds run through here and differ only in the two member pointers, canSend for
  // the rule check and receive for the call that shows the dialog.
  if (objectId == ObjectId()) return;  // an invitation to oneself is no invitation
  // The link of a pending request, trade or invitation is never overwritten: the inviter hears why.
  if (DealingCharacter()) {
    SendServerGameMessage(GameMessage::Type::CharacterIsInAnotherDeal);
    return;
  }
  // The order is check, link, notify. The invited player is told only once the link stands,
  // because the later answer carries no inviter id and finds the inviter through that link alone.
  WithSocialRegistries([&](IPlayerSocialRegistries& r) {
    INetPlayerCharacter* invited = nullptr;
    // The registry decides whether the invitation is allowed and hands back the invited character
    // through the third argument. A refusal ends the request here without a further message from
    // this method.
    if (!(r.*canSend)(*this, objectId, invited)) return;
    // The registry speaks in terms of the interface, while linking and the receive call need the
    // concrete player. A null result covers both a character of another class and an invited
    // pointer that was left null.
    auto* player = dynamic_cast<BasePlayerCharacterEntity*>(invited);
    if (!player || !LinkDealingCharacter(*player)) return;
    (player->*receive)(ObjectId());
  });
}

// Runs on the invited player. The inviter is taken from the server's own link and not from the
// request, so a player can only accept an invitation that was actually linked to them.
void BasePlayerCharacterEntity::AcceptInvitation(InvitationJoin join) {
  // Only a pending invitation is accepted: not a trade or a trade request.
  BasePlayerCharacterEntity* inviter = DealingCharacter();
  // Invitations and trades share the same partner link, and the dealing state tells them apart: a
  // link with state None is an invitation, while any other state leaves the accept without effect.
  if (!inviter || dealingState_ != DealingState::None) return;
  // The inviter goes first and the joining player second; join functions passed in have to keep
  // that order.
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { (r.*join)(*inviter, *this); });
  // The link is dropped whatever the join did, since its outcome is not looked at here. Both
  // players are then free for a new invitation or trade even if nobody was added.
  StopPartyInvitation();
}

void BasePlayerCharacterEntity::DeclineInvitation(GameMessage::Type declined) {
  // Without this check, declining during a trade would cut the trade's partner link, because
  // StopPartyInvitation clears it without looking at the state.
  if (dealingState_ != DealingState::None) return;
  // The inviter is read from the link, so this has to come before StopPartyInvitation. If the
  // inviter is no longer there, the decliner still gets the message and the link is still cleared.
  if (BasePlayerCharacterEntity* inviter = DealingCharacter()) inviter->SendServerGameMessage(declined);
  SendServerGameMessage(declined);
  StopPartyInvitation();
}

// Supplies the party's own check and receive call; the link handling is all in SendInvitation.
void BasePlayerCharacterEntity::ServerSendPartyInvitation(uint32_t objectId) {
  SendInvitation(objectId, &IPlayerSocialRegistries::CanSendPartyInvitation,
                 &BasePlayerCharacterEntity::CallOwnerReceivePartyInvitation);
}

void BasePlayerCharacterEntity::ServerAcceptPartyInvitation() {
  // AddPartyMember is called with the inviter as its first character and this player as its
  // second.
  AcceptInvitation(&IPlayerSocialRegistries::AddPartyMember);
}

void BasePlayerCharacterEntity::ServerDeclinePartyInvitation() {
  DeclineInvitation(GameMessage::Type::PartyInvitationDeclined);
}

// Turns the inviter's object id back into an entity on the receiving side. If there is no manager,
// or the inviter is not spawned there, no dialog is raised.
void BasePlayerCharacterEntity::TargetReceivePartyInvitation(uint32_t objectId) {
  if (auto* inviter = Manager() ? Manager()->FindSpawned<BasePlayerCharacterEntity>(objectId) : nullptr)
    onShowPartyInvitationDialog.Invoke(inviter);
}

// Ends the link on both sides and stamps the time of the change. It leaves the dealing state
// alone, so callers make sure beforehand that no trade is running on the link.
void BasePlayerCharacterEntity::StopPartyInvitation() {
  // Read once so that both ends get the same time.
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  if (BasePlayerCharacterEntity* partner = dealingCharacter_.Get()) {
    // The partner is cleared only while it still points back here. If A holds a link to B but B is
    // by now linked to C, stopping A leaves B and C connected.
    if (partner->dealingCharacter_.Get() == this) {
      partner->dealingCharacter_ = nullptr;
      partner->dealingCharacterTime_ = now;
    }
  }
  // The own side is cleared even when the partner is gone or linked elsewhere, otherwise this
  // player would go on being turned away as busy.
  dealingCharacter_ = nullptr;
  dealingCharacterTime_ = now;
}

// Guild invitations use the same link as party invitations, so ending one is the same work.
void BasePlayerCharacterEntity::StopGuildInvitation() { StopPartyInvitation(); }

}  // namespace Varkendel
