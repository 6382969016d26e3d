#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/records/IGuildTable.h"
#include "definitions/core/SocialSystemSetting.h"
#include "net/social/SocialGroupData.h"

namespace Varkendel {

// A guild: a group with a name, level, experience, skill points, a message, a gold bank, a role
// table (index 0 is the leader's), each member's role and learned guild skills, whose bonuses it
// caches (MakeCaches).
class GuildData : public SocialGroupData, public IGuildRecord {
 public:
  static constexpr uint8_t LeaderRole = 0;
  // Role indexes are one byte: a table holds at most this many roles.
  static constexpr size_t kMaxRoles = 255;

  int16_t level = 1;
  int32_t exp = 0;
  int16_t skillPoint = 0;
  std::string guildMessage;
  int32_t gold = 0;

  GuildData() = default;
  explicit GuildData(int32_t guildId) : SocialGroupData(guildId) {}
  // The leader is a member holding role 0.
  GuildData(int32_t guildId, std::string leader);
  // Roles past the 255th are left out.
  GuildData(int32_t guildId, std::string name, std::string leader, const std::vector<GuildRoleData>& roleTable);
  // Roles from the social settings.
  GuildData(int32_t guildId, std::string name, std::string leader);
  GuildData(int32_t guildId, std::string name, const IPlayerCharacterData& leader);

  const std::string& guildName() const { return guildName_; }
  void SetGuildName(std::string name) { guildName_ = std::move(name); }

  // ---- members and roles ---------------------------------------------------------------------
  // Adds (or refreshes) the member, then gives it role 0 when it leads and the lowest role else.
  void AddMember(const SocialCharacterData& memberData) override;
  void AddMember(const SocialCharacterData& memberData, uint8_t guildRole);
  void AddMember(const IPlayerCharacterData& character, uint8_t guildRole);
  using SocialGroupData::AddMember;
  void UpdateMember(const SocialCharacterData& memberData, uint8_t guildRole);
  using SocialGroupData::UpdateMember;
  bool RemoveMember(const std::string& characterId) override;
  using SocialGroupData::RemoveMember;
  void ClearMembers() override;
  // The old leader takes the lowest role, the new one role 0.
  void SetLeader(const std::string& characterId) override;

  // The number of roles minus 1 with at least two roles; 1 otherwise.
  uint8_t LowestMemberRole() const;
  bool TryGetMemberRole(const std::string& characterId, uint8_t& role) const;
  // A stored 0 of a member who does not lead is turned into the lowest role here.
  uint8_t GetMemberRole(const std::string& characterId);
  // Only for members; an index past the table means 0 for the leader and the lowest role for
  // the others, and only the leader keeps 0.
  void SetMemberRole(const std::string& characterId, uint8_t guildRole);
  bool IsRoleAvailable(uint8_t guildRole) const { return guildRole < roles_.size(); }
  const std::vector<GuildRoleData>& GetRoles() const { return roles_; }
  // The table's entry, or "Master" (both rights) for 0 and "Member" (none) for the rest.
  GuildRoleData GetRole(uint8_t guildRole) const;
  // The share is lowered to the settings' largest; an index past the table changes nothing.
  void SetRole(uint8_t guildRole, const std::string& roleName, bool canInvite, bool canKick,
               uint8_t shareExpPercentage);
  void SetRole(uint8_t guildRole, const GuildRoleData& role);
  bool CanInvite(const std::string& characterId);
  bool CanKick(const std::string& characterId);
  uint8_t ShareExpPercentage(const std::string& characterId);
  // Leader (role 0), online members, offline members; stored roles, or the lowest for none.
  void GetSortedMembers(std::vector<SocialCharacterData>& sortedMembers, std::vector<uint8_t>& sortedMemberRoles) const;
  const ReusingOrderedMap<std::string, uint8_t>& MemberRoles() const { return memberRoles_; }

  // ---- guild skills ----------------------------------------------------------------------------
  const ReusingOrderedMap<int32_t, int16_t>& GetSkillLevels() const { return skillLevels_; }
  // 0 for a skill that is not a registered guild skill or not learned.
  int16_t GetSkillLevel(int32_t dataId) const;
  bool IsSkillReachedMaxLevel(int32_t dataId) const;
  // One level more (1 when not learned) for one skill point; the caller checks points and the
  // maximum.
  void AddSkillLevel(int32_t dataId);
  void SetSkillLevel(int32_t dataId, int16_t skillLevel);
  // Sums the per-level bonuses of every learned registered skill.
  void MakeCaches();

  int32_t MaxMember() const;
  int32_t GetNextLevelExp() const;

  // Cached bonuses (0 until MakeCaches runs).
  int32_t IncreaseMaxMember() const { return increaseMaxMember_; }
  int16_t SkillPoint() const override { return skillPoint; }
  float IncreaseExpGainPercentage() const override { return increaseExpGainPercentage_; }
  float IncreaseGoldGainPercentage() const override { return increaseGoldGainPercentage_; }
  float IncreaseShareExpGainPercentage() const override { return increaseShareExpGainPercentage_; }
  float IncreaseShareGoldGainPercentage() const override { return increaseShareGoldGainPercentage_; }
  float DecreaseExpLostPercentage() const override { return decreaseExpLostPercentage_; }

  // The group's form, then level (int16), exp (int32), skill points (int16), message (text),
  // gold (int32), the roles (int32 count, at most 255), the member roles (int32 count; id text and
  // role byte each) and the skill levels (int32 count; packed zig-zag data id and level each). The
  // name and the caches are not sent. A read that fails (short, a repeated key, too many roles)
  // leaves the guild as it was.
  void Serialize(Engine::NetWriter& writer) const override;
  void Deserialize(Engine::NetReader& reader) override;

 private:
  static bool IsRegisteredSkill(int32_t dataId);

  std::string guildName_;
  std::vector<GuildRoleData> roles_;
  ReusingOrderedMap<std::string, uint8_t> memberRoles_;
  ReusingOrderedMap<int32_t, int16_t> skillLevels_;
  int32_t increaseMaxMember_ = 0;
  float increaseExpGainPercentage_ = 0;
  float increaseGoldGainPercentage_ = 0;
  float increaseShareExpGainPercentage_ = 0;
  float increaseShareGoldGainPercentage_ = 0;
  float decreaseExpLostPercentage_ = 0;
};

}  // namespace Varkendel
