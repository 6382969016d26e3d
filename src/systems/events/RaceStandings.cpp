/*
 * Lists the current race's cars by place and slides each row toward the height of its car's place.
 * Init builds the rows from the race's racers and must run once their cars exist, because a racer
 * without a car gets no row; before that, Refresh returns at once. Refresh also watches the
 * player's car for its finish and reports it to the race, and does so ahead of the panel test, so
 * a hidden list still ends the race.
 */
#include "systems/events/RaceStandings.h"

#include <algorithm>

#include "base/loaders/FormatGameTime.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "progress/map/LocationsManager.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/events/RaceEvent.h"
#include "systems/events/RaceStandingsItem.h"
#include "systems/racing/RaceManager.h"
#include "systems/racing/RaceStatistics.h"
#include "ui/framework/ChildBinding.h"

namespace GameAssets::Scripts::Racing {

namespace {

// Gives null when there is no current race or when it is some other kind of event.
RaceEvent* CurrentRace() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  return locations ? dynamic_cast<RaceEvent*>(locations->currentRacingEvent.Get()) : nullptr;
}

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

void RaceStandings::Awake() {
  Engine::World& world = GetWorld();
  if (!world.RegisterSingle(this)) {
    world.Destroy(&GetGameObject());
    return;
  }
  Interface::ChildBinding::Bind(standingPanel, GetGameObject(), "Panel");
  Interface::ChildBinding::Bind(tableTransform, GetGameObject(), "Panel/Table");
  Reset();
}

void RaceStandings::OnDestroy() { GetWorld().UnregisterSingle(this); }

// Destroys the row objects before the Refs to them are dropped. Clearing raceComplete lets the
// next race report its finish.
void RaceStandings::Reset() {
  for (const Engine::Ref<RaceStandingsItem>& row : racers)
    if (RaceStandingsItem* item = row.Get()) Engine::Destroy(&item->GetGameObject());
  racers.clear();
  initialized = false;
  raceComplete = false;
}

void RaceStandings::Init() {
  Reset();
  const RaceEvent* race = CurrentRace();
  if (race && standingsItemPrefab) {
    for (const RuntimeRacer& racer : race->runtimeRacersInformation) {
      const AutoPilot::AiCarController* car = racer.vehicleAi.Get();
      if (!car) continue;
      Engine::GameObject* made = Engine::Instantiate(standingsItemPrefab->GetGameObject(), tableTransform.Get());
      auto* row = made ? made->GetComponent<RaceStandingsItem>() : nullptr;
      if (!row) continue;
      // The row keeps its own copy of the record; Refresh reaches the car through it.
      row->runtimeRacer = racer;
      SetText(row->rank, std::to_string(car->racePosition));
      SetText(row->racerName, racer.racerName);
      SetText(row->time, Loaders::FormatGameTime::ConvertFromSeconds(car->totalTime));
      // Remembered because Refresh checks this racer's car for the finish.
      if (racer.isPlayer) player = racer;
      if (Engine::Image* background = row->background.Get())
        background->color = racer.isPlayer ? playerColor : aiDriverColor;
      // Places run downward: with the default spacing of 80, place 1 sits at -80 and place 3 at
      // -240. The row is put straight there, so nothing slides on the first frame.
      const float y = -static_cast<float>(car->racePosition) * spacing;
      row->desiredPosition = {0, y};
      made->GetTransform().SetLocalPosition({0, y, 0});
      racers.emplace_back(row);
    }
  }
  initialized = true;
}

void RaceStandings::Update() { Refresh(Engine::Time::UnscaledDeltaTime()); }

void RaceStandings::Refresh(float unscaledDeltaTime) {
  if (!initialized) return;
  RaceEvent* race = CurrentRace();
  const RaceManager* manager = race ? race->pelkManager.Get() : nullptr;
  const RaceStatistics* statistics = manager ? manager->pelkStatistics.Get() : nullptr;
  const AutoPilot::AiCarController* playerCar = player.vehicleAi.Get();
  if (playerCar && playerCar->endRace && !raceComplete) {
    // Set before the call, so the finish is reported once although endRace stays true in later
    // frames.
    raceComplete = true;
    const AutoPilot::AiCarController* reported = statistics ? statistics->playerCarController.Get() : playerCar;
    if (race && reported) race->PlayerCompletedRace(reported->racePosition, reported->totalTime);
  }
  const Engine::GameObject* panel = standingPanel.Get();
  if (!panel || !panel->ActiveInHierarchy()) return;
  // The share of the remaining gap covered this frame. At 0.02 s and speed 5 it is 0.1, so a gap
  // of 80 shrinks to 72. The clamp makes a frame longer than 0.2 s land on the target instead of
  // passing it.
  const float f = std::clamp(unscaledDeltaTime * animationSpeed, 0.0f, 1.0f);
  for (const Engine::Ref<RaceStandingsItem>& ref : racers) {
    RaceStandingsItem* row = ref.Get();
    const AutoPilot::AiCarController* car = row ? row->runtimeRacer.vehicleAi.Get() : nullptr;
    if (!car) continue;
    row->desiredPosition = {0, -static_cast<float>(car->racePosition) * spacing};
    SetText(row->rank, std::to_string(car->racePosition));
    SetText(row->time, car->GetCurrentTotalRaceTimeString());
    // Moves the bound transform if there is one, else the row's own.
    Engine::Transform& t = row->itemTransform ? *row->itemTransform : row->GetTransform();
    const Engine::Vector3 current = t.LocalPosition();
    t.SetLocalPosition({current.x + (row->desiredPosition.x - current.x) * f,
                        current.y + (row->desiredPosition.y - current.y) * f, 0});
  }
}

}  // namespace GameAssets::Scripts::Racing
