#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "progress/events_api/ParkingEventBase.h"
#include "systems/events/EventResult.h"

namespace GameAssets::Scripts::Data {
class ParkingData;
}

namespace GameAssets::Scripts::Racing {

class ParkingTarget;

// A timed parking task placed in the world: from the start pose into the bay until the car covers
// all of it. The place follows the time against the record's target times, every collision while
// the clock runs moves it on by a penalty, and leaving the allowed area puts the car back.
class ParkingEvent : public ParkingEventBase {
 public:
  static constexpr float kResultDelay = 6;  // seconds of game time from the finish to the result view
  static constexpr float kDefaultPenalty = 3;

  Engine::Ref<ParkingTarget> parkingTarget;
  Engine::Ref<Engine::Transform> resetPoint;
  Engine::Ref<Engine::Transform> previewCameraTarget;
  float previewDistance = 100;
  float resetDistance = 100;
  bool canGo = false;
  bool eventStarted = false;
  int32_t eventPosition = 1;
  int32_t parkingAccuracy = 0;
  float eventStartTime = 0;
  float eventTimer = 0;

  Engine::Event<int32_t, int32_t> onPlayerPositionChange;  // place, total (always 0)
  Engine::Event<> onRaceStart;
  Engine::Event<> onResetCount;
  Engine::Event<> onPreview;
  Engine::Event<int32_t, int32_t> onInitialCounting;  // count 1..N, N
  Engine::Event<int32_t> onAccuracyChanged;
  Engine::Event<bool, float> onShowPenalty;  // shown, seconds

  int32_t _previousPosition = 0;
  int32_t _previousAccuracy = 0;
  const Data::ParkingData* _parkingData = nullptr;

  void Preview();
  void ResetPreviewMode();
  void Initialize();
  Engine::Routine StartEventCounter();
  void EventStart();
  void EventComplete();
  // The end of the event (the result routine's last step): the player's time and place settled
  // and handed to the event screen's result view.
  void ShowEventComplete();
  Engine::Routine ShowEventCompleteEnum();
  int32_t GetPlayerPosition() const;
  void OnPlayerVehicleCollision(float damage);
  void Reset() override;

  // One frame of the running event (also run by Update).
  void Tick();

  template <class V>
  void Fields(V& v) {
    EventController::Fields(v);
    v("parkingTarget", parkingTarget);
    v("spawnPoint", spawnPoint);
    v("resetPoint", resetPoint);
    v("previewCameraTarget", previewCameraTarget);
    v("previewDistance", previewDistance);
    v("resetDistance", resetDistance);
  }

 protected:
  void Awake() override;
  void Update() override { Tick(); }

 private:
  void Unsubscribe();

  uint64_t collisionListener_ = 0;
  Engine::Ref<Engine::Behaviour> collisionSource_;
};

}  // namespace GameAssets::Scripts::Racing
