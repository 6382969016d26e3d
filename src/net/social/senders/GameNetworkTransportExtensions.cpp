/*
 * Fills one message struct per call and hands it to Send, which picks the direction from
 * connectionId. UpdateSocialMemberMessage carries changes to one member, UpdatePartyMessage and
 * UpdateGuildMessage carry changes to the group itself, and in each the update type tells which
 * fields the builder filled. Party and guild builders start from PartyUpdate or GuildUpdate, so
 * type and id are in place before the payload. Nothing is kept between calls, and the bool that
 * Send returns is not passed on.
 */
#include "net/social/senders/GameNetworkTransportExtensions.h"

namespace Varkendel {

namespace {

using Member = UpdateSocialMemberMessage;
using Party = UpdatePartyMessage;
using Guild = UpdateGuildMessage;

// Starts a guild message with the two values that every guild update here carries. The builder
// then adds only the fields its type uses, which is why a Terminate can be sent just as returned.
Guild GuildUpdate(Guild::UpdateType type, int32_t id) {
  Guild message;
  message.type = type;
  message.id = id;
  return message;
}

// The party counterpart of GuildUpdate: Terminate goes out as returned, while Create, ChangeLeader
// and Setting add their fields first.
Party PartyUpdate(Party::UpdateType type, int32_t id) {
  Party message;
  message.type = type;
  message.id = id;
  return message;
}

}  // namespace

void GameNetworkTransportExtensions::SendEnterChat(Engine::NetGameManager& manager, Target connectionId,
                                                   uint16_t msgType, ChatChannel channel, const std::string& message,
                                                   const std::string& senderName, const std::string& receiverName,
                                                   int32_t channelId) {
  // The braces fill ChatMessage by position. Three of the values are strings, so swapping two of
  // them still compiles and sends the text in the wrong field.
  Send(manager, connectionId, msgType, ChatMessage{channel, message, senderName, receiverName, channelId});
}

void GameNetworkTransportExtensions::SendAddSocialMember(Engine::NetGameManager& manager, Target connectionId,
                                                         uint16_t msgType, int32_t id, const std::string& characterId,
                                                         const std::string& characterName, int32_t dataId,
                                                         int16_t level) {
  Member message;
  message.type = Member::UpdateType::Add;
  message.id = id;
  // The online flag sits on the message and not in the member record, so filling data does not
  // settle it.
  message.isOnline = false;
  message.data.id = characterId;
  message.data.characterName = characterName;
  message.data.dataId = dataId;
  message.data.level = level;
  Send(manager, connectionId, msgType, message);
}

// Sends the caller's whole record along with the online flag, where Add takes only four values.
// The caller passes a complete record, not just what changed: a field left unset goes out as it
// stands.
void GameNetworkTransportExtensions::SendUpdateSocialMember(Engine::NetGameManager& manager, Target connectionId,
                                                            uint16_t msgType, int32_t id, bool isOnline,
                                                            const SocialCharacterData& member) {
  Send(manager, connectionId, msgType, Member{Member::UpdateType::Update, id, isOnline, member});
}

void GameNetworkTransportExtensions::SendRemoveSocialMember(Engine::NetGameManager& manager, Target connectionId,
                                                            uint16_t msgType, int32_t id,
                                                            const std::string& characterId) {
  // Only data.id says who leaves. The name, data id and level stay unset, so a receiver cannot
  // take them from a Remove and has to look them up before it drops the member.
  Member message;
  message.type = Member::UpdateType::Remove;
  message.id = id;
  message.data.id = characterId;
  Send(manager, connectionId, msgType, message);
}

// Names no member: the type and the group id are the whole content.
void GameNetworkTransportExtensions::SendClearSocialMember(Engine::NetGameManager& manager, Target connectionId,
                                                           uint16_t msgType, int32_t id) {
  Member message;
  message.type = Member::UpdateType::Clear;
  message.id = id;
  Send(manager, connectionId, msgType, message);
}

void GameNetworkTransportExtensions::SendSocialMembers(Engine::NetGameManager& manager, Target connectionId,
                                                       uint16_t msgType,
                                                       const std::vector<SocialCharacterData>& members) {
  // With the group id fixed, msgType is the one argument left that can tell one member list from
  // another.
  Send(manager, connectionId, msgType, UpdateSocialMembersMessage{0, members});
}

// Both share flags travel with the Create, so the party's settings need no separate Setting
// message after it.
void GameNetworkTransportExtensions::SendCreateParty(Engine::NetGameManager& manager, Target connectionId,
                                                     uint16_t msgType, int32_t id, bool shareExp, bool shareItem,
                                                     const std::string& characterId) {
  Party message = PartyUpdate(Party::UpdateType::Create, id);
  message.shareExp = shareExp;
  message.shareItem = shareItem;
  message.characterId = characterId;
  Send(manager, connectionId, msgType, message);
}

// Reuses the characterId field that Create fills; the type alone tells the two uses apart. The
// share flags are left unset here, so they say nothing about the party's settings.
void GameNetworkTransportExtensions::SendChangePartyLeader(Engine::NetGameManager& manager, Target connectionId,
                                                           uint16_t msgType, int32_t id,
                                                           const std::string& characterId) {
  Party message = PartyUpdate(Party::UpdateType::ChangeLeader, id);
  message.characterId = characterId;
  Send(manager, connectionId, msgType, message);
}

// Both flags go out together, so a caller changing one passes the current value of the other too.
// To turn item sharing on while experience is already shared, pass true and true; false for
// shareExp would be sent as a setting as well.
void GameNetworkTransportExtensions::SendPartySetting(Engine::NetGameManager& manager, Target connectionId,
                                                      uint16_t msgType, int32_t id, bool shareExp, bool shareItem) {
  Party message = PartyUpdate(Party::UpdateType::Setting, id);
  message.shareExp = shareExp;
  message.shareItem = shareItem;
  Send(manager, connectionId, msgType, message);
}

void GameNetworkTransportExtensions::SendPartyTerminate(Engine::NetGameManager& manager, Target connectionId,
                                                        uint16_t msgType, int32_t id) {
  Send(manager, connectionId, msgType, PartyUpdate(Party::UpdateType::Terminate, id));
}

// Carries only the name and the character id. Guild message, roles, skill levels and gold each
// have an update of their own below.
void GameNetworkTransportExtensions::SendCreateGuild(Engine::NetGameManager& manager, Target connectionId,
                                                     uint16_t msgType, int32_t id, const std::string& guildName,
                                                     const std::string& characterId) {
  Guild message = GuildUpdate(Guild::UpdateType::Create, id);
  message.guildName = guildName;
  message.characterId = characterId;
  Send(manager, connectionId, msgType, message);
}

void GameNetworkTransportExtensions::SendChangeGuildLeader(Engine::NetGameManager& manager, Target connectionId,
                                                           uint16_t msgType, int32_t id,
                                                           const std::string& characterId) {
  Guild message = GuildUpdate(Guild::UpdateType::ChangeLeader, id);
  message.characterId = characterId;
  Send(manager, connectionId, msgType, message);
}

void GameNetworkTransportExtensions::SendSetGuildMessage(Engine::NetGameManager& manager, Target connectionId,
                                                         uint16_t msgType, int32_t id, const std::string& message) {
  // Called update because the parameter message already holds the name that the other builders
  // give their struct.
  Guild update = GuildUpdate(Guild::UpdateType::SetGuildMessage, id);
  update.guildMessage = message;
  Send(manager, connectionId, msgType, update);
}

// Describes the role itself, so no characterId is set; SendSetGuildMemberRole ties a character to
// a role number. All the role's values go each time, so a caller changing one right passes the
// others as they are. shareExpPercentage is sent as given, with no range applied here.
void GameNetworkTransportExtensions::SendSetGuildRole(Engine::NetGameManager& manager, Target connectionId,
                                                      uint16_t msgType, int32_t id, uint8_t guildRole,
                                                      const std::string& roleName, bool canInvite, bool canKick,
                                                      uint8_t shareExpPercentage) {
  Guild message = GuildUpdate(Guild::UpdateType::SetGuildRole, id);
  message.guildRole = guildRole;
  message.roleName = roleName;
  message.canInvite = canInvite;
  message.canKick = canKick;
  message.shareExpPercentage = shareExpPercentage;
  Send(manager, connectionId, msgType, message);
}

void GameNetworkTransportExtensions::SendSetGuildMemberRole(Engine::NetGameManager& manager, Target connectionId,
                                                            uint16_t msgType, int32_t id,
                                                            const std::string& characterId, uint8_t guildRole) {
  // Sends the role by number only; its name and rights are left unset and travel in
  // SendSetGuildRole.
  Guild message = GuildUpdate(Guild::UpdateType::SetGuildMemberRole, id);
  message.characterId = characterId;
  message.guildRole = guildRole;
  Send(manager, connectionId, msgType, message);
}

void GameNetworkTransportExtensions::SendSetGuildSkillLevel(Engine::NetGameManager& manager, Target connectionId,
                                                            uint16_t msgType, int32_t id, int32_t dataId,
                                                            int16_t level) {
  // The level field is shared with SendGuildLevelExpSkillPoint, so the type decides its meaning:
  // dataId 7 with level 3 here stands for skill 7 at level 3, while there level 3 is the guild's
  // own level and dataId stays unset.
  Guild message = GuildUpdate(Guild::UpdateType::SetSkillLevel, id);
  message.dataId = dataId;
  message.level = level;
  Send(manager, connectionId, msgType, message);
}

// Level, experience and skill points go in one message, so a receiver never has to show a new
// level beside the old points.
void GameNetworkTransportExtensions::SendGuildLevelExpSkillPoint(Engine::NetGameManager& manager, Target connectionId,
                                                                 uint16_t msgType, int32_t id, int16_t level,
                                                                 int32_t exp, int16_t skillPoint) {
  Guild message = GuildUpdate(Guild::UpdateType::LevelExpSkillPoint, id);
  message.level = level;
  message.exp = exp;
  message.skillPoint = skillPoint;
  Send(manager, connectionId, msgType, message);
}

void GameNetworkTransportExtensions::SendGuildTerminate(Engine::NetGameManager& manager, Target connectionId,
                                                        uint16_t msgType, int32_t id) {
  Send(manager, connectionId, msgType, GuildUpdate(Guild::UpdateType::Terminate, id));
}

// The amount goes out as given, zero and negative values included.
void GameNetworkTransportExtensions::SendSetGuildGold(Engine::NetGameManager& manager, Target connectionId,
                                                      uint16_t msgType, int32_t id, int32_t gold) {
  Guild message = GuildUpdate(Guild::UpdateType::SetGold, id);
  message.gold = gold;
  Send(manager, connectionId, msgType, message);
}

}  // namespace Varkendel
