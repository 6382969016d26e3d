/*
 * Holds what parties and guilds share: an id, a leader and a member map keyed by character id.
 * Adding refreshes a known member's identity fields, while updating replaces its whole record.
 * Listings put the leader first and ask OnlineCharacterTimes who is online. WriteGroup and
 * ReadGroup carry the common part of the network form, which derived groups extend with their own
 * fields.
 */
#include "net/social/SocialGroupData.h"

#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/SocialSystemSetting.h"
#include "net/social/OnlineCharacterTimes.h"

namespace Varkendel {

// The leader is a member from the start, as a record with only an id. The body reads leaderId
// because the parameter has been moved from.
SocialGroupData::SocialGroupData(int32_t groupId, std::string leader) : id(groupId), leaderId(std::move(leader)) {
  SocialCharacterData data;
  data.id = leaderId;
  members_.Set(leaderId, std::move(data));
}

SocialSystemSetting& SocialGroupData::SystemSetting() {
  GameInstance* instance = GameInstance::Instance();
  // Without a game instance or settings in it, callers share one default object that lives as long
  // as the process.
  if (instance && instance->socialSystemSetting) return *instance->socialSystemSetting;
  static SocialSystemSetting defaults;
  return defaults;
}

void SocialGroupData::AddMember(const SocialCharacterData& memberData) {
  // A known member keeps its HP and MP: adding a record with 0 HP to one held at 80 leaves 80. A
  // new member is stored with all its fields.
  if (SocialCharacterData* held = members_.Find(memberData.id)) {
    held->characterName = memberData.characterName;
    held->dataId = memberData.dataId;
    held->level = memberData.level;
    return;
  }
  members_.Set(memberData.id, memberData);
}

// Unlike AddMember, this replaces HP, MP and their maxima too, and ignores an id that is not a
// member.
void SocialGroupData::UpdateMember(const SocialCharacterData& memberData) {
  SocialCharacterData* held = members_.Find(memberData.id);
  if (!held) return;
  const std::string keep = held->id;
  *held = memberData;
  held->id = keep;
}

bool SocialGroupData::RemoveMember(const std::string& characterId) { return members_.Remove(characterId); }

// Forwards to the virtual overload by id, so for a guild the member's role is removed as well.
bool SocialGroupData::RemoveMember(const IPlayerCharacterData& character) { return RemoveMember(character.Id()); }

void SocialGroupData::ClearMembers() { members_.Clear(); }

void SocialGroupData::SetLeader(const std::string& characterId) {
  // An id outside the group leaves the present leader in place.
  if (IsMember(characterId)) leaderId = characterId;
}

bool SocialGroupData::IsMember(const IPlayerCharacterData& character) const { return IsMember(character.Id()); }

bool SocialGroupData::IsLeader(const IPlayerCharacterData& character) const { return IsLeader(character.Id()); }

std::vector<std::string> SocialGroupData::GetMemberIds() const {
  std::vector<std::string> ids;
  members_.ForEach([&](const std::string&, const SocialCharacterData& m) { ids.push_back(m.id); });
  return ids;
}

std::vector<SocialCharacterData> SocialGroupData::GetMembers() const {
  std::vector<SocialCharacterData> all;
  members_.ForEach([&](const std::string&, const SocialCharacterData& m) { all.push_back(m); });
  return all;
}

bool SocialGroupData::TryGetMember(const std::string& characterId, SocialCharacterData& member) const {
  const SocialCharacterData* held = members_.Find(characterId);
  if (!held) return false;
  member = *held;
  return true;
}

// An unknown id gives an empty record; TryGetMember tells the two cases apart.
SocialCharacterData SocialGroupData::GetMember(const std::string& characterId) const {
  const SocialCharacterData* held = members_.Find(characterId);
  return held ? *held : SocialCharacterData{};
}

// With leader L, A offline and B online, the result is L, B, A; the leader comes first even when
// offline. The pointers lead into the member map, so they must be used before the group changes.
std::vector<const SocialCharacterData*> SocialGroupData::SortedMembers() const {
  std::vector<const SocialCharacterData*> sorted;
  std::vector<const SocialCharacterData*> offline;
  if (const SocialCharacterData* leader = members_.Find(leaderId)) sorted.push_back(leader);
  Engine::World* world = Engine::World::CurrentOrNull();
  members_.ForEach([&](const std::string&, const SocialCharacterData& m) {
    if (m.id == leaderId) return;
    // Without a current world there are no stamps to ask, and everyone but the leader counts as
    // offline.
    const bool online = world && OnlineCharacterTimes::Of(*world).IsCharacterOnline(m.id);
    (online ? sorted : offline).push_back(&m);
  });
  sorted.insert(sorted.end(), offline.begin(), offline.end());
  return sorted;
}

void SocialGroupData::WriteGroup(Engine::NetWriter& writer) const {
  writer.WriteInt32(id);
  writer.WriteString(leaderId);
  writer.WriteInt32(CountMember());
  members_.ForEach([&](const std::string&, const SocialCharacterData& m) {
    // The id goes out twice, as the key here and again inside the record; ReadGroup expects both.
    writer.WriteString(m.id);
    m.Serialize(writer);
  });
}

void SocialGroupData::ReadGroup(Engine::NetReader& reader, int32_t& groupId, std::string& leader,
                                SocialMembers& members) {
  // The outputs are filled while reading and stay half filled when a read throws, so callers pass
  // temporaries and take them over afterwards.
  groupId = reader.ReadInt32();
  leader = reader.ReadString();
  // The smallest entry is 34 bytes: 4 for an empty key and 30 for the shortest record.
  const int32_t count = reader.ReadCount(4 + SocialCharacterData::kMinFormBytes);
  for (int32_t i = 0; i < count; ++i) {
    std::string key = reader.ReadString();
    SocialCharacterData data = SocialCharacterData::Read(reader);
    // A repeated key is an error, since storing it would replace the earlier member and leave
    // fewer than the count announced.
    if (members.Contains(key)) throw Engine::DecodeError("a member is listed twice: " + key);
    // The key names the member; the record's own id field travels beside it.
    data.id = key;
    members.Set(key, std::move(data));
  }
}

void SocialGroupData::Serialize(Engine::NetWriter& writer) const { WriteGroup(writer); }

void SocialGroupData::Deserialize(Engine::NetReader& reader) {
  int32_t groupId = 0;
  std::string leader;
  SocialMembers members;
  ReadGroup(reader, groupId, leader, members);
  id = groupId;
  leaderId = std::move(leader);
  members_ = std::move(members);
}

}  // namespace Varkendel
