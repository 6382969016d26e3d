/*
 * Runs a game world without a screen as a LAN host. Serve calls Start, steps the world through a
 * FramePacer until the caller's predicate holds, then calls Stop; when Start fails it returns 1
 * and neither steps nor stops. Start goes through stages in a fixed order: content, storage root,
 * managers, session, map scene and last the network manager's host start. Start, Step, Stop and
 * the destructor enter the world's scope for their work on the world and the manager.
 */
#include "app/LanHostServer.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "app/FramePacer.h"
#include "app/GameVersion.h"
#include "app/HeadlessGameStart.h"
#include "app/HeadlessWorldParts.h"
#include "app/SinglePlayerGameSession.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/NetworkSetting.h"
#include "definitions/world/MapInfoExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/NetworkDiscovery.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StorageService.h"
#include "net/ISessionPlayerCharacter.h"
#include "net/lan/NetworkManager.h"
#include "systems/lan_spawn/PlayerSpawnRoutines.h"

namespace GameAssets::Scripts::Data {

namespace {

using Avatar::LanGame::Networking::GameStartType;
using Avatar::LanGame::Networking::NetworkManager;
using Avatar::LanGame::Networking::PlayerSpawnRoutines;

const Engine::Logger& HostLog() {
  static const Engine::Logger log{"LanHost"};
  return log;
}

constexpr float kFrameSeconds = LanHostServer::kFrameSeconds;
// The most frames LoadMapScene steps before it gives up: 600 frames of 1/60 s are 10 s of the
// world's clock. The loop does not pace itself, so the real time may differ.
constexpr int kSceneFrameBudget = 600;

// The record the world is kept under: its save name names the world's and the storages' files,
// its map is the map played, and its name is what LAN discovery answers with.
std::shared_ptr<PlayerCharacterData> WorldRecord(const LanHostSettings& settings) {
  auto record = std::make_shared<PlayerCharacterData>();
  record->SetId(settings.worldName);
  record->SetSaveName(settings.worldName);
  record->SetCharacterName(settings.worldName);
  record->SetCurrentMapName(settings.map);
  return record;
}

// Called before StartGameHere, so that what happens while the host starts, such as a save that
// cannot be read, is logged too. The spawn handler captures the manager by reference and is held
// by a component of the manager's own game object.
void ReportPlayers(NetworkManager& manager) {
  if (auto* routines = manager.GetGameObject().GetComponent<PlayerSpawnRoutines>())
    routines->onCharacterSpawned.Add(
        [&manager](Engine::ConnectionId connection, Engine::GameObject& object, const WorldPosition&) {
          // The object's name is the fallback; the record's character name replaces it only when
          // the connection has a character and that character has a session side.
          std::string name = object.Name();
          Varkendel::INetPlayerCharacter* character = nullptr;
          if (manager.TryGetPlayerCharacter(connection, character) && character)
            if (auto* session = NetworkManager::SessionCharacterOf(*character))
              name = session->CharacterRecord().CharacterName();
          HostLog().Info("Player '" + name + "' joined (connection " + std::to_string(connection) + ")");
        });
  manager.onPlayerLeft.Add([](Engine::ConnectionId connection, const std::string& name) {
    HostLog().Info("Player '" + name + "' left (connection " + std::to_string(connection) + ")");
  });
  manager.onPeerDisconnected.Add([](Engine::ConnectionId connection, const Engine::DisconnectInfo& info) {
    HostLog().Info("Connection " + std::to_string(connection) + " closed (" +
                   Engine::DisconnectReasonName(info.reason) + ")");
  });
  manager.onUnreadableSave.Add(
      [](const std::string& why) { HostLog().Error("The world starts without its save: " + why); });
}

// The load is asynchronous, so the world has to be stepped for it to move on. The scene counts as
// loaded when it is the active one and the scene manager is no longer busy; the name alone is not
// enough. The test comes before the step, so a scene that is already up costs no frame.
bool LoadMapScene(Engine::World& world, const std::string& scene) {
  Engine::SceneManager& scenes = Engine::SceneManager::Of(world);
  scenes.LoadSceneAsync(scene, Engine::LoadSceneMode::Single);
  for (int frame = 0; frame < kSceneFrameBudget; ++frame) {
    if (scenes.GetActiveScene().Name() == scene && !scenes.IsBusy()) return true;
    world.Step(kFrameSeconds);
  }
  return false;
}

}  // namespace

LanHostServer::LanHostServer(LanHostSettings settings, ManagerFactory createManager)
    : settings_(std::move(settings)),
      createManager_(std::move(createManager)),
      world_(std::make_unique<Engine::World>()) {}

// The members would go in this same order by themselves, but only after the scope had ended.
// Resetting them here runs the destructors of the session and the device inside the world's scope,
// with the world still alive.
LanHostServer::~LanHostServer() {
  Engine::World::Scope scope(*world_);
  session_.reset();
  device_.reset();
}

bool LanHostServer::Start() {
  Engine::World& world = *world_;
  Engine::World::Scope scope(world);
  const LanHostSettings& settings = settings_;
  HostLog().Info("Roadhaven " + Roadhaven::GameVersion() + " LAN host starting (port " + std::to_string(settings.port) +
                 ", " + std::to_string(settings.maxConnections) + " connections, map '" + settings.map +
                 "', discovery " + (settings.discovery ? "on" : "off") + ", data folder " + settings.dataDir + ")");
  const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, settings.contentDir);
  if (!report.Ok()) {
    HostLog().Error("The content has errors:\n" + report.ToString());
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(settings.dataDir, ec);
  world.Service<Engine::StorageService>().SetRoot(settings.dataDir);
  device_ = std::make_unique<NullGraphicsDevice>(world);
  Varkendel::GameInstance* gameInstance = HeadlessGameStart::CreateManagers(world);
  HeadlessGameStart::CreatePlayerManager(world);
  session_ = HeadlessGameStart::CreateSession(world, createManager_);
  world.Step(kFrameSeconds);  // the managers start; the game data loads
  HeadlessGameStart::LoadProfile(world, settings.worldName);

  ::BaseMapInfo* map = nullptr;
  // This lookup has to follow the step above, in which the game data loads. An unknown id ends the
  // start with a log line that lists the ids that would work, joined as "A, B".
  if (!Varkendel::GameInstance::MapInfos().TryGetValue(settings.map, map) || !map) {
    std::string maps;
    for (const auto& [id, info] : Varkendel::GameInstance::MapInfos()) maps += (maps.empty() ? "" : ", ") + id;
    HostLog().Error("There is no map '" + settings.map + "'; the maps are: " + maps);
    return false;
  }
  // The ports and the connection limit travel through the game instance's network setting, while
  // the bind address is set on the manager itself further down. Both happen before StartGameHere.
  if (gameInstance && gameInstance->networkSetting) {
    NetworkSetting& network = *gameInstance->networkSetting;
    network.networkPort = settings.port;
    network.maxConnections = settings.maxConnections;
    network.discoveryPort = static_cast<uint16_t>(settings.discoveryPort);
  }
  NetworkManager& manager = session_->Manager();
  // A plain pointer for Step, Stop and Manager(); it does not own the manager. It is set before
  // the scene loads, so it can be non-null after a failed Start; started_ is what marks a running
  // host.
  manager_ = &manager;
  ReportPlayers(manager);
  const std::string sceneName = MapInfoExtension::GetSceneName(map);
  if (!LoadMapScene(world, sceneName)) {
    HostLog().Error("The scene '" + sceneName + "' of map '" + settings.map + "' did not load");
    return false;
  }
  manager.dedicatedServer = true;
  manager.enableGmCommands = settings.gmCommandsForEveryone
                                 ? Avatar::LanGame::Networking::EnableGmCommandType::Everyone
                                 : Avatar::LanGame::Networking::EnableGmCommandType::HostOnly;
  manager.serverBindAddress = settings.bindAddress;
  if (manager.CacheDiscovery) manager.CacheDiscovery->serverBindAddress = settings.bindAddress;
  manager.selectedCharacter = WorldRecord(settings);
  manager.startType = GameStartType::Host;
  manager.StartGameHere();  // the map's scene is up
  // StartGameHere hands back no result here, so whether the manager has become a server decides,
  // and LastError gives the reason.
  if (!manager.IsServer()) {
    HostLog().Error("The LAN host did not start: " + manager.LastError());
    return false;
  }
  // Discovery is stopped once the host is up. The log line below asks the component whether it
  // runs instead of repeating the setting, so it says "not announced" also when discovery was
  // wanted but is not running.
  if (!settings.discovery && manager.CacheDiscovery) manager.CacheDiscovery->StopServer();
  HostLog().Info("LAN host up on port " + std::to_string(manager.ServerPort()) +
                 (manager.CacheDiscovery && manager.CacheDiscovery->IsServerRunning()
                      ? ", announced by LAN discovery on port " + std::to_string(manager.CacheDiscovery->ServerPort())
                      : ", not announced"));
  started_ = true;
  return true;
}

void LanHostServer::Step(float seconds) {
  Engine::World::Scope scope(*world_);
  world_->Step(seconds);
  // allowed_ keeps this message to a single frame: the ready state is looked at after the world's
  // step, and once it has been seen the check is skipped. The flag does not itself let players in.
  if (!allowed_ && manager_ && manager_->State().isReadyToInstantiatePlayers) {
    allowed_ = true;
    HostLog().Info("The world of map '" + settings_.map + "' is spawned: players may join");
  }
}

void LanHostServer::Stop() {
  // Stop does nothing before a successful Start, and clearing started_ makes a second call
  // harmless, so the world is not saved twice.
  if (!started_ || !manager_) return;
  started_ = false;
  Engine::World::Scope scope(*world_);
  HostLog().Info("Stopping: saving the world, the storages and " +
                 std::to_string(manager_->GetPlayerCharacters().size()) + " characters");
  // The save comes before StopServer, while the server and its players are still up. The one step
  // after it gives the world a frame to work through the shutdown.
  manager_->SaveGame();
  manager_->StopServer();
  world_->Step(kFrameSeconds);
  HostLog().Info("LAN host stopped after " + std::to_string(world_->GetTime().frameCount) + " frames");
}

int LanHostServer::Run(const LanHostSettings& settings, const std::function<bool()>& stopRequested) {
  // No factory is passed, so the session gets the default network manager. The host lives only for
  // this call.
  LanHostServer host(settings);
  return host.Serve(stopRequested);
}

int LanHostServer::Serve(const std::function<bool()>& stopRequested) {
  if (!Start()) return 1;
  FramePacer pacer;
  pacer.RunUntil(stopRequested, [this] { Step(); });
  Stop();
  return 0;
}

}  // namespace GameAssets::Scripts::Data
