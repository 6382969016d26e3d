// What other map servers change in parties and guilds, relayed by the chat server: applied to
// this server's registries and told to this server's players.

#include "definitions/character/IPlayerCharacterData.h"
#include "mmo/servers/MapNetworkManager.h"
#include "net/ISocialPlayerCharacter.h"
#include "net/messages/GameMessages.h"

namespace Varkendel::MMO {

using MemberType = UpdateSocialMemberMessage::UpdateType;

void MapNetworkManager::OnChatServerConnected() {}

void MapNetworkManager::OnChatMessageReceive(const ChatMessage& /*message*/) {}

void MapNetworkManager::OnUpdateMapUser(const UpdateUserCharacterMessage& /*message*/) {}

void MapNetworkManager::OnUpdatePartyMember(const UpdateSocialMemberMessage& message) {
  PartyData* party = nullptr;
  if (!TryGetParty(message.id, party) || !party) return;
  if (!UpdateSocialGroupMember(party, message)) return;
  const std::string& memberId = message.data.id;
  INetPlayerCharacter* local = nullptr;
  const bool isLocal = TryGetPlayerCharacterById(memberId, local) && local;
  switch (message.type) {
    case MemberType::Remove:
      if (isLocal) {
        ClearParty(*local);
        SendPartyTerminateToClient(ConnectionOf(*local), party->id);
      }
      SendRemovePartyMemberToClients(party, memberId);
      break;
    case MemberType::Add:
      if (isLocal) {
        if (IPlayerCharacterData* record = CharacterRecordOf(*local)) record->SetPartyId(party->id);
        const Engine::ConnectionId connection = ConnectionOf(*local);
        SendCreatePartyToClient(connection, *party);
        SendAddPartyMembersToClient(connection, *party);
      }
      SendAddPartyMemberToClients(party, memberId, message.data.characterName, message.data.dataId, message.data.level);
      break;
    default: break;
  }
}

void MapNetworkManager::OnUpdateGuildMember(const UpdateSocialMemberMessage& message) {
  GuildData* guild = nullptr;
  if (!TryGetGuild(message.id, guild) || !guild) return;
  if (!UpdateSocialGroupMember(guild, message)) return;
  const std::string& memberId = message.data.id;
  INetPlayerCharacter* local = nullptr;
  const bool isLocal = TryGetPlayerCharacterById(memberId, local) && local;
  switch (message.type) {
    case MemberType::Remove:
      if (isLocal) {
        ClearGuild(*local);
        SendGuildTerminateToClient(ConnectionOf(*local), guild->id);
      }
      SendRemoveGuildMemberToClients(guild, memberId);
      break;
    case MemberType::Add:
      if (isLocal) {
        if (IPlayerCharacterData* record = CharacterRecordOf(*local)) {
          record->SetGuildId(guild->id);
          record->SetGuildRole(guild->GetMemberRole(memberId));
        }
        if (ISocialPlayerCharacter* social = SocialCharacterOf(*local)) social->SetGuildName(guild->guildName());
        const Engine::ConnectionId connection = ConnectionOf(*local);
        SendCreateGuildToClient(connection, *guild);
        SendAddGuildMembersToClient(connection, *guild);
      }
      SendAddGuildMemberToClients(guild, memberId, message.data.characterName, message.data.dataId, message.data.level);
      break;
    default: break;
  }
}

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
      for (const std::string& memberId : party->GetMemberIds()) {
        INetPlayerCharacter* member = nullptr;
        if (!TryGetPlayerCharacterById(memberId, member) || !member) continue;
        ClearParty(*member);
        SendPartyTerminateToClient(ConnectionOf(*member), message.id);
      }
      State().parties.erase(message.id);
      break;
    default: break;
  }
}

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
      SendSetGuildSkillLevelToClients(guild, message.dataId);
      break;
    case Type::LevelExpSkillPoint:
      guild->level = message.level;
      guild->exp = message.exp;
      guild->skillPoint = message.skillPoint;
      SendGuildLevelExpSkillPointToClients(guild);
      break;
    case Type::Terminate:
      for (const std::string& memberId : guild->GetMemberIds()) {
        INetPlayerCharacter* member = nullptr;
        if (!TryGetPlayerCharacterById(memberId, member) || !member) continue;
        ClearGuild(*member);
        SendGuildTerminateToClient(ConnectionOf(*member), message.id);
      }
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
