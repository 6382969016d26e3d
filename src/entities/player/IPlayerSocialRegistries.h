#pragma once

#include <cstdint>
#include <string>

namespace Varkendel {

class INetPlayerCharacter;

// What the player's party, guild and friend requests hand to the server's registries: each
// operation checks its own rules and sends its own notices. The network manager answers them
// (NetworkSocialRegistries); a world may register another as its single to stand in for it,
// and the player's requests then go there.
class IPlayerSocialRegistries {
 public:
  virtual ~IPlayerSocialRegistries() = default;

  virtual void CreateParty(INetPlayerCharacter& character, bool shareExp, bool shareItem) = 0;
  virtual void ChangePartyLeader(INetPlayerCharacter& character, const std::string& characterId) = 0;
  virtual void PartySetting(INetPlayerCharacter& character, bool shareExp, bool shareItem) = 0;
  // The invited player by object id, or a refusal already sent to the inviter.
  virtual bool CanSendPartyInvitation(INetPlayerCharacter& inviter, uint32_t objectId,
                                      INetPlayerCharacter*& invited) = 0;
  virtual void AddPartyMember(INetPlayerCharacter& inviter, INetPlayerCharacter& accepter) = 0;
  virtual void KickFromParty(INetPlayerCharacter& character, const std::string& characterId) = 0;
  virtual void LeaveParty(INetPlayerCharacter& character) = 0;

  virtual void CreateGuild(INetPlayerCharacter& character, const std::string& guildName) = 0;
  virtual void ChangeGuildLeader(INetPlayerCharacter& character, const std::string& characterId) = 0;
  virtual void SetGuildMessage(INetPlayerCharacter& character, const std::string& guildMessage) = 0;
  virtual void SetGuildRole(INetPlayerCharacter& character, uint8_t guildRole, const std::string& roleName,
                            bool canInvite, bool canKick, uint8_t shareExpPercentage) = 0;
  virtual void SetGuildMemberRole(INetPlayerCharacter& character, const std::string& characterId,
                                  uint8_t guildRole) = 0;
  virtual bool CanSendGuildInvitation(INetPlayerCharacter& inviter, uint32_t objectId,
                                      INetPlayerCharacter*& invited) = 0;
  virtual void AddGuildMember(INetPlayerCharacter& inviter, INetPlayerCharacter& accepter) = 0;
  virtual void KickFromGuild(INetPlayerCharacter& character, const std::string& characterId) = 0;
  virtual void LeaveGuild(INetPlayerCharacter& character) = 0;
  virtual void AddGuildSkill(INetPlayerCharacter& character, int32_t dataId) = 0;
  // The level the guild has of that guild skill; false when there is no such guild.
  virtual bool TryGetGuildSkillLevel(int32_t guildId, int32_t dataId, int16_t& level) = 0;
  virtual void DepositGuildGold(INetPlayerCharacter& character, int32_t amount) = 0;
  virtual void WithdrawGuildGold(INetPlayerCharacter& character, int32_t amount) = 0;

  virtual void FindCharacters(INetPlayerCharacter& character, const std::string& characterName) = 0;
  virtual void AddFriend(INetPlayerCharacter& character, const std::string& friendCharacterId) = 0;
  virtual void RemoveFriend(INetPlayerCharacter& character, const std::string& friendCharacterId) = 0;
  virtual void GetFriends(INetPlayerCharacter& character) = 0;
};

}  // namespace Varkendel
