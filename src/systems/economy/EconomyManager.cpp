/*
 * Sets up the economy from local data, then replaces parts of it with remotely configured values.
 * Awake builds the physics presets and counts the events; Start opens analytics and begins a chain
 * of callbacks: set defaults, fetch, activate, dispatch, apply. Each link starts the next one, and
 * a fetch that does not succeed ends the chain with the local values still in force. The callbacks
 * hold a Ref to the manager, so the chain also ends quietly once it is destroyed.
 */
#include "systems/economy/EconomyManager.h"

#include <chrono>
#include <string>

#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "engine/core/FirstInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/CrashReports.h"
#include "engine/services/RemoteConfig.h"
#include "engine/util/UtcTimeText.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/GameData.h"
#include "systems/economy/EconomyRemoteSettings.h"
#include "systems/economy/PhysicsPresets.h"

namespace GameAssets::Scripts::Economy {

namespace {

const Engine::Logger& EconomyLog() {
  static const Engine::Logger log{"EconomyManager"};
  return log;
}

// ISO 8601 in UTC: "2024-05-01T13:45:00Z".
std::string IsoTime(std::chrono::system_clock::time_point t) { return Engine::UtcTimeText(t, "%Y-%m-%dT%H:%M:%SZ"); }

// Lets callers go on without a record. The default object is static, so the returned reference
// stays valid in both cases, provided that a given record lives on.
const Data::VehiclePhysicsData& RecordOrDefault(const Data::VehiclePhysicsData* record) {
  static const Data::VehiclePhysicsData defaults;
  return record ? *record : defaults;
}

}  // namespace

void EconomyManager::Awake() {
  Engine::World& world = GetWorld();
  // A duplicate returns before registering, so the three interfaces below keep pointing at the
  // first manager.
  if (!Engine::KeepFirstInstance(*this)) return;
  world.RegisterSingle(this);
  world.RegisterSingle<Progress::IProfileEconomy>(this);
  world.RegisterSingle<Managers::ICarTuning>(this);
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());

  showHealthHelp = Progress::GameData::GetHealthHelp();
  showEnergyHelp = Progress::GameData::GetEnergyHelp();
  // Both presets must exist before the remote chain starts, because ApplyRemoteSettings
  // dereferences them. Missing records give presets built from default data.
  playerVehiclePhysics_ = PhysicsPresets::PhysicsPreset(RecordOrDefault(playerVehiclePhysicsData));
  aiVehiclePhysics_ = PhysicsPresets::PhysicsPreset(RecordOrDefault(aiVehiclePhysicsData));
  events_.debugAnalyticsEvents = debugAnalyticsEvents;
  CountEvents();
}

// Starts from zero on each call, so counting again does not add up, and the counts stay 0 without
// a LocationsManager. That manager must therefore be registered before this object's Awake.
void EconomyManager::CountEvents() {
  counts_ = {};
  const Managers::LocationsManager* locations = GetWorld().Single<Managers::LocationsManager>();
  if (!locations) {
    EconomyLog().Error("There is no LocationsManager: the races and parking events cannot be counted");
    return;
  }
  for (const Data::LocationData* location : locations->locationsData) {
    // The record's actual type decides where it counts. A null entry fails both casts: three
    // races, two parking events and one null give 3 and 2.
    if (dynamic_cast<const Data::RaceData*>(location)) ++counts_.totalRacesNumber;
    if (dynamic_cast<const Data::ParkingData*>(location)) ++counts_.totalParkingNumber;
  }
}

void EconomyManager::Start() {
  // Keeps a duplicate from starting the remote services a second time.
  if (GetWorld().Single<EconomyManager>() != this) return;
  Engine::CrashReports::Instance().SetCaptureUnhandledExceptions(false);
  InitializeRemoteServices();
}

void EconomyManager::OnDestroy() {
  Engine::World& world = GetWorld();
  world.UnregisterSingle(this);
  world.UnregisterSingle<Progress::IProfileEconomy>(this);
  world.UnregisterSingle<Managers::ICarTuning>(this);
}

void EconomyManager::InitializeRemoteServices() {
  Engine::World& world = GetWorld();
  auto& analytics = world.Service<Engine::Analytics>();
  analytics.SetAnalyticsCollectionEnabled(true);
  // Ready() in the events object needs both the service and the flag, so reports are dropped until
  // these two lines have run.
  events_.SetService(&analytics);
  events_.analyticsInitialized = true;

  // The physics keys default to the records' current settings, the economy keys to the values
  // in force (after an earlier apply, the applied ones).
  const auto player = PhysicsPresets::PhysicsPreset(RecordOrDefault(playerVehiclePhysicsData));
  const auto ai = PhysicsPresets::PhysicsPreset(RecordOrDefault(aiVehiclePhysicsData));
  auto defaults = EconomyRemoteSettings::Defaults(*player, *ai, tuning_);
  // The fetch starts only after the defaults are in place, so keys the server does not send still
  // have a value. The outcome of setting them is not examined; the fetch follows either way.
  world.Service<Engine::RemoteConfig>().SetDefaultsAsync(std::move(defaults), [self = Self()](Engine::AsyncOutcome) {
    if (EconomyManager* economy = self.Get()) economy->FetchDataAsync();
  });
}

void EconomyManager::FetchDataAsync() {
  GetWorld().Service<Engine::RemoteConfig>().FetchAsync(std::chrono::seconds{0},
                                                        [self = Self()](Engine::AsyncOutcome outcome) {
                                                          if (EconomyManager* economy = self.Get())
                                                            economy->FetchComplete(outcome);
                                                        });
}

// The outcome parameter is only logged. What happens next depends on the status the service itself
// reports, and only Success leads on to activation.
void EconomyManager::FetchComplete(Engine::AsyncOutcome outcome) {
  if (outcome == Engine::AsyncOutcome::Canceled) EconomyLog().Info("Fetch canceled.");
  else if (outcome == Engine::AsyncOutcome::Faulted) EconomyLog().Info("Fetch encountered an error.");

  auto& remote = GetWorld().Service<Engine::RemoteConfig>();
  const Engine::FetchInfo info = remote.Info();
  switch (info.lastFetchStatus) {
    case Engine::LastFetchStatus::Pending: EconomyLog().Info("Latest Fetch call still pending."); return;
    case Engine::LastFetchStatus::Failure:
      // A throttled fetch logs the time until which it is blocked; reasons other than these two
      // end without a message. Nothing here schedules another attempt.
      if (info.lastFetchFailureReason == Engine::FetchFailureReason::Throttled)
        EconomyLog().Info("Fetch throttled until " + IsoTime(info.throttledEndTime));
      else if (info.lastFetchFailureReason == Engine::FetchFailureReason::Error)
        EconomyLog().Info("Fetch failed for unknown reason");
      return;
    case Engine::LastFetchStatus::Success:
      // Fetched values take effect only through activation, so applying them waits for this
      // callback. info is captured by value because the local variable is gone by the time it
      // runs.
      remote.ActivateAsync([self = Self(), info](Engine::AsyncOutcome, bool) {
        if (EconomyManager* economy = self.Get()) economy->ActivationComplete(info);
      });
      return;
    case Engine::LastFetchStatus::NoFetchYet: return;
  }
}

void EconomyManager::ActivationComplete(const Engine::FetchInfo& info) {
  EconomyLog().Info("Remote data loaded and ready (last fetch time " + IsoTime(info.fetchTime) + ").");
  // Hands the change over to the world's dispatch instead of making it inside the service's
  // callback. The reference is checked again, since the manager may be destroyed in between.
  GetWorld().Dispatch([self = Self()] {
    if (EconomyManager* economy = self.Get()) economy->ApplyRemoteSettings();
  });
}

void EconomyManager::ApplyRemoteSettings() {
  const auto& remote = GetWorld().Service<Engine::RemoteConfig>();
  // Must come first: the override switch tested next is part of the tuning that this call has just
  // updated.
  EconomyRemoteSettings::ApplyTuning(remote, tuning_);
  if (tuning_.OverrideVehiclePhysics()) {
    // Both new presets are built before either member is moved from, because each call reads the
    // preset in force. With the override off, the current presets stay untouched.
    auto player = EconomyRemoteSettings::ApplyPreset(remote, PhysicsPresets::kPlayerPrefix, *playerVehiclePhysics_);
    auto ai = EconomyRemoteSettings::ApplyPreset(remote, PhysicsPresets::kAiPrefix, *aiVehiclePhysics_);
    // The replaced presets are kept instead of destroyed, so pointers to them taken earlier stay
    // valid. The list grows by two with each apply that overrides the physics.
    retiredPresets_.push_back(std::move(playerVehiclePhysics_));
    retiredPresets_.push_back(std::move(aiVehiclePhysics_));
    playerVehiclePhysics_ = std::move(player);
    aiVehiclePhysics_ = std::move(ai);
  }
  if (debug) EconomyLog().Info("REMOTE CONFIG INIT COMPLETE");
}

}  // namespace GameAssets::Scripts::Economy
