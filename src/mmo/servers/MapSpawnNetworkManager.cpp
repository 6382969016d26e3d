/*
 * Keeps a set of map-server processes running on one machine and starts extra ones on request. An
 * accepted registration fills a queue that a coroutine empties through SpawnMap, while central
 * requests reach SpawnMap directly after their checks. Launcher threads never touch ports or retry
 * state: they push closures onto a shared queue, and OnAfterFrame runs those on the main loop, so
 * that state needs no lock. An ended process returns there as a freed port and, for automatic
 * maps, a queued restart. Clean raises a generation number, and reports or restarts stamped with
 * an older one are dropped.
 */
#include "mmo/servers/MapSpawnNetworkManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/utils/DevExtUtils.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoInstanceIds.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/MapSpawnArguments.h"
#include "mmo/servers/PosixMapProcessLauncher.h"

namespace Varkendel::MMO {

namespace {

using SpawnError = ResponseSpawnMapMessage::Error;

const Engine::Logger& SpawnLog() {
  static const Engine::Logger log{"MapSpawnNetworkManager"};
  return log;
}

// NaN and both infinities fail here, on any one axis.
bool Finite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// One spawn, made on the main loop and then shared with its thread. The thread writes only
// processId and processStarted, before it queues the actions that read them.
struct MapSpawnNetworkManager::Spawn {
  std::string mapId;
  // True for maps started by registration or by a restart; a requested map ends for good when its
  // process does.
  bool autoRestart = false;
  // A copy, because the answer is sent from a later action, when the handler's own request object
  // is gone. Empty for automatic spawns, which answer nobody.
  std::optional<RequestSpawnMapMessage> message;
  int32_t port = 0;
  std::string path;
  // The value of generation_ when the spawn was made; Current compares the two.
  uint64_t generation = 0;
  std::atomic<int32_t> processId{0};
  std::atomic<bool> processStarted{false};
};

MapSpawnNetworkManager::MapSpawnNetworkManager()
    : mainThreadActions_(std::make_shared<ConcurrentQueue<std::function<void()>>>()),
      launcher_(std::make_unique<PosixMapProcessLauncher>()) {}

MapSpawnNetworkManager::~MapSpawnNetworkManager() {
  // Its threads end (their processes killed) while everything they report to still exists.
  launcher_.reset();
}

void MapSpawnNetworkManager::SetLauncher(std::unique_ptr<IMapProcessLauncher> launcher) {
  // A null launcher is ignored, so launcher_ stays usable without checks elsewhere.
  if (launcher) launcher_ = std::move(launcher);
}

void MapSpawnNetworkManager::Awake() {
  NetGameManager::Awake();
  register_ = &CentralAppServerRegister::Create(GetGameObject(), *this);
  // Runs for refused registrations too; the handler sorts them out by the code.
  register_->onAppServerRegistered = [this](Engine::AckResponseCode code, const ResponseAppServerRegisterMessage&) {
    OnAppServerRegistered(code);
  };
  register_->RegisterClientMessage(MMOMessageTypes::RequestSpawnMap,
                                   [this](Engine::NetMessage& message) { HandleRequestSpawnMap(message); });
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnInitCentralAppServerRegister");
}

void MapSpawnNetworkManager::OnDestroy() {
  Clean();
  NetGameManager::OnDestroy();
}

void MapSpawnNetworkManager::OnStartServer() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnStartServer");
  // The register gets its settings before it starts, so changes made to them later wait for the
  // next server start.
  register_->tls = centralTls;
  register_->registerSecret = registerSecret;
  register_->OnStartServer();
  // Clean left both at -1, so each server start counts its ports from startPort again.
  spawningPort_ = startPort;
  portCounter_ = startPort;
  NetGameManager::OnStartServer();
}

void MapSpawnNetworkManager::OnStopServer() {
  register_->OnStopServer();
  Clean();
  NetGameManager::OnStopServer();
}

void MapSpawnNetworkManager::OnStartClient() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnStartClient", {static_cast<Engine::NetGameManager*>(this)});
  NetGameManager::OnStartClient();
}

void MapSpawnNetworkManager::OnStopClient() {
  // When this process is also the server, losing its client side must not end the map servers.
  if (!IsServer()) Clean();
  NetGameManager::OnStopClient();
}

void MapSpawnNetworkManager::OnAfterFrame() {
  NetGameManager::OnAfterFrame();
  // Runs before the server check: after a stop, children that ignored the terminate signal still
  // need Poll to kill them and join their threads.
  launcher_->Poll();
  if (!IsServer()) return;
  register_->Pump();
  // While the central server is away, due restarts stay queued; process reports below are still
  // handled.
  if (register_->IsRegisteredToCentralServer()) RunRestarts();
  RunActions();
}

void MapSpawnNetworkManager::Clean() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "Clean");
  // Raised before StopAll, so whatever the dying processes report afterwards is already out of
  // date, even if it lands in the queue after it was cleared.
  ++generation_;
  if (spawnMaps_) {
    StopCoroutine(*spawnMaps_);
    spawnMaps_.reset();
  }
  spawningPort_ = -1;
  portCounter_ = -1;
  freePorts_.clear();
  mainThreadActions_->Clear();
  launcher_->StopAll();
  restartingScenes_.Clear();
  waitingRestarts_.clear();
  pendingMaps_.clear();
  autoMaps_.clear();
  retries_.clear();
}

double MapSpawnNetworkManager::Now() const { return Engine::Time::RealtimeSinceStartup(); }

bool MapSpawnNetworkManager::Current(const Spawn& spawn) const { return spawn.generation == generation_; }

std::vector<std::string> MapSpawnNetworkManager::MapsToServe() const {
  if (!spawningMaps.empty()) return spawningMaps;
  std::vector<std::string> maps;
  // The ids come from the map infos themselves, not from the registry's keys, and null entries are
  // skipped.
  for (const auto& [id, info] : GameInstance::MapInfos())
    if (info) maps.push_back(info->Id());
  return maps;
}

bool MapSpawnNetworkManager::ServesMap(const std::string& mapId) const {
  const std::vector<std::string> maps = MapsToServe();
  return std::find(maps.begin(), maps.end(), mapId) != maps.end();
}

void MapSpawnNetworkManager::OnAppServerRegistered(Engine::AckResponseCode code) {
  if (code != Engine::AckResponseCode::Success) return;
  // The registry's list is written into the setting, so later registrations and ServesMap work
  // from the same maps.
  if (spawningMaps.empty()) spawningMaps = MapsToServe();
  // After a reconnect only the maps with no process running or queued are started.
  for (const std::string& mapId : spawningMaps)
    if (autoMaps_.insert(mapId).second) pendingMaps_.push_back(mapId);
  // A routine still in its loop or its pause picks up the newly queued maps itself; a second one
  // would break the gap between starts.
  if (pendingMaps_.empty() || (spawnMaps_ && IsRoutineRunning(*spawnMaps_))) return;
  spawnMaps_ = StartCoroutine(SpawnMaps(generation_));
}

Engine::Routine MapSpawnNetworkManager::SpawnMaps(uint64_t generation) {
  while (generation == generation_ && !pendingMaps_.empty()) {
    // Copied, since pop_front destroys the queue's string before SpawnMap uses it.
    const std::string mapId = pendingMaps_.front();
    pendingMaps_.pop_front();
    SpawnMap(mapId, true, nullptr);
    co_await Engine::WaitForSecondsRealtime(kSpawnGapSeconds);
  }
}

void MapSpawnNetworkManager::HandleRequestSpawnMap(Engine::NetMessage& message) {
  RequestSpawnMapMessage request;
  request.Deserialize(message.reader);  // a malformed request throws: the pump drops and logs it
  if (!register_->IsRegisteredToCentralServer()) {
    ReponseMapSpawn(request.ackId, SpawnError::NotReady);
    return;
  }
  if (request.mapId.empty() || !ServesMap(request.mapId)) {
    if (!request.mapId.empty())
      SpawnLog().Warning("refused to spawn \"" + request.mapId + "\": it is no map this spawner serves");
    ReponseMapSpawn(request.ackId, SpawnError::EmptySceneName);
    return;
  }
  // Checked before a port is taken, so a refused request uses none up.
  if (!IsSafeInstanceId(request.instanceId) || !Finite(request.instanceWarpPosition) ||
      !Finite(request.instanceWarpRotation)) {
    SpawnLog().Warning("refused to spawn \"" + request.mapId + "\": the instance id must be 1 to " +
                       std::to_string(kMaxInstanceIdLength) +
                       " letters, digits, '_' or '-', and the warp position and rotation numbers");
    ReponseMapSpawn(request.ackId, SpawnError::CannotExecute);
    return;
  }
  SpawnMap(request.mapId, false, &request);
}

// Only None is sent as Success; the exact reason travels in the message body.
void MapSpawnNetworkManager::ReponseMapSpawn(uint32_t ackId, SpawnError error) {
  ResponseSpawnMapMessage answer;
  answer.error = error;
  const Engine::AckResponseCode code =
      error == SpawnError::None ? Engine::AckResponseCode::Success : Engine::AckResponseCode::Error;
  register_->ClientSendResponse(MMOMessageTypes::ResponseSpawnMap, ackId, code,
                                [&answer](Engine::NetWriter& writer) { answer.SerializeData(writer); });
}

std::string MapSpawnNetworkManager::ResolvedExePath() const {
  return exePath.empty() ? MapServerBeside(OwnExecutablePath()) : exePath;
}

// With startPort 8000 the first two spawns get 8000 and 8001. If 8000 is then freed, the third
// gets 8000 and the counter stays at 8002.
int32_t MapSpawnNetworkManager::TakePort() {
  if (!freePorts_.empty()) {
    spawningPort_ = freePorts_.front();
    freePorts_.pop_front();
    return spawningPort_;
  }
  spawningPort_ = portCounter_;
  return portCounter_++;
}

void MapSpawnNetworkManager::SpawnMap(const std::string& mapId, bool autoRestart,
                                      const RequestSpawnMapMessage* message) {
  auto spawn = std::make_shared<Spawn>();
  spawn->mapId = mapId;
  spawn->autoRestart = autoRestart;
  if (message) spawn->message = *message;
  spawn->port = TakePort();
  spawn->path = ResolvedExePath();
  spawn->generation = generation_;
  SpawnLog().Info("Starting process from: " + spawn->path);
  MapSpawnTarget target{centralNetworkAddress, centralNetworkPort, machineAddress, spawn->port, notSpawnInBatchMode};
  SpawnLog().Info("Starting process with args: " + MapSpawnArgumentString(target, mapId, message));
  MapProcessStart start{spawn->path, {"--role", "map"}};
  start.arguments.insert(start.arguments.end(), mapServerArguments.begin(), mapServerArguments.end());
  for (std::string& item : MapSpawnArgumentVector(target, mapId, message)) start.arguments.push_back(std::move(item));

  if (autoRestart) {
    autoMaps_.insert(mapId);
    // A first value for the time before the process reports; ProcessStarted replaces it.
    retries_[mapId].startedAt = Now();
  }
  auto actions = mainThreadActions_;
  MapProcessCallbacks callbacks;
  callbacks.started = [this, actions, spawn](int32_t pid) {
    spawn->processId = pid;
    // Set before the push, so the queued action sees both the id and the flag.
    spawn->processStarted = true;
    actions->Push([this, spawn] { ProcessStarted(spawn); });
  };
  callbacks.failed = [this, actions, spawn](const std::string& error) {
    // A failure after the start is not passed on, because the request was already answered with
    // success.
    if (!spawn->processStarted) actions->Push([this, spawn, error] { ProcessFailed(spawn, error); });
  };
  callbacks.ended = [this, actions, spawn](int32_t) { actions->Push([this, spawn] { ProcessEnded(spawn); }); };
  if (launcher_->Launch(start, std::move(callbacks))) return;

  // No thread: nothing runs on that port, so it is free again.
  SpawnLog().Error("could not make the thread that starts the map server of \"" + mapId + "\"");
  FreePort(spawn->port);
  if (message) ReponseMapSpawn(message->ackId, SpawnError::Unknow);
  // Counts as a failure, so repeated thread shortages back off instead of retrying each frame.
  if (autoRestart) QueueRestart(mapId, true);
}

void MapSpawnNetworkManager::ProcessStarted(const std::shared_ptr<Spawn>& spawn) {
  SpawnLog().Info("Process started. Id: " + std::to_string(spawn->processId.load()));
  // The log line above appears even for an outdated spawn; the retry clock and the answer are left
  // alone.
  if (!Current(*spawn)) return;
  if (spawn->autoRestart) retries_[spawn->mapId].startedAt = Now();
  if (spawn->message) ReponseMapSpawn(spawn->message->ackId, SpawnError::None);
}

// Only logs and answers. The launcher reports the end after a failure as well, so ProcessEnded
// frees the port and queues the retry.
void MapSpawnNetworkManager::ProcessFailed(const std::shared_ptr<Spawn>& spawn, const std::string& error) {
  SpawnLog().Error("Tried to start a process at: '" + spawn->path +
                   "' but it failed. Make sure that you have set correct the 'exePath' in 'MapSpawnNetworkManager' "
                   "component");
  SpawnLog().Error(error);
  if (!Current(*spawn)) return;
  if (spawn->message) ReponseMapSpawn(spawn->message->ackId, SpawnError::CannotExecute);
}

void MapSpawnNetworkManager::ProcessEnded(const std::shared_ptr<Spawn>& spawn) {
  SpawnLog().Info("Process spawn id: " + std::to_string(spawn->processId.load()) + " killed.");
  // Clean forgot every port and restart of that generation.
  if (!Current(*spawn)) return;
  FreePort(spawn->port);
  if (!spawn->autoRestart) return;
  const Retry& retry = retries_[spawn->mapId];
  // A map started at 100 s that ends at 104 s ran 4 s, under the limit of 10, and counts as
  // failed; one that ends at 115 s does not.
  const bool failed = !spawn->processStarted || Now() - retry.startedAt < kHealthyRunSeconds;
  QueueRestart(spawn->mapId, failed);
}

void MapSpawnNetworkManager::QueueRestart(const std::string& mapId, bool failed) {
  Retry& retry = retries_[mapId];
  if (failed) {
    ++retry.failures;
    // Failures in a row wait 1, 2, 4, 8 and 16 s; the sixth would be 32 and is cut to 30.
    const double wait = std::min(kLongestRetrySeconds, kFirstRetrySeconds * std::pow(2.0, retry.failures - 1));
    retry.notBefore = Now() + wait;
  } else {
    retry.failures = 0;
    // Zero is never later than now, so a healthy map starts again at the next RunRestarts.
    retry.notBefore = 0;
  }
  restartingScenes_.Push(Restart{mapId, generation_});
}

void MapSpawnNetworkManager::RunRestarts() {
  // What is queued now, once each: a map put back meanwhile waits for the next frame.
  for (size_t left = restartingScenes_.Size(); left > 0; --left) {
    std::optional<Restart> restart = restartingScenes_.TryPop();
    if (!restart) break;
    // Restarts queued before a Clean are dropped here.
    if (restart->generation == generation_) waitingRestarts_.push_back(std::move(*restart));
  }
  const double now = Now();
  std::vector<Restart> due;
  std::erase_if(waitingRestarts_, [&](Restart& restart) {
    // Maps still backing off stay in the list and are looked at again next frame.
    if (retries_[restart.mapId].notBefore > now) return false;
    due.push_back(std::move(restart));
    return true;
  });
  for (const Restart& restart : due) SpawnMap(restart.mapId, true, nullptr);
}

// Runs until the queue is empty, including reports that threads add meanwhile. It comes after
// RunRestarts in the frame, so a restart queued here starts in the next frame at the earliest.
void MapSpawnNetworkManager::RunActions() {
  while (std::optional<std::function<void()>> action = mainThreadActions_->TryPop()) (*action)();
}

}  // namespace Varkendel::MMO
