// Party rules: one check per party request, each refusing with one notice to one connection, and
// the operations that change the party registry and tell the members.

#include "definitions/character/IPlayerCharacterData.h"
#include "net/BaseGameNetworkManager.h"
#include "net/SocialGroupChecks.h"

namespace Varkendel {

namespace {

using Type = GameMessage::Type;

// The party instance of the same template that the guild rules use, so a change in the shared
// template affects both groups.
constexpr auto& InParty = SocialGroupChecks::InGroup<SocialGroupChecks::PartyRules>;
// Fills in the party id and pointer and returns the requester's record. The record can be valid
// while the party is null, so callers test each in turn.
constexpr auto& OwnParty = SocialGroupChecks::OwnGroup<SocialGroupChecks::PartyRules>;

}  // namespace

// Its result is the constant false, which lets a check send its notice and fail in one return
// statement. It takes a reference, so callers must have ruled out a null character first; the
// guild checks use it as well.
bool BaseGameNetworkManager::Refuse(INetPlayerCharacter& character, GameMessage::Type type) {
  SendServerGameMessage(ConnectionOf(character), type);
  return false;
}

// Resets only the party id, as no other party field is written to the record in these operations.
// A character without a record is left as it is.
void BaseGameNetworkManager::ClearParty(INetPlayerCharacter& character) {
  if (IPlayerCharacterData* record = CharacterRecordOf(character)) record->SetPartyId(0);
}

// ---- checks -----------------------------------------------------------------------------------

bool BaseGameNetworkManager::CanCreateParty(INetPlayerCharacter* character) {
  IPlayerCharacterData* record = character && IsServer() ? CharacterRecordOf(*character) : nullptr;
  if (!record) return false;
  // The lookup decides, not the bare id on the record. The party itself is not needed, so nullptr
  // is passed.
  if (InParty(*this, *record, nullptr)) return Refuse(*character, Type::JoinedAnotherParty);
  return true;
}

bool BaseGameNetworkManager::CanChangePartyLeader(INetPlayerCharacter* character, const std::string& characterId,
                                                  int32_t& partyId, PartyData*& party) {
  IPlayerCharacterData* record = OwnParty(*this, character, partyId, party);
  if (!record) return false;
  if (!party) return Refuse(*character, Type::NotJoinedParty);
  // Leadership is settled before the target is examined, so a plain member learns nothing about
  // whether characterId is in the party.
  if (!party->IsLeader(character->Id())) return Refuse(*character, Type::NotPartyLeader);
  if (!party->IsMember(characterId)) return Refuse(*character, Type::CharacterNotJoinedParty);
  return true;
}

// The two sharing flags are not parameters, since every combination of them is acceptable. Only
// membership and leadership matter.
bool BaseGameNetworkManager::CanPartySetting(INetPlayerCharacter* character, int32_t& partyId, PartyData*& party) {
  IPlayerCharacterData* record = OwnParty(*this, character, partyId, party);
  if (!record) return false;
  if (!party) return Refuse(*character, Type::NotJoinedParty);
  if (!party->IsLeader(character->Id())) return Refuse(*character, Type::NotPartyLeader);
  return true;
}

// Leaves the whole decision to the shared template; targetCharacter is its output and should be
// used only after true.
bool BaseGameNetworkManager::CanSendPartyInvitation(INetPlayerCharacter* inviteCharacter, uint32_t objectId,
                                                    INetPlayerCharacter*& targetCharacter) {
  return SocialGroupChecks::CanSendInvitation<SocialGroupChecks::PartyRules>(*this, inviteCharacter, objectId,
                                                                             targetCharacter);
}

bool BaseGameNetworkManager::CanAddPartyMember(INetPlayerCharacter* inviteCharacter,
                                               INetPlayerCharacter* acceptCharacter, int32_t& partyId,
                                               PartyData*& party) {
  return SocialGroupChecks::CanAddMember<SocialGroupChecks::PartyRules>(*this, inviteCharacter, acceptCharacter,
                                                                        partyId, party);
}

bool BaseGameNetworkManager::CanKickFromParty(INetPlayerCharacter* character, const std::string& characterId,
                                              int32_t& partyId, PartyData*& party) {
  IPlayerCharacterData* record = OwnParty(*this, character, partyId, party);
  if (!record) return false;
  if (!party) return Refuse(*character, Type::NotJoinedParty);
  // Comes before the permission test, so naming the leader always gives CannotKickPartyLeader,
  // even when the requester is the leader or has no right to kick.
  if (party->IsLeader(characterId)) return Refuse(*character, Type::CannotKickPartyLeader);
  if (!party->CanKick(character->Id())) return Refuse(*character, Type::CannotKickPartyMember);
  // Reached only by a member who may kick and is not the leader, because a leader naming itself
  // was stopped two tests earlier.
  if (characterId == character->Id()) return Refuse(*character, Type::CannotKickYourSelfFromParty);
  // There is no rank comparison as in the guild version, so any member other than the leader and
  // the requester can be kicked by someone with the right.
  if (!party->IsMember(characterId)) return Refuse(*character, Type::CharacterNotJoinedParty);
  return true;
}

// Any member passes, the leader included; what leaving means for the rest of the party is settled
// in LeaveParty.
bool BaseGameNetworkManager::CanLeaveParty(INetPlayerCharacter* character, int32_t& partyId, PartyData*& party) {
  IPlayerCharacterData* record = OwnParty(*this, character, partyId, party);
  if (!record) return false;
  if (!party) return Refuse(*character, Type::NotJoinedParty);
  return true;
}

// ---- operations -------------------------------------------------------------------------------

void BaseGameNetworkManager::CreateParty(INetPlayerCharacter& character, bool shareExp, bool shareItem,
                                         int32_t partyId) {
  if (!CanCreateParty(&character)) return;
  // CanCreateParty returns true only for a character with a record, so the dereference needs no
  // test of its own.
  IPlayerCharacterData& record = *CharacterRecordOf(character);
  PartyData& party =
      State().parties.insert_or_assign(partyId, PartyData(partyId, shareExp, shareItem, record)).first->second;
  // Written after the party is in the registry, so the record does not point to an id that cannot
  // be looked up yet.
  record.SetPartyId(partyId);
  const Engine::ConnectionId connection = ConnectionOf(character);
  SendCreatePartyToClient(connection, party);
  SendAddPartyMembersToClient(connection, party);
}

void BaseGameNetworkManager::ChangePartyLeader(INetPlayerCharacter& character, const std::string& characterId) {
  int32_t partyId = 0;
  PartyData* party = nullptr;
  if (!CanChangePartyLeader(&character, characterId, partyId, party)) return;
  // Unlike a guild, a party keeps no role on the character record, so changing the party object is
  // enough before the announcement.
  party->SetLeader(characterId);
  SendChangePartyLeaderToClients(party);
}

void BaseGameNetworkManager::PartySetting(INetPlayerCharacter& character, bool shareExp, bool shareItem) {
  int32_t partyId = 0;
  PartyData* party = nullptr;
  if (!CanPartySetting(&character, partyId, party)) return;
  // Applied before sending, because the update is given only the party and not the two flags.
  party->Setting(shareExp, shareItem);
  SendPartySettingToClients(party);
}

void BaseGameNetworkManager::AddPartyMember(INetPlayerCharacter* inviteCharacter,
                                            INetPlayerCharacter* acceptCharacter) {
  int32_t partyId = 0;
  PartyData* party = nullptr;
  if (!CanAddPartyMember(inviteCharacter, acceptCharacter, partyId, party)) return;
  IPlayerCharacterData& record = *CharacterRecordOf(*acceptCharacter);
  // Taken once from the record and used for both the member list and the announcement, so the two
  // cannot differ.
  const SocialCharacterData member = SocialCharacterData::Create(record);
  party->AddMember(member);
  record.SetPartyId(party->id);
  const Engine::ConnectionId connection = ConnectionOf(*acceptCharacter);
  // The newcomer's own connection gets the party and its member list before the single-member
  // update goes out to the clients.
  SendCreatePartyToClient(connection, *party);
  SendAddPartyMembersToClient(connection, *party);
  SendAddPartyMemberToClients(party, member.id, member.characterName, member.dataId, member.level);
}

void BaseGameNetworkManager::KickFromParty(INetPlayerCharacter& character, const std::string& characterId) {
  int32_t partyId = 0;
  PartyData* party = nullptr;
  if (!CanKickFromParty(&character, characterId, partyId, party)) return;
  INetPlayerCharacter* kicked = nullptr;
  // When the character is not found there is no record to clear and no connection to tell, but the
  // removal below still takes place.
  if (TryGetPlayerCharacterById(characterId, kicked)) {
    ClearParty(*kicked);
    // Uses the local partyId from the check, because ClearParty has just set the one on the record
    // to 0.
    SendPartyTerminateToClient(ConnectionOf(*kicked), partyId);
  }
  party->RemoveMember(characterId);
  SendRemovePartyMemberToClients(party, characterId);
}

void BaseGameNetworkManager::LeaveParty(INetPlayerCharacter& character) {
  int32_t partyId = 0;
  PartyData* party = nullptr;
  if (!CanLeaveParty(&character, partyId, party)) return;
  // A leader who leaves ends the party for everyone; nobody is promoted. In a party of three with
  // all members found, each of the three, the leader included, is cleared and gets a terminate
  // message.
  if (party->IsLeader(character.Id())) {
    for (const std::string& memberId : party->GetMemberIds()) {
      INetPlayerCharacter* member = nullptr;
      if (!TryGetPlayerCharacterById(memberId, member)) continue;
      ClearParty(*member);
      SendPartyTerminateToClient(ConnectionOf(*member), partyId);
    }
    // Destroys the party behind the pointer, so it has to follow the loop over its members and be
    // followed by the return.
    State().parties.erase(partyId);
    return;
  }
  ClearParty(character);
  SendPartyTerminateToClient(ConnectionOf(character), partyId);
  // Only the non-leader path gets here, so the party goes on under the same leader with one member
  // fewer.
  party->RemoveMember(character.Id());
  SendRemovePartyMemberToClients(party, character.Id());
}

}  // namespace Varkendel
