/*
 * Keeps the counter line, place, clock, signs and target times of a running race or parking event
 * on screen. Showing the HUD for an event subscribes to that event's notices, and the notices then
 * write the counter, place, wrong-way sign and penalty, while the clock is polled each frame
 * instead. Hiding it with the same event runs the stored removers, so show and hide calls must
 * name the same event. Widgets are reached through Refs that are tested first, so an absent child
 * makes its update a no-op.
 */
#include "systems/events/RaceInformationHud.h"

#include <sstream>

#include "base/loaders/FormatGameTime.h"
#include "definitions/driving/ParkingData.h"
#include "progress/map/LocationsManager.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/ParkingEvent.h"
#include "systems/events/RaceEvent.h"
#include "systems/racing/RaceManager.h"
#include "systems/racing/RaceStatistics.h"
#include "ui/framework/ChildBinding.h"

namespace GameAssets::Scripts::Racing {

namespace {

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetActive(const Engine::Ref<Engine::Text>& text, bool active) {
  if (Engine::Text* t = text.Get()) t->GetGameObject().SetActive(active);
}

// Listens to `event` and returns how to stop listening; nothing happens once the event's owner is gone.
template <class Owner, class... Args, class Fn>
std::function<void()> Listen(Owner& owner, Engine::Event<Args...>& event, Fn fn) {
  // The event is captured by reference and, in the calls below, is a member of the owner. The Ref
  // to the owner therefore has to be tested before that reference is touched.
  const uint64_t handle = event.Add(std::move(fn));
  return [ref = Engine::Ref<Owner>(&owner), &event, handle] {
    if (ref) event.Remove(handle);
  };
}

// The number in the current culture's general format (no trailing zeros).
std::string GeneralNumber(float value) {
  // Default stream formatting keeps up to six significant digits: 5.0 gives "5" and 2.5 gives
  // "2.5".
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

void RaceInformationHud::Awake() {
  Engine::World& world = GetWorld();
  if (!world.RegisterSingle(this)) {
    world.Destroy(&GetGameObject());
    return;
  }
  using Interface::ChildBinding;
  Engine::GameObject& root = GetGameObject();
  ChildBinding::Bind(panel, root, "Panel");
  ChildBinding::Bind(wrongWay, root, "Panel/WrongWay");
  ChildBinding::Bind(timeTrialPanel, root, "Panel/TimeTrial");
  ChildBinding::Bind(playerPosition, root, "Panel/Position");
  ChildBinding::Bind(lapTimer, root, "Panel/LapTimer");
  ChildBinding::Bind(counterText, root, "Panel/Counter");
  ChildBinding::Bind(penaltyText, root, "Panel/Penalty");
  ChildBinding::Bind(timeTrial1st, root, "Panel/TimeTrial/First");
  ChildBinding::Bind(timeTrial2nd, root, "Panel/TimeTrial/Second");
  ChildBinding::Bind(timeTrial3rd, root, "Panel/TimeTrial/Third");
  // Starts hidden. With no event given, only the visibility changes and no subscription is
  // touched.
  ShowRaceInfoHud(false, nullptr);
}

void RaceInformationHud::OnDestroy() {
  // An instance that lost the registration in Awake leaves here, so it cannot clear the registered
  // HUD's place.
  if (GetWorld().Single<RaceInformationHud>() != this) return;
  // The listeners hold a plain pointer to this HUD, so they must be removed before it goes away.
  for (Subscription& s : subscriptions_)
    for (auto& remove : s.removers) remove();
  subscriptions_.clear();
  GetWorld().UnregisterSingle(this);
}

void RaceInformationHud::ShowRaceInfoHud(bool show, EventController* eventController) {
  SetActive(panel, show);
  // UpdateClock does nothing while this is false, so the clock text stands still with the panel
  // hidden.
  _isActive = show;
  // Hidden with the panel, so a cancelled or restarted race leaves no sign behind for the next.
  if (!show) SetActive(wrongWay, false);
  if (!eventController) return;
  if (show) OnShowPanel(eventController);
  else OnClosePanel(eventController);
}

// Listens to an event once at most, so showing the HUD twice for one event does not double its
// notices. A race raises its notices on the statistics behind its manager, which are looked up
// only here and so must be linked before the HUD is shown. A parking event raises them itself. The
// source stored is the event in both cases, because RemoveSubscriptions searches by it.
void RaceInformationHud::Subscribe(EventController& eventController) {
  for (const Subscription& s : subscriptions_)
    if (s.source.Get() == &eventController) return;  // already listening to this event
  Subscription s;
  s.source = &eventController;
  if (auto* race = dynamic_cast<RaceEvent*>(&eventController)) {
    RaceManager* manager = race->pelkManager.Get();
    RaceStatistics* stats = manager ? manager->pelkStatistics.Get() : nullptr;
    if (stats) {
      // The owner given to Listen is the statistics object, not the race, since that is what holds
      // these events.
      s.removers.push_back(Listen(*stats, stats->onActivateWrongWay, [this](bool w) { ActivateWrongWay(w); }));
      s.removers.push_back(Listen(*stats, stats->onPlayerPositionChange,
                                  [this](int32_t p, int32_t t) { OnPlayerPositionChange(p, t); }));
      s.removers.push_back(Listen(*stats, stats->onResetCount, [this] { OnResetCount(); }));
      s.removers.push_back(
          Listen(*stats, stats->onInitialCounting, [this](int32_t c, int32_t t) { OnInitialCounting(c, t); }));
      s.removers.push_back(Listen(*stats, stats->onRaceStart, [this] { OnRaceStart(); }));
    }
  } else if (auto* parking = dynamic_cast<ParkingEvent*>(&eventController)) {
    ParkingEvent& p = *parking;
    s.removers.push_back(
        Listen(p, p.onPlayerPositionChange, [this](int32_t pos, int32_t t) { OnPlayerPositionChange(pos, t); }));
    s.removers.push_back(Listen(p, p.onResetCount, [this] { OnResetCount(); }));
    s.removers.push_back(Listen(p, p.onInitialCounting, [this](int32_t c, int32_t t) { OnInitialCounting(c, t); }));
    s.removers.push_back(Listen(p, p.onRaceStart, [this] { OnRaceStart(); }));
    s.removers.push_back(Listen(p, p.onAccuracyChanged, [this](int32_t a) { OnAccuracyChanged(a); }));
    s.removers.push_back(Listen(p, p.onShowPenalty, [this](bool show, float a) { OnShowPenalty(show, a); }));
    s.removers.push_back(Listen(p, p.onPreview, [this] { OnPreview(); }));
  }
  subscriptions_.push_back(std::move(s));
}

void RaceInformationHud::RemoveSubscriptions(EventController& eventController) {
  for (auto it = subscriptions_.begin(); it != subscriptions_.end();) {
    // Entries whose event is already gone are cleared out too. Their removers still run, because a
    // race's listeners sit on its statistics, a separate object that may still exist.
    if (it->source.Get() == &eventController || !it->source) {
      for (auto& remove : it->removers) remove();
      // erase returns the entry after the removed one, so the iterator advances only in the other
      // branch.
      it = subscriptions_.erase(it);
    } else {
      ++it;
    }
  }
}

// Puts the widgets back to their starting state, since they keep the last text of the event
// before. Subscribing is part of this step; an event that is neither a race nor a parking event
// changes nothing here.
void RaceInformationHud::OnShowPanel(EventController* eventController) {
  if (!eventController) return;
  if (dynamic_cast<RaceEvent*>(eventController)) {
    Subscribe(*eventController);
    SetText(lapTimer, "00.00.00");
    // A fixed placeholder that stands until the first position notice arrives.
    SetText(playerPosition, "6 / 6");
    SetActive(wrongWay, false);
    OnResetCount();
    SetTimeTrial(false, 0, 0, 0);
    OnShowPenalty(false, 0);
  } else if (auto* parking = dynamic_cast<ParkingEvent*>(eventController)) {
    Subscribe(*eventController);
    SetText(lapTimer, "00.00.00");
    SetText(playerPosition, "1");
    SetActive(wrongWay, false);
    OnResetCount();
    OnShowPenalty(false, 0);
    if (const auto* data = dynamic_cast<const Data::ParkingData*>(parking->eventData)) {
      const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
      const auto base = static_cast<float>(data->baseTimer);
      // Without an economy all three places show the plain base time.
      const auto target = [&](Data::EventPositionType place) {
        return economy ? economy->Prices().ParkingEventTimer(base, place) : base;
      };
      SetTimeTrial(true, target(Data::EventPositionType::Position1St), target(Data::EventPositionType::Position2Nd),
                   target(Data::EventPositionType::Position3Rd));
    }
  }
}

void RaceInformationHud::OnClosePanel(EventController* eventController) {
  if (eventController) RemoveSubscriptions(*eventController);
}

void RaceInformationHud::ActivateWrongWay(bool wrong) { SetActive(wrongWay, wrong); }
void RaceInformationHud::OnResetCount() { SetText(counterText, ""); }
void RaceInformationHud::OnInitialCounting(int32_t count, int32_t totalCount) {
  // Turns a rising count into a countdown: with a total of 3, count 1 shows "3" and count 3 shows
  // "1".
  SetText(counterText, std::to_string(totalCount - count + 1));
}
void RaceInformationHud::OnRaceStart() { SetText(counterText, CounterFinalText); }
void RaceInformationHud::ShowEventComplete() { SetText(counterText, CompleteText); }
void RaceInformationHud::OnPreview() { SetText(counterText, PreviewText); }
void RaceInformationHud::OnAccuracyChanged(int32_t percents) { SetText(counterText, std::to_string(percents) + "%"); }

void RaceInformationHud::OnPlayerPositionChange(int32_t position, int32_t totalCount) {
  // Place 0 means no place yet and shows as a dash: 0 of 6 gives "- / 6". A total of 0 drops the
  // second part, so place 2 gives just "2".
  const std::string place = position == 0 ? "-" : std::to_string(position);
  SetText(playerPosition, totalCount > 0 ? place + " / " + std::to_string(totalCount) : place);
}

// Only showing starts the hide routine. That routine ends by calling this with false, which
// therefore does not start another one.
void RaceInformationHud::OnShowPenalty(bool show, float amount) {
  SetActive(penaltyText, show);
  SetText(penaltyText, "+ " + GeneralNumber(amount) + " sec");
  if (show) StartCoroutine(HidePenaltyEnum());
}

Engine::Routine RaceInformationHud::HidePenaltyEnum() {
  co_await Engine::WaitForSeconds(kPenaltyShown);
  OnShowPenalty(false, 0);
}

void RaceInformationHud::SetTimeTrial(bool show, float firstPosition, float secondPosition, float thirdPosition) {
  // The three texts are written even when the panel is being hidden, so a race leaves zero times
  // in them.
  SetActive(timeTrialPanel, show);
  using Loaders::FormatGameTime;
  SetText(timeTrial1st, "1st " + FormatGameTime::ConvertFromSeconds(firstPosition));
  SetText(timeTrial2nd, "2nd " + FormatGameTime::ConvertFromSeconds(secondPosition));
  SetText(timeTrial3rd, "3rd " + FormatGameTime::ConvertFromSeconds(thirdPosition));
}

// Reads the clock from the current events in the locations manager, not from the subscribed one. A
// race shows the current lap's time and a parking event its own timer, each only once driving is
// allowed; until then the text set by OnShowPanel stays. If both events are set, the parking time
// is written last and wins.
void RaceInformationHud::UpdateClock() {
  if (!_isActive) return;
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  if (!locations) return;
  if (const auto* race = dynamic_cast<const RaceEvent*>(locations->currentRacingEvent.Get())) {
    const RaceManager* manager = race->pelkManager.Get();
    const RaceStatistics* stats = manager ? manager->pelkStatistics.Get() : nullptr;
    if (stats && stats->canRace && stats->playerCarController)
      SetText(lapTimer, stats->playerCarController->GetCurrentLapTimeString());
  }
  if (const auto* parking = dynamic_cast<const ParkingEvent*>(locations->currentParkingEvent.Get()))
    if (parking->canGo) SetText(lapTimer, Loaders::FormatGameTime::ConvertFromSeconds(parking->eventTimer));
}

}  // namespace GameAssets::Scripts::Racing
