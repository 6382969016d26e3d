/*
 * Manages a guild's member roles, role table and learned skills on top of the member list held by
 * SocialGroupData, and moves them to and from the network form. Membership comes first:
 * SetMemberRole ignores an id that is not a member, so a member is added before its role is set.
 * Rights and experience shares are looked up from id to role index to table entry, with built-in
 * roles for indexes the table lacks. Raising or setting a skill level ends in MakeCaches, whose
 * sums feed MaxMember and the bonus getters.
 */
#include "net/social/GuildData.h"

#include <algorithm>

#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/GuildSkill.h"

namespace Varkendel {

namespace {

// The smallest role takes 7 bytes: 4 for an empty name, one for each of the two rights and one for
// the share. It must change together with WriteRole and ReadRole, because Deserialize hands it to
// ReadCount.
constexpr size_t kRoleMinBytes = 4 + 1 + 1 + 1;

void WriteRole(Engine::NetWriter& writer, const GuildRoleData& role) {
  writer.WriteString(role.roleName);
  writer.WriteBool(role.canInvite);
  writer.WriteBool(role.canKick);
  writer.WriteUInt8(role.shareExpPercentage);
}

GuildRoleData ReadRole(Engine::NetReader& reader) {
  GuildRoleData role;
  role.roleName = reader.ReadString();
  role.canInvite = reader.ReadBool();
  role.canKick = reader.ReadBool();
  role.shareExpPercentage = reader.ReadUInt8();
  return role;
}

}  // namespace

GuildData::GuildData(int32_t guildId, std::string leader) : SocialGroupData(guildId, std::move(leader)) {
  // The role table is still empty here, so index 0 is not available; SetMemberRole stores it all
  // the same, because its fallback for the leader is LeaderRole.
  SetMemberRole(leaderId, LeaderRole);
}

GuildData::GuildData(int32_t guildId, std::string name, std::string leader, const std::vector<GuildRoleData>& roleTable)
    : GuildData(guildId, std::move(leader)) {
  guildName_ = std::move(name);
  // A table of 300 entries is cut to its first 255, so the indexes 0 to 254 fit the role byte.
  roles_.assign(roleTable.begin(),
                roleTable.begin() + static_cast<std::ptrdiff_t>(std::min(roleTable.size(), kMaxRoles)));
}

GuildData::GuildData(int32_t guildId, std::string name, std::string leader)
    : GuildData(guildId, std::move(name), std::move(leader), SystemSetting().GuildMemberRoles()) {}

GuildData::GuildData(int32_t guildId, std::string name, const IPlayerCharacterData& leader)
    : GuildData(guildId, std::move(name), leader.Id()) {
  // The delegated constructors made the leader a member with only an id; this refreshes that
  // record from the character and sets role 0 again.
  AddMember(CreateMemberData(leader));
}

// ---- members and roles -----------------------------------------------------------------------

void GuildData::AddMember(const SocialCharacterData& memberData) {
  SocialGroupData::AddMember(memberData);
  // Runs after the base call, since SetMemberRole ignores non-members. A member already held is
  // reset too: one with role 1 in a table of four drops to 3.
  SetMemberRole(memberData.id, IsLeader(memberData.id) ? LeaderRole : LowestMemberRole());
}

void GuildData::AddMember(const SocialCharacterData& memberData, uint8_t guildRole) {
  SocialGroupData::AddMember(memberData);
  SetMemberRole(memberData.id, guildRole);
}

void GuildData::AddMember(const IPlayerCharacterData& character, uint8_t guildRole) {
  AddMember(CreateMemberData(character), guildRole);
}

// Changes nothing for an id that is not a member, as both calls ignore it.
void GuildData::UpdateMember(const SocialCharacterData& memberData, uint8_t guildRole) {
  SocialGroupData::UpdateMember(memberData);
  SetMemberRole(memberData.id, guildRole);
}

bool GuildData::RemoveMember(const std::string& characterId) {
  // The role leaves with the member, so no old role waits for an id that joins again. The result
  // tells only whether the member list held the id.
  memberRoles_.Remove(characterId);
  return SocialGroupData::RemoveMember(characterId);
}

void GuildData::ClearMembers() {
  memberRoles_.Clear();
  SocialGroupData::ClearMembers();
}

void GuildData::SetLeader(const std::string& characterId) {
  if (!IsMember(characterId)) return;
  // Written straight to the map: leaderId still names the old leader here, so with fewer than two
  // roles SetMemberRole would find index 1 missing and give back 0. Naming the current leader
  // again still ends with role 0, as the last line writes it back.
  if (IsMember(leaderId)) memberRoles_.Set(leaderId, LowestMemberRole());
  leaderId = characterId;
  memberRoles_.Set(characterId, LeaderRole);
}

// Four roles give 3 and two give 1. With none or one the answer is an index past the table, for
// which GetRole has its built-in Member role.
uint8_t GuildData::LowestMemberRole() const { return roles_.size() >= 2 ? static_cast<uint8_t>(roles_.size() - 1) : 1; }

bool GuildData::TryGetMemberRole(const std::string& characterId, uint8_t& role) const {
  const uint8_t* held = memberRoles_.Find(characterId);
  if (!held) return false;
  role = *held;
  return true;
}

uint8_t GuildData::GetMemberRole(const std::string& characterId) {
  if (const uint8_t* held = memberRoles_.Find(characterId)) {
    // Deserialize stores role bytes as they come, so a 0 can belong to someone who does not lead.
    // It is corrected in the map when first asked for, which is why this method is not const.
    if (*held == LeaderRole && !IsLeader(characterId)) {
      memberRoles_.Set(characterId, LowestMemberRole());
      return LowestMemberRole();
    }
    return *held;
  }
  // Without a stored role the answer follows from leadership alone, and nothing is stored.
  return IsLeader(characterId) ? LeaderRole : LowestMemberRole();
}

void GuildData::SetMemberRole(const std::string& characterId, uint8_t guildRole) {
  if (!IsMember(characterId)) return;
  const bool leads = IsLeader(characterId);
  // With four roles, index 7 becomes 0 for the leader and 3 for anyone else; the next check turns
  // a 0 asked for by a non-leader into 3 as well.
  if (!IsRoleAvailable(guildRole)) guildRole = leads ? LeaderRole : LowestMemberRole();
  if (guildRole == LeaderRole && !leads) guildRole = LowestMemberRole();
  memberRoles_.Set(characterId, guildRole);
}

GuildRoleData GuildData::GetRole(uint8_t guildRole) const {
  if (IsRoleAvailable(guildRole)) return roles_[guildRole];
  // Reached when the table lacks index 0, as in a guild built from an id and a leader only; its
  // leader can still invite and kick.
  if (guildRole == LeaderRole) return GuildRoleData{"Master", true, true, 0};
  return GuildRoleData{"Member", false, false, 0};
}

void GuildData::SetRole(uint8_t guildRole, const std::string& roleName, bool canInvite, bool canKick,
                        uint8_t shareExpPercentage) {
  // With a largest share of 20, asking for 50 stores 20. The limit is applied in this overload,
  // before the role reaches the other one.
  shareExpPercentage = std::min(shareExpPercentage, SystemSetting().MaxShareExpPercentage());
  SetRole(guildRole, GuildRoleData{roleName, canInvite, canKick, shareExpPercentage});
}

void GuildData::SetRole(uint8_t guildRole, const GuildRoleData& role) {
  if (IsRoleAvailable(guildRole)) roles_[guildRole] = role;
}

// Goes through GetMemberRole, which may correct the stored role, so the three lookups by character
// are not const.
bool GuildData::CanInvite(const std::string& characterId) { return GetRole(GetMemberRole(characterId)).canInvite; }

bool GuildData::CanKick(const std::string& characterId) { return GetRole(GetMemberRole(characterId)).canKick; }

uint8_t GuildData::ShareExpPercentage(const std::string& characterId) {
  return GetRole(GetMemberRole(characterId)).shareExpPercentage;
}

void GuildData::GetSortedMembers(std::vector<SocialCharacterData>& sortedMembers,
                                 std::vector<uint8_t>& sortedMemberRoles) const {
  sortedMembers.clear();
  sortedMemberRoles.clear();
  for (const SocialCharacterData* m : SortedMembers()) {
    sortedMembers.push_back(*m);
    uint8_t role = LowestMemberRole();
    // Leadership decides before the map is asked, so the leader is listed with 0 whatever is
    // stored. Entry i of both lists belongs to the same member.
    if (IsLeader(m->id)) role = LeaderRole;
    else if (const uint8_t* held = memberRoles_.Find(m->id)) role = *held;
    sortedMemberRoles.push_back(role);
  }
}

// ---- guild skills ------------------------------------------------------------------------------

bool GuildData::IsRegisteredSkill(int32_t dataId) { return GameInstance::GuildSkills().ContainsKey(dataId); }

int16_t GuildData::GetSkillLevel(int32_t dataId) const {
  // A level held for an unregistered skill stays in the map but counts as 0.
  if (!IsRegisteredSkill(dataId)) return 0;
  const int16_t* held = skillLevels_.Find(dataId);
  return held ? *held : 0;
}

bool GuildData::IsSkillReachedMaxLevel(int32_t dataId) const {
  const GuildSkill* skill = GameInstance::GuildSkills().Find(dataId);
  const int16_t* held = skillLevels_.Find(dataId);
  return skill && held && *held >= skill->maxLevel;
}

void GuildData::AddSkillLevel(int32_t dataId) {
  if (!IsRegisteredSkill(dataId)) return;
  const int16_t* held = skillLevels_.Find(dataId);
  // The sum is made in 32 bits: at 32767 the next value 32768 is cut back to 32767 instead of
  // wrapping to a negative level.
  const int16_t next = held ? static_cast<int16_t>(std::min<int32_t>(*held + 1, INT16_MAX)) : int16_t{1};
  skillLevels_.Set(dataId, next);
  skillPoint = static_cast<int16_t>(skillPoint - 1);
  MakeCaches();
}

void GuildData::SetSkillLevel(int32_t dataId, int16_t skillLevel) {
  if (!IsRegisteredSkill(dataId)) return;
  skillLevels_.Set(dataId, skillLevel);
  MakeCaches();
}

void GuildData::MakeCaches() {
  // The sums restart at 0, so running this again does not count a skill twice: skills giving 5 and
  // 10 more members leave 15 after every run.
  increaseMaxMember_ = 0;
  increaseExpGainPercentage_ = 0;
  increaseGoldGainPercentage_ = 0;
  increaseShareExpGainPercentage_ = 0;
  increaseShareGoldGainPercentage_ = 0;
  decreaseExpLostPercentage_ = 0;
  skillLevels_.ForEach([&](int32_t dataId, int16_t skillLevel) {
    // SetSkillLevel can store 0 or less; such an entry stays in the map, gives no bonus and is not
    // passed to the per-level getters.
    if (skillLevel <= 0) return;
    const GuildSkill* skill = GameInstance::GuildSkills().Find(dataId);
    if (!skill) return;
    increaseMaxMember_ += skill->GetIncreaseMaxMember(skillLevel);
    increaseExpGainPercentage_ += skill->GetIncreaseExpGainPercentage(skillLevel);
    increaseGoldGainPercentage_ += skill->GetIncreaseGoldGainPercentage(skillLevel);
    increaseShareExpGainPercentage_ += skill->GetIncreaseShareExpGainPercentage(skillLevel);
    increaseShareGoldGainPercentage_ += skill->GetIncreaseShareGoldGainPercentage(skillLevel);
    decreaseExpLostPercentage_ += skill->GetDecreaseExpLostPercentage(skillLevel);
  });
}

// With a base limit of 50 and a cached bonus of 15 this gives 65; right after Deserialize it gives
// 50 until MakeCaches runs.
int32_t GuildData::MaxMember() const { return SystemSetting().MaxGuildMember() + increaseMaxMember_; }

int32_t GuildData::GetNextLevelExp() const { return SystemSetting().GetNextLevelExp(level); }

// ---- network form ------------------------------------------------------------------------------

void GuildData::Serialize(Engine::NetWriter& writer) const {
  WriteGroup(writer);
  writer.WriteInt16(level);
  writer.WriteInt32(exp);
  writer.WriteInt16(skillPoint);
  writer.WriteString(guildMessage);
  writer.WriteInt32(gold);
  // The three lists follow, each behind its own count; their order and field widths must match
  // Deserialize.
  writer.WriteInt32(static_cast<int32_t>(roles_.size()));
  for (const GuildRoleData& role : roles_) WriteRole(writer, role);
  writer.WriteInt32(static_cast<int32_t>(memberRoles_.Count()));
  memberRoles_.ForEach([&](const std::string& member, uint8_t role) {
    writer.WriteString(member);
    writer.WriteUInt8(role);
  });
  writer.WriteInt32(static_cast<int32_t>(skillLevels_.Count()));
  skillLevels_.ForEach([&](int32_t dataId, int16_t skillLevel) {
    writer.WritePackedInt(dataId);
    writer.WritePackedShort(skillLevel);
  });
}

void GuildData::Deserialize(Engine::NetReader& reader) {
  // Reading fills a separate guild, so an exception from a read or a duplicate check leaves before
  // the final move, which replaces the whole state at once.
  GuildData read;
  ReadGroup(reader, read.id, read.leaderId, read.members_);
  read.level = reader.ReadInt16();
  read.exp = reader.ReadInt32();
  read.skillPoint = reader.ReadInt16();
  read.guildMessage = reader.ReadString();
  read.gold = reader.ReadInt32();
  const int32_t roleCount = reader.ReadCount(kRoleMinBytes, kMaxRoles);
  for (int32_t i = 0; i < roleCount; ++i) read.roles_.push_back(ReadRole(reader));
  // The smallest entry is an empty id text of 4 bytes and the role byte.
  const int32_t memberRoleCount = reader.ReadCount(4 + 1);
  for (int32_t i = 0; i < memberRoleCount; ++i) {
    std::string member = reader.ReadString();
    const uint8_t role = reader.ReadUInt8();
    if (read.memberRoles_.Contains(member)) throw Engine::DecodeError("a member role is listed twice: " + member);
    read.memberRoles_.Set(member, role);
  }
  // A packed id and a packed level take at least one byte each.
  const int32_t skillCount = reader.ReadCount(2);
  for (int32_t i = 0; i < skillCount; ++i) {
    const int32_t dataId = reader.ReadPackedInt();
    const int16_t skillLevel = reader.ReadPackedShort();
    if (read.skillLevels_.Contains(dataId))
      throw Engine::DecodeError("a guild skill is listed twice: " + std::to_string(dataId));
    read.skillLevels_.Set(dataId, skillLevel);
  }
  // The name is not part of the form: it stays. The caches start again at 0 (MakeCaches).
  read.guildName_ = std::move(guildName_);
  *this = std::move(read);
}

}  // namespace Varkendel
