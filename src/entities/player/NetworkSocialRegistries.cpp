/*
 * Hands a player's party, guild and friend requests to the network manager. Most operations are
 * plain forwards that keep nothing here and give no result back, so the manager's own rules decide
 * what happens. Three operations answer with a bool and an out parameter: the two invitation
 * checks and the guild skill look-up. These reset the out parameter before they ask the manager,
 * so a caller's old value does not survive the call.
 */
#include "entities/player/NetworkSocialRegistries.h"

#include "net/BaseGameNetworkManager.h"
#include "net/social/GuildData.h"

namespace Varkendel {

void NetworkSocialRegistries::CreateParty(INetPlayerCharacter& character, bool shareExp, bool shareItem) {
  manager_.CreateParty(character, shareExp, shareItem);
}
void NetworkSocialRegistries::ChangePartyLeader(INetPlayerCharacter& character, const std::string& characterId) {
  manager_.ChangePartyLeader(character, characterId);
}
void NetworkSocialRegistries::PartySetting(INetPlayerCharacter& character, bool shareExp, bool shareItem) {
  manager_.PartySetting(character, shareExp, shareItem);
}
// A true answer needs both the manager's consent and a filled-in `invited`, so a caller that gets
// true may use the pointer without a null check of its own.
bool NetworkSocialRegistries::CanSendPartyInvitation(INetPlayerCharacter& inviter, uint32_t objectId,
                                                     INetPlayerCharacter*& invited) {
  // Cleared first because the null test below would otherwise pass on whatever the caller's
  // variable held before. Nothing clears it again after a refusal, so only the bool tells whether
  // the pointer may be used.
  invited = nullptr;
  return manager_.CanSendPartyInvitation(&inviter, objectId, invited) && invited;
}
// The manager takes pointers where this interface takes references, so both arguments reach it
// non-null.
void NetworkSocialRegistries::AddPartyMember(INetPlayerCharacter& inviter, INetPlayerCharacter& accepter) {
  manager_.AddPartyMember(&inviter, &accepter);
}
void NetworkSocialRegistries::KickFromParty(INetPlayerCharacter& character, const std::string& characterId) {
  manager_.KickFromParty(character, characterId);
}
void NetworkSocialRegistries::LeaveParty(INetPlayerCharacter& character) { manager_.LeaveParty(character); }

void NetworkSocialRegistries::CreateGuild(INetPlayerCharacter& character, const std::string& guildName) {
  manager_.CreateGuild(character, guildName);
}
void NetworkSocialRegistries::ChangeGuildLeader(INetPlayerCharacter& character, const std::string& characterId) {
  manager_.ChangeGuildLeader(character, characterId);
}
void NetworkSocialRegistries::SetGuildMessage(INetPlayerCharacter& character, const std::string& guildMessage) {
  manager_.SetGuildMessage(character, guildMessage);
}
void NetworkSocialRegistries::SetGuildRole(INetPlayerCharacter& character, uint8_t guildRole,
                                           const std::string& roleName, bool canInvite, bool canKick,
                                           uint8_t shareExpPercentage) {
  manager_.SetGuildRole(character, guildRole, roleName, canInvite, canKick, shareExpPercentage);
}
void NetworkSocialRegistries::SetGuildMemberRole(INetPlayerCharacter& character, const std::string& characterId,
                                                 uint8_t guildRole) {
  manager_.SetGuildMemberRole(character, characterId, guildRole);
}
// Keeps the same contract as the party check: true means accepted and `invited` is not null.
bool NetworkSocialRegistries::CanSendGuildInvitation(INetPlayerCharacter& inviter, uint32_t objectId,
                                                     INetPlayerCharacter*& invited) {
  invited = nullptr;
  return manager_.CanSendGuildInvitation(&inviter, objectId, invited) && invited;
}
void NetworkSocialRegistries::AddGuildMember(INetPlayerCharacter& inviter, INetPlayerCharacter& accepter) {
  manager_.AddGuildMember(&inviter, &accepter);
}
void NetworkSocialRegistries::KickFromGuild(INetPlayerCharacter& character, const std::string& characterId) {
  manager_.KickFromGuild(character, characterId);
}
void NetworkSocialRegistries::LeaveGuild(INetPlayerCharacter& character) { manager_.LeaveGuild(character); }
void NetworkSocialRegistries::AddGuildSkill(INetPlayerCharacter& character, int32_t dataId) {
  manager_.AddGuildSkill(character, dataId);
}
// True means only that the guild was found; the level is then whatever the guild's record reports
// for that skill. For an unfound guild the answer is false and `level` is 0.
bool NetworkSocialRegistries::TryGetGuildSkillLevel(int32_t guildId, int32_t dataId, int16_t& level) {
  level = 0;
  GuildData* guild = nullptr;
  // The null test stands beside the look-up's own answer so that a look-up that succeeds without
  // giving a guild also counts as not found.
  if (!manager_.TryGetGuild(guildId, guild) || !guild) return false;
  level = guild->GetSkillLevel(dataId);
  return true;
}
void NetworkSocialRegistries::DepositGuildGold(INetPlayerCharacter& character, int32_t amount) {
  manager_.DepositGuildGold(character, amount);
}
void NetworkSocialRegistries::WithdrawGuildGold(INetPlayerCharacter& character, int32_t amount) {
  manager_.WithdrawGuildGold(character, amount);
}
void NetworkSocialRegistries::FindCharacters(INetPlayerCharacter& character, const std::string& characterName) {
  manager_.FindCharacters(character, characterName);
}
void NetworkSocialRegistries::AddFriend(INetPlayerCharacter& character, const std::string& friendCharacterId) {
  manager_.AddFriend(character, friendCharacterId);
}
void NetworkSocialRegistries::RemoveFriend(INetPlayerCharacter& character, const std::string& friendCharacterId) {
  manager_.RemoveFriend(character, friendCharacterId);
}
void NetworkSocialRegistries::GetFriends(INetPlayerCharacter& character) { manager_.GetFriends(character); }

}  // namespace Varkendel
