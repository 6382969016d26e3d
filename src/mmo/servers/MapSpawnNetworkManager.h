#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/TlsSettings.h"
#include "mmo/messages/MmoAppServerMessages.h"
#include "mmo/servers/ConcurrentQueue.h"
#include "mmo/servers/IAppServer.h"

namespace Varkendel::MMO {

class CentralAppServerRegister;
class IMapProcessLauncher;

// The map spawner: the app server that starts one map-server process per map on this machine.
// Once the central server accepted its registration it starts every map of `spawningMaps` (every
// map of the game's registry when that is empty), 100 ms of real time apart, and starts a map
// again whenever its process ends; the central server may ask it for one more (request 18,
// answered with 19 when the process started or could not be).
//
// It serves (AppPort is its listening port) but takes no messages of its own: its one connection
// that matters is its register's, to the central server. Each process is started by its launcher
// (the POSIX one unless a test gives another) on a thread that waits for it; everything the
// thread learns comes back here as an action, run on the main loop after each frame.
//
// Ports: a freed port first, else the next one counted from `startPort`. An ended process gives
// its port back before its map is queued to start again, so a map started again gets its own
// port back unless an older freed port is waiting.
// A process that Clean ended (a stop of the server, the manager's end) is not started again, and
// nothing it reports afterwards frees a port or answers a request. A map whose executable cannot
// be started, or whose process ends within kHealthyRunSeconds, waits before its next start:
// kFirstRetrySeconds, doubled each time up to kLongestRetrySeconds.
class MapSpawnNetworkManager : public Engine::NetGameManager, public IAppServer {
 public:
  static constexpr float kSpawnGapSeconds = 0.1f;
  static constexpr double kFirstRetrySeconds = 1.0;
  static constexpr double kLongestRetrySeconds = 30.0;
  static constexpr double kHealthyRunSeconds = 10.0;

  // Settings, before serving.
  std::string centralNetworkAddress = "127.0.0.1";
  int32_t centralNetworkPort = 6000;
  std::string machineAddress = "127.0.0.1";
  // The map-server executable; empty: the roadhaven-server beside this process's executable. It
  // is started with "--role map" before the map's arguments.
  std::string exePath;
  // Arguments every map server gets after "--role map" and before the map's flags: where its
  // settings are (its TLS files and secret never travel as flags).
  std::vector<std::string> mapServerArguments;
  bool notSpawnInBatchMode = false;
  int32_t startPort = 8000;
  std::vector<std::string> spawningMaps;  // map ids
  // The central connection's TLS authorities and the deployment's registration secret.
  Engine::TlsSettings centralTls;
  std::string registerSecret;

  MapSpawnNetworkManager();
  ~MapSpawnNetworkManager() override;
  MapSpawnNetworkManager(const MapSpawnNetworkManager&) = delete;
  MapSpawnNetworkManager& operator=(const MapSpawnNetworkManager&) = delete;

  // Replaces the launcher (before serving).
  void SetLauncher(std::unique_ptr<IMapProcessLauncher> launcher);
  IMapProcessLauncher& Launcher() const { return *launcher_; }
  CentralAppServerRegister& CentralRegister() const { return *register_; }

  std::string CentralNetworkAddress() const override { return centralNetworkAddress; }
  int32_t CentralNetworkPort() const override { return centralNetworkPort; }
  std::string AppAddress() const override { return machineAddress; }
  int32_t AppPort() const override { return IsServer() ? ServerPort() : 0; }
  std::string AppExtra() const override { return {}; }
  CentralServerPeerType PeerType() const override { return CentralServerPeerType::MapSpawnServer; }

  // Starts a process for `mapId` (on the main loop); `message` is the request that asked for
  // it, answered once the process started or failed.
  void SpawnMap(const std::string& mapId, bool autoRestart, const RequestSpawnMapMessage* message);
  void FreePort(int32_t port) { freePorts_.push_back(port); }
  // Ends every process and forgets every port, queued action and restart.
  virtual void Clean();

  int32_t SpawningPort() const { return spawningPort_; }
  int32_t PortCounter() const { return portCounter_; }
  const std::deque<int32_t>& FreePorts() const { return freePorts_; }
  // The executable a spawn starts now.
  std::string ResolvedExePath() const;

  void OnAfterFrame() override;
  void Awake() override;
  void OnDestroy() override;

 protected:
  void OnStartServer() override;
  void OnStopServer() override;
  void OnStartClient() override;
  void OnStopClient() override;

 private:
  struct Spawn;
  struct Restart {
    std::string mapId;
    uint64_t generation = 0;
  };
  struct Retry {
    int failures = 0;
    double notBefore = 0;
    double startedAt = 0;
  };

  void OnAppServerRegistered(Engine::AckResponseCode code);
  // Starts the pending maps one by one, kSpawnGapSeconds of real time apart.
  Engine::Routine SpawnMaps(uint64_t generation);
  void HandleRequestSpawnMap(Engine::NetMessage& message);
  void ReponseMapSpawn(uint32_t ackId, ResponseSpawnMapMessage::Error error);
  bool ServesMap(const std::string& mapId) const;
  std::vector<std::string> MapsToServe() const;
  int32_t TakePort();
  void RunRestarts();
  void RunActions();
  void ProcessStarted(const std::shared_ptr<Spawn>& spawn);
  void ProcessFailed(const std::shared_ptr<Spawn>& spawn, const std::string& error);
  void ProcessEnded(const std::shared_ptr<Spawn>& spawn);
  void QueueRestart(const std::string& mapId, bool failed);
  bool Current(const Spawn& spawn) const;
  double Now() const;

  CentralAppServerRegister* register_ = nullptr;
  int32_t spawningPort_ = -1;
  int32_t portCounter_ = -1;
  std::deque<int32_t> freePorts_;  // main loop only
  // Filled by the spawn threads, run by the main loop.
  std::shared_ptr<ConcurrentQueue<std::function<void()>>> mainThreadActions_;
  ConcurrentQueue<Restart> restartingScenes_;
  // Clean's count: what a spawn of an earlier generation reports changes nothing.
  uint64_t generation_ = 0;
  // The maps whose automatic start is queued, running or waiting to run again.
  std::set<std::string> autoMaps_;
  std::map<std::string, Retry> retries_;
  std::vector<Restart> waitingRestarts_;
  std::deque<std::string> pendingMaps_;  // registered maps not started yet
  std::optional<Engine::RoutineHandle> spawnMaps_;
  std::unique_ptr<IMapProcessLauncher> launcher_;  // last: its threads end before the queues go
};

}  // namespace Varkendel::MMO
