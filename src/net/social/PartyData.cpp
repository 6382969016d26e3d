/*
 * Adds two share flags and the party's limits and rights to the shared group logic. Inviting and
 * kicking are open to the leader, and to others when the social settings allow it.
 */
#include "net/social/PartyData.h"

#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/SocialSystemSetting.h"

namespace Varkendel {

PartyData::PartyData(int32_t partyId, bool exp, bool item, const IPlayerCharacterData& leader)
    : SocialGroupData(partyId, leader.Id()), shareExp(exp), shareItem(item) {
  // The base constructor already added the leader with only an id, so this call fills in that
  // record instead of adding a second one.
  SocialGroupData::AddMember(leader);
}

void PartyData::GetSortedMembers(std::vector<SocialCharacterData>& sortedMembers) const {
  sortedMembers.clear();
  for (const SocialCharacterData* m : SortedMembers()) sortedMembers.push_back(*m);
}

int32_t PartyData::MaxMember() const { return SystemSetting().MaxPartyMember(); }

bool PartyData::CanInvite(const std::string& characterId) const {
  return IsLeader(characterId) || SystemSetting().PartyMemberCanInvite();
}

bool PartyData::CanKick(const std::string& characterId) const {
  return IsLeader(characterId) || SystemSetting().PartyMemberCanKick();
}

void PartyData::Serialize(Engine::NetWriter& writer) const {
  WriteGroup(writer);
  writer.WriteBool(shareExp);
  writer.WriteBool(shareItem);
}

void PartyData::Deserialize(Engine::NetReader& reader) {
  int32_t groupId = 0;
  std::string leader;
  SocialMembers members;
  ReadGroup(reader, groupId, leader, members);
  const bool exp = reader.ReadBool();
  const bool item = reader.ReadBool();
  // Fields change only from here on, after the last read, so a read that throws leaves the party
  // as it was.
  id = groupId;
  leaderId = std::move(leader);
  members_ = std::move(members);
  shareExp = exp;
  shareItem = item;
}

}  // namespace Varkendel
