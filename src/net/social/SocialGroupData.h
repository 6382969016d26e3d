#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "net/social/SocialCharacterData.h"
#include "net/social/SocialMembers.h"

class IPlayerCharacterData;
class SocialSystemSetting;

namespace Varkendel {

// A group of characters with an id and a leader: the base of parties and guilds, and the form of
// the client's friend list and search result.
class SocialGroupData {
 public:
  int32_t id = 0;
  std::string leaderId;

  SocialGroupData() = default;
  explicit SocialGroupData(int32_t groupId) : id(groupId) {}
  // Also adds the leader as a member holding only its id; derived groups run this themselves
  // (through their own AddMember) in their constructors.
  SocialGroupData(int32_t groupId, std::string leader);
  virtual ~SocialGroupData() = default;
  SocialGroupData(const SocialGroupData&) = default;
  SocialGroupData& operator=(const SocialGroupData&) = default;

  // The social settings of the game instance (built-in defaults without one).
  static SocialSystemSetting& SystemSetting();
  static SocialCharacterData CreateMemberData(const IPlayerCharacterData& character) {
    return SocialCharacterData::Create(character);
  }

  // The network form: id (int32), leader id (text), the member count (int32), then each member's
  // id (text) and form in member order. A read that fails leaves the group as it was.
  virtual void Serialize(Engine::NetWriter& writer) const;
  virtual void Deserialize(Engine::NetReader& reader);
  // A member already held keeps its HP and MP and takes the name, data id and level.
  virtual void AddMember(const SocialCharacterData& memberData);
  // Only for a member: everything but the id.
  virtual void UpdateMember(const SocialCharacterData& memberData);
  virtual bool RemoveMember(const std::string& characterId);
  virtual void ClearMembers();
  // Only a member becomes leader.
  virtual void SetLeader(const std::string& characterId);

  void AddMember(const IPlayerCharacterData& character) { AddMember(CreateMemberData(character)); }
  void UpdateMember(const IPlayerCharacterData& character) { UpdateMember(CreateMemberData(character)); }
  bool RemoveMember(const IPlayerCharacterData& character);

  bool IsMember(const std::string& characterId) const { return members_.Contains(characterId); }
  bool IsMember(const IPlayerCharacterData& character) const;
  bool ContainsMemberId(const std::string& characterId) const { return IsMember(characterId); }
  int32_t CountMember() const { return static_cast<int32_t>(members_.Count()); }
  std::vector<std::string> GetMemberIds() const;
  std::vector<SocialCharacterData> GetMembers() const;
  bool TryGetMember(const std::string& characterId, SocialCharacterData& member) const;
  // The empty record for a non-member.
  SocialCharacterData GetMember(const std::string& characterId) const;
  SocialCharacterData GetLeader() const { return GetMember(leaderId); }
  bool IsLeader(const std::string& characterId) const { return characterId == leaderId; }
  bool IsLeader(const IPlayerCharacterData& character) const;

  const SocialMembers& Members() const { return members_; }

 protected:
  // The base form's parts, for derived forms that read everything before changing anything.
  void WriteGroup(Engine::NetWriter& writer) const;
  static void ReadGroup(Engine::NetReader& reader, int32_t& groupId, std::string& leader, SocialMembers& members);
  // The members in display order: the leader, then online members, then offline ones, each in
  // member order. A leader who is not a member has no place.
  std::vector<const SocialCharacterData*> SortedMembers() const;

  SocialMembers members_;
};

}  // namespace Varkendel
