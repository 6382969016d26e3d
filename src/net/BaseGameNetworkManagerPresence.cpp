// Online presence: the server's once-a-second stamp of every registered character with the
// member lists of its party and guild, and the client's throttled presence question.

#include "definitions/character/IPlayerCharacterData.h"
#include "net/BaseGameNetworkManager.h"
#include "net/social/OnlineCharacterTimes.h"

namespace Varkendel {

namespace {

// Adds the connection with its group unless the connection is there already.
void AddOnce(std::vector<std::pair<Engine::ConnectionId, int32_t>>& table, Engine::ConnectionId connection,
             int32_t groupId) {
  // The first entry for a connection wins. If two characters share connection 7 and are in parties
  // 3 and 5, only (7, 3) is kept, so that connection gets one member list per pass.
  for (const auto& entry : table)
    if (entry.first == connection) return;
  table.emplace_back(connection, groupId);
}

}  // namespace

// Null when the character is not a session character, so each caller must test the result unless a
// check has already proved it.
IPlayerCharacterData* BaseGameNetworkManager::CharacterRecordOf(INetPlayerCharacter& character) {
  ISessionPlayerCharacter* session = SessionCharacterOf(character);
  return session ? &session->CharacterRecord() : nullptr;
}

// A cross-cast by run-time type: it yields null when the object does not also implement the social
// interface.
ISocialPlayerCharacter* BaseGameNetworkManager::SocialCharacterOf(INetPlayerCharacter& character) {
  return dynamic_cast<ISocialPlayerCharacter*>(&character);
}

Engine::ConnectionId BaseGameNetworkManager::ConnectionOf(INetPlayerCharacter& character) {
  return character.NetworkEntity().OwnerConnectionId();
}

void BaseGameNetworkManager::OnAfterFrame() {
  NetGameManager::OnAfterFrame();
  const auto now = static_cast<float>(OnlineCharacterTimes::Of(GetWorld()).Now());
  // Returns also when exactly the interval has passed. The timer below is set to the current time
  // and not advanced by one interval, so after a long frame there is one update and no catching
  // up.
  if (now - lastUpdateOnlineCharacterTime <= UPDATE_ONLINE_CHARACTER_DURATION) return;
  if (IsServer()) UpdateOnlineCharacters();
  lastUpdateOnlineCharacterTime = now;
}

void BaseGameNetworkManager::UpdateOnlineCharacter(INetPlayerCharacter& character) {
  OnlineCharacterTimes::Of(GetWorld()).NotifyOnlineCharacter(character.Id());
}

void BaseGameNetworkManager::UpdateOnlineCharacters() {
  GameNetworkState& state = State();
  // Both tables live in the shared network state, so the entries of the previous pass must go
  // first; otherwise AddOnce would keep a connection tied to its old group.
  state.updatingPartyMembers.clear();
  state.updatingGuildMembers.clear();
  for (INetPlayerCharacter* character : GetPlayerCharacters()) {
    // Comes before the record test, so a character without a record still counts as online.
    UpdateOnlineCharacter(*character);
    IPlayerCharacterData* record = CharacterRecordOf(*character);
    if (!record) continue;
    const Engine::ConnectionId connection = ConnectionOf(*character);
    PartyData* party = nullptr;
    if (record->PartyId() > 0 && TryGetParty(record->PartyId(), party)) {
      // Refreshes the stored member from the live record, so the lists sent after the loop show
      // current data. All characters are refreshed before the first send.
      party->UpdateMember(SocialCharacterData::Create(*record));
      AddOnce(state.updatingPartyMembers, connection, party->id);
    }
    GuildData* guild = nullptr;
    if (record->GuildId() > 0 && TryGetGuild(record->GuildId(), guild)) {
      guild->UpdateMember(SocialCharacterData::Create(*record));
      AddOnce(state.updatingGuildMembers, connection, guild->id);
    }
  }
  // Each send looks its group up again: a group is never held across another's sends.
  for (const auto& [connection, partyId] : state.updatingPartyMembers) {
    PartyData* party = nullptr;
    if (TryGetParty(partyId, party)) SendUpdatePartyMembersToClient(connection, *party);
  }
  for (const auto& [connection, guildId] : state.updatingGuildMembers) {
    GuildData* guild = nullptr;
    TryGetGuild(guildId, guild);
    // The guild may be null here when the lookup fails; the send takes a pointer and returns early
    // in that case.
    SendUpdateGuildMembersToClient(connection, guild);
  }
}

void BaseGameNetworkManager::SendUpdatePartyMembersToClient(Engine::ConnectionId connectionId, const PartyData& party) {
  const OnlineCharacterTimes& times = OnlineCharacterTimes::Of(GetWorld());
  for (const SocialCharacterData& member : party.GetMembers())
    SendUpdatePartyMemberToClient(connectionId, party.id, times.IsCharacterOnline(member.id), member);
}

void BaseGameNetworkManager::SendUpdateGuildMembersToClient(Engine::ConnectionId connectionId, const GuildData* guild) {
  if (!guild) return;
  const OnlineCharacterTimes& times = OnlineCharacterTimes::Of(GetWorld());
  for (const SocialCharacterData& member : guild->GetMembers())
    SendUpdateGuildMemberToClient(connectionId, guild->id, times.IsCharacterOnline(member.id), member);
}

void BaseGameNetworkManager::RequestOnlineCharacter(const std::string& characterId) {
  BaseGameNetworkManager* manager = Instance();
  // Only a connected client asks. The server is the side that stamps the characters in the update
  // pass.
  if (!manager || manager->IsServer() || !manager->IsClientConnected()) return;
  OnlineCharacterTimes& times = OnlineCharacterTimes::Of(manager->GetWorld());
  const double now = times.Now();
  auto& table = times.Times();
  auto it = table.find(characterId);
  if (it != table.end()) {
    // The throttle counts per character id: asking about one character does not delay a question
    // about another. A repeated question inside the window is dropped, not queued.
    if (now - it->second.lastRequestTime < kOnlineRequestThrottle) return;
    it->second.lastRequestTime = now;
  } else {
    // An id seen for the first time gets an entry that holds this request's time, so the next call
    // for it is throttled.
    table[characterId] = NotifyOnlineCharacterTime{0, now};
  }
  const NotifyOnlineCharacterMessage question{characterId};
  // The lambda holds question by reference, so it must be run before this function returns.
  manager->ClientSendMessage(MsgTypes::NotifyOnlineCharacter, Engine::Delivery::ReliableOrdered,
                             [&question](Engine::NetWriter& writer) { question.Serialize(writer); });
}

}  // namespace Varkendel
