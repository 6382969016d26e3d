#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameAssets::Scripts::AutoPilot {
class AiCarController;
}

namespace GameAssets::Scripts::Racing {

// A race's standings: every registered car sorted each frame into race positions, the player's
// position and wrong-way state for the HUD, and the start countdown that releases the cars.
class RaceStatistics : public Engine::Behaviour {
 public:
  using Car = AutoPilot::AiCarController;

  bool canRace = false;
  bool startRaceManually = false;
  float raceStartTime = 0;  // game time at which the countdown ended
  Engine::Ref<Car> playerCarController;
  std::vector<Engine::Ref<Car>> opponentsVar;  // after each sort, index i holds position i + 1
  int32_t currentCarPosition = 0;
  Engine::Ref<Car> _aiCarController;  // the car whose events are forwarded

  Engine::Event<> onResetCount;
  Engine::Event<int32_t, int32_t> onInitialCounting;  // second, total seconds
  Engine::Event<> onRaceStart;
  Engine::Event<int32_t, int32_t> onPlayerPositionChange;  // position, registered cars
  Engine::Event<bool> onActivateWrongWay;
  Engine::Event<int32_t, int32_t> onRacePositionChanged;  // old, new
  Engine::Event<> onRacePositionChangedAnyCar;
  Engine::Event<> onCurrentCarChanged;
  Engine::Event<int32_t> onCurrentCarLapCompleted;

  void AddOpponent(Car* car);
  bool RemoveOpponent(Car* car);
  int32_t GetCarPosition(const Car& car) const;
  bool GetCanRace() const { return canRace; }
  void SetCanRace(bool can) { canRace = can; }

  // The start countdown, run on this component.
  Engine::Routine StartRaceCounter();
  Engine::RoutineHandle StartTheRace();

  // Sorting order: finished cars first by total time, then the rest by distance covered.
  static bool CompareOppPosition(const Car& a, const Car& b);

  // One frame of standings (also run by Update). The player's position is told when it or the
  // number of cars changes, and again on the first sort after the countdown begins (the HUD
  // listens from then on).
  void SortAndPublish();

  template <class V>
  void Fields(V& v) {
    v("startRaceManually", startRaceManually);
  }

 protected:
  void OnEnable() override;
  void Update() override { SortAndPublish(); }
  // The player's car outlives the race: its notices must not reach the standings once they are gone.
  void OnDestroy() override { DetachForwarders(); }

 private:
  void ForwardPlayerEvents();
  void DetachForwarders();

  uint64_t wrongWayForwarder_ = 0;
  int32_t publishedCount_ = 0;  // the number of cars the last position notice gave
};

}  // namespace GameAssets::Scripts::Racing
