/*
 * Keeps the race order and runs the start countdown. Cars are added and removed at any time, and
 * the next sort renumbers them, tells listeners what changed and hooks up the player's wrong-way
 * notices once racing is allowed. The countdown opens the race by setting the flag that this
 * hook-up waits for, and stamps the start time on the registered cars. Sorting pauses while time
 * is practically stopped or no player car is set.
 */
#include "systems/racing/RaceStatistics.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "progress/map/LocationsManager.h"
#include "systems/autopilot/AiCarController.h"
#include "ui/audio/IAudioManager.h"

namespace GameAssets::Scripts::Racing {

namespace {

int32_t StartCounter() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  return locations ? locations->vehicleEventStartCounter : 5;
}

}  // namespace

void RaceStatistics::OnEnable() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  if (locations && locations->currentRacingEvent) canRace = false;
}

// A new car goes to the end of the list and gets its place at the next sort.
void RaceStatistics::AddOpponent(Car* car) {
  if (!car) return;
  if (std::find(opponentsVar.begin(), opponentsVar.end(), car) == opponentsVar.end()) opponentsVar.emplace_back(car);
}

// The remaining cars keep their old positions until the next sort: with four cars, removing the
// second moves the third to position 2 then.
bool RaceStatistics::RemoveOpponent(Car* car) {
  const auto it = std::find(opponentsVar.begin(), opponentsVar.end(), car);
  if (it == opponentsVar.end()) return false;
  opponentsVar.erase(it);
  return true;
}

int32_t RaceStatistics::GetCarPosition(const Car& car) const { return car.racePosition; }

bool RaceStatistics::CompareOppPosition(const Car& a, const Car& b) {
  // When just one car has finished, that alone decides; total times are compared only between two
  // finished cars.
  if (a.endRace != b.endRace) return a.endRace;
  if (a.endRace) return a.totalTime < b.totalTime;
  return a.currentDistance < b.currentDistance;
}

void RaceStatistics::SortAndPublish() {
  if (Engine::Time::TimeScale() < 0.01f || !playerCarController) return;
  // A car destroyed with its template leaves an empty reference; it has no place to sort.
  std::erase_if(opponentsVar, [](const Engine::Ref<Car>& c) { return !c; });
  // Sorted as plain pointers (a reference reads its object through a type check), then the
  // references are put in that order.
  struct Entry {
    Car* car;
    size_t at;
  };
  std::vector<Entry> order;
  order.reserve(opponentsVar.size());
  for (size_t i = 0; i < opponentsVar.size(); ++i) order.push_back({opponentsVar[i].Get(), i});
  std::sort(order.begin(), order.end(),
            [](const Entry& a, const Entry& b) { return CompareOppPosition(*a.car, *b.car); });
  std::vector<Engine::Ref<Car>> sorted;
  sorted.reserve(order.size());
  // Each index occurs once in the sorted entries, so each reference is moved exactly once before
  // the old list is replaced.
  for (const Entry& e : order) sorted.push_back(std::move(opponentsVar[e.at]));
  opponentsVar = std::move(sorted);
  bool anyChanged = false;
  for (size_t i = 0; i < opponentsVar.size(); ++i) {
    Car& car = *opponentsVar[i];
    const auto position = static_cast<int32_t>(i + 1);
    if (car.racePosition == position) continue;
    // Listeners of this event run before the car holds its new position, which is why both numbers
    // are passed. The car's own notice follows the assignment.
    onRacePositionChanged.Invoke(car.racePosition, position);
    car.racePosition = position;
    car.TriggerOnPositionChanged();
    anyChanged = true;
  }
  if (anyChanged) onRacePositionChangedAnyCar.Invoke();

  const auto count = static_cast<int32_t>(opponentsVar.size());
  // The count is compared too, so a player who stays first still gets a notice when a third car
  // joins: position 1 of 3.
  if (playerCarController->racePosition != currentCarPosition || count != publishedCount_) {
    currentCarPosition = playerCarController->racePosition;
    publishedCount_ = count;
    onPlayerPositionChange.Invoke(currentCarPosition, count);
  }
  ForwardPlayerEvents();
}

void RaceStatistics::ForwardPlayerEvents() {
  if (!canRace || _aiCarController == playerCarController) return;
  onCurrentCarChanged.Invoke();
  // Detaching goes through the stored car, so it must happen before that reference is replaced
  // below. The new handler captures this component and has to be removed before the component is
  // gone.
  DetachForwarders();
  wrongWayForwarder_ = playerCarController->OnWrongWay.Add([this](bool wrong) { onActivateWrongWay.Invoke(wrong); });
  _aiCarController = playerCarController;
}

void RaceStatistics::DetachForwarders() {
  if (Car* previous = _aiCarController.Get()) previous->OnWrongWay.Remove(wrongWayForwarder_);
  wrongWayForwarder_ = 0;
}

Engine::RoutineHandle RaceStatistics::StartTheRace() {
  // The standings were sorted while the racers loaded, before the HUD listened: tell them again.
  currentCarPosition = publishedCount_ = 0;
  return StartCoroutine(StartRaceCounter());
}

Engine::Routine RaceStatistics::StartRaceCounter() {
  onResetCount.Invoke();
  for (;;) {
    // If something else allows racing during the wait, the routine ends here without countdown,
    // start sound, start times or start event. In manual mode it otherwise waits, frame by frame,
    // until the manual flag is cleared.
    if (canRace) co_return;
    if (!startRaceManually) break;
    co_await Engine::WaitForNextFrame{};
  }
  // With the fallback of 5, listeners hear 1 of 5 up to 5 of 5, one second apart, and the race
  // opens a second after the last. The total is read again on each pass.
  for (int32_t s = 1; s <= StartCounter(); ++s) {
    onInitialCounting.Invoke(s, StartCounter());
    if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayRaceCountdownSound();
    co_await Engine::WaitForSeconds(1.0f);
  }
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayRaceStartSound();
  canRace = true;
  raceStartTime = static_cast<float>(Engine::Time::CurrentTime());
  // Start times are written before the start event, so its listeners already see them.
  for (const Engine::Ref<Car>& car : opponentsVar)
    if (car) car->startTime = raceStartTime;
  onRaceStart.Invoke();
  co_await Engine::WaitForSeconds(1.0f);
  onResetCount.Invoke();
  co_await Engine::WaitForNextFrame{};
}

}  // namespace GameAssets::Scripts::Racing
