#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "progress/events_api/RaceEventBase.h"
#include "systems/events/EventResult.h"
#include "systems/racing/RaceRecords.h"

namespace GameAssets::Scripts::Racing {

class RaceStatistics;

enum class EditorActionType : int32_t { AddStartRaceTrigger = 0, AddVehicleSpawner = 1 };

// A race against AI racers on a race template: lists the racers, loads the AI cars one at a time,
// starts the countdown, gives every car control at the start, hands the player's finish over to
// the event screen's result view and takes the race down again.
class RaceEvent : public RaceEventBase {
 public:
  static constexpr float kTrafficClearRadius = 5000;
  static constexpr float kResultDelay = 6;  // seconds of game time from the finish to the result view
  static constexpr int32_t kDefaultTrafficDensity = 25;
  static constexpr const char* kSpawnPointsContainer = "SpawnPoints";

  EditorActionType editorActionType = EditorActionType::AddStartRaceTrigger;
  std::vector<RaceSpawnPoint> spawnPoints;  // 0 is the player's
  std::vector<RuntimeRacer> runtimeRacersInformation;
  RuntimeRacer playerData;
  bool startSpawn = false;
  bool processing = false;
  bool raceStarted = false;
  int32_t _trafficDensity = kDefaultTrafficDensity;

  bool CanRace() const override;

  void InitializeRace();
  void StartRace();
  void OnRaceStart();
  void PlayerCompletedRace(int32_t racePosition, float finishTime);
  void Reset() override;

  // The player's place and time in the race; no place (0) while the player's racer is not listed.
  EventStanding PlayerStanding() const;
  // The end of the race (the result routine's last step): the result settled and handed to the
  // event screen's result view.
  void ShowRaceComplete();
  Engine::Routine ShowRaceCompleteEnum();
  Engine::Routine SpawnAiVehicle(size_t racer);

  // Authoring: a grid slot at the point, or the race's start trigger there.
  void ClickToSpawnSpawnPoint(float x, float y, float z);
  void ClickToSpawnRaceStartTrigger(float x, float y, float z);

  // One frame of AI loading (also run by Update).
  void LoadRacers();

  template <class V>
  void Fields(V& v) {
    EventController::Fields(v);
    v("editorActionType", editorActionType);
    v("pelkManager", pelkManager);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override { LoadRacers(); }

 private:
  RaceStatistics* Statistics() const;
  void DropRacer(size_t racer, const char* why);
  void Unsubscribe();

  uint64_t raceStartListener_ = 0;
  bool reset_ = false;
};

}  // namespace GameAssets::Scripts::Racing
