// The player's guild requests: forwarded to the registries, the guild invitation hand-shake, the
// guild bank and the use of the guild's active skills.
#include <string>

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/GuildSkill.h"
#include "engine/net/NetGameManager.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "entities/player/IPlayerSocialRegistries.h"
#include "kinds/damageable/DamageableEntityExtension.h"

namespace Varkendel {

// ---- wrappers -----------------------------------------------------------------------------------

bool BasePlayerCharacterEntity::CallServerCreateGuild(const std::string& guildName) {
  // The string names the server method that runs the request, and the arguments must follow that
  // method's parameter list. The returned bool is Call's own: it says nothing about whether the
  // guild came to be, because ServerCreateGuild returns void.
  return Call("ServerCreateGuild", guildName);
}
bool BasePlayerCharacterEntity::CallServerChangeGuildLeader(const std::string& characterId) {
  return Call("ServerChangeGuildLeader", characterId);
}
bool BasePlayerCharacterEntity::CallServerSetGuildMessage(const std::string& guildMessage) {
  return Call("ServerSetGuildMessage", guildMessage);
}
bool BasePlayerCharacterEntity::CallServerSetGuildRole(uint8_t guildRole, const std::string& name, bool canInvite,
                                                       bool canKick, uint8_t shareExpPercentage) {
  // All five values go in the order ServerSetGuildRole declares them; the two neighbouring bools
  // could be swapped without a compile error.
  return Call("ServerSetGuildRole", guildRole, name, canInvite, canKick, shareExpPercentage);
}
bool BasePlayerCharacterEntity::CallServerSetGuildMemberRole(const std::string& characterId, uint8_t guildRole) {
  return Call("ServerSetGuildMemberRole", characterId, guildRole);
}
bool BasePlayerCharacterEntity::CallServerSendGuildInvitation(uint32_t objectId) {
  return Call("ServerSendGuildInvitation", objectId);
}
bool BasePlayerCharacterEntity::CallServerAcceptGuildInvitation() { return Call("ServerAcceptGuildInvitation"); }
bool BasePlayerCharacterEntity::CallServerDeclineGuildInvitation() { return Call("ServerDeclineGuildInvitation"); }
bool BasePlayerCharacterEntity::CallServerKickFromGuild(const std::string& characterId) {
  return Call("ServerKickFromGuild", characterId);
}
bool BasePlayerCharacterEntity::CallServerLeaveGuild() { return Call("ServerLeaveGuild"); }
// The id is the inviter's, not the invited player's: TargetReceiveGuildInvitation looks it up to
// find out who is asking.
bool BasePlayerCharacterEntity::CallOwnerReceiveGuildInvitation(uint32_t objectId) {
  return Call("TargetReceiveGuildInvitation", objectId);
}
bool BasePlayerCharacterEntity::CallServerAddGuildSkill(int32_t dataId) {
  // IsDead is tested first, so a dead player makes no call. ServerAddGuildSkill tests it again,
  // since the player can die while the request is under way.
  return !DamageableEntityExtension::IsDead(*this) && Call("ServerAddGuildSkill", dataId);
}
bool BasePlayerCharacterEntity::CallServerUseGuildSkill(int32_t dataId) {
  return !DamageableEntityExtension::IsDead(*this) && Call("ServerUseGuildSkill", dataId);
}
bool BasePlayerCharacterEntity::CallServerDepositGuildGold(int32_t amount) {
  // The amount goes out as given; the lower bound of 1 is applied in ServerDepositGuildGold.
  return Call("ServerDepositGuildGold", amount);
}
bool BasePlayerCharacterEntity::CallServerWithdrawGuildGold(int32_t amount) {
  return Call("ServerWithdrawGuildGold", amount);
}

// ---- forwarded to the registries ---------------------------------------------------------------

void BasePlayerCharacterEntity::ServerCreateGuild(std::string guildName) {
  // The lambda holds guildName by reference, so it has to run before this method returns and the
  // parameter is gone. The same holds for the other forwarders below.
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.CreateGuild(*this, guildName); });
}
void BasePlayerCharacterEntity::ServerChangeGuildLeader(std::string characterId) {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.ChangeGuildLeader(*this, characterId); });
}
void BasePlayerCharacterEntity::ServerSetGuildMessage(std::string guildMessage) {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.SetGuildMessage(*this, guildMessage); });
}
void BasePlayerCharacterEntity::ServerSetGuildRole(uint8_t guildRole, std::string name, bool canInvite, bool canKick,
                                                   uint8_t shareExpPercentage) {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) {
    // The player goes along as *this; neither rank nor membership is looked at before the registry
    // takes over.
    r.SetGuildRole(*this, guildRole, name, canInvite, canKick, shareExpPercentage);
  });
}
void BasePlayerCharacterEntity::ServerSetGuildMemberRole(std::string characterId, uint8_t guildRole) {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.SetGuildMemberRole(*this, characterId, guildRole); });
}
void BasePlayerCharacterEntity::ServerKickFromGuild(std::string characterId) {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.KickFromGuild(*this, characterId); });
}
void BasePlayerCharacterEntity::ServerLeaveGuild() {
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.LeaveGuild(*this); });
}
void BasePlayerCharacterEntity::ServerAddGuildSkill(int32_t dataId) {
  if (DamageableEntityExtension::IsDead(*this)) return;
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.AddGuildSkill(*this, dataId); });
}
void BasePlayerCharacterEntity::ServerDepositGuildGold(int32_t amount) {
  // Zero and negative amounts end here, so DepositGuildGold gets at least 1 from this path.
  if (amount < 1) return;
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.DepositGuildGold(*this, amount); });
}
void BasePlayerCharacterEntity::ServerWithdrawGuildGold(int32_t amount) {
  if (amount < 1) return;
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { r.WithdrawGuildGold(*this, amount); });
}

// ---- invitations ------------------------------------------------------------------------------

void BasePlayerCharacterEntity::ServerSendGuildInvitation(uint32_t objectId) {
  // Two member pointers make this a guild invitation: the registry check CanSendGuildInvitation
  // and the wrapper that ends in TargetReceiveGuildInvitation.
  SendInvitation(objectId, &IPlayerSocialRegistries::CanSendGuildInvitation,
                 &BasePlayerCharacterEntity::CallOwnerReceiveGuildInvitation);
}

void BasePlayerCharacterEntity::ServerAcceptGuildInvitation() {
  AcceptInvitation(&IPlayerSocialRegistries::AddGuildMember);
}

void BasePlayerCharacterEntity::ServerDeclineGuildInvitation() {
  DeclineInvitation(GameMessage::Type::GuildInvitationDeclined);
}

void BasePlayerCharacterEntity::TargetReceiveGuildInvitation(uint32_t objectId) {
  // Without a manager, or with an inviter that is not found among the spawned objects, the pointer
  // is null and no dialog is raised.
  if (auto* inviter = Manager() ? Manager()->FindSpawned<BasePlayerCharacterEntity>(objectId) : nullptr)
    onShowGuildInvitationDialog.Invoke(inviter);
}

// ---- guild skills -----------------------------------------------------------------------------

void BasePlayerCharacterEntity::ServerUseGuildSkill(int32_t dataId) {
  // A guild id of 0 or below counts as having no guild.
  if (DamageableEntityExtension::IsDead(*this) || GuildId() <= 0) return;
  GuildSkill* skill = nullptr;
  // Both tests are needed: the id can be unknown, or known with a null entry, and the next line
  // dereferences skill.
  if (!GameInstance::GuildSkills().TryGetValue(dataId, skill) || !skill) return;
  if (skill->GetSkillType() != GuildSkillType::Active) return;
  int16_t level = 0;
  bool found = false;
  // The answer comes back through the captured found and level, so the lambda must have run by the
  // time the call returns. If it does not run, found stays false and the use ends below.
  WithSocialRegistries([&](IPlayerSocialRegistries& r) { found = r.TryGetGuildSkillLevel(GuildId(), dataId, level); });
  if (!found || level <= 0) return;
  // An entry in SkillUsages blocks the same skill: the usage added below refuses further requests
  // for as long as it stays in the list.
  if (CharacterDataExtension::IndexOfSkillUsage(*this, dataId, SkillUsageType::GuildSkill) >= 0) return;
  CharacterSkillUsagePtr usage = CharacterSkillUsage::Create(SkillUsageType::GuildSkill, dataId);
  // Use comes before Add, so the list receives a usage that has already been started at this
  // level.
  usage->Use(*this, level);
  SkillUsages().Add(usage);
  // The buff comes last, when nothing can refuse the use any more, and takes the level the
  // registry gave.
  CharacterEntity::ApplyBuff(dataId, BuffType::GuildSkillBuff, level, this);
}

}  // namespace Varkendel
