/*
 * Starts and stops LAN games and takes players from their ready record to a spawned character. A
 * start sets the map, port and discovery first, then brings up a client, a host or an offline
 * host. On the server each ready record is read, checked and mended, then spawned at once or
 * queued in pendingSpawnPlayerCharacters until the world allows players; OnAfterFrame drains that
 * queue. The spawning itself is left to the IPlayerSpawnRoutines registered in the world. A scene
 * load and Clean both empty the queue, and a disconnect removes its own entries.
 */
#include "net/lan/NetworkManager.h"

#include <limits>
#include <mutex>
#include <utility>

#include "base/utils/DevExtUtils.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/NetworkSetting.h"
#include "definitions/world/MapInfoExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/SaveErrors.h"
#include "net/ISessionPlayerCharacter.h"
#include "net/lan/DiscoveryData.h"
#include "net/lan/IPlayerSpawnRoutines.h"
#include "net/lan/ReadyRecordCheck.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

using Varkendel::GameInstance;

NetworkManager::NetworkManager() { RegisterOwnHooks(); }

// The registration is shared by the whole process, so the once flag keeps a second manager from
// adding the same hooks again.
void NetworkManager::RegisterOwnHooks() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Varkendel::DevExtUtils;
    DevExtUtils::DeclareBase<NetworkManager, Varkendel::BaseGameNetworkManager>();
    DevExtUtils::AddInstance("RegisterClientMessages", &NetworkManager::DevExtDemo_RegisterClientMessages);
    DevExtUtils::AddInstance("RegisterServerMessages", &NetworkManager::DevExtDemo_RegisterServerMessages);
    DevExtUtils::AddInstance("Init", &NetworkManager::DevExtDemo_Init);
    DevExtUtils::AddInstance("OnClientOnlineSceneLoaded", &NetworkManager::DevExtDemo_OnClientOnlineSceneLoaded);
    DevExtUtils::AddInstance("OnServerOnlineSceneLoaded", &NetworkManager::DevExtDemo_OnServerOnlineSceneLoaded);
  });
}

// Reuses a discovery component already on the game object and adds one only when there is none.
// CacheDiscovery is null until this has run, hence the null checks where it is used.
void NetworkManager::Awake() {
  BaseGameNetworkManager::Awake();
  CacheDiscovery = GetGameObject().GetComponent<Engine::NetworkDiscovery>();
  if (!CacheDiscovery) CacheDiscovery = GetGameObject().AddComponent<Engine::NetworkDiscovery>();
}

// Null when there is no game instance or it has no save system; callers must check.
BaseGameSaveSystem* NetworkManager::SaveSystem() const {
  GameInstance* gameInstance = CurrentGameInstance();
  return gameInstance ? gameInstance->saveSystem : nullptr;
}

NetworkSetting* NetworkManager::Settings() const {
  GameInstance* gameInstance = CurrentGameInstance();
  return gameInstance ? gameInstance->networkSetting : nullptr;
}

// Does nothing without the component or the settings, so discovery then keeps the values it had.
void NetworkManager::ApplyDiscoverySettings() {
  const NetworkSetting* settings = Settings();
  if (!CacheDiscovery || !settings) return;
  CacheDiscovery->discoveryKey = settings->discoveryKey;
  CacheDiscovery->discoveryPort = settings->discoveryPort;
  CacheDiscovery->probeInterval = settings->discoveryProbeInterval;
}

void NetworkManager::TakeMapFromSelectedCharacter() {
  if (selectedCharacter) {
    // Copied before the next call, which may change the character's map; the warning needs the old
    // name.
    const std::string stored = selectedCharacter->CurrentMapName();
    if (PlayerCharacterDataExtension::PlaceOnStartMapIfLost(*selectedCharacter))
      log.Warning(std::string(kLogTag) + "Character '" + selectedCharacter->CharacterName() + "' was on map '" +
                  stored + "', which this game has not; it starts on its start map '" +
                  selectedCharacter->CurrentMapName() + "'");
    SetMapInfo(selectedCharacter->CurrentMapName());
  }
  // Runs without a selected character too: the scene then comes from the map info that is already
  // set.
  onlineScene = MapInfoExtension::GetSceneName(CurrentMapInfo());
}

void NetworkManager::StartGame() {
  // enterMapFirst has to end in StartGameHere; calling StartGame from it would come straight back
  // to this branch.
  if (enterMapFirst) {
    enterMapFirst();
    return;
  }
  StartGameHere();
}

void NetworkManager::StartGameHere() {
  // Stands in when there is no game instance or no settings. It has to outlive the reference
  // below, which may be bound to it.
  const NetworkSetting defaults;
  const NetworkSetting& settings = Settings() ? *Settings() : defaults;
  // Checked before the cast and before anything is changed: 70000 cast to 16 bits would quietly
  // become port 4464.
  if (settings.networkPort < 0 || settings.networkPort > std::numeric_limits<uint16_t>::max()) {
    log.Error(std::string(kLogTag) + "The network port " + std::to_string(settings.networkPort) +
              " is no port: no game is started");
    return;
  }
  const auto port = static_cast<uint16_t>(settings.networkPort);
  ApplyDiscoverySettings();
  switch (startType) {
    case GameStartType::Client:
      networkPort = port;
      StartClient();
      // Joining ends the search for hosts.
      if (CacheDiscovery) CacheDiscovery->StopClient();
      break;
    case GameStartType::Host: {
      TakeMapFromSelectedCharacter();
      networkPort = port;
      maxConnections = settings.maxConnections;
      // When the server or host does not start, the case ends here: no answer is set and discovery
      // is not switched to answering.
      if (!(dedicatedServer ? StartServer() : StartHost())) break;
      // Without a selected character the answer keeps its defaults, empty id and name and level 0,
      // which DiscoveryData::FromJson still accepts.
      DiscoveryData answer;
      if (selectedCharacter) {
        answer.id = selectedCharacter->Id();
        answer.characterName = selectedCharacter->CharacterName();
        answer.level = selectedCharacter->Level();
      }
      if (CacheDiscovery) {
        // The answer is in place before discovery starts serving it, and the search is stopped
        // first.
        CacheDiscovery->answerText = answer.ToJson();
        CacheDiscovery->StopClient();
        CacheDiscovery->StartServer();
      }
      break;
    }
    case GameStartType::SinglePlayer:
      // Single player takes the map but leaves networkPort and maxConnections as they are, and
      // starts no discovery server.
      TakeMapFromSelectedCharacter();
      if (StartOfflineHost()) log.Info(std::string(kLogTag) + "Offline host started on map '" + onlineScene + "'");
      if (CacheDiscovery) CacheDiscovery->StopClient();
      break;
  }
}

// ---- the ready record --------------------------------------------------------------------------

void NetworkManager::SerializeClientReadyExtra(Engine::NetWriter& writer) {
  if (!selectedCharacter) throw std::logic_error("there is no selected character to send");
  PlayerCharacterDataNetForm::SerializeCharacterData(*selectedCharacter, writer);
}

// The record's own problems come first, then clashes with registered characters, then with queued
// ones. The queue must be searched as well: two clients with the same id that arrive before the
// world is spawned would otherwise both be let in, as neither is registered yet.
std::string NetworkManager::RefusalOf(const PlayerCharacterData& record) const {
  std::string problem = ReadyRecordCheck::Problem(record);
  if (!problem.empty()) return problem;
  Varkendel::INetPlayerCharacter* registered = nullptr;
  if (TryGetPlayerCharacterById(record.Id(), registered)) return "character id '" + record.Id() + "' is in the game";
  if (TryGetPlayerCharacterByName(record.CharacterName(), registered))
    return "character name '" + record.CharacterName() + "' is in the game";
  for (const PendingSpawnPlayerCharacter& pending : pendingSpawnPlayerCharacters) {
    if (!pending.playerCharacterData) continue;
    if (pending.playerCharacterData->Id() == record.Id()) return "character id '" + record.Id() + "' is waiting";
    if (pending.playerCharacterData->CharacterName() == record.CharacterName())
      return "character name '" + record.CharacterName() + "' is waiting";
  }
  return {};
}

void NetworkManager::DeserializeClientReadyExtra(Engine::ConnectionId connection, Engine::NetReader& reader) {
  const bool ready = State().isReadyToInstantiatePlayers;
  if (writeDeveloperLog)
    log.Info(std::string(kLogTag) +
             (ready ? "Deserializing client ready extra" : "Not ready to deserializing client ready extra"));
  // A record that does not read throws here: nothing is kept of it.
  std::shared_ptr<PlayerCharacterData> record = PlayerCharacterDataNetForm::DeserializeCharacterData(reader);
  // Refusal comes before mending, so only an accepted record is altered, and a refused one is
  // dropped along with its connection.
  if (const std::string refusal = RefusalOf(*record); !refusal.empty()) {
    log.Warning(std::string(kLogTag) + "Refused the ready record of connection " + std::to_string(connection) + ": " +
                refusal);
    Disconnect(connection, Engine::DisconnectReason::ConnectionRejected);
    return;
  }
  for (const std::string& mended : ReadyRecordCheck::Mend(*record))
    log.Info(std::string(kLogTag) + "The ready record of connection " + std::to_string(connection) + ": " + mended);
  if (ready) {
    SpawnPlayerCharacter(connection, std::move(record));
    return;
  }
  // The queue gets a copy of the shared pointer, not a move, because the event below still reads
  // the record.
  pendingSpawnPlayerCharacters.push_back({connection, record});
  onReadyRecordQueued.Invoke(connection, *record);
}

void NetworkManager::SpawnPlayerCharacter(Engine::ConnectionId connectionId,
                                          std::shared_ptr<PlayerCharacterData> record) {
  // A queued entry may hold no record; it is dropped here without an event.
  if (!record) return;
  // Raised before the routines are looked up, so listeners hear of the request even when the world
  // has none.
  onCharacterSpawnStarted.Invoke(connectionId, *record);
  if (auto* routines = GetWorld().Single<IPlayerSpawnRoutines>()) {
    // The record is moved away only on this path, which returns; the log line below can still read
    // it.
    routines->SpawnPlayerCharacter(connectionId, std::move(record));
    return;
  }
  log.Info(std::string(kLogTag) + "The character spawn is not available yet: '" + record->CharacterName() +
           "' of connection " + std::to_string(connectionId) + " waits without a character");
}

void NetworkManager::SpawnPlayerVehicle() {
  onVehicleSpawnStarted.Invoke();
  if (auto* routines = GetWorld().Single<IPlayerSpawnRoutines>()) {
    routines->SpawnPlayerVehicle();
    return;
  }
  log.Info(std::string(kLogTag) + "The car spawn is not available yet");
}

void NetworkManager::OnAfterFrame() {
  BaseGameNetworkManager::OnAfterFrame();
  if (!IsServer() || !State().isReadyToInstantiatePlayers) return;
  // Raises onPlayersAllowed once per scene, on the first frame that finds the server ready, and
  // before the queued characters are spawned. OnServerOnlineSceneLoaded resets the flag.
  if (!playersAllowedSeen_) {
    playersAllowedSeen_ = true;
    onPlayersAllowed.Invoke();
  }
  if (pendingSpawnPlayerCharacters.empty()) return;
  // The queue is moved to a local, so a spawn that leads to a new record or a disconnect cannot
  // disturb the loop. Whatever is queued meanwhile waits for the next frame.
  std::vector<PendingSpawnPlayerCharacter> queue = std::move(pendingSpawnPlayerCharacters);
  // A moved-from vector has no specified content, so it is emptied explicitly.
  pendingSpawnPlayerCharacters.clear();
  for (PendingSpawnPlayerCharacter& pending : queue)
    SpawnPlayerCharacter(pending.connectionId, std::move(pending.playerCharacterData));
  // Asked for once per drained queue, after its characters, not once per character.
  SpawnPlayerVehicle();
}

// ---- lifecycle ---------------------------------------------------------------------------------

void NetworkManager::OnServerOnlineSceneLoaded() {
  playersAllowedSeen_ = false;
  // Every client sends its ready message again for the new scene.
  pendingSpawnPlayerCharacters.clear();
  BaseGameNetworkManager::OnServerOnlineSceneLoaded();
}

void NetworkManager::OnPeerDisconnected(Engine::ConnectionId connection, const Engine::DisconnectInfo& info) {
  // The character is looked up by connection, so saving and the onPlayerLeft event must come
  // before it is unregistered below. A connection without a character, or one with no session
  // record, is neither saved nor announced.
  Varkendel::INetPlayerCharacter* leaving = nullptr;
  if (IsServer() && TryGetPlayerCharacter(connection, leaving) && leaving) {
    Varkendel::ISessionPlayerCharacter* session = SessionCharacterOf(*leaving);
    if (session) {
      const IPlayerCharacterData& record = session->CharacterRecord();
      if (dedicatedServer) SaveDedicatedCharacter(record);
      onPlayerLeft.Invoke(connection, record.CharacterName());
    }
  }
  UnregisterPlayerCharacter(connection);
  // A connection that left before the world was spawned gets no character.
  std::erase_if(pendingSpawnPlayerCharacters,
                [connection](const PendingSpawnPlayerCharacter& p) { return p.connectionId == connection; });
  BaseGameNetworkManager::OnPeerDisconnected(connection, info);
}

void NetworkManager::SaveDedicatedCharacter(const IPlayerCharacterData& record) {
  if (BaseGameSaveSystem* save = SaveSystem()) save->SaveCharacter(record);
}

void NetworkManager::OnStartServer() {
  BaseGameNetworkManager::OnStartServer();
  if (BaseGameSaveSystem* save = SaveSystem()) save->OnServerStart();
}

// Stops both roles of discovery, since a host may have been searching or answering.
void NetworkManager::OnStopHost() {
  BaseGameNetworkManager::OnStopHost();
  if (CacheDiscovery) {
    CacheDiscovery->StopClient();
    CacheDiscovery->StopServer();
  }
}

// Ids start again at 1 and the storages are emptied, so the next game begins without the parties,
// guilds or items of this one.
void NetworkManager::Clean() {
  BaseGameNetworkManager::Clean();
  nextPartyId = 1;
  nextGuildId = 1;
  storageItems.clear();
  usingStorageCharacters.clear();
  // What waited belongs to the game that ended.
  pendingSpawnPlayerCharacters.clear();
}

Engine::Task<> NetworkManager::PreSpawnEntities() {
  BaseGameSaveSystem* save = SaveSystem();
  if (!save) {
    // Without a save system there is nothing to load, but the task still gives up one frame before
    // it ends.
    co_await Engine::NextFrame();
    co_return;
  }
  // The manager may be destroyed while the load is awaited; this reference is tested before any
  // member is used again.
  const Engine::Ref<NetworkManager> self(this);
  // Keeps the message beyond the handler, where the exception no longer exists. Only SaveError is
  // absorbed this way; any other exception leaves the task.
  std::string unreadable;
  try {
    co_await save->PreSpawnEntities(selectedCharacter.get(), State().buildingEntities, storageItems);
  } catch (const Engine::SaveError& e) {
    unreadable = e.what();
  }
  if (!self || unreadable.empty()) co_return;
  log.Error(std::string(kLogTag) + "The world starts without its save: " + unreadable);
  onUnreadableSave.Invoke(unreadable);
}

// ---- parties and guilds ------------------------------------------------------------------------

void NetworkManager::CreateParty(Varkendel::INetPlayerCharacter& character, bool shareExp, bool shareItem) {
  // Takes the id and passes it to the inherited overload that has an id parameter: the first party
  // of a game gets 1, the next 2.
  const int32_t id = nextPartyId++;
  CreateParty(character, shareExp, shareItem, id);
}

void NetworkManager::CreateGuild(Varkendel::INetPlayerCharacter& character, const std::string& guildName) {
  const int32_t id = nextGuildId++;
  CreateGuild(character, guildName, id);
}

// ---- demonstration hooks -----------------------------------------------------------------------

void NetworkManager::AddonLog(const std::string& text) const {
  // On an object named "Net", the Init hook logs "[Net] LanRpgNetworkManager.Init()".
  if (writeAddonLog) log.Info("[" + GetGameObject().Name() + "] LanRpgNetworkManager." + text + "()");
}

void NetworkManager::DevExtDemo_RegisterClientMessages() { AddonLog("RegisterClientMessages"); }
void NetworkManager::DevExtDemo_RegisterServerMessages() { AddonLog("RegisterServerMessages"); }
void NetworkManager::DevExtDemo_Init() { AddonLog("Init"); }
void NetworkManager::DevExtDemo_OnClientOnlineSceneLoaded() { AddonLog("OnClientOnlineSceneLoaded"); }
void NetworkManager::DevExtDemo_OnServerOnlineSceneLoaded() { AddonLog("OnServerOnlineSceneLoaded"); }

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
