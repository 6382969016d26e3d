// The small race views: the total-time text and the lap-time list.
#include "base/loaders/FormatGameTime.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "progress/events_api/RaceEventBase.h"
#include "progress/map/LocationsManager.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/events/EventRows.h"
#include "systems/events/RaceInformationLapTimes.h"
#include "systems/events/RaceTotalTime.h"
#include "systems/racing/RaceManager.h"
#include "systems/racing/RaceStatistics.h"
#include "ui/framework/ChildBinding.h"

namespace GameAssets::Scripts::Racing {

// A timer text that is already set is kept; otherwise the text on this object is used.
void RaceTotalTime::Start() {
  if (!_raceTimer) _raceTimer = GetGameObject().GetComponent<Engine::Text>();
}

// Static, so the text can be had without a view. Each link from the locations manager down to the
// player's car may be absent and is tested in turn. A race that is loaded but not yet running has
// canRace false and still gives the zero text.
std::string RaceTotalTime::CurrentText() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const RaceEventBase* race = locations ? locations->currentRacingEvent.Get() : nullptr;
  const RaceManager* manager = race ? race->pelkManager.Get() : nullptr;
  const RaceStatistics* stats = manager ? manager->pelkStatistics.Get() : nullptr;
  if (stats && stats->canRace && stats->playerCarController)
    return stats->playerCarController->GetCurrentTotalRaceTimeString();
  return "00.00.00";
}

void RaceTotalTime::UpdateRaceTimer() {
  if (Engine::Text* text = _raceTimer.Get()) text->SetText(CurrentText());
}

void RaceInformationLapTimes::Awake() {
  Engine::World& world = GetWorld();
  if (!world.RegisterSingle(this)) {
    world.Destroy(&GetGameObject());
    return;
  }
  Interface::ChildBinding::Bind(container, GetGameObject(), "Container");
  Interface::ChildBinding::Bind(bestLapTimeText, GetGameObject(), "BestLap");
}

void RaceInformationLapTimes::OnDestroy() { GetWorld().UnregisterSingle(this); }

// Clears the container's children and not just the listed rows, because the separator lines are
// never put in lapTimeList.
void RaceInformationLapTimes::Reset() {
  lapTimeList.clear();
  if (Engine::GameObject* parent = container.Get())
    for (Engine::Transform* child : parent->GetTransform().Children()) Engine::Destroy(&child->GetGameObject());
}

// Adds a lap until the list holds maxElements rows. With the default of 8, a ninth call returns
// before anything changes.
void RaceInformationLapTimes::AddNewElement(const std::string& lap, double lapTime) {
  if (lapTimeList.size() >= static_cast<size_t>(maxElements)) return;
  // The first lap is the best by default, and a tie changes nothing: after 62.5 and 61.0, another
  // 61.0 leaves the text alone.
  if (!_previousBestTime || lapTime < *_previousBestTime) {
    _previousBestTime = lapTime;
    if (Engine::Text* best = bestLapTimeText.Get()) best->SetText(Loaders::FormatGameTime::ConvertFromSeconds(lapTime));
  }
  // Without a container the rows go directly under this object.
  Engine::Transform* parent = container ? &container->GetTransform() : &GetTransform();
  // A line goes in front of a row only when one is already listed, so three rows get two lines
  // between them.
  if (!lapTimeList.empty() && linePrefab)
    if (Engine::GameObject* line = Engine::Instantiate(*linePrefab, parent))
      line->GetTransform().SetLocalScale(Engine::Vector3::one);
  // The best time has been updated by now, so it works even without a row template.
  if (!lapTimePrefab) return;
  Engine::GameObject* row = Engine::Instantiate(lapTimePrefab->GetGameObject(), parent);
  auto* info = row ? row->GetComponent<InfoLapTime>() : nullptr;
  if (!info) return;
  row->GetTransform().SetLocalScale(Engine::Vector3::one);
  if (Engine::Text* t = info->lapText.Get()) t->SetText(lap);
  if (Engine::Text* t = info->lapTimeText.Get()) t->SetText(Loaders::FormatGameTime::ConvertFromSeconds(lapTime));
  // Only a row that carries InfoLapTime counts toward the limit.
  lapTimeList.emplace_back(info);
}

}  // namespace GameAssets::Scripts::Racing
