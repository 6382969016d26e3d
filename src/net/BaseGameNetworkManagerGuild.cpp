// Guild rules: one check per guild request, each refusing with one notice to one connection, and
// the operations that change the guild registry and the members' characters and tell the members.

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/SocialSystemSetting.h"
#include "engine/core/Utf.h"
#include "net/BaseGameNetworkManager.h"
#include "net/SocialGroupChecks.h"

namespace Varkendel {

namespace {

using Type = GameMessage::Type;

// The length players see: UTF-16 code units.
size_t TextLength(const std::string& text) { return Engine::Utf8ToUtf16(text).size(); }

// An empty text counts as too short even when the configured minimum is 0 or negative. The length
// is widened to a signed 64-bit value first, because comparing size_t with a negative int32_t
// would turn the minimum into a huge unsigned number. With a minimum of 2, "é" is two UTF-8 bytes
// but one UTF-16 unit, so 1 < 2 and it is refused.
bool TooShort(const std::string& text, int32_t minLength) {
  const size_t length = TextLength(text);
  return length == 0 || static_cast<int64_t>(length) < minLength;
}

// The limit is inclusive: with a maximum of 16, a text of 16 units passes and one of 17 does not.
// A character outside the basic plane takes two units, so eight such characters already fill a
// limit of 16.
bool TooLong(const std::string& text, int32_t maxLength) { return static_cast<int64_t>(TextLength(text)) > maxLength; }

// A compile-time reference to the guild instance of the shared template, so it can be called like
// a plain function. Callers pass nullptr when they need only the yes or no, and the address of a
// guild pointer when they go on to use the guild.
constexpr auto& InGuild = SocialGroupChecks::InGroup<SocialGroupChecks::GuildRules>;
// Gives two separate results: a null record means the request ends with a plain false, while a
// record with a null guild means the character is known but has no guild, which callers answer
// with NotJoinedGuild. Both must be tested, in that order, before the guild is used.
constexpr auto& OwnGuild = SocialGroupChecks::OwnGroup<SocialGroupChecks::GuildRules>;

}  // namespace

// The guild id, role and shared experience live on the character record, while the guild name is
// set through the social interface. The two are looked up independently, so a character that
// offers just one of them still has that part cleared. The registry is left alone; callers remove
// the member or erase the guild themselves.
void BaseGameNetworkManager::ClearGuild(INetPlayerCharacter& character) {
  if (IPlayerCharacterData* record = CharacterRecordOf(character)) {
    record->SetGuildId(0);
    record->SetGuildRole(0);
    record->SetSharedGuildExp(0);
  }
  if (ISocialPlayerCharacter* social = SocialCharacterOf(character)) social->SetGuildName("");
}

// ---- checks -----------------------------------------------------------------------------------

bool BaseGameNetworkManager::CanCreateGuild(INetPlayerCharacter* character, const std::string& guildName) {
  // The condition groups as (character && IsServer()) ? ... : nullptr, so a null character is
  // never dereferenced, and on a client the check is false without a notice.
  IPlayerCharacterData* record = character && IsServer() ? CharacterRecordOf(*character) : nullptr;
  if (!record) return false;
  const SocialSystemSetting& settings = SocialGroupData::SystemSetting();
  if (TooShort(guildName, settings.MinGuildNameLength())) return Refuse(*character, Type::TooShortGuildName);
  if (TooLong(guildName, settings.MaxGuildNameLength())) return Refuse(*character, Type::TooLongGuildName);
  // Membership is asked through the lookup and not by comparing the stored id with 0. No guild
  // pointer is wanted here, hence the nullptr.
  if (InGuild(*this, *record, nullptr)) return Refuse(*character, Type::JoinedAnotherGuild);
  GameMessage::Type code = Type::None;
  // The settings' own check picks the reason: whatever it leaves in code is the notice the player
  // gets. It runs last, so name and membership problems are reported ahead of it.
  if (!settings.CanCreateGuild(*record, code)) return Refuse(*character, code);
  return true;
}

// On success guildId and guild describe the requester's guild, and ChangeGuildLeader uses them
// without another lookup. The requester is tested before the target, so a member who is not leader
// gets NotGuildLeader whether or not characterId belongs to the guild.
bool BaseGameNetworkManager::CanChangeGuildLeader(INetPlayerCharacter* character, const std::string& characterId,
                                                  int32_t& guildId, GuildData*& guild) {
  IPlayerCharacterData* record = OwnGuild(*this, character, guildId, guild);
  if (!record) return false;
  if (!guild) return Refuse(*character, Type::NotJoinedGuild);
  if (!guild->IsLeader(character->Id())) return Refuse(*character, Type::NotGuildLeader);
  if (!guild->IsMember(characterId)) return Refuse(*character, Type::CharacterNotJoinedGuild);
  return true;
}

bool BaseGameNetworkManager::CanSetGuildMessage(INetPlayerCharacter* character, const std::string& guildMessage,
                                                int32_t& guildId, GuildData*& guild) {
  IPlayerCharacterData* record = OwnGuild(*this, character, guildId, guild);
  if (!record) return false;
  if (!guild) return Refuse(*character, Type::NotJoinedGuild);
  if (!guild->IsLeader(character->Id())) return Refuse(*character, Type::NotGuildLeader);
  // Unlike names, the message has no lower limit, so an empty one is accepted and replaces the
  // current message.
  if (TooLong(guildMessage, SocialGroupData::SystemSetting().MaxGuildMessageLength()))
    return Refuse(*character, Type::TooLongGuildMessage);
  return true;
}

bool BaseGameNetworkManager::CanSetGuildRole(INetPlayerCharacter* character, uint8_t guildRole,
                                             const std::string& roleName, int32_t& guildId, GuildData*& guild) {
  IPlayerCharacterData* record = OwnGuild(*this, character, guildId, guild);
  if (!record) return false;
  if (!guild) return Refuse(*character, Type::NotJoinedGuild);
  if (!guild->IsLeader(character->Id())) return Refuse(*character, Type::NotGuildLeader);
  // The role must be available before its new name is looked at, so a bad role number with a bad
  // name yields only GuildRoleNotAvailable.
  if (!guild->IsRoleAvailable(guildRole)) return Refuse(*character, Type::GuildRoleNotAvailable);
  const SocialSystemSetting& settings = SocialGroupData::SystemSetting();
  if (TooShort(roleName, settings.MinGuildRoleNameLength())) return Refuse(*character, Type::TooShortGuildRoleName);
  if (TooLong(roleName, settings.MaxGuildRoleNameLength())) return Refuse(*character, Type::TooLongGuildRoleName);
  return true;
}

// Looks only at the requester. The target and the role number are not parameters here, so
// SetGuildMemberRole tests the target's membership itself before it touches that character's
// record.
bool BaseGameNetworkManager::CanSetGuildMemberRole(INetPlayerCharacter* character, int32_t& guildId,
                                                   GuildData*& guild) {
  IPlayerCharacterData* record = OwnGuild(*this, character, guildId, guild);
  if (!record) return false;
  if (!guild) return Refuse(*character, Type::NotJoinedGuild);
  if (!guild->IsLeader(character->Id())) return Refuse(*character, Type::GuildRoleNotAvailable);
  return true;
}

bool BaseGameNetworkManager::CanSendGuildInvitation(INetPlayerCharacter* inviteCharacter, uint32_t objectId,
                                                    INetPlayerCharacter*& targetCharacter) {
  return SocialGroupChecks::CanSendInvitation<SocialGroupChecks::GuildRules>(*this, inviteCharacter, objectId,
                                                                             targetCharacter);
}

bool BaseGameNetworkManager::CanAddGuildMember(INetPlayerCharacter* inviteCharacter,
                                               INetPlayerCharacter* acceptCharacter, int32_t& guildId,
                                               GuildData*& guild) {
  return SocialGroupChecks::CanAddMember<SocialGroupChecks::GuildRules>(*this, inviteCharacter, acceptCharacter,
                                                                        guildId, guild);
}

bool BaseGameNetworkManager::CanKickFromGuild(INetPlayerCharacter* character, const std::string& characterId,
                                              int32_t& guildId, GuildData*& guild) {
  IPlayerCharacterData* record = OwnGuild(*this, character, guildId, guild);
  if (!record) return false;
  if (!guild) return Refuse(*character, Type::NotJoinedGuild);
  // The leader test comes before the others, so a leader who names itself gets
  // CannotKickGuildLeader. CannotKickYourSelfFromGuild is reached only by a non-leader who has the
  // right to kick.
  if (guild->IsLeader(characterId)) return Refuse(*character, Type::CannotKickGuildLeader);
  if (!guild->CanKick(character->Id())) return Refuse(*character, Type::CannotKickGuildMember);
  if (characterId == character->Id()) return Refuse(*character, Type::CannotKickYourSelfFromGuild);
  uint8_t targetRole = 0;
  // A smaller role number is the higher rank. A kicker with role 2 is refused for a target with
  // role 1, since 1 < 2, but may kick targets with role 2 or 3. When no role is found for the id,
  // this test is passed over and the membership test below decides.
  if (guild->TryGetMemberRole(characterId, targetRole) && targetRole < record->GuildRole())
    return Refuse(*character, Type::CannotKickHigherGuildMember);
  if (!guild->IsMember(characterId)) return Refuse(*character, Type::CharacterNotJoinedGuild);
  return true;
}

// The leader is not refused: LeaveGuild turns a leader's request into the end of the whole guild.
bool BaseGameNetworkManager::CanLeaveGuild(INetPlayerCharacter* character, int32_t& guildId, GuildData*& guild) {
  IPlayerCharacterData* record = OwnGuild(*this, character, guildId, guild);
  if (!record) return false;
  if (!guild) return Refuse(*character, Type::NotJoinedGuild);
  return true;
}

bool BaseGameNetworkManager::CanIncreaseGuildExp(INetPlayerCharacter* character, int32_t exp, int32_t& guildId,
                                                 GuildData*& guild) {
  // The outputs are reset before any early return, so a caller that passes in used variables does
  // not keep a guild from an earlier call.
  guildId = 0;
  guild = nullptr;
  // Zero and negative amounts end here with a plain false, so a positive exp is guaranteed to
  // IncreaseGuildExp. This check sends no refusal itself, not even to a character without a guild.
  IPlayerCharacterData* record = character && IsServer() && exp > 0 ? CharacterRecordOf(*character) : nullptr;
  if (!record) return false;
  // Set before membership is confirmed, so guildId may hold the record's stored id even when the
  // result is false. Callers may rely on it only after true.
  guildId = record->GuildId();
  return InGuild(*this, *record, &guild);
}

bool BaseGameNetworkManager::CanAddGuildSkill(INetPlayerCharacter* character, int32_t dataId, int32_t& guildId,
                                              GuildData*& guild) {
  guildId = 0;
  guild = nullptr;
  IPlayerCharacterData* record = character && IsServer() ? CharacterRecordOf(*character) : nullptr;
  // An unknown skill id gets false without a notice, and it is tested ahead of membership so that
  // the guild calls below see only ids found in the skill table.
  if (!record || !GameInstance::GuildSkills().ContainsKey(dataId)) return false;
  guildId = record->GuildId();
  if (!InGuild(*this, *record, &guild)) return false;
  if (!guild->IsLeader(character->Id())) return Refuse(*character, Type::NotGuildLeader);
  // The level limit is tested before the points, so a guild with a finished skill and no points
  // left is told about the limit.
  if (guild->IsSkillReachedMaxLevel(dataId)) return Refuse(*character, Type::GuildSkillReachedMaxLevel);
  if (guild->skillPoint <= 0) return Refuse(*character, Type::NoGuildSkillPoint);
  return true;
}

bool BaseGameNetworkManager::CanUseGuildSkill(INetPlayerCharacter* character, int32_t dataId, int32_t& guildId,
                                              GuildData*& guild) {
  guildId = 0;
  guild = nullptr;
  IPlayerCharacterData* record = character && IsServer() ? CharacterRecordOf(*character) : nullptr;
  if (!record || !GameInstance::GuildSkills().ContainsKey(dataId)) return false;
  guildId = record->GuildId();
  if (!InGuild(*this, *record, &guild)) return false;
  // Two conditions must hold: the guild has the skill at level 1 or more, and the character's
  // record has no usage entry for it. A negative index means no entry was found, whereas index 0
  // is a valid entry and blocks the use.
  return guild->GetSkillLevel(dataId) > 0 &&
         CharacterDataExtension::IndexOfSkillUsage(*record, dataId, SkillUsageType::GuildSkill) < 0;
}

// ---- operations -------------------------------------------------------------------------------

void BaseGameNetworkManager::CreateGuild(INetPlayerCharacter& character, const std::string& guildName,
                                         int32_t guildId) {
  if (!CanCreateGuild(&character, guildName)) return;
  // Dereferenced without a test because CanCreateGuild has just returned true, which it does only
  // when this character has a record.
  IPlayerCharacterData& record = *CharacterRecordOf(character);
  SocialGroupData::SystemSetting().DecreaseCreateGuildResource(record);
  // Yields a reference to the guild stored in the registry, not to the temporary, so the steps
  // below read the registered one. A guild already stored under guildId would be replaced.
  GuildData& guild = State().guilds.insert_or_assign(guildId, GuildData(guildId, guildName, record)).first->second;
  record.SetGuildId(guildId);
  if (ISocialPlayerCharacter* social = SocialCharacterOf(character)) social->SetGuildName(guildName);
  // The founder's role is read back from the new guild and not assumed here, so record and guild
  // agree.
  record.SetGuildRole(guild.GetMemberRole(record.Id()));
  record.SetSharedGuildExp(0);
  const Engine::ConnectionId connection = ConnectionOf(character);
  SendCreateGuildToClient(connection, guild);
  SendAddGuildMembersToClient(connection, guild);
}

void BaseGameNetworkManager::ChangeGuildLeader(INetPlayerCharacter& character, const std::string& characterId) {
  int32_t guildId = 0;
  GuildData* guild = nullptr;
  if (!CanChangeGuildLeader(&character, characterId, guildId, guild)) return;
  // Must come before the role updates: the new and the former leader both take the role the guild
  // reports after the change.
  guild->SetLeader(characterId);
  INetPlayerCharacter* newLeader = nullptr;
  // A new leader who is not found among the player characters has no record to update, but the
  // change in the guild still stands and is still announced.
  if (TryGetPlayerCharacterById(characterId, newLeader))
    if (IPlayerCharacterData* record = CharacterRecordOf(*newLeader))
      record->SetGuildRole(guild->GetMemberRole(characterId));
  CharacterRecordOf(character)->SetGuildRole(guild->GetMemberRole(character.Id()));
  SendChangeGuildLeaderToClients(guild);
}

void BaseGameNetworkManager::SetGuildMessage(INetPlayerCharacter& character, const std::string& guildMessage) {
  int32_t guildId = 0;
  GuildData* guild = nullptr;
  if (!CanSetGuildMessage(&character, guildMessage, guildId, guild)) return;
  // Stored before sending, since the send is handed only the guild and not the text.
  guild->guildMessage = guildMessage;
  SendSetGuildMessageToClients(guild);
}

void BaseGameNetworkManager::SetGuildRole(INetPlayerCharacter& character, uint8_t guildRole,
                                          const std::string& roleName, bool canInvite, bool canKick,
                                          uint8_t shareExpPercentage) {
  int32_t guildId = 0;
  GuildData* guild = nullptr;
  if (!CanSetGuildRole(&character, guildRole, roleName, guildId, guild)) return;
  guild->SetRole(guildRole, roleName, canInvite, canKick, shareExpPercentage);
  // Each member's record is refreshed from the guild after the role definition has changed.
  // Members who are not found among the player characters are skipped.
  for (const std::string& memberId : guild->GetMemberIds()) {
    INetPlayerCharacter* member = nullptr;
    if (!TryGetPlayerCharacterById(memberId, member)) continue;
    if (IPlayerCharacterData* record = CharacterRecordOf(*member)) record->SetGuildRole(guild->GetMemberRole(memberId));
  }
  // The update carries the share as asked: each client lowers it by the same rule.
  SendSetGuildRoleToClients(guild, guildRole, roleName, canInvite, canKick, shareExpPercentage);
}

void BaseGameNetworkManager::SetGuildMemberRole(INetPlayerCharacter& character, const std::string& characterId,
                                                uint8_t guildRole) {
  int32_t guildId = 0;
  GuildData* guild = nullptr;
  if (!CanSetGuildMemberRole(&character, guildId, guild)) return;
  // Goes first because the record below is given the role the guild reports, not the guildRole
  // argument itself.
  guild->SetMemberRole(characterId, guildRole);
  INetPlayerCharacter* target = nullptr;
  // Someone outside the guild keeps the role it has in its own guild.
  if (guild->IsMember(characterId) && TryGetPlayerCharacterById(characterId, target))
    if (IPlayerCharacterData* record = CharacterRecordOf(*target))
      record->SetGuildRole(guild->GetMemberRole(characterId));
  SendSetGuildMemberRoleToClients(guild, characterId, guildRole);
}

void BaseGameNetworkManager::AddGuildMember(INetPlayerCharacter* inviteCharacter,
                                            INetPlayerCharacter* acceptCharacter) {
  int32_t guildId = 0;
  GuildData* guild = nullptr;
  if (!CanAddGuildMember(inviteCharacter, acceptCharacter, guildId, guild)) return;
  IPlayerCharacterData& record = *CharacterRecordOf(*acceptCharacter);
  // One snapshot serves both the member list and the final announcement, so the two carry the same
  // id, name, data id and level.
  const SocialCharacterData member = SocialCharacterData::Create(record);
  guild->AddMember(member);
  record.SetGuildId(guild->id);
  if (ISocialPlayerCharacter* social = SocialCharacterOf(*acceptCharacter)) social->SetGuildName(guild->guildName());
  record.SetGuildRole(guild->GetMemberRole(member.id));
  record.SetSharedGuildExp(0);
  const Engine::ConnectionId connection = ConnectionOf(*acceptCharacter);
  // The newcomer starts with no knowledge of the guild, so its connection gets the full state: the
  // guild, members, message, role definitions and member roles. The announcement to the clients
  // comes after that.
  SendCreateGuildToClient(connection, *guild);
  SendAddGuildMembersToClient(connection, *guild);
  SendSetGuildMessageToClient(connection, *guild);
  SendSetGuildRolesToClient(connection, *guild);
  SendSetGuildMemberRolesToClient(connection, *guild);
  SendAddGuildMemberToClients(guild, member.id, member.characterName, member.dataId, member.level);
}

void BaseGameNetworkManager::KickFromGuild(INetPlayerCharacter& character, const std::string& characterId) {
  int32_t guildId = 0;
  GuildData* guild = nullptr;
  if (!CanKickFromGuild(&character, characterId, guildId, guild)) return;
  INetPlayerCharacter* kicked = nullptr;
  if (TryGetPlayerCharacterById(characterId, kicked)) {
    // This zeroes the guild id on the record, so the terminate message uses the local guildId that
    // the check filled in beforehand.
    ClearGuild(*kicked);
    SendGuildTerminateToClient(ConnectionOf(*kicked), guildId);
  }
  // Runs whether or not the kicked character was found, so an absent member can be kicked too. The
  // list is already without it when the removal is announced.
  guild->RemoveMember(characterId);
  SendRemoveGuildMemberToClients(guild, characterId);
}

void BaseGameNetworkManager::LeaveGuild(INetPlayerCharacter& character) {
  int32_t guildId = 0;
  GuildData* guild = nullptr;
  if (!CanLeaveGuild(&character, guildId, guild)) return;
  // Leadership is not handed on: when the leader leaves, each member that can be found is cleared
  // and told, and the guild is dropped. To keep the guild, the leader must first pass it on
  // through ChangeGuildLeader.
  if (guild->IsLeader(character.Id())) {
    for (const std::string& memberId : guild->GetMemberIds()) {
      INetPlayerCharacter* member = nullptr;
      if (!TryGetPlayerCharacterById(memberId, member)) continue;
      ClearGuild(*member);
      SendGuildTerminateToClient(ConnectionOf(*member), guildId);
    }
    // Erased only after the loop, which still reads the guild's members. From here on the guild
    // pointer dangles, so the function must return without touching it.
    State().guilds.erase(guildId);
    return;
  }
  // Cleared and told by its own message first, then taken off the list, so the removal notice
  // below goes out for a guild that no longer counts this character.
  ClearGuild(character);
  SendGuildTerminateToClient(ConnectionOf(character), guildId);
  guild->RemoveMember(character.Id());
  SendRemoveGuildMemberToClients(guild, character.Id());
}

void BaseGameNetworkManager::IncreaseGuildExp(INetPlayerCharacter& character, int32_t exp) {
  int32_t guildId = 0;
  GuildData* guild = nullptr;
  if (!CanIncreaseGuildExp(&character, exp, guildId, guild)) return;
  // The settings apply the experience to the guild in place. The update is sent afterwards and
  // carries level, experience and skill points together, as they stand after the gain.
  SocialGroupData::SystemSetting().IncreaseGuildExp(*guild, exp);
  SendGuildLevelExpSkillPointToClients(guild);
}

void BaseGameNetworkManager::AddGuildSkill(INetPlayerCharacter& character, int32_t dataId) {
  int32_t guildId = 0;
  GuildData* guild = nullptr;
  if (!CanAddGuildSkill(&character, dataId, guildId, guild)) return;
  guild->AddSkillLevel(dataId);
  // Two updates are sent: one for the level of this skill, and one for the guild's level,
  // experience and skill points.
  SendSetGuildSkillLevelToClients(guild, dataId);
  SendGuildLevelExpSkillPointToClients(guild);
}

}  // namespace Varkendel
