// Warps between maps and saving the game: a game runs one map at a time in one server process,
// so a warp to another map saves the world and moves the whole server with its clients there.

#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/MapInfoExtension.h"
#include "engine/net/NetworkIdentity.h"
#include "net/lan/NetworkManager.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

using Varkendel::GameInstance;
using Varkendel::INetPlayerCharacter;

INetPlayerCharacter* NetworkManager::HostCharacter() const {
  // Null is a normal result, for example on a server without a client of its own, so every caller
  // has to test for it.
  if (!IsClient() || !IsClientConnected()) return nullptr;
  // The character this process's own client owns, on a host or on a client alike.
  for (const auto& [objectId, ref] : Spawned()) {
    // An entry whose object is gone gives null and is skipped. Of the objects this client owns,
    // the first one with a character behaviour is the answer.
    const Engine::NetworkIdentity* identity = ref.Get();
    if (!identity || identity->OwnerConnectionId() != ClientConnectionId()) continue;
    for (const Engine::Ref<Engine::NetworkBehaviour>& behaviour : identity->Behaviours())
      if (auto* character = dynamic_cast<INetPlayerCharacter*>(behaviour.Get())) return character;
  }
  return nullptr;
}

void NetworkManager::WarpCharacterToInstance(INetPlayerCharacter& character, const std::string& mapName,
                                             const Engine::Vector3& position, bool overrideRotation,
                                             const Engine::Vector3& rotation) {
  // No separate copy of the map is opened: the request is treated as an ordinary warp, with the
  // same refusals and the same move of the whole server.
  WarpCharacter(character, mapName, position, overrideRotation, rotation);
}

void NetworkManager::WarpCharacter(INetPlayerCharacter& character, const std::string& mapName,
                                   const Engine::Vector3& position, bool overrideRotation,
                                   const Engine::Vector3& rotation) {
  if (!CanWarpCharacter(character)) return;
  Varkendel::ISessionPlayerCharacter* session = SessionCharacterOf(character);
  ::BaseMapInfo* current = CurrentMapInfo();
  // An empty name means "stay here". Naming the current map is also just a change of position,
  // except on an instance map, where the same name leads on to the full map change.
  if (mapName.empty() || (current && mapName == current->Id() && !IsInstanceMap())) {
    if (overrideRotation && session) session->CharacterRecord().SetCurrentRotation(rotation);
    if (session) session->Teleport(position);
    else character.NetworkEntity().GetTransform().SetPosition(position);
    return;
  }

  const Engine::ConnectionId owner = character.NetworkEntity().OwnerConnectionId();
  INetPlayerCharacter* registered = nullptr;
  if (!TryGetPlayerCharacter(owner, registered)) return;
  // Changing the map takes all clients along, so a warp asked for by another player is refused
  // with a warning, while that player's moves within the map were already handled above.
  if (!IsClient() || owner != ClientConnectionId()) {
    log.Warning(std::string(kLogTag) + "Only the host's own character changes maps: '" + character.CharacterName() +
                "' stays on this one");
    return;
  }
  ::BaseMapInfo* target = GameInstance::MapInfos().Find(mapName);
  // The last point that can refuse. Everything after it saves, clears and tears down, so a new
  // check belongs before this line.
  if (!MapInfoExtension::IsSceneSet(target)) return;

  INetPlayerCharacter* host = HostCharacter();
  Varkendel::ISessionPlayerCharacter* hostSession = host ? SessionCharacterOf(*host) : nullptr;
  const IPlayerCharacterData* hostRecord = hostSession ? &hostSession->CharacterRecord() : nullptr;
  // Buildings and storages must be saved before the two clear calls below, which empty the very
  // containers that are being written.
  if (BaseGameSaveSystem* save = SaveSystem()) {
    save->SaveWorld(hostRecord, State().buildingEntities);
    save->SaveStorage(hostRecord, storageItems);
  }
  State().buildingEntities.clear();
  storageItems.clear();
  SetMapInfo(target);
  if (hostRecord) {
    // The host's character is destroyed further down and its live record goes with it, so the new
    // map gets a copy of its own. Map name, position and rotation are changed on that copy alone.
    auto record = std::make_shared<PlayerCharacterData>();
    PlayerCharacterDataExtension::CloneTo(*hostRecord, *record);
    record->SetCurrentMapName(target->Id());
    record->SetCurrentPosition(position);
    if (overrideRotation) record->SetCurrentRotation(rotation);
    selectedCharacter = record;
    // Saved after the new map and position are set, so a later load finds the character at its
    // destination and not where it left.
    if (BaseGameSaveSystem* save = SaveSystem()) save->SaveCharacter(*selectedCharacter);
  }
  // All characters are unregistered before the host's object is destroyed and the scene changes,
  // so no connection keeps pointing at a character of the old map.
  for (Engine::ConnectionId connection : ConnectionIds()) UnregisterPlayerCharacter(connection);
  if (host) {
    if (auto* identity = host->NetworkEntity().GetGameObject().GetComponent<Engine::NetworkIdentity>())
      NetworkDestroy(*identity);
  }
  log.Info(std::string(kLogTag) + "The game moves to map '" + target->Id() + "'");
  ServerChangeScene(MapInfoExtension::GetSceneName(target));
}

void NetworkManager::SaveGame() {
  // A dedicated server has no character of its own: it saves each player's record separately, and
  // the world only when it keeps one locally and a selected character is there to save it under.
  if (dedicatedServer && IsServer()) {
    for (INetPlayerCharacter* player : GetPlayerCharacters())
      if (Varkendel::ISessionPlayerCharacter* session = player ? SessionCharacterOf(*player) : nullptr)
        SaveDedicatedCharacter(session->CharacterRecord());
    BaseGameSaveSystem* save = SaveSystem();
    if (!save || !selectedCharacter || !SavesWorldLocally()) return;
    save->SaveWorld(selectedCharacter.get(), State().buildingEntities);
    save->SaveStorage(selectedCharacter.get(), storageItems);
    return;
  }
  INetPlayerCharacter* host = HostCharacter();
  Varkendel::ISessionPlayerCharacter* session = host ? SessionCharacterOf(*host) : nullptr;
  BaseGameSaveSystem* save = SaveSystem();
  if (!session || !save) return;
  const IPlayerCharacterData& record = session->CharacterRecord();
  save->SaveCharacter(record);
  // A client that is not the server stops here with its own character saved; the world and the
  // storages are the server's to write.
  if (!IsServer()) return;
  save->SaveWorld(&record, State().buildingEntities);
  save->SaveStorage(&record, storageItems);
}

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
