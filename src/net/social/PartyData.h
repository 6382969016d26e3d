#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/social/SocialGroupData.h"

namespace Varkendel {

// A party: a group with two share flags, which are stored, sent and shown.
class PartyData : public SocialGroupData {
 public:
  bool shareExp = false;
  bool shareItem = false;

  PartyData() = default;
  explicit PartyData(int32_t partyId) : SocialGroupData(partyId) {}
  PartyData(int32_t partyId, std::string leader) : SocialGroupData(partyId, std::move(leader)) {}
  PartyData(int32_t partyId, bool exp, bool item, std::string leader)
      : SocialGroupData(partyId, std::move(leader)), shareExp(exp), shareItem(item) {}
  // The leader's name, data id and level are filled from the character; HP and MP wait for the
  // next presence refresh.
  PartyData(int32_t partyId, bool exp, bool item, const IPlayerCharacterData& leader);

  void Setting(bool exp, bool item) {
    shareExp = exp;
    shareItem = item;
  }
  // Leader, online members, offline members.
  void GetSortedMembers(std::vector<SocialCharacterData>& sortedMembers) const;
  int32_t MaxMember() const;
  bool CanInvite(const std::string& characterId) const;
  bool CanKick(const std::string& characterId) const;

  // The group's form, then share exp and share item (bools).
  void Serialize(Engine::NetWriter& writer) const override;
  void Deserialize(Engine::NetReader& reader) override;
};

}  // namespace Varkendel
