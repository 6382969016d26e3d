#include "mmo/servers/MapNetworkManager.h"

#include <exception>
#include <mutex>
#include <utility>

#include "base/utils/DevExtUtils.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetworkBehaviour.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "net/messages/GameMessages.h"

namespace Varkendel::MMO {

MapNetworkManager::MapNetworkManager() { RegisterOwnHooks(); }

void MapNetworkManager::RegisterOwnHooks() {
  static std::once_flag once;
  // The "RegisterClientMessages", "RegisterServerMessages", "Init", "OnClientOnlineSceneLoaded"
  // and "OnServerOnlineSceneLoaded" lines are the LAN manager's, inherited.
  std::call_once(once, [] { DevExtUtils::DeclareBase<MapNetworkManager, NetworkManager>(); });
}

void MapNetworkManager::Awake() {
  NetworkManager::Awake();
  dedicatedServer = true;
  register_ = &CentralAppServerRegister::Create(GetGameObject(), *this);
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnInitCentralAppServerRegister");
}

// ---- what the central server is told -------------------------------------------------------------

int32_t MapNetworkManager::AppPort() const { return IsServer() ? ServerPort() : networkPort; }

std::string MapNetworkManager::AppExtra() const {
  if (!MapInstanceId.empty()) return MapInstanceId;
  const ::BaseMapInfo* map = CurrentMapInfo();
  return map ? map->Id() : std::string();
}

CentralServerPeerType MapNetworkManager::PeerType() const {
  return MapInstanceId.empty() ? CentralServerPeerType::MapServer : CentralServerPeerType::InstanceMapServer;
}

// ---- serving ---------------------------------------------------------------------------------------

void MapNetworkManager::OnStartServer() {
  NetworkManager::OnStartServer();
  if (register_) register_->OnStartServer();
  instanceEnded_ = false;
  endingSince_.reset();
  idleWatch_.emplace(instanceIdleSeconds, instanceFirstPlayerSeconds);
  idleWatch_->Start(GetWorld().GetTime().realtimeSinceStartup);
}

void MapNetworkManager::OnStopServer() {
  if (register_) register_->OnStopServer();
  NetworkManager::OnStopServer();
}

void MapNetworkManager::OnAfterFrame() {
  NetworkManager::OnAfterFrame();
  if (register_ && IsServer() && !instanceEnded_) register_->Pump();
  if (IsServer()) LetWarpedPlayersGo();
  if (IsServer()) WatchInstance();
  if (pendingWarps_.empty()) return;
  // Only the last warp counts: the client is reconnected once.
  const PendingWarp warp = pendingWarps_.back();
  pendingWarps_.clear();
  WarpToMapServer(warp);
}

void MapNetworkManager::WatchInstance() {
  if (!IsInstanceMap() || instanceEnded_ || !idleWatch_) return;
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  if (!idleWatch_->Observe(ConnectionIds().size(), now)) return;
  if (!endingSince_) {
    endingSince_ = now;
    log.Info(std::string(kLogTag) + "Instance '" + MapInstanceId +
             "' ends: " + (idleWatch_->HadPlayer() ? "its last player left" : "no player arrived"));
  }
  const size_t waiting = savesWaiting ? savesWaiting() : 0;
  if (waiting > 0 && now - *endingSince_ < kInstanceEndSaveSeconds) return;
  if (waiting > 0)
    log.Warning(std::string(kLogTag) + "Instance '" + MapInstanceId + "' ends with " + std::to_string(waiting) +
                " saves the central server did not answer");
  // Leaving the central server unregisters it there.
  if (register_) register_->OnStopServer();
  instanceEnded_ = true;
  log.Info(std::string(kLogTag) + "Instance '" + MapInstanceId + "' ended");
}

// A map server has no world files of its own: it starts with no saved buildings or storages.
Engine::Task<> MapNetworkManager::PreSpawnEntities() { co_await Engine::NextFrame(); }

void MapNetworkManager::SaveDedicatedCharacter(const IPlayerCharacterData& record) {
  // A character warped to another map was stored there by the central server.
  for (const auto& [connection, characterId] : warpedAway_)
    if (characterId == record.Id()) return;
  if (!onSaveCharacter) {
    log.Error(std::string(kLogTag) + "Character '" + record.CharacterName() +
              "' could not be saved: this map server has no way to the central server's store");
    return;
  }
  PlayerCharacterData copy;
  PlayerCharacterDataExtension::CloneTo(record, copy);
  // A live character's record asks this manager where it is, and a map server answers no map and
  // the origin there (GetCurrentMapId, GetCurrentPosition): saved like that, the next selection
  // would lose its place. The save carries this map and the entity's place instead.
  INetPlayerCharacter* live = nullptr;
  if (copy.CurrentMapName().empty() && CurrentMapInfo() && TryGetPlayerCharacterById(record.Id(), live) && live) {
    copy.SetCurrentMapName(CurrentMapInfo()->Id());
    copy.SetCurrentPosition(live->NetworkEntity().GetTransform().Position());
  }
  onSaveCharacter(copy);
}

// ---- the ready message -----------------------------------------------------------------------------

void MapNetworkManager::DeserializeClientReadyExtra(Engine::ConnectionId connection, Engine::NetReader& reader) {
  const auto refuse = [&](const std::string& why) {
    log.Warning(std::string(kLogTag) + "Refused connection " + std::to_string(connection) + ": " + why);
    Disconnect(connection, Engine::DisconnectReason::ConnectionRejected);
  };
  MapLoginIdentity identity;
  try {
    identity.Deserialize(reader);
  } catch (const std::exception&) {
    refuse("its ready message carries no readable login identity");
    return;
  }
  if (!identity.IsComplete()) {
    refuse("its ready message names no user, token or character");
    return;
  }
  if (!onLoginIdentity) {
    refuse("a map server spawns nobody the central server has not confirmed");
    return;
  }
  onLoginIdentity(connection, identity);
}

// ---- chat ------------------------------------------------------------------------------------------

void MapNetworkManager::ReadChatMessage(const ChatMessage& chatMessage) {
  const bool whisper = chatMessage.channel == ChatChannel::Whisper;
  // A whisper between two players here is this server's alone.
  if (whisper && TakesRelayedWhisperFor(chatMessage.receiver)) {
    NetworkManager::ReadChatMessage(chatMessage);
    return;
  }
  // A line for players elsewhere too reaches them once: from the relay while linked (the relay
  // sends Global, Party and Guild lines back here for this server's players), at once otherwise.
  // The sender of a whisper sees it at once; the relay's copy back is let go (OnChatMessageReceive).
  const bool crosses = whisper || chatMessage.channel == ChatChannel::Global ||
                       chatMessage.channel == ChatChannel::Party || chatMessage.channel == ChatChannel::Guild;
  if (crosses && relayChat && relayChat(chatMessage)) {
    if (whisper) SendChatToPlayerHere(chatMessage.sender, chatMessage);
    return;
  }
  NetworkManager::ReadChatMessage(chatMessage);
}

bool MapNetworkManager::TakesRelayedWhisperFor(std::string_view receiver) const {
  return !receiver.empty() && State().connectionIdsByCharacterName.count(std::string(receiver)) > 0;
}

void MapNetworkManager::SendChatToPlayerHere(const std::string& name, const ChatMessage& line) {
  const auto& names = State().connectionIdsByCharacterName;
  const auto found = name.empty() ? names.end() : names.find(name);
  if (found == names.end()) return;
  ServerSendMessage(found->second, MsgTypes::Chat, Engine::Delivery::ReliableOrdered,
                    [&line](Engine::NetWriter& writer) { line.Serialize(writer); });
}

}  // namespace Varkendel::MMO
