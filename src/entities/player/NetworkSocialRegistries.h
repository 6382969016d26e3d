/*
 * Puts the player's social request interface on top of the game's network manager. An object of
 * this class holds one reference and no other state, so it caches no party, guild or friend data,
 * and two objects over the same manager act alike.
 */
#pragma once

#include "entities/player/IPlayerSocialRegistries.h"

namespace Varkendel {

// A forward declaration is enough because only a reference is held here; the source file includes
// the full type, which keeps the manager's header out of the files that include this one.
class BaseGameNetworkManager;

// The player's social requests on the network manager's own registries and rules.
class NetworkSocialRegistries : public IPlayerSocialRegistries {
 public:
  // Keeps a reference only, so the manager must outlive this object.
  explicit NetworkSocialRegistries(BaseGameNetworkManager& manager) : manager_(manager) {}

  void CreateParty(INetPlayerCharacter& character, bool shareExp, bool shareItem) override;
  void ChangePartyLeader(INetPlayerCharacter& character, const std::string& characterId) override;
  void PartySetting(INetPlayerCharacter& character, bool shareExp, bool shareItem) override;
  // `invited` is non-null whenever the answer is true.
  bool CanSendPartyInvitation(INetPlayerCharacter& inviter, uint32_t objectId, INetPlayerCharacter*& invited) override;
  void AddPartyMember(INetPlayerCharacter& inviter, INetPlayerCharacter& accepter) override;
  void KickFromParty(INetPlayerCharacter& character, const std::string& characterId) override;
  void LeaveParty(INetPlayerCharacter& character) override;
  void CreateGuild(INetPlayerCharacter& character, const std::string& guildName) override;
  void ChangeGuildLeader(INetPlayerCharacter& character, const std::string& characterId) override;
  void SetGuildMessage(INetPlayerCharacter& character, const std::string& guildMessage) override;
  void SetGuildRole(INetPlayerCharacter& character, uint8_t guildRole, const std::string& roleName, bool canInvite,
                    bool canKick, uint8_t shareExpPercentage) override;
  void SetGuildMemberRole(INetPlayerCharacter& character, const std::string& characterId, uint8_t guildRole) override;
  bool CanSendGuildInvitation(INetPlayerCharacter& inviter, uint32_t objectId, INetPlayerCharacter*& invited) override;
  void AddGuildMember(INetPlayerCharacter& inviter, INetPlayerCharacter& accepter) override;
  void KickFromGuild(INetPlayerCharacter& character, const std::string& characterId) override;
  void LeaveGuild(INetPlayerCharacter& character) override;
  void AddGuildSkill(INetPlayerCharacter& character, int32_t dataId) override;
  // `level` is written in either case, and is 0 when the answer is false.
  bool TryGetGuildSkillLevel(int32_t guildId, int32_t dataId, int16_t& level) override;
  void DepositGuildGold(INetPlayerCharacter& character, int32_t amount) override;
  void WithdrawGuildGold(INetPlayerCharacter& character, int32_t amount) override;
  void FindCharacters(INetPlayerCharacter& character, const std::string& characterName) override;
  void AddFriend(INetPlayerCharacter& character, const std::string& friendCharacterId) override;
  void RemoveFriend(INetPlayerCharacter& character, const std::string& friendCharacterId) override;
  void GetFriends(INetPlayerCharacter& character) override;

 private:
  // Not owned. As a reference it cannot be pointed at another manager later, and it leaves the
  // class without copy assignment.
  BaseGameNetworkManager& manager_;
};

}  // namespace Varkendel
