/*
 * Runs the server that starts map server processes on behalf of the central server.
 * MapSpawnRole::Start builds a world with the spawner component in it, checks the settings and
 * begins to listen. RunMapSpawner then steps that world 30 times a second until it is asked to
 * stop, calls Stop, and keeps stepping for a limited time so that the child processes can end and
 * be reaped.
 */
#include "app/MapSpawnRole.h"

#include <optional>
#include <utility>

#include "app/FramePacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mmo/servers/IMapProcessLauncher.h"
#include "mmo/servers/MapSpawnArguments.h"
#include "mmo/servers/MapSpawnNetworkManager.h"

namespace Roadhaven {

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
// How long a stop waits for the map servers to end (they get SIGKILL 3 s after SIGTERM).
constexpr int kStopFrames = 150;

const Engine::Logger& RoleLog() {
  static const Engine::Logger log{"MapSpawner"};
  return log;
}

std::optional<std::string> SettingsRefusal(const MapSpawnRoleSettings& settings, const std::string& exePath) {
  if (settings.authorityFile.empty())
    return std::string("the map spawner reaches the central server over TLS only: set the authority file");
  if (settings.registerSecret.empty()) return std::string("no registration secret is set");
  if (settings.centralPort == 0) return std::string("no central server port is set");
  if (settings.maps.empty()) return std::string("no maps are set to serve");
  // Each map takes one port, counted up from startPort: 3 maps from 8000 use 8000 to 8002, and 2
  // maps from 65535 would need 65536 and are refused. The sum is done in 64 bits, so a huge
  // startPort cannot overflow before the check.
  const int64_t lastPort = static_cast<int64_t>(settings.startPort) + static_cast<int64_t>(settings.maps.size()) - 1;
  if (settings.startPort < 1 || lastPort > 65535)
    return "the map servers' ports from " + std::to_string(settings.startPort) + " are not all ports";
  if (const std::optional<std::string> refusal = Varkendel::MMO::ExecutableRefusal(exePath))
    return "the map server cannot be started: " + *refusal;
  return std::nullopt;
}

}  // namespace

MapSpawnRole::MapSpawnRole() : world_(std::make_unique<Engine::World>()) {}

MapSpawnRole::~MapSpawnRole() {
  // The spawner goes with its world, killing and reaping what is left.
  world_.reset();
}

std::unique_ptr<MapSpawnRole> MapSpawnRole::Start(const MapSpawnRoleSettings& settings,
                                                  std::unique_ptr<Varkendel::MMO::IMapProcessLauncher> launcher) {
  // The constructor is private, which std::make_unique could not reach. The role is declared
  // before the scope, so on an early return the scope ends first and the world is destroyed after
  // it.
  std::unique_ptr<MapSpawnRole> role(new MapSpawnRole());
  Engine::World::Scope scope(*role->world_);
  auto* spawner =
      Engine::GameObject::Create(*role->world_, "MapSpawner")->AddComponent<Varkendel::MMO::MapSpawnNetworkManager>();
  role->spawner_ = spawner;
  spawner->centralNetworkAddress = settings.centralAddress;
  spawner->centralNetworkPort = settings.centralPort;
  spawner->centralTls.enabled = true;
  spawner->centralTls.authorityFile = settings.authorityFile;
  spawner->registerSecret = settings.registerSecret;
  spawner->machineAddress = settings.machineAddress;
  spawner->exePath = settings.exePath;
  spawner->startPort = settings.startPort;
  spawner->spawningMaps = settings.maps;
  spawner->notSpawnInBatchMode = settings.notSpawnInBatchMode;
  spawner->mapServerArguments = settings.mapServerArguments;
  // Nobody but the central server needs to know of it; it takes no connections from elsewhere.
  spawner->networkPort = settings.port;
  spawner->serverBindAddress = "127.0.0.1";
  spawner->maxConnections = 1;
  if (launcher) spawner->SetLauncher(std::move(launcher));
  // The check waits until the spawner is filled in because the executable's path is resolved by
  // the spawner from exePath. Nothing listens yet, and returning null takes the half-built world
  // down with the role.
  if (const std::optional<std::string> refusal = SettingsRefusal(settings, spawner->ResolvedExePath())) {
    RoleLog().Error("the map spawner cannot start: " + *refusal);
    return nullptr;
  }
  if (!spawner->StartServer()) {
    RoleLog().Error("the map spawner could not listen: " + spawner->LastError());
    return nullptr;
  }
  RoleLog().Info("the map spawner serves " + std::to_string(settings.maps.size()) + " maps from port " +
                 std::to_string(settings.startPort) + " for the central server at " + settings.centralAddress + ":" +
                 std::to_string(settings.centralPort));
  return role;
}

void MapSpawnRole::Step(float seconds) { world_->Step(seconds); }

void MapSpawnRole::Stop() {
  Engine::World::Scope scope(*world_);
  spawner_->StopServer();
}

bool MapSpawnRole::ChildrenGone() const { return spawner_->Launcher().Processes().empty(); }

int RunMapSpawner(const MapSpawnRoleSettings& settings, const std::function<bool()>& stopRequested) {
  std::unique_ptr<MapSpawnRole> role = MapSpawnRole::Start(settings);
  if (!role) return 1;
  GameAssets::Scripts::Data::FramePacer pacer(kFrameSeconds);
  pacer.RunUntil(stopRequested, [&role] { role->Step(kFrameSeconds); });
  role->Stop();
  // Stopped map servers are still awaited by stepping the world, and the loop ends early once none
  // is left. Wait holds the frames to real time: 150 frames of 1/30 s make 5 s, which is longer
  // than the 3 s before SIGKILL. Unpaced, the frames could run out before the processes had time
  // to end. Whatever remains is dealt with when the role is destroyed.
  for (int frame = 0; frame < kStopFrames && !role->ChildrenGone(); ++frame) {
    role->Step(kFrameSeconds);
    pacer.Wait();
  }
  RoleLog().Info("the map spawner stopped");
  return 0;
}

}  // namespace Roadhaven
