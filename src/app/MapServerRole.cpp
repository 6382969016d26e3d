#include "app/MapServerRole.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/MapNetworkManager.h"

namespace Roadhaven {

namespace {

const Engine::Logger& RoleLog() {
  static const Engine::Logger log{"MapServer"};
  return log;
}

}  // namespace

std::string MapServerSettingsProblem(const MapServerRoleSettings& settings) {
  if (settings.mapId.empty()) return "no map is named";
  if (settings.certificateFile.empty() || settings.privateKeyFile.empty())
    return "players reach a map server over TLS only: its certificate and key files are not set";
  if (settings.centralAuthorityFile.empty())
    return "the authority file the central server's certificate is checked against is not set";
  if (settings.registerSecret.empty()) return "the registration secret is not set";
  if (settings.centralPort < 1 || settings.centralPort > 65535)
    return "the central server's port " + std::to_string(settings.centralPort) + " is no port";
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
  host.worldName = "map-" + (settings.instanceId.empty() ? settings.mapId : settings.instanceId);
  host.discovery = false;
  return host;
}

GameAssets::Scripts::Data::LanHostServer::ManagerFactory MapManagerFactory(const MapServerRoleSettings& settings) {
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
    Varkendel::MMO::CentralAppServerRegister& reg = *manager->CentralRegister();
    reg.tls.enabled = true;
    reg.tls.authorityFile = settings.centralAuthorityFile;
    reg.registerSecret = settings.registerSecret;
    reg.onAppServerRegistered = [](Engine::AckResponseCode code,
                                   const Varkendel::MMO::ResponseAppServerRegisterMessage&) {
      if (code == Engine::AckResponseCode::Success) RoleLog().Info("Registered at the central server");
      else RoleLog().Error("The central server refused the registration");
    };
    return manager;
  };
}

int RunMapServer(const MapServerRoleSettings& settings, const std::function<bool()>& stopRequested) {
  if (const std::string problem = MapServerSettingsProblem(settings); !problem.empty()) {
    RoleLog().Error("The map server cannot start: " + problem);
    return 1;
  }
  RoleLog().Info("Map server of '" + settings.mapId + "'" +
                 (settings.instanceId.empty() ? std::string() : " (instance '" + settings.instanceId + "')") +
                 " on port " + std::to_string(settings.port) + ", central server " + settings.centralAddress + ":" +
                 std::to_string(settings.centralPort));
  GameAssets::Scripts::Data::LanHostServer host(MapHostSettings(settings), MapManagerFactory(settings));
  return host.Serve(stopRequested);
}

}  // namespace Roadhaven
