/*
 * Turns map server settings into a LanHostServer whose network manager is tied to the central
 * server. RunMapServer checks the settings, builds the host from MapHostSettings and
 * MapManagerFactory, and serves until it is asked to stop or the instance has ended. The factory
 * is run by the host's Start: it fills in TLS, addresses and instance data, then calls
 * WireAdmission. From there joins, saves and warps go from the manager's callbacks to one shared
 * MapPlayerAdmission, whose answers come back to the manager.
 */
#include "app/MapServerRole.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mmo/messages/MmoLoginIdentity.h"
#include "mmo/messages/MmoMapPlayerMessages.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/MapChatLink.h"
#include "mmo/servers/MapNetworkManager.h"
#include "mmo/servers/MapPlayerAdmission.h"

namespace Roadhaven {

namespace {

const Engine::Logger& RoleLog() {
  static const Engine::Logger log{"MapServer"};
  return log;
}

const char* WarpErrorName(Varkendel::MMO::ResponseWarpMapCharacterMessage::Error error) {
  using E = Varkendel::MMO::ResponseWarpMapCharacterMessage::Error;
  // Without a default case a compiler can warn when an enumerator is added and not listed. A value
  // outside the enumerators ends at "Unknown".
  switch (error) {
    case E::None: return "None";
    case E::NotOnThisMapServer: return "NotOnThisMapServer";
    case E::MapNotServed: return "MapNotServed";
    case E::SaveFailed: return "SaveFailed";
    case E::InstanceNotStarted: return "InstanceNotStarted";
  }
  return "Unknown";
}

}  // namespace

// Reports only the first problem it meets, in the order of the checks, so settings with several
// mistakes take several runs to correct.
std::string MapServerSettingsProblem(const MapServerRoleSettings& settings) {
  if (settings.mapId.empty()) return "no map is named";
  if (settings.certificateFile.empty() || settings.privateKeyFile.empty())
    return "players reach a map server over TLS only: its certificate and key files are not set";
  if (settings.centralAuthorityFile.empty())
    return "the authority file the central server's certificate is checked against is not set";
  if (settings.registerSecret.empty()) return "the registration secret is not set";
  if (settings.centralPort < 1 || settings.centralPort > 65535)
    return "the central server's port " + std::to_string(settings.centralPort) + " is no port";
  // The negated comparison is there for NaN: `NaN <= 0` is false and would let it pass, while
  // `!(NaN > 0)` is true and refuses it. Infinity is greater than 0, so isfinite has to refuse
  // that. The next check works the same way.
  if (!(settings.instanceIdleSeconds > 0) || !std::isfinite(settings.instanceIdleSeconds))
    return "instanceIdleSeconds must be a positive number of seconds";
  if (!(settings.instanceFirstPlayerSeconds > 0) || !std::isfinite(settings.instanceFirstPlayerSeconds))
    return "the wait for an instance's first player must be a positive number of seconds";
  return {};
}

GameAssets::Scripts::Data::LanHostSettings MapHostSettings(const MapServerRoleSettings& settings) {
  GameAssets::Scripts::Data::LanHostSettings host;
  host.contentDir = settings.contentDir;
  host.dataDir = settings.dataDir;
  host.port = settings.port;
  host.bindAddress = settings.bindAddress;
  host.maxConnections = settings.maxConnections;
  host.map = settings.mapId;
  // The instance id takes the place of the map id, so an instance does not share save names with
  // its map: map "Town" gives "map-Town", and its instance "a1" gives "map-a1".
  host.worldName = "map-" + (settings.instanceId.empty() ? settings.mapId : settings.instanceId);
  host.discovery = false;
  return host;
}

// Every player who joins is checked with the central server on the register's connection and
// spawned with the character it keeps; characters are saved back, and warped to other maps'
// servers, the same way. The check lives as
// long as the manager's seams that hold it.
void WireAdmission(Varkendel::MMO::MapNetworkManager& manager, const std::string& registeredMap) {
  using Varkendel::MMO::MapPlayerAdmission;
  // The three callbacks for login, save and warp share ownership of this object, so it lives as
  // long as the manager keeps one of them. It refers back to the manager by plain pointer, which
  // avoids an ownership cycle. CentralRegister() is dereferenced, so the register must exist by
  // now.
  auto admission = std::make_shared<MapPlayerAdmission>(*manager.CentralRegister(), registeredMap);
  Varkendel::MMO::MapNetworkManager* served = &manager;
  admission->onSpawn = [served](Engine::ConnectionId connection, std::shared_ptr<PlayerCharacterData> character) {
    // The central server's answer arrives some time after the join, and the player may have left
    // meanwhile; the character is then dropped instead of being spawned for a closed connection.
    if (served->IsConnected(connection)) served->SpawnPlayerCharacter(connection, std::move(character));
  };
  admission->onWarpArrival = [served](Engine::ConnectionId connection, const PlayerCharacterData& character) {
    served->PlaceOnArrival(connection, character.CurrentPosition(), character.CurrentRotation());
  };
  admission->onRefuse = [served](Engine::ConnectionId connection, MapPlayerAdmission::RefuseReason reason) {
    RoleLog().Warning("Refused the player on connection " + std::to_string(connection) + ": " +
                      MapPlayerAdmission::ReasonName(reason));
    served->Disconnect(connection, Engine::DisconnectReason::ConnectionRejected);
  };
  manager.onLoginIdentity = [admission](Engine::ConnectionId connection,
                                        const Varkendel::MMO::MapLoginIdentity& identity) {
    admission->Admit(connection, identity);
  };
  manager.onSaveCharacter = [admission](const PlayerCharacterData& record) { admission->Save(record); };
  // Holds the admission weakly, so this query does not prolong its life; with the admission gone
  // there is nothing to wait for and the count is 0.
  manager.savesWaiting = [weak = std::weak_ptr<MapPlayerAdmission>(admission)]() -> size_t {
    const auto alive = weak.lock();
    return alive ? alive->SavesWaiting() : 0;
  };
  // The record is moved into the request, so it is not usable here afterwards. The answer comes
  // later through the callback, which keeps only the manager pointer and the connection id, and
  // ends in a move to the other server or a refusal with its reason.
  manager.onWarpCharacter = [admission, served](Engine::ConnectionId connection,
                                                std::shared_ptr<PlayerCharacterData> record,
                                                const Varkendel::MMO::MapNetworkManager::MapWarpRequest& warp) {
    Varkendel::MMO::RequestWarpMapCharacterMessage request;
    request.mapName = warp.mapName;
    request.position = warp.position;
    request.overrideRotation = warp.overrideRotation;
    request.rotation = warp.rotation;
    request.character = std::move(record);
    admission->Warp(request, warp.toInstance,
                    [served, connection](const Varkendel::MMO::ResponseWarpMapCharacterMessage& answer) {
                      using Code = Engine::AckResponseCode;
                      // Success carries the address and port the player is sent to. Error means
                      // the central server answered and said no, and its error is named. Every
                      // other code is treated as no answer at all.
                      if (answer.responseCode == Code::Success)
                        served->MoveToMapServer(connection, answer.networkAddress, answer.networkPort);
                      else if (answer.responseCode == Code::Error)
                        served->WarpRefused(
                            connection, std::string("the central server refused it: ") + WarpErrorName(answer.error));
                      else served->WarpRefused(connection, "the central server did not answer");
                    });
  };
  // The event handler gets a weak pointer, so the subscription alone does not keep the admission
  // alive. While it lives, it is told of each connection that closes.
  std::weak_ptr<MapPlayerAdmission> weak = admission;
  manager.onPeerDisconnected.Add([weak](Engine::ConnectionId connection, const Engine::DisconnectInfo&) {
    if (auto alive = weak.lock()) alive->PlayerLeft(connection);
  });
}

GameAssets::Scripts::Data::LanHostServer::ManagerFactory MapManagerFactory(const MapServerRoleSettings& settings) {
  // The settings are captured by value because the factory is stored in the host and runs later,
  // in Start, when the caller's object need not exist any more.
  return [settings](Engine::World& world) -> GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager* {
    auto* manager =
        Engine::GameObject::Create(world, "MapNetworkManager")->AddComponent<Varkendel::MMO::MapNetworkManager>();
    manager->tls.enabled = true;
    manager->tls.certificateFile = settings.certificateFile;
    manager->tls.privateKeyFile = settings.privateKeyFile;
    manager->centralNetworkAddress = settings.centralAddress;
    manager->centralNetworkPort = settings.centralPort;
    manager->machineAddress = settings.machineAddress;
    manager->MapInstanceId = settings.instanceId;
    manager->MapInstanceWarpToPosition = settings.instancePosition;
    manager->MapInstanceWarpOverrideRotation = settings.instanceOverrideRotation;
    manager->MapInstanceWarpToRotation = settings.instanceRotation;
    manager->instanceIdleSeconds = settings.instanceIdleSeconds;
    manager->instanceFirstPlayerSeconds = settings.instanceFirstPlayerSeconds;
    Varkendel::MMO::CentralAppServerRegister& reg = *manager->CentralRegister();
    // TLS is set up twice, in different directions: above, the manager shows its own certificate
    // to players; here, the register is the connecting side and checks the central server's
    // certificate against the authority file.
    reg.tls.enabled = true;
    reg.tls.authorityFile = settings.centralAuthorityFile;
    reg.registerSecret = settings.registerSecret;
    // The outcome is only logged. A refused or unanswered registration does not end the process
    // from here.
    reg.onAppServerRegistered = [](Engine::AckResponseCode code,
                                   const Varkendel::MMO::ResponseAppServerRegisterMessage&) {
      if (code == Engine::AckResponseCode::Success) RoleLog().Info("Registered at the central server");
      else if (code == Engine::AckResponseCode::Error) RoleLog().Error("The central server refused the registration");
      else RoleLog().Warning("The registration got no answer from the central server");
    };
    // Players are checked against the name this server goes by, chosen by the same rule as the
    // world name: instance "a1" of map "Town" admits for "a1", and the map itself for "Town".
    WireAdmission(*manager, settings.instanceId.empty() ? settings.mapId : settings.instanceId);
    // The chat server's certificate is the deployment's, checked against the same authorities.
    Engine::TlsSettings chatTls;
    chatTls.authorityFile = settings.centralAuthorityFile;
    Varkendel::MMO::MapChatLink::Create(*manager, chatTls);
    return manager;
  };
}

int RunMapServer(const MapServerRoleSettings& settings, const std::function<bool()>& stopRequested) {
  // Checked before the host is built, so bad settings end with exit code 1 before any content is
  // loaded or port opened.
  if (const std::string problem = MapServerSettingsProblem(settings); !problem.empty()) {
    RoleLog().Error("The map server cannot start: " + problem);
    return 1;
  }
  RoleLog().Info("Map server of '" + settings.mapId + "'" +
                 (settings.instanceId.empty() ? std::string() : " (instance '" + settings.instanceId + "')") +
                 " on port " + std::to_string(settings.port) + ", central server " + settings.centralAddress + ":" +
                 std::to_string(settings.centralPort));
  GameAssets::Scripts::Data::LanHostServer host(MapHostSettings(settings), MapManagerFactory(settings));
  // An instance that ended itself is done: the process ends, and its spawner does not start it again.
  return host.Serve([&host, &stopRequested] {
    // The host knows its manager only by the base type, so the cast is needed to ask about the
    // instance. A null manager or one of another type gives null, and then stopRequested alone
    // decides.
    const auto* manager = dynamic_cast<const Varkendel::MMO::MapNetworkManager*>(host.Manager());
    return stopRequested() || (manager && manager->InstanceEnded());
  });
}

}  // namespace Roadhaven
