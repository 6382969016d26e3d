#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace GameAssets::Scripts::Racing {

class EventController;

// The HUD over a running driving event: the counter line (countdown, "GO!", parking accuracy,
// "PREVIEW", "COMPLETE!"), the player's place, a running clock, the wrong-way sign, the parking
// target times and the collision penalty. It follows the event through the event's notices, from
// the moment the event shows it until it hides it.
class RaceInformationHud : public Engine::Behaviour {
 public:
  static RaceInformationHud* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<RaceInformationHud>() : nullptr;
  }

  static constexpr const char* CounterFinalText = "GO!";
  static constexpr const char* CompleteText = "COMPLETE!";
  static constexpr const char* PreviewText = "PREVIEW";
  static constexpr float kPenaltyShown = 3;  // seconds of game time

  Engine::Ref<Engine::GameObject> panel;
  Engine::Ref<Engine::GameObject> wrongWay;
  Engine::Ref<Engine::GameObject> timeTrialPanel;
  Engine::Ref<Engine::Text> playerPosition;
  Engine::Ref<Engine::Text> lapTimer;
  Engine::Ref<Engine::Text> counterText;
  Engine::Ref<Engine::Text> penaltyText;
  Engine::Ref<Engine::Text> timeTrial1st;
  Engine::Ref<Engine::Text> timeTrial2nd;
  Engine::Ref<Engine::Text> timeTrial3rd;
  bool _isActive = false;

  void ShowRaceInfoHud(bool show, EventController* eventController);
  void OnShowPanel(EventController* eventController);
  void OnClosePanel(EventController* eventController);

  void ActivateWrongWay(bool wrong);
  void OnResetCount();
  void OnInitialCounting(int32_t count, int32_t totalCount);
  void OnRaceStart();
  void OnPlayerPositionChange(int32_t position, int32_t totalCount);
  void OnAccuracyChanged(int32_t percents);
  void OnShowPenalty(bool show, float amount);
  void OnPreview();
  void ShowEventComplete();
  void SetTimeTrial(bool show, float firstPosition, float secondPosition, float thirdPosition);
  Engine::Routine HidePenaltyEnum();

  // One frame of the clock (also run by Update).
  void UpdateClock();

  // How many notices the HUD listens to now (for the events' and the HUD's checks).
  size_t SubscriptionCount() const { return subscriptions_.size(); }

  template <class V>
  void Fields(V&) {}

 protected:
  // Binds the children "Panel", "Panel/WrongWay", "Panel/TimeTrial", "Panel/Position",
  // "Panel/LapTimer", "Panel/Counter", "Panel/Penalty", "Panel/TimeTrial/First", ".../Second",
  // ".../Third" when unset; a later instance destroys its own object.
  void Awake() override;
  void OnDestroy() override;
  void Update() override { UpdateClock(); }

 private:
  struct Subscription {
    Engine::Ref<EventController> source;
    std::vector<std::function<void()>> removers;  // one per notice listened to
  };
  void Subscribe(EventController& eventController);
  void RemoveSubscriptions(EventController& eventController);

  std::vector<Subscription> subscriptions_;
};

}  // namespace GameAssets::Scripts::Racing
