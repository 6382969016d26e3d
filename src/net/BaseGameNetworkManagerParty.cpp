// Party rules: one check per party request, each refusing with one notice to one connection, and
// the operations that change the party registry and tell the members.

#include "net/BaseGameNetworkManager.h"
#include "net/NetworkBehaviourExtensions.h"
#include "records/character/IPlayerCharacterData.h"

namespace Varkendel {

namespace {

using Type = GameMessage::Type;

// A character is in a party when its party id names a party of this server: an id left over from
// a party that ended counts as none, so it never keeps the player out of a new one.
bool InParty(const BaseGameNetworkManager& manager, const IPlayerCharacterData& record, PartyData** party) {
  PartyData* found = nullptr;
  const bool in = record.PartyId() > 0 && manager.TryGetParty(record.PartyId(), found);
  if (party) *party = found;
  return in;
}

// The character's record on the server with its own party: `partyId` is the record's, `party` the
// party of that id here (null when it names none). Null without a character or record, or off the
// server.
IPlayerCharacterData* OwnParty(BaseGameNetworkManager& manager, INetPlayerCharacter* character, int32_t& partyId,
                               PartyData*& party) {
  partyId = 0;
  party = nullptr;
  IPlayerCharacterData* record =
      character && manager.IsServer() ? BaseGameNetworkManager::CharacterRecordOf(*character) : nullptr;
  if (!record) return nullptr;
  partyId = record->PartyId();
  if (!InParty(manager, *record, &party)) party = nullptr;
  return record;
}

}  // namespace

bool BaseGameNetworkManager::Refuse(INetPlayerCharacter& character, GameMessage::Type type) {
  SendServerGameMessage(ConnectionOf(character), type);
  return false;
}

void BaseGameNetworkManager::ClearParty(INetPlayerCharacter& character) {
  if (IPlayerCharacterData* record = CharacterRecordOf(character)) record->SetPartyId(0);
}

// ---- checks -----------------------------------------------------------------------------------

bool BaseGameNetworkManager::CanCreateParty(INetPlayerCharacter* character) {
  IPlayerCharacterData* record = character && IsServer() ? CharacterRecordOf(*character) : nullptr;
  if (!record) return false;
  if (InParty(*this, *record, nullptr)) return Refuse(*character, Type::JoinedAnotherParty);
  return true;
}

bool BaseGameNetworkManager::CanChangePartyLeader(INetPlayerCharacter* character, const std::string& characterId,
                                                  int32_t& partyId, PartyData*& party) {
  IPlayerCharacterData* record = OwnParty(*this, character, partyId, party);
  if (!record) return false;
  if (!party) return Refuse(*character, Type::NotJoinedParty);
  if (!party->IsLeader(character->Id())) return Refuse(*character, Type::NotPartyLeader);
  if (!party->IsMember(characterId)) return Refuse(*character, Type::CharacterNotJoinedParty);
  return true;
}

bool BaseGameNetworkManager::CanPartySetting(INetPlayerCharacter* character, int32_t& partyId, PartyData*& party) {
  IPlayerCharacterData* record = OwnParty(*this, character, partyId, party);
  if (!record) return false;
  if (!party) return Refuse(*character, Type::NotJoinedParty);
  if (!party->IsLeader(character->Id())) return Refuse(*character, Type::NotPartyLeader);
  return true;
}

bool BaseGameNetworkManager::CanSendPartyInvitation(INetPlayerCharacter* inviteCharacter, uint32_t objectId,
                                                    INetPlayerCharacter*& targetCharacter) {
  targetCharacter = nullptr;
  IPlayerCharacterData* record = inviteCharacter ? CharacterRecordOf(*inviteCharacter) : nullptr;
  if (!record) return false;
  PartyData* party = nullptr;
  if (!InParty(*this, *record, &party)) return Refuse(*inviteCharacter, Type::NotJoinedParty);
  if (!party->CanInvite(inviteCharacter->Id())) return Refuse(*inviteCharacter, Type::CannotSendPartyInvitation);
  INetPlayerCharacter* target = nullptr;
  IPlayerCharacterData* targetRecord = nullptr;
  if (NetworkBehaviourExtensions::TryGetEntityByObjectId(*this, objectId, target))
    targetRecord = CharacterRecordOf(*target);
  if (!targetRecord) return Refuse(*inviteCharacter, Type::NotFoundCharacter);
  targetCharacter = target;
  const ISocialPlayerCharacter* social = SocialCharacterOf(*target);
  if (social && social->HasDealingCharacter()) return Refuse(*inviteCharacter, Type::CharacterIsInAnotherDeal);
  if (InParty(*this, *targetRecord, nullptr)) return Refuse(*inviteCharacter, Type::CharacterJoinedAnotherParty);
  return true;
}

bool BaseGameNetworkManager::CanAddPartyMember(INetPlayerCharacter* inviteCharacter,
                                               INetPlayerCharacter* acceptCharacter, int32_t& partyId,
                                               PartyData*& party) {
  partyId = 0;
  party = nullptr;
  if (!inviteCharacter || !acceptCharacter || !IsServer()) return false;
  IPlayerCharacterData* inviteRecord = CharacterRecordOf(*inviteCharacter);
  IPlayerCharacterData* acceptRecord = CharacterRecordOf(*acceptCharacter);
  if (!inviteRecord || !acceptRecord) return false;
  if (InParty(*this, *acceptRecord, nullptr)) return Refuse(*acceptCharacter, Type::JoinedAnotherParty);
  partyId = inviteRecord->PartyId();
  if (!InParty(*this, *inviteRecord, &party)) return Refuse(*acceptCharacter, Type::CharacterNotJoinedParty);
  if (party->CountMember() >= party->MaxMember()) return Refuse(*acceptCharacter, Type::PartyMemberReachedLimit);
  return true;
}

bool BaseGameNetworkManager::CanKickFromParty(INetPlayerCharacter* character, const std::string& characterId,
                                              int32_t& partyId, PartyData*& party) {
  IPlayerCharacterData* record = OwnParty(*this, character, partyId, party);
  if (!record) return false;
  if (!party) return Refuse(*character, Type::NotJoinedParty);
  if (party->IsLeader(characterId)) return Refuse(*character, Type::CannotKickPartyLeader);
  if (!party->CanKick(character->Id())) return Refuse(*character, Type::CannotKickPartyMember);
  if (characterId == character->Id()) return Refuse(*character, Type::CannotKickYourSelfFromParty);
  if (!party->IsMember(characterId)) return Refuse(*character, Type::CharacterNotJoinedParty);
  return true;
}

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
  IPlayerCharacterData& record = *CharacterRecordOf(character);
  PartyData& party =
      State().parties.insert_or_assign(partyId, PartyData(partyId, shareExp, shareItem, record)).first->second;
  record.SetPartyId(partyId);
  const Engine::ConnectionId connection = ConnectionOf(character);
  SendCreatePartyToClient(connection, party);
  SendAddPartyMembersToClient(connection, party);
}

void BaseGameNetworkManager::ChangePartyLeader(INetPlayerCharacter& character, const std::string& characterId) {
  int32_t partyId = 0;
  PartyData* party = nullptr;
  if (!CanChangePartyLeader(&character, characterId, partyId, party)) return;
  party->SetLeader(characterId);
  SendChangePartyLeaderToClients(party);
}

void BaseGameNetworkManager::PartySetting(INetPlayerCharacter& character, bool shareExp, bool shareItem) {
  int32_t partyId = 0;
  PartyData* party = nullptr;
  if (!CanPartySetting(&character, partyId, party)) return;
  party->Setting(shareExp, shareItem);
  SendPartySettingToClients(party);
}

void BaseGameNetworkManager::AddPartyMember(INetPlayerCharacter* inviteCharacter,
                                            INetPlayerCharacter* acceptCharacter) {
  int32_t partyId = 0;
  PartyData* party = nullptr;
  if (!CanAddPartyMember(inviteCharacter, acceptCharacter, partyId, party)) return;
  IPlayerCharacterData& record = *CharacterRecordOf(*acceptCharacter);
  const SocialCharacterData member = SocialCharacterData::Create(record);
  party->AddMember(member);
  record.SetPartyId(party->id);
  const Engine::ConnectionId connection = ConnectionOf(*acceptCharacter);
  SendCreatePartyToClient(connection, *party);
  SendAddPartyMembersToClient(connection, *party);
  SendAddPartyMemberToClients(party, member.id, member.characterName, member.dataId, member.level);
}

void BaseGameNetworkManager::KickFromParty(INetPlayerCharacter& character, const std::string& characterId) {
  int32_t partyId = 0;
  PartyData* party = nullptr;
  if (!CanKickFromParty(&character, characterId, partyId, party)) return;
  INetPlayerCharacter* kicked = nullptr;
  if (TryGetPlayerCharacterById(characterId, kicked)) {
    ClearParty(*kicked);
    SendPartyTerminateToClient(ConnectionOf(*kicked), partyId);
  }
  party->RemoveMember(characterId);
  SendRemovePartyMemberToClients(party, characterId);
}

void BaseGameNetworkManager::LeaveParty(INetPlayerCharacter& character) {
  int32_t partyId = 0;
  PartyData* party = nullptr;
  if (!CanLeaveParty(&character, partyId, party)) return;
  if (party->IsLeader(character.Id())) {
    for (const std::string& memberId : party->GetMemberIds()) {
      INetPlayerCharacter* member = nullptr;
      if (!TryGetPlayerCharacterById(memberId, member)) continue;
      ClearParty(*member);
      SendPartyTerminateToClient(ConnectionOf(*member), partyId);
    }
    State().parties.erase(partyId);
    return;
  }
  ClearParty(character);
  SendPartyTerminateToClient(ConnectionOf(character), partyId);
  party->RemoveMember(character.Id());
  SendRemovePartyMemberToClients(party, character.Id());
}

}  // namespace Varkendel
