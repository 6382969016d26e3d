#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "systems/events/EventResult.h"
#include "ui/framework/BestRankUi.h"
#include "ui/framework/ScreenBase.h"

namespace GameAssets::Scripts::Data {
class VehicleEventData;
enum class RacingClubType : int32_t;
}  // namespace GameAssets::Scripts::Data
namespace GameAssets::Scripts::Map {
class LocationHolder;
}
namespace GameAssets::Scripts::Racing {
class EventController;
}

namespace GameAssets::Scripts::Interface {

// The screen through which the player enters and leaves a driving event. Its start view shows
// the event's level, prizes, target times, energy price and best place, and unlocks, starts or
// leaves the event; its result view shows the result the finished event settled (time, place,
// prize). One per process, kept across scene loads; a later instance destroys its own object.
class VehicleEventScreen : public ScreenBase {
 public:
  static VehicleEventScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<VehicleEventScreen>() : nullptr;
  }
  static constexpr float kResultWait = 0.1f;  // seconds of real time before the result is filled

  Engine::Ref<Engine::Text> eventNameText;
  // Under the title: the event's own name (its record's entity name), so the start view says
  // which race or parking bay it is.
  Engine::Ref<Engine::Text> eventEntityNameText;
  Engine::Ref<Engine::GameObject> eventBlockUi;
  Engine::Ref<Engine::GameObject> eventStartUi;
  Engine::Ref<Engine::GameObject> eventCompleteUi;
  Engine::Ref<Engine::GameObject> buttonReturn;
  Engine::Ref<Engine::Image> startRacingClubIcon;
  Engine::Ref<Engine::Image> startEventImage;
  Engine::Ref<Engine::GameObject> startLockedOverlay;
  Engine::Ref<Engine::Image> startCurrencyIcon;
  Engine::Ref<Engine::Text> startUnlockPriceText;
  Engine::Ref<BestRankUi> startRankUi;
  Engine::Ref<Engine::Text> startEnergyPriceText;
  Engine::Ref<Engine::GameObject> startButton;
  Engine::Ref<Engine::GameObject> unlockButton;
  std::array<Engine::Ref<Engine::GameObject>, 3> startPrizeElements;
  std::array<Engine::Ref<Engine::GameObject>, 3> startTimerElements;
  std::array<Engine::Ref<Engine::Text>, 3> startTimerElementsText;
  std::array<Engine::Ref<Engine::Text>, 3> startPrizeElementText;
  Engine::Ref<Engine::Image> completeRacingClubIcon;
  Engine::Ref<Engine::Image> completeEventImage;
  Engine::Ref<Engine::Image> completeEventTypeImage;
  Engine::Ref<Engine::GameObject> completeEventImageBox;
  Engine::Ref<Engine::Text> completePrizeText;
  Engine::Ref<Engine::Text> completeRankText;
  Engine::Ref<Engine::Text> completeTimeText;
  Engine::Ref<BestRankUi> completeRankUi;

  // Started by the location trigger: `controller` is the location's parking event, none for a race.
  Engine::Routine ShowVehicleEventScreen(Data::VehicleEventData* data, Racing::EventController* controller);
  void ShowVehicleEventStart(Map::LocationHolder* holder);
  void StartEventButton();
  void UnlockEventButton();
  void CancelCurrentEventEventButton();
  void StartEventConfirmButton();
  // The result view of a settled event, filled after a short wait; none (a result that could not
  // be settled) leaves its texts as they were.
  void ShowVehicleEventComplete(const std::optional<Racing::EventResult>& result);
  Engine::Routine SetEventCompleteEnum(uint64_t shown);
  // Whether a result view waits to be filled.
  bool ResultPending() const { return pendingResult_.has_value(); }
  void OnOpenRaceEventScreen();
  void OnCloseRaceEventScreen();

  // Whether the start view could be filled for the event shown (its location holder was found).
  bool CanStart() const { return canStart_; }

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BindChildren();
  void ShowStartControls();
  void FillEventComplete();
  Data::RacingClubType Club() const;

  uint64_t openListener_ = 0;
  uint64_t closeListener_ = 0;
  bool canStart_ = false;
  // The result of a view shown but not yet filled (leaving the screen fills it at once), and the
  // count of result views shown, so a wait outrun by a later view fills nothing.
  std::optional<Racing::EventResult> pendingResult_;
  uint64_t resultsShown_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
