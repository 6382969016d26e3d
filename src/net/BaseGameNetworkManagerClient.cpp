// Message registration, the client's handlers and the client's social state.

#include "base/utils/DevExtUtils.h"
#include "definitions/core/GameInstance.h"
#include "net/BaseGameNetworkManager.h"
#include "net/IDisconnectDialog.h"
#include "net/social/OnlineCharacterTimes.h"

namespace Varkendel {

namespace {

using HandlerFn = void (BaseGameNetworkManager::*)(Engine::NetMessage&);

}  // namespace

// The extension hook runs first, then the base class registers its messages, then this table is
// added. A new client message needs a row here, or its handler is not bound.
void BaseGameNetworkManager::RegisterClientMessages() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "RegisterClientMessages");
  NetGameManager::RegisterClientMessages();
  // Each id is bound to the virtual operation, so a derived manager's override is what runs.
  const std::pair<uint16_t, HandlerFn> table[] = {
      {MsgTypes::GameMessage, &BaseGameNetworkManager::HandleGameMessageAtClient},
      {MsgTypes::Warp, &BaseGameNetworkManager::HandleWarpAtClient},
      {MsgTypes::Chat, &BaseGameNetworkManager::HandleChatAtClient},
      {MsgTypes::CashShopInfo, &BaseGameNetworkManager::HandleResponseCashShopInfo},
      {MsgTypes::CashShopBuy, &BaseGameNetworkManager::HandleResponseCashShopBuy},
      {MsgTypes::UpdatePartyMember, &BaseGameNetworkManager::HandleUpdatePartyMemberAtClient},
      {MsgTypes::UpdateParty, &BaseGameNetworkManager::HandleUpdatePartyAtClient},
      {MsgTypes::UpdateGuildMember, &BaseGameNetworkManager::HandleUpdateGuildMemberAtClient},
      {MsgTypes::UpdateGuild, &BaseGameNetworkManager::HandleUpdateGuildAtClient},
      {MsgTypes::UpdateMapInfo, &BaseGameNetworkManager::HandleUpdateMapInfoAtClient},
      {MsgTypes::UpdateFoundCharacters, &BaseGameNetworkManager::HandleUpdateFoundCharactersAtClient},
      {MsgTypes::UpdateFriends, &BaseGameNetworkManager::HandleUpdateFriendsAtClient},
      {MsgTypes::NotifyOnlineCharacter, &BaseGameNetworkManager::HandleNotifyOnlineCharacterAtClient},
      {MsgTypes::NotifyRewardExp, &BaseGameNetworkManager::HandleNotifyRewardExpAtClient},
      {MsgTypes::NotifyRewardGold, &BaseGameNetworkManager::HandleNotifyRewardGoldAtClient},
      {MsgTypes::NotifyRewardItem, &BaseGameNetworkManager::HandleNotifyRewardItemAtClient},
  };
  for (const auto& entry : table) {
    // The handler is copied into a local so that the lambda can capture it by value; the table is
    // gone once this method returns. The lambda also holds this manager's pointer, so the manager
    // must outlive the registration.
    const HandlerFn handler = entry.second;
    RegisterClientMessage(entry.first, [this, handler](Engine::NetMessage& m) { (this->*handler)(m); });
  }
}

// Follows the same order as the client side. Chat, the two cash shop ids and NotifyOnlineCharacter
// appear in both tables: one id serves both directions, with a different handler at each end.
void BaseGameNetworkManager::RegisterServerMessages() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "RegisterServerMessages");
  NetGameManager::RegisterServerMessages();
  const std::pair<uint16_t, HandlerFn> table[] = {
      {MsgTypes::Chat, &BaseGameNetworkManager::HandleChatAtServer},
      {MsgTypes::CashShopInfo, &BaseGameNetworkManager::HandleRequestCashShopInfo},
      {MsgTypes::CashShopBuy, &BaseGameNetworkManager::HandleRequestCashShopBuy},
      {MsgTypes::NotifyOnlineCharacter, &BaseGameNetworkManager::HandleRequestOnlineCharacter},
  };
  for (const auto& entry : table) {
    const HandlerFn handler = entry.second;
    RegisterServerMessage(entry.first, [this, handler](Engine::NetMessage& m) { (this->*handler)(m); });
  }
}

// Raises a game message locally, through the same event that HandleGameMessageAtClient uses, so
// listeners need not care whether it came over the network.
void BaseGameNetworkManager::ClientReceiveGameMessage(GameMessage::Type type) {
  onClientReceiveGameMessage.Invoke(GameMessageRecord{type});
}

// Applies one member change only when the group exists and has the id the message names. A late
// update for party 4 arriving when the client is already in party 5 returns false and changes
// nothing. An unknown update type also changes nothing but returns true, since the group did
// match.
bool BaseGameNetworkManager::UpdateSocialGroupMember(SocialGroupData* group, const UpdateSocialMemberMessage& message) {
  if (!group || group->id != message.id) return false;
  switch (message.type) {
    case UpdateSocialMemberMessage::UpdateType::Add: group->AddMember(message.data); break;
    case UpdateSocialMemberMessage::UpdateType::Update: group->UpdateMember(message.data); break;
    case UpdateSocialMemberMessage::UpdateType::Remove: group->RemoveMember(message.data.id); break;
    case UpdateSocialMemberMessage::UpdateType::Clear: group->ClearMembers(); break;
    default: break;
  }
  return true;
}

// ---- client handlers ---------------------------------------------------------------------------

void BaseGameNetworkManager::HandleGameMessageAtClient(Engine::NetMessage& message) {
  onClientReceiveGameMessage.Invoke(ReadWholeMessage<GameMessageRecord>(message.reader));
}

// The message carries nothing that is read here; its arrival alone is the signal.
void BaseGameNetworkManager::HandleWarpAtClient(Engine::NetMessage& /*message*/) { onClientWarp.Invoke(); }

// Delivered lines and the server's refusals both arrive here; a refusal is on the System channel
// with an empty sender.
void BaseGameNetworkManager::HandleChatAtClient(Engine::NetMessage& message) {
  onClientReceiveChat.Invoke(ReadWholeMessage<ChatMessage>(message.reader));
}

// Both shop answers take the same path. What differs, the record type to read, was fixed when the
// request was made, in the callback stored with it.
void BaseGameNetworkManager::HandleResponseCashShopInfo(Engine::NetMessage& message) { ResolveRequest(message); }

void BaseGameNetworkManager::HandleResponseCashShopBuy(Engine::NetMessage& message) { ResolveRequest(message); }

// The event fires even when the update did not apply, and it passes null when the client has no
// party, so listeners must accept null and must not take the call as proof of a change.
void BaseGameNetworkManager::HandleUpdatePartyMemberAtClient(Engine::NetMessage& message) {
  const auto update = ReadWholeMessage<UpdateSocialMemberMessage>(message.reader);
  GameNetworkState& state = State();
  UpdateSocialGroupMember(state.clientParty.get(), update);
  onClientUpdateParty.Invoke(state.clientParty.get());
}

void BaseGameNetworkManager::HandleUpdatePartyAtClient(Engine::NetMessage& message) {
  using Type = UpdatePartyMessage::UpdateType;
  const auto update = ReadWholeMessage<UpdatePartyMessage>(message.reader);
  GameNetworkState& state = State();
  // Create is handled apart from the other types because it needs no existing party and replaces
  // whatever party the client held. Every other type counts only if its id matches the current
  // party; otherwise the state stays as it is.
  if (update.type == Type::Create) {
    state.clientParty = std::make_unique<PartyData>(update.id, update.shareExp, update.shareItem, update.characterId);
  } else if (PartyData* party = state.clientParty.get(); party && party->id == update.id) {
    switch (update.type) {
      case Type::ChangeLeader: party->SetLeader(update.characterId); break;
      case Type::Setting: party->Setting(update.shareExp, update.shareItem); break;
      // This frees the object that the local party pointer refers to, so nothing after this point
      // may use that pointer. The event below reads the state again and passes null.
      case Type::Terminate: state.clientParty.reset(); break;
      default: break;
    }
  }
  onClientUpdateParty.Invoke(state.clientParty.get());
}

// Works like the party version, on the guild: a mismatch is ignored, and the event still fires
// with the current guild or null.
void BaseGameNetworkManager::HandleUpdateGuildMemberAtClient(Engine::NetMessage& message) {
  const auto update = ReadWholeMessage<UpdateSocialMemberMessage>(message.reader);
  GameNetworkState& state = State();
  UpdateSocialGroupMember(state.clientGuild.get(), update);
  onClientUpdateGuild.Invoke(state.clientGuild.get());
}

void BaseGameNetworkManager::HandleUpdateGuildAtClient(Engine::NetMessage& message) {
  using Type = UpdateGuildMessage::UpdateType;
  const auto update = ReadWholeMessage<UpdateGuildMessage>(message.reader);
  GameNetworkState& state = State();
  // The caches belong to the owning character and are rebuilt only if the world has an object that
  // offers this. It is called where guild skills change or vanish, and after the guild itself has
  // changed, so that a rebuild sees the new state and not the old one.
  auto rebuildOwningCaches = [&] {
    if (auto* owning = GetWorld().Single<IOwningCharacterCaches>()) owning->ForceOwningCharacterMakeCaches();
  };
  // As with parties, Create replaces any guild held so far, while the other types need a matching
  // id. An update for guild 3 while the client holds guild 8 falls through to the event with guild
  // 8 unchanged.
  if (update.type == Type::Create) {
    state.clientGuild = std::make_unique<GuildData>(update.id, update.guildName, update.characterId);
  } else if (GuildData* guild = state.clientGuild.get(); guild && guild->id == update.id) {
    switch (update.type) {
      case Type::ChangeLeader: guild->SetLeader(update.characterId); break;
      case Type::SetGuildMessage: guild->guildMessage = update.guildMessage; break;
      case Type::SetGuildRole:
        // One message carries the whole role, so the name, both permissions and the experience
        // share are set together; a sender has to fill in all of them, not just the changed one.
        guild->SetRole(update.guildRole, update.roleName, update.canInvite, update.canKick, update.shareExpPercentage);
        break;
      case Type::SetGuildMemberRole: guild->SetMemberRole(update.characterId, update.guildRole); break;
      case Type::SetSkillLevel:
        guild->SetSkillLevel(update.dataId, update.level);
        // The level has to be stored before this call, or the caches would be built from the old
        // one.
        rebuildOwningCaches();
        break;
      // The three values are overwritten as totals, not added, so receiving the same message twice
      // gives the same result.
      case Type::LevelExpSkillPoint:
        guild->level = update.level;
        guild->exp = update.exp;
        guild->skillPoint = update.skillPoint;
        break;
      case Type::Terminate:
        // The guild goes first, so the rebuild below runs with no guild in the state. The local
        // guild pointer is dangling from here on.
        state.clientGuild.reset();
        rebuildOwningCaches();
        break;
      case Type::SetGold: guild->gold = update.gold; break;
      default: break;
    }
  }
  // One event covers every case above, including termination, where it passes null.
  onClientUpdateGuild.Invoke(state.clientGuild.get());
}

void BaseGameNetworkManager::HandleUpdateMapInfoAtClient(Engine::NetMessage& message) {
  // A host set its map itself.
  if (IsServer()) return;
  // Only a client that is not also the server gets this far, and it takes just the map id from the
  // message.
  SetMapInfo(ReadWholeMessage<UpdateMapInfoMessage>(message.reader).mapId);
}

namespace {

// Replaces the whole list. Without the clearing, characters missing from the new list would stay
// from the last one; an update with no members leaves the group empty.
void FillGroup(SocialGroupData& group, const UpdateSocialMembersMessage& update) {
  group.ClearMembers();
  for (const SocialCharacterData& member : update.members) group.AddMember(member);
}

}  // namespace

// Each search result replaces the last one, so listeners always receive the full list, not a
// difference.
void BaseGameNetworkManager::HandleUpdateFoundCharactersAtClient(Engine::NetMessage& message) {
  const auto update = ReadWholeMessage<UpdateSocialMembersMessage>(message.reader);
  FillGroup(State().clientFoundCharacters, update);
  onClientUpdateFoundCharacters.Invoke(State().clientFoundCharacters);
}

// Uses the same message type as the found characters but fills a separate group, so a search never
// disturbs the friends list.
void BaseGameNetworkManager::HandleUpdateFriendsAtClient(Engine::NetMessage& message) {
  const auto update = ReadWholeMessage<UpdateSocialMembersMessage>(message.reader);
  FillGroup(State().clientFriends, update);
  onClientUpdateFriends.Invoke(State().clientFriends);
}

// Records the notice in the world's online times and raises no event of its own. Code that wants
// to know whether a character is online has to ask there.
void BaseGameNetworkManager::HandleNotifyOnlineCharacterAtClient(Engine::NetMessage& message) {
  const auto notice = ReadWholeMessage<NotifyOnlineCharacterMessage>(message.reader);
  OnlineCharacterTimes::Of(GetWorld()).NotifyOnlineCharacter(notice.characterId);
}

// Experience and gold share one message layout; only the message id, and so the handler bound to
// it, tells them apart.
void BaseGameNetworkManager::HandleNotifyRewardExpAtClient(Engine::NetMessage& message) {
  onNotifyRewardExp.Invoke(ReadWholeMessage<NotifyRewardAmountMessage>(message.reader).amount);
}

void BaseGameNetworkManager::HandleNotifyRewardGoldAtClient(Engine::NetMessage& message) {
  onNotifyRewardGold.Invoke(ReadWholeMessage<NotifyRewardAmountMessage>(message.reader).amount);
}

// An item reward needs its data id beside the amount, so it has its own message type and passes
// both values on. Nothing is added to an inventory here; the event only announces the reward.
void BaseGameNetworkManager::HandleNotifyRewardItemAtClient(Engine::NetMessage& message) {
  const auto notice = ReadWholeMessage<NotifyRewardItemMessage>(message.reader);
  onNotifyRewardItem.Invoke(notice.dataId, notice.amount);
}

}  // namespace Varkendel
