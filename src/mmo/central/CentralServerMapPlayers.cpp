// The central server's side of the map servers' players: the check of a player who joined a map
// server (64, 65), the save of a character back from it (66, 67) and its warp to another map's
// server (68, 69).

#include <exception>
#include <utility>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "engine/core/Log.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/accounts/AccountService.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/central/CentralServer.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoMapPlayerMessages.h"
#include "mmo/store/AccountStore.h"

namespace Varkendel::MMO {

namespace {

const Engine::Logger& MapPlayersLog() {
  static const Engine::Logger log{"CentralServer"};
  return log;
}

Engine::AckResponseCode CodeOf(bool ok) {
  return ok ? Engine::AckResponseCode::Success : Engine::AckResponseCode::Error;
}

}  // namespace

void CentralServer::RememberSelection(const std::string& userId, const std::string& characterId,
                                      const std::string& mapId) {
  // A new selection replaces the last one, and with it the right of the map server that
  // confirmed the last one to save it.
  selections_[userId] = Selection{characterId, mapId, std::nullopt};
}

void CentralServer::ForgetSelection(const std::string& userId) { selections_.erase(userId); }

std::optional<CentralServerPeerType> CentralServer::MapServerKindOf(Engine::ConnectionId c,
                                                                    const std::string& mapId) const {
  for (const CentralServerPeerType type :
       {CentralServerPeerType::MapServer, CentralServerPeerType::InstanceMapServer}) {
    const auto found = registry_->Find(type, mapId);
    if (found && found->connectionId == c) return type;
  }
  return std::nullopt;
}

void CentralServer::HandleValidateMapPlayer(Engine::ConnectionId c, uint32_t ackId,
                                            const RequestValidateMapPlayerMessage& m) {
  using E = ResponseValidateMapPlayerMessage::Error;
  // Only the map server registered for the map it names hears anything about a player.
  const std::optional<CentralServerPeerType> kind = m.mapId.empty() ? std::nullopt : MapServerKindOf(c, m.mapId);
  if (!kind) {
    MapPlayersLog().Warning("a player check from " + ConnectionAddress(c) +
                            " was dropped: it is no map server registered for \"" + m.mapId + "\"");
    return;
  }
  ResponseValidateMapPlayerMessage answer;
  std::optional<CharacterRecord> record;
  const auto selection = selections_.find(m.userId);
  const bool selected = selection != selections_.end() && selection->second.characterId == m.characterId;
  if (m.userId.empty() || !accounts_->ValidateToken(m.userId, m.accessToken)) answer.error = E::InvalidAccessToken;
  else if (!(record = store_->FindCharacter(m.userId, m.characterId)))
    // The store finds characters only through their owner: an id that is not the user's is
    // another's or none, and only a selected one that went away is known to have been there.
    answer.error = selected ? E::NoSuchCharacter : E::NotOwner;
  else if (!selected || selection->second.mapId != m.mapId) answer.error = E::NotSelectedForThisMap;
  // The token lets a player in once per selection: the same ready data again is a replay.
  else if (selection->second.confirmedBy) answer.error = E::InvalidAccessToken;
  if (answer.error == E::None) {
    try {
      Engine::NetReader reader(record->data);
      answer.character = PlayerCharacterDataNetForm::DeserializeCharacterData(reader);
    } catch (const Engine::DecodeError& e) {
      MapPlayersLog().Error("the stored form of character " + m.characterId + " cannot be read: " + e.what());
      answer.error = E::NoSuchCharacter;
    }
  }
  if (answer.error != E::None) {
    MapPlayersLog().Warning("map \"" + m.mapId + "\" was refused user " + m.userId + "'s character " + m.characterId +
                            " (error " + std::to_string(static_cast<int>(answer.error)) + ")");
  } else {
    selection->second.confirmedBy = kind;
    answer.warpArrival = selection->second.byWarp;
    MapPlayersLog().Info("map \"" + m.mapId + "\" admits user " + m.userId + "'s character " + m.characterId);
  }
  ServerSendResponse(c, MMOMessageTypes::ResponseValidateMapPlayer, ackId, CodeOf(answer.error == E::None),
                     [&answer](Engine::NetWriter& writer) { answer.SerializeData(writer); });
}

const std::string* CentralServer::ConfirmedOwnerOf(Engine::ConnectionId c, const std::string& characterId) const {
  // Played only on the map server the character was confirmed on (the one registered for its map
  // as that kind, after a reconnect too), while that selection holds.
  if (characterId.empty()) return nullptr;
  for (const auto& [userId, selection] : selections_)
    if (selection.characterId == characterId && selection.confirmedBy &&
        MapServerKindOf(c, selection.mapId) == selection.confirmedBy)
      return &userId;
  return nullptr;
}

bool CentralServer::StoreMapCharacter(const std::string& userId, PlayerCharacterData& character) {
  const std::optional<CharacterRecord> record = store_->FindCharacter(userId, character.Id());
  if (!record) return false;
  // A map server plays the character; it does not rename it.
  character.SetCharacterName(record->characterName);
  Engine::NetWriter form;
  try {
    PlayerCharacterDataNetForm::SerializeCharacterData(character, form);
  } catch (const std::exception& e) {
    MapPlayersLog().Error("character " + character.Id() + " cannot be written for its save: " + e.what());
    return false;
  }
  return store_->SaveCharacterData(userId, character.Id(), {form.Data(), form.Data() + form.Length()}) ==
         StoreResult::Ok;
}

void CentralServer::HandleSaveMapCharacter(Engine::ConnectionId c, uint32_t ackId,
                                           const RequestSaveMapCharacterMessage& m) {
  using E = ResponseSaveMapCharacterMessage::Error;
  ResponseSaveMapCharacterMessage answer;
  const std::string characterId = m.character ? m.character->Id() : std::string();
  const std::string* owner = ConfirmedOwnerOf(c, characterId);
  if (!owner || !store_->FindCharacter(*owner, characterId)) answer.error = E::NotConfirmedHere;
  else if (!StoreMapCharacter(*owner, *m.character)) answer.error = E::SaveFailed;
  if (answer.error == E::NotConfirmedHere)
    MapPlayersLog().Warning("a save of character \"" + characterId + "\" from " + ConnectionAddress(c) +
                            " was refused: it was not confirmed there");
  ServerSendResponse(c, MMOMessageTypes::ResponseSaveMapCharacter, ackId, CodeOf(answer.error == E::None),
                     [&answer](Engine::NetWriter& writer) { answer.SerializeData(writer); });
}

bool CentralServer::StoreWarped(const std::string& userId, const RequestWarpMapCharacterMessage& m,
                                const std::string& serverId) {
  // Stored on the new map at the warp's place, so the next server spawns it there.
  m.character->SetCurrentMapName(m.mapName);
  m.character->SetCurrentPosition(m.position);
  if (m.overrideRotation) m.character->SetCurrentRotation(m.rotation);
  if (!StoreMapCharacter(userId, *m.character)) return false;
  // The new map's server lets the character in once, as after a selection; the one it leaves
  // may no longer save it.
  RememberSelection(userId, m.character->Id(), serverId);
  selections_[userId].byWarp = true;
  return true;
}

void CentralServer::HandleWarpMapCharacter(Engine::ConnectionId c, uint32_t ackId,
                                           const RequestWarpMapCharacterMessage& m) {
  using E = ResponseWarpMapCharacterMessage::Error;
  ResponseWarpMapCharacterMessage answer;
  const std::string characterId = m.character ? m.character->Id() : std::string();
  const std::string* owner = ConfirmedOwnerOf(c, characterId);
  const auto target = m.mapName.empty() ? std::nullopt : registry_->Find(CentralServerPeerType::MapServer, m.mapName);
  if (!owner || !store_->FindCharacter(*owner, characterId)) answer.error = E::NotOnThisMapServer;
  else if (!target) answer.error = E::MapNotServed;
  else if (!StoreWarped(*owner, m, m.mapName)) answer.error = E::SaveFailed;
  if (answer.error != E::None) {
    MapPlayersLog().Warning("a warp of character \"" + characterId + "\" to map \"" + m.mapName + "\" from " +
                            ConnectionAddress(c) + " was refused (error " +
                            std::to_string(static_cast<int>(answer.error)) + ")");
  } else {
    answer.networkAddress = target->networkAddress;
    answer.networkPort = target->networkPort;
    MapPlayersLog().Info("user " + *owner + "'s character " + characterId + " warps to map \"" + m.mapName + "\"");
  }
  ServerSendResponse(c, MMOMessageTypes::ResponseWarpMapCharacter, ackId, CodeOf(answer.error == E::None),
                     [&answer](Engine::NetWriter& writer) { answer.SerializeData(writer); });
}

}  // namespace Varkendel::MMO
