// The party and guild updates the server sends, to one connection or to every member whose
// character is registered here, and the found-character and friend lists.

#include "net/BaseGameNetworkManager.h"
#include "net/social/senders/GameNetworkTransportExtensions.h"

namespace Varkendel {

namespace {

using Transport = GameNetworkTransportExtensions;

}  // namespace

// Walks the group's member ids and keeps the connections of those whose character is found on this
// server; the others are passed over without notice. The ToClients methods below loop over the
// result and hand each connection to their ToClient partner, so this decides who hears of a
// change. The list is built anew on each call, in the order of GetMemberIds(), and is empty when
// no member is here, in which case nothing is sent.
std::vector<Engine::ConnectionId> BaseGameNetworkManager::LiveMemberConnections(
    const SocialGroupData& group, const std::string& skipCharacterId) const {
  std::vector<Engine::ConnectionId> out;
  for (const std::string& memberId : group.GetMemberIds()) {
    // An empty skipCharacterId switches the exclusion off. With members a, b and c and b to be
    // skipped, only a and c can end up in the list.
    if (!skipCharacterId.empty() && memberId == skipCharacterId) continue;
    INetPlayerCharacter* character = nullptr;
    // The dereference relies on the look-up having filled character whenever it returns true.
    if (TryGetPlayerCharacterById(memberId, character)) out.push_back(ConnectionOf(*character));
  }
  return out;
}

// ---- parties ----------------------------------------------------------------------------------

void BaseGameNetworkManager::SendCreatePartyToClient(Engine::ConnectionId connectionId, const PartyData& party) {
  // Carries the party's id, sharing settings and leader, but not its members; those need
  // SendAddPartyMembersToClient as well.
  Transport::SendCreateParty(*this, connectionId, MsgTypes::UpdateParty, party.id, party.shareExp, party.shareItem,
                             party.leaderId);
}

// The leader is read from the party itself, so the new leader must be stored there before this is
// called.
void BaseGameNetworkManager::SendChangePartyLeaderToClient(Engine::ConnectionId connectionId, const PartyData& party) {
  Transport::SendChangePartyLeader(*this, connectionId, MsgTypes::UpdateParty, party.id, party.leaderId);
}

// A null party is accepted and sends nothing, as in the other ToClients methods. No member is
// skipped, so the old and the new leader are told too if they are here.
void BaseGameNetworkManager::SendChangePartyLeaderToClients(const PartyData* party) {
  if (!party) return;
  for (Engine::ConnectionId connection : LiveMemberConnections(*party))
    SendChangePartyLeaderToClient(connection, *party);
}

// Both sharing flags go out together, even if only one of them changed, and both are taken from
// the party as it stands now.
void BaseGameNetworkManager::SendPartySettingToClient(Engine::ConnectionId connectionId, const PartyData& party) {
  Transport::SendPartySetting(*this, connectionId, MsgTypes::UpdateParty, party.id, party.shareExp, party.shareItem);
}

void BaseGameNetworkManager::SendPartySettingToClients(const PartyData* party) {
  if (!party) return;
  for (Engine::ConnectionId connection : LiveMemberConnections(*party)) SendPartySettingToClient(connection, *party);
}

// Needs only the id, so it can still be sent once the party's data is gone or when the receiver is
// no longer a member.
void BaseGameNetworkManager::SendPartyTerminateToClient(Engine::ConnectionId connectionId, int32_t id) {
  Transport::SendPartyTerminate(*this, connectionId, MsgTypes::UpdateParty, id);
}

// Takes single values instead of a member record, so that it serves both a whole list of members
// and one newcomer. The message type UpdatePartyMember is what tells it apart from the guild's
// version, which uses the same transport call.
void BaseGameNetworkManager::SendAddPartyMemberToClient(Engine::ConnectionId connectionId, int32_t id,
                                                        const std::string& characterId,
                                                        const std::string& characterName, int32_t dataId,
                                                        int16_t level) {
  Transport::SendAddSocialMember(*this, connectionId, MsgTypes::UpdatePartyMember, id, characterId, characterName,
                                 dataId, level);
}

// Sends one message per member, in the order of GetMembers(), and does not leave out the
// receiver's own character. No online state is included; SendUpdatePartyMemberToClient carries
// that.
void BaseGameNetworkManager::SendAddPartyMembersToClient(Engine::ConnectionId connectionId, const PartyData& party) {
  for (const SocialCharacterData& member : party.GetMembers())
    SendAddPartyMemberToClient(connectionId, party.id, member.id, member.characterName, member.dataId, member.level);
}

// Tells the others about a newcomer, who is skipped by id and so gets nothing from this call. The
// result is the same whether the newcomer has already been added to the party or not, because the
// details come from the arguments.
void BaseGameNetworkManager::SendAddPartyMemberToClients(const PartyData* party, const std::string& characterId,
                                                         const std::string& characterName, int32_t dataId,
                                                         int16_t level) {
  if (!party) return;
  for (Engine::ConnectionId connection : LiveMemberConnections(*party, characterId))
    SendAddPartyMemberToClient(connection, party->id, characterId, characterName, dataId, level);
}

// The online state is passed beside the member record and is the caller's to work out; nothing
// here checks it against the characters on this server.
void BaseGameNetworkManager::SendUpdatePartyMemberToClient(Engine::ConnectionId connectionId, int32_t id, bool isOnline,
                                                           const SocialCharacterData& member) {
  Transport::SendUpdateSocialMember(*this, connectionId, MsgTypes::UpdatePartyMember, id, isOnline, member);
}

void BaseGameNetworkManager::SendRemovePartyMemberToClient(Engine::ConnectionId connectionId, int32_t id,
                                                           const std::string& characterId) {
  Transport::SendRemoveSocialMember(*this, connectionId, MsgTypes::UpdatePartyMember, id, characterId);
}

// The removed character is skipped even if the party still lists it, so the call works before or
// after the removal. When b leaves a party of a, b and c, a and c are told about b; b has to be
// told separately.
void BaseGameNetworkManager::SendRemovePartyMemberToClients(const PartyData* party, const std::string& characterId) {
  if (!party) return;
  for (Engine::ConnectionId connection : LiveMemberConnections(*party, characterId))
    SendRemovePartyMemberToClient(connection, party->id, characterId);
}

// ---- guilds -----------------------------------------------------------------------------------

void BaseGameNetworkManager::SendCreateGuildToClient(Engine::ConnectionId connectionId, const GuildData& guild) {
  Transport::SendCreateGuild(*this, connectionId, MsgTypes::UpdateGuild, guild.id, guild.guildName(), guild.leaderId);
}

void BaseGameNetworkManager::SendChangeGuildLeaderToClient(Engine::ConnectionId connectionId, const GuildData& guild) {
  Transport::SendChangeGuildLeader(*this, connectionId, MsgTypes::UpdateGuild, guild.id, guild.leaderId);
}

// The leader goes out as stored in the guild, so the change must be made there first.
void BaseGameNetworkManager::SendChangeGuildLeaderToClients(const GuildData* guild) {
  if (!guild) return;
  for (Engine::ConnectionId connection : LiveMemberConnections(*guild))
    SendChangeGuildLeaderToClient(connection, *guild);
}

void BaseGameNetworkManager::SendSetGuildMessageToClient(Engine::ConnectionId connectionId, const GuildData& guild) {
  Transport::SendSetGuildMessage(*this, connectionId, MsgTypes::UpdateGuild, guild.id, guild.guildMessage);
}

// Reads guildMessage from the guild for each receiver, so the new text must already be stored.
void BaseGameNetworkManager::SendSetGuildMessageToClients(const GuildData* guild) {
  if (!guild) return;
  for (Engine::ConnectionId connection : LiveMemberConnections(*guild)) SendSetGuildMessageToClient(connection, *guild);
}

void BaseGameNetworkManager::SendSetGuildRoleToClient(Engine::ConnectionId connectionId, int32_t id, uint8_t guildRole,
                                                      const std::string& roleName, bool canInvite, bool canKick,
                                                      uint8_t shareExpPercentage) {
  Transport::SendSetGuildRole(*this, connectionId, MsgTypes::UpdateGuild, id, guildRole, roleName, canInvite, canKick,
                              shareExpPercentage);
}

// The role's settings come from the arguments and are not compared with the guild's own list. The
// caller must pass the same values it stored, or clients will show something else than the server
// holds.
void BaseGameNetworkManager::SendSetGuildRoleToClients(const GuildData* guild, uint8_t guildRole,
                                                       const std::string& roleName, bool canInvite, bool canKick,
                                                       uint8_t shareExpPercentage) {
  if (!guild) return;
  for (Engine::ConnectionId connection : LiveMemberConnections(*guild))
    SendSetGuildRoleToClient(connection, guild->id, guildRole, roleName, canInvite, canKick, shareExpPercentage);
}

// Sends the complete role list, one message per role. A role has no number of its own in the data:
// its position in the list is its number, so reordering the list would change what every member's
// role means.
void BaseGameNetworkManager::SendSetGuildRolesToClient(Engine::ConnectionId connectionId, const GuildData& guild) {
  const std::vector<GuildRoleData>& roles = guild.GetRoles();
  // Stops at the end of the list or at kMaxRoles, whichever comes first; further roles are not
  // sent. The third entry has index 2 and goes out as guildRole 2.
  for (size_t index = 0; index < roles.size() && index < GuildData::kMaxRoles; ++index) {
    const GuildRoleData& role = roles[index];
    SendSetGuildRoleToClient(connectionId, guild.id, static_cast<uint8_t>(index), role.roleName, role.canInvite,
                             role.canKick, role.shareExpPercentage);
  }
}

void BaseGameNetworkManager::SendSetGuildMemberRoleToClient(Engine::ConnectionId connectionId, int32_t id,
                                                            const std::string& characterId, uint8_t guildRole) {
  Transport::SendSetGuildMemberRole(*this, connectionId, MsgTypes::UpdateGuild, id, characterId, guildRole);
}

// Nobody is skipped: the member whose role changes is told like the rest, if here.
void BaseGameNetworkManager::SendSetGuildMemberRoleToClients(const GuildData* guild, const std::string& characterId,
                                                             uint8_t guildRole) {
  if (!guild) return;
  for (Engine::ConnectionId connection : LiveMemberConnections(*guild))
    SendSetGuildMemberRoleToClient(connection, guild->id, characterId, guildRole);
}

void BaseGameNetworkManager::SendSetGuildMemberRolesToClient(Engine::ConnectionId connectionId,
                                                             const GuildData& guild) {
  for (const std::string& memberId : guild.GetMemberIds()) {
    uint8_t role = 0;
    // A member without a known role is left out, so the starting value 0 is never sent as if it
    // were that member's real role.
    if (guild.TryGetMemberRole(memberId, role)) SendSetGuildMemberRoleToClient(connectionId, guild.id, memberId, role);
  }
}

// Works from the id alone, like the party's version, and so does not need the guild to exist any
// more.
void BaseGameNetworkManager::SendGuildTerminateToClient(Engine::ConnectionId connectionId, int32_t id) {
  Transport::SendGuildTerminate(*this, connectionId, MsgTypes::UpdateGuild, id);
}

void BaseGameNetworkManager::SendAddGuildMemberToClient(Engine::ConnectionId connectionId, int32_t id,
                                                        const std::string& characterId,
                                                        const std::string& characterName, int32_t dataId,
                                                        int16_t level) {
  Transport::SendAddSocialMember(*this, connectionId, MsgTypes::UpdateGuildMember, id, characterId, characterName,
                                 dataId, level);
}

// Members only: their roles are not part of these messages and follow through
// SendSetGuildMemberRolesToClient.
void BaseGameNetworkManager::SendAddGuildMembersToClient(Engine::ConnectionId connectionId, const GuildData& guild) {
  for (const SocialCharacterData& member : guild.GetMembers())
    SendAddGuildMemberToClient(connectionId, guild.id, member.id, member.characterName, member.dataId, member.level);
}

// Skips the newcomer just as the party's version does; the newcomer needs the guild's own data and
// its member list sent separately.
void BaseGameNetworkManager::SendAddGuildMemberToClients(const GuildData* guild, const std::string& characterId,
                                                         const std::string& characterName, int32_t dataId,
                                                         int16_t level) {
  if (!guild) return;
  for (Engine::ConnectionId connection : LiveMemberConnections(*guild, characterId))
    SendAddGuildMemberToClient(connection, guild->id, characterId, characterName, dataId, level);
}

// Shares its transport call with the party's version; only the type UpdateGuildMember makes the id
// a guild's.
void BaseGameNetworkManager::SendUpdateGuildMemberToClient(Engine::ConnectionId connectionId, int32_t id, bool isOnline,
                                                           const SocialCharacterData& member) {
  Transport::SendUpdateSocialMember(*this, connectionId, MsgTypes::UpdateGuildMember, id, isOnline, member);
}

void BaseGameNetworkManager::SendRemoveGuildMemberToClient(Engine::ConnectionId connectionId, int32_t id,
                                                           const std::string& characterId) {
  Transport::SendRemoveSocialMember(*this, connectionId, MsgTypes::UpdateGuildMember, id, characterId);
}

// The character who leaves is skipped, whether or not the guild still lists it.
void BaseGameNetworkManager::SendRemoveGuildMemberToClients(const GuildData* guild, const std::string& characterId) {
  if (!guild) return;
  for (Engine::ConnectionId connection : LiveMemberConnections(*guild, characterId))
    SendRemoveGuildMemberToClient(connection, guild->id, characterId);
}

void BaseGameNetworkManager::SendSetGuildSkillLevelToClient(Engine::ConnectionId connectionId, int32_t id,
                                                            int32_t dataId, int16_t level) {
  Transport::SendSetGuildSkillLevel(*this, connectionId, MsgTypes::UpdateGuild, id, dataId, level);
}

// Sends one message for each skill entry that ForEach visits; a guild without entries sends
// nothing.
void BaseGameNetworkManager::SendSetGuildSkillLevelsToClient(Engine::ConnectionId connectionId,
                                                             const GuildData& guild) {
  guild.GetSkillLevels().ForEach(
      [&](int32_t dataId, int16_t level) { SendSetGuildSkillLevelToClient(connectionId, guild.id, dataId, level); });
}

// Takes the skill's id but not its level, which is read from the guild. The level must therefore
// be raised before this call, or the members are told the old one.
void BaseGameNetworkManager::SendSetGuildSkillLevelToClients(const GuildData* guild, int32_t dataId) {
  if (!guild) return;
  // Read once before the loop, so every receiver gets the same value.
  const int16_t level = guild->GetSkillLevel(dataId);
  for (Engine::ConnectionId connection : LiveMemberConnections(*guild))
    SendSetGuildSkillLevelToClient(connection, guild->id, dataId, level);
}

void BaseGameNetworkManager::SendSetGuildGoldToClient(Engine::ConnectionId connectionId, int32_t id, int32_t gold) {
  Transport::SendSetGuildGold(*this, connectionId, MsgTypes::UpdateGuild, id, gold);
}

// Unpacks the guild for the overload above, so gold goes out in one form whether it comes from a
// guild record or as a bare id and amount.
void BaseGameNetworkManager::SendSetGuildGoldToClient(Engine::ConnectionId connectionId, const GuildData& guild) {
  SendSetGuildGoldToClient(connectionId, guild.id, guild.gold);
}

void BaseGameNetworkManager::SendSetGuildGoldToClients(const GuildData* guild) {
  if (!guild) return;
  for (Engine::ConnectionId connection : LiveMemberConnections(*guild)) SendSetGuildGoldToClient(connection, *guild);
}

// Level, experience and skill points travel in one message, so a client does not see a new level
// beside the old points.
void BaseGameNetworkManager::SendGuildLevelExpSkillPointToClient(Engine::ConnectionId connectionId,
                                                                 const GuildData& guild) {
  Transport::SendGuildLevelExpSkillPoint(*this, connectionId, MsgTypes::UpdateGuild, guild.id, guild.level, guild.exp,
                                         guild.skillPoint);
}

void BaseGameNetworkManager::SendGuildLevelExpSkillPointToClients(const GuildData* guild) {
  if (!guild) return;
  for (Engine::ConnectionId connection : LiveMemberConnections(*guild))
    SendGuildLevelExpSkillPointToClient(connection, *guild);
}

// ---- found characters and friends -------------------------------------------------------------

void BaseGameNetworkManager::SendUpdateFoundCharactersToClient(Engine::ConnectionId connectionId,
                                                               const std::vector<SocialCharacterData>& members) {
  // The whole result goes in one call and names no group. An empty list is still passed on, so the
  // client can learn that nothing was found.
  Transport::SendSocialMembers(*this, connectionId, MsgTypes::UpdateFoundCharacters, members);
}

void BaseGameNetworkManager::SendUpdateFriendsToClient(Engine::ConnectionId connectionId,
                                                       const std::vector<SocialCharacterData>& members) {
  // Same transport call as for found characters; the message type alone decides which list the
  // client takes it for.
  Transport::SendSocialMembers(*this, connectionId, MsgTypes::UpdateFriends, members);
}

}  // namespace Varkendel
