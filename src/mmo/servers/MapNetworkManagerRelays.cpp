// What other map servers change in parties and guilds, relayed by the chat server: applied to
// this server's registries and told to this server's players.

#include <functional>

#include "definitions/character/IPlayerCharacterData.h"
#include "mmo/servers/MapNetworkManager.h"
#include "net/ISocialPlayerCharacter.h"
#include "net/messages/GameMessages.h"

namespace Varkendel::MMO {

using MemberType = UpdateSocialMemberMessage::UpdateType;

void MapNetworkManager::OnChatServerConnected() {}

// A relayed line goes to this server's players it is for, as a line of their own server would:
// every player for Global, the members here of the party or guild, the receiver of a whisper
// when it plays here (its sender saw it at once on its own server). Local and System lines never
// come from the relay.
void MapNetworkManager::OnChatMessageReceive(const ChatMessage& message) {
  if (message.channel == ChatChannel::Local || message.channel == ChatChannel::System) return;
  // Whispers end here, so ReadChatMessage gets only the channels that are neither Local, System
  // nor Whisper, Global among them.
  if (message.channel == ChatChannel::Whisper) {
    SendChatToPlayerHere(message.receiver, message);
    return;
  }
  NetworkManager::ReadChatMessage(message);
}

void MapNetworkManager::OnUpdateMapUser(const UpdateUserCharacterMessage& /*message*/) {}

// Looks each member id up among the characters of this server and calls act for those it finds;
// members who play elsewhere are passed over. act runs inside the walk over the ids, so it must
// not add members to the group or take them out.
void MapNetworkManager::ForEachLocalMember(const SocialGroupData& group,
                                           const std::function<void(INetPlayerCharacter&)>& act) {
  for (const std::string& memberId : group.GetMemberIds()) {
    INetPlayerCharacter* member = nullptr;
    if (TryGetPlayerCharacterById(memberId, member) && member) act(*member);
  }
}

// The order that parties and guilds share: the registry changes first, then the member itself is
// served if it plays here, then the group's clients are told. Say C, who plays here, joins a
// party: the party takes C in, join writes the party id to C's record and sends C the party with
// its members, then tellAdded announces C. Update types other than Add and Remove change the
// registry but run no step.
void MapNetworkManager::ApplyRelayedMember(SocialGroupData* group, const UpdateSocialMemberMessage& message,
                                           const RelayedMemberSteps& steps) {
  // If the update does not apply to the group, no step runs, so clients are not told of a change
  // that the registry does not hold.
  if (!group || !UpdateSocialGroupMember(group, message)) return;
  INetPlayerCharacter* local = nullptr;
  const bool isLocal = TryGetPlayerCharacterById(message.data.id, local) && local;
  if (message.type == MemberType::Remove) {
    if (isLocal) steps.leave(*local);
    steps.tellRemoved();
  } else if (message.type == MemberType::Add) {
    if (isLocal) steps.join(*local);
    steps.tellAdded();
  }
}

void MapNetworkManager::OnUpdatePartyMember(const UpdateSocialMemberMessage& message) {
  PartyData* party = nullptr;
  if (!TryGetParty(message.id, party) || !party) return;
  const SocialCharacterData& member = message.data;
  // The steps hold party and member by reference. That works because ApplyRelayedMember runs them
  // before it returns and keeps none of them.
  ApplyRelayedMember(
      party, message,
      {.leave =
           [&](INetPlayerCharacter& character) {
             ClearParty(character);
             SendPartyTerminateToClient(ConnectionOf(character), party->id);
           },
       .tellRemoved = [&] { SendRemovePartyMemberToClients(party, member.id); },
       .join =
           [&](INetPlayerCharacter& character) {
             // A character without a record still gets the messages below; only the stored party
             // id is left out.
             if (IPlayerCharacterData* record = CharacterRecordOf(character)) record->SetPartyId(party->id);
             const Engine::ConnectionId connection = ConnectionOf(character);
             // The party goes out before its members, so that the client has a party to add them
             // to. Both are read from the registry's party, which was updated before this step.
             SendCreatePartyToClient(connection, *party);
             SendAddPartyMembersToClient(connection, *party);
           },
       .tellAdded =
           [&] { SendAddPartyMemberToClients(party, member.id, member.characterName, member.dataId, member.level); }});
}

// Takes the same course as a party, but a joining character also carries its role and the guild's
// name, which are set along with the id. A guild that the registry does not hold is ignored.
void MapNetworkManager::OnUpdateGuildMember(const UpdateSocialMemberMessage& message) {
  GuildData* guild = nullptr;
  if (!TryGetGuild(message.id, guild) || !guild) return;
  const SocialCharacterData& member = message.data;
  ApplyRelayedMember(
      guild, message,
      {.leave =
           [&](INetPlayerCharacter& character) {
             ClearGuild(character);
             SendGuildTerminateToClient(ConnectionOf(character), guild->id);
           },
       .tellRemoved = [&] { SendRemoveGuildMemberToClients(guild, member.id); },
       .join =
           [&](INetPlayerCharacter& character) {
             if (IPlayerCharacterData* record = CharacterRecordOf(character)) {
               record->SetGuildId(guild->id);
               // The role is looked up by member id, which needs the newcomer to be in the guild
               // already; ApplyRelayedMember sees to that by updating the registry before it calls
               // join.
               record->SetGuildRole(guild->GetMemberRole(member.id));
             }
             if (ISocialPlayerCharacter* social = SocialCharacterOf(character))
               social->SetGuildName(guild->guildName());
             const Engine::ConnectionId connection = ConnectionOf(character);
             SendCreateGuildToClient(connection, *guild);
             SendAddGuildMembersToClient(connection, *guild);
           },
       .tellAdded =
           [&] { SendAddGuildMemberToClients(guild, member.id, member.characterName, member.dataId, member.level); }});
}

// Each case changes the party first and tells the clients afterwards, because the senders are
// handed the party and not the single values. A party that the registry does not hold is ignored.
void MapNetworkManager::OnUpdateParty(const UpdatePartyMessage& message) {
  using Type = UpdatePartyMessage::UpdateType;
  PartyData* party = nullptr;
  if (!TryGetParty(message.id, party) || !party) return;
  // The registry holds the party itself: a change made through the pointer is stored.
  switch (message.type) {
    case Type::ChangeLeader:
      party->SetLeader(message.characterId);
      SendChangePartyLeaderToClients(party);
      break;
    case Type::Setting:
      party->Setting(message.shareExp, message.shareItem);
      SendPartySettingToClients(party);
      break;
    case Type::Terminate:
      // The members are found through the party's own id list, so they are cleared and told while
      // the party still exists.
      ForEachLocalMember(*party, [&](INetPlayerCharacter& member) {
        ClearParty(member);
        SendPartyTerminateToClient(ConnectionOf(member), message.id);
      });
      // This destroys the party that the pointer refers to; nothing after it may use party. The
      // messages above take the id from the message, not from the party.
      State().parties.erase(message.id);
      break;
    default: break;
  }
}

// Copies the role the guild now gives a member to that member's record, if it plays here with a
// record. It reads the guild, so it has to be called after the guild was changed.
void MapNetworkManager::RefreshGuildRole(GuildData& guild, const std::string& characterId) {
  INetPlayerCharacter* character = nullptr;
  if (!TryGetPlayerCharacterById(characterId, character) || !character) return;
  if (IPlayerCharacterData* record = CharacterRecordOf(*character))
    record->SetGuildRole(guild.GetMemberRole(characterId));
}

void MapNetworkManager::OnUpdateGuild(const UpdateGuildMessage& message) {
  using Type = UpdateGuildMessage::UpdateType;
  GuildData* guild = nullptr;
  if (!TryGetGuild(message.id, guild) || !guild) return;
  // The registry holds the guild itself: a change made through the pointer is stored.
  switch (message.type) {
    case Type::ChangeLeader:
      guild->SetLeader(message.characterId);
      RefreshGuildRole(*guild, message.characterId);
      SendChangeGuildLeaderToClients(guild);
      break;
    case Type::SetGuildMessage:
      guild->guildMessage = message.guildMessage;
      SendSetGuildMessageToClients(guild);
      break;
    case Type::SetGuildRole:
      guild->SetRole(message.guildRole, message.roleName, message.canInvite, message.canKick,
                     message.shareExpPercentage);
      // A changed role can concern any member who holds it, so the whole member list is gone
      // through; RefreshGuildRole passes over those who play elsewhere.
      for (const std::string& memberId : guild->GetMemberIds()) RefreshGuildRole(*guild, memberId);
      SendSetGuildRoleToClients(guild, message.guildRole, message.roleName, message.canInvite, message.canKick,
                                message.shareExpPercentage);
      break;
    case Type::SetGuildMemberRole:
      guild->SetMemberRole(message.characterId, message.guildRole);
      RefreshGuildRole(*guild, message.characterId);
      SendSetGuildMemberRoleToClients(guild, message.characterId, message.guildRole);
      break;
    case Type::SetSkillLevel:
      guild->SetSkillLevel(message.dataId, message.level);
      // Only the skill's id is passed on, not its level, so the guild must hold the new level
      // before this call.
      SendSetGuildSkillLevelToClients(guild, message.dataId);
      break;
    case Type::LevelExpSkillPoint:
      // The three values are all stored before the one message that reports them, so clients do
      // not see a new level with old experience or skill points.
      guild->level = message.level;
      guild->exp = message.exp;
      guild->skillPoint = message.skillPoint;
      SendGuildLevelExpSkillPointToClients(guild);
      break;
    case Type::Terminate:
      // As with a party, the members are reached through the guild's own list, so this loop has to
      // come before the erase, which leaves the guild pointer dangling.
      ForEachLocalMember(*guild, [&](INetPlayerCharacter& member) {
        ClearGuild(member);
        SendGuildTerminateToClient(ConnectionOf(member), message.id);
      });
      State().guilds.erase(message.id);
      break;
    case Type::SetGold:
      guild->gold = message.gold;
      SendSetGuildGoldToClients(guild);
      break;
    default: break;
  }
}

}  // namespace Varkendel::MMO
