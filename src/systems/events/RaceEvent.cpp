/*
 * Sets up, runs and takes down a race against AI opponents. InitializeRace places the player's car
 * and lists the racers, LoadRacers spawns the opponents one after another and calls StartRace when
 * everyone is ready, and the statistics' onRaceStart then hands over the controls.
 * PlayerCompletedRace leads through a delay to settlement and the result screen. The flags
 * startSpawn, processing and raceStarted steer the loading, while reset_ tells routines that
 * resume late to stop. Reset returns the player's car and the traffic to normal and finally
 * removes the race object itself.
 */
#include "systems/events/RaceEvent.h"

#include <optional>
#include <string>

#include "base/loaders/ResourcesHolder.h"
#include "definitions/driving/RaceData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/VehicleController.h"
#include "kinds/entity/IVehicleEntity.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapManager.h"
#include "progress/save/DataHolder.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/autopilot/IRaceServices.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/EventSettlement.h"
#include "systems/events/EventStartCredit.h"
#include "systems/events/EventSteps.h"
#include "systems/events/IRaceDriverModel.h"
#include "systems/events/RaceInformationHud.h"
#include "systems/events/RaceStandings.h"
#include "systems/events/VehicleEventScreen.h"
#include "systems/racing/RaceManager.h"
#include "systems/racing/RacePlaceCars.h"
#include "systems/racing/RaceStatistics.h"
#include "systems/vehicles/VehicleCustomization.h"
#include "systems/vehicles/VehicleHandler.h"

namespace GameAssets::Scripts::Racing {

namespace {

bool IsCurrentRace() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  return locations && locations->currentRacingEvent;
}

void ResetNitro(Vehicles::VehicleHandler& car) {
  if (Engine::VehicleController* controller = car.carController.Get()) controller->ResetNitro();
}

}  // namespace

void RaceEvent::Awake() {
  // A manager and grid slots that were already assigned are kept; the lookups below only fill in
  // what is absent.
  if (!pelkManager) pelkManager = GetGameObject().GetComponent<RaceManager>();
  if (!spawnPoints.empty()) return;
  // The grid slots of the template, in their order below the container.
  if (const Engine::Transform* container = GetTransform().Find(kSpawnPointsContainer))
    for (Engine::Transform* slot : container->Children())
      spawnPoints.push_back({slot->GetGameObject().Name(), Engine::Ref<Engine::Transform>(slot)});
}

void RaceEvent::OnEnable() {
  RaceStatistics* statistics = Statistics();
  // A listener id of 0 stands for not subscribed, so enabling the object again does not add a
  // second handler.
  if (!statistics || raceStartListener_ != 0) return;
  raceStartListener_ = statistics->onRaceStart.Add([this] { OnRaceStart(); });
}

void RaceEvent::Start() {
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  // Kept for Reset, which puts this density back after InitializeRace has lowered or raised it to
  // 1 for the race.
  _trafficDensity = economy ? economy->TrafficCars() : kDefaultTrafficDensity;
}

RaceStatistics* RaceEvent::Statistics() const {
  const RaceManager* manager = pelkManager.Get();
  return manager ? manager->pelkStatistics.Get() : nullptr;
}

bool RaceEvent::CanRace() const {
  const RaceStatistics* statistics = Statistics();
  return statistics && statistics->canRace;
}

void RaceEvent::InitializeRace() {
  EventSteps::ClearTraffic(kTrafficClearRadius);
  EventSteps::SetTrafficDensity(1);
  const auto* race = dynamic_cast<const Data::RaceData*>(eventData);
  if (!race) {
    Engine::Log::Error("ERROR! Race data not found");
    return;
  }
  RaceManager* manager = pelkManager.Get();
  RaceStatistics* statistics = Statistics();
  RacePlaceCars* placeCars = manager ? manager->pelkPlaceCars.Get() : nullptr;
  Vehicles::VehicleHandler* car = EventSteps::PlayerCar();
  AutoPilot::AiCarController* playerAi =
      car ? car->GetGameObject().GetComponent<AutoPilot::AiCarController>() : nullptr;
  // Without its framework, a grid or the player's race car there is no race to set up.
  if (!statistics || !placeCars || spawnPoints.empty() || !spawnPoints.front().transform || !playerAi) {
    Engine::Log::Error("ERROR! The race '" + race->Id() +
                       "' lacks its standings, car placing, grid or the player's car");
    return;
  }
  // startSpawn stays false until the racer list is complete, which keeps LoadRacers idle while the
  // list is being filled.
  raceStarted = startSpawn = processing = false;
  reset_ = false;
  runtimeRacersInformation.clear();

  const Progress::DataHolder* holder = Progress::DataHolder::Instance();
  playerData = RuntimeRacer{};
  // The player's car already exists, so its entry starts out ready and LoadRacers passes over it.
  playerData.isReady = true;
  playerData.isPlayer = true;
  playerData.racerName = holder ? holder->ProfileName() : std::string();
  playerData.spawnPoint = spawnPoints.front().transform;
  playerData.vehicleHandler = car;
  playerData.vehicleAi = playerAi;

  EventSteps::FastVehicleTeleport(*spawnPoints.front().transform);
  statistics->playerCarController = playerAi;
  placeCars->AddNewPlayerCar(playerAi, playerData.racerName);
  placeCars->aiCarController.emplace_back(playerAi);
  car->EnableAi(true);
  car->isPlayerVehicle = true;
  // The car is held still through loading and the start sequence; OnRaceStart gives the controls
  // back.
  car->EnableVehicleControl(false, false, false);
  ResetNitro(*car);
  playerAi->Initialize();
  // The list takes a copy, and the player sits at index 0 just as on the grid. Opponents follow
  // from 1.
  runtimeRacersInformation.push_back(playerData);

  const Managers::IRacePlayerManager* players = Managers::IRacePlayerManager::Instance();
  // Slot 0 belongs to the player. With four spawn points and six entries in racerInfo, opponents
  // take slots 1 to 3 and the loop stops at index 4, leaving three entries out.
  size_t index = 1;
  for (const Data::InfoRacer& info : race->racerInfo) {
    if (index >= spawnPoints.size()) break;  // more racers than grid slots: the rest stay home
    RuntimeRacer racer;
    racer.racerName = info.name;
    racer.assetReference = players ? players->GetOpponentVehicle(static_cast<int32_t>(index)) : std::string();
    racer.spawnPoint = spawnPoints[index].transform;
    // Car and driver get a holder each, so they load separately and can be released in order.
    racer.vehicleHandle = GetGameObject().AddComponent<Loaders::ResourcesHolder>();
    racer.aiDriverHandle = GetGameObject().AddComponent<Loaders::ResourcesHolder>();
    runtimeRacersInformation.push_back(std::move(racer));
    ++index;
  }
  startSpawn = true;
}

// Made to be called repeatedly: a call starts one spawn, does nothing while that spawn is running,
// or starts the race once no racer is left waiting. Spawning singly matters because SpawnAiVehicle
// addresses its racer by index, and DropRacer can shift the indices.
void RaceEvent::LoadRacers() {
  if (raceStarted || !startSpawn || processing) return;
  for (size_t i = 0; i < runtimeRacersInformation.size(); ++i) {
    const RuntimeRacer& racer = runtimeRacersInformation[i];
    if (!racer.isReady && !racer.processing) {
      StartCoroutine(SpawnAiVehicle(i));
      return;
    }
  }
  for (const RuntimeRacer& racer : runtimeRacersInformation)
    if (!racer.isReady) return;
  // A dropped racer is no longer in the list, so one failed car does not hold up the start for the
  // others.
  StartRace();
  raceStarted = true;
  startSpawn = false;
  processing = false;
}

// Takes a racer out of the race and lets loading go on. Erasing moves later entries down by one:
// dropping index 2 of five puts the former index 3 there. The reference r is invalid from the
// erase onwards, so logging and releasing come before it, and a calling routine has to end without
// using its index again.
void RaceEvent::DropRacer(size_t racer, const char* why) {
  RuntimeRacer& r = runtimeRacersInformation[racer];
  Engine::Log::Error("ERROR! AI racer '" + r.racerName + "' (" + r.assetReference + ") left out of the race: " + why);
  if (Loaders::ResourcesHolder* h = r.aiDriverHandle.Get()) h->ReleaseInstance();
  // The car goes after the driver model, which may be parented to it.
  if (Loaders::ResourcesHolder* h = r.vehicleHandle.Get()) h->ReleaseInstance();
  runtimeRacersInformation.erase(runtimeRacersInformation.begin() + static_cast<std::ptrdiff_t>(racer));
  processing = false;
}

// Loads one opponent's car, prepares it, then loads an optional driver model. It keeps the index
// across waits and takes a fresh reference after each one, since a reference into the vector would
// not survive a change to the list. The processing flag holds off further spawns until this one is
// ready or dropped.
Engine::Routine RaceEvent::SpawnAiVehicle(size_t racer) {
  processing = true;
  runtimeRacersInformation[racer].isReady = false;
  runtimeRacersInformation[racer].processing = true;
  {
    RuntimeRacer& r = runtimeRacersInformation[racer];
    Loaders::ResourcesHolder* holder = r.vehicleHandle.Get();
    if (!holder || !r.spawnPoint) {
      DropRacer(racer, "no car holder or grid slot");
      co_return;
    }
    holder->Create(r.assetReference, r.spawnPoint->Position(), r.spawnPoint->Rotation());
  }
  // Create finishes later, so the routine sleeps until the holder is done. A holder that has
  // vanished also ends the wait, and the checks below then find no instance.
  co_await Engine::WaitWhile([this, racer] {
    const Loaders::ResourcesHolder* h = runtimeRacersInformation[racer].vehicleHandle.Get();
    return h && h->processing;
  });
  // Reset has already released the holders by now, so there is nothing left to set up or tidy
  // here.
  if (reset_) co_return;

  Engine::GameObject* carObject = nullptr;
  {
    RuntimeRacer& r = runtimeRacersInformation[racer];
    const Loaders::ResourcesHolder* holder = r.vehicleHandle.Get();
    // No instance after the wait means the load failed. An instance lacking either the handler or
    // the AI component is rejected too, because the race needs both to drive and rank the car.
    carObject = holder ? holder->instance.Get() : nullptr;
    auto* handler = carObject ? carObject->GetComponent<Vehicles::VehicleHandler>() : nullptr;
    auto* ai = carObject ? carObject->GetComponent<AutoPilot::AiCarController>() : nullptr;
    if (!handler || !ai) {
      DropRacer(racer, carObject ? "the template is no race car" : "the car template did not load");
      co_return;
    }
    r.vehicleHandler = handler;
    r.vehicleAi = ai;
    handler->isPlayerVehicle = false;
    handler->Initialize();
    if (RacePlaceCars* placeCars = pelkManager ? pelkManager->pelkPlaceCars.Get() : nullptr)
      placeCars->aiCarController.emplace_back(ai);
    RacePlaceCars::AddNewAiCar(ai, r.racerName);
    handler->EnableAi(true);
    // Opponents wait without controls just as the player does, until OnRaceStart releases the
    // whole field together.
    handler->EnableVehicleControl(false, false, false);
    ai->Initialize();
  }

  const Managers::IRacePlayerManager* players = Managers::IRacePlayerManager::Instance();
  const std::string driver = players ? players->GetRandomAiDriver() : std::string();
  // The driver is optional. With no name, no holder or no loaded model the car still counts as
  // ready and races without a visible driver.
  if (!driver.empty()) {
    if (Loaders::ResourcesHolder* h = runtimeRacersInformation[racer].aiDriverHandle.Get()) {
      // The driver sits where the car's seat 0 puts a passenger; the car's own pose stands in for it.
      h->Create(driver, carObject->GetTransform().Position(), carObject->GetTransform().Rotation());
      co_await Engine::WaitWhile([this, racer] {
        const Loaders::ResourcesHolder* d = runtimeRacersInformation[racer].aiDriverHandle.Get();
        return d && d->processing;
      });
      // The second wait can be overtaken by a reset as well, so the flag is tested again before
      // the racer is touched.
      if (reset_) co_return;
      const Loaders::ResourcesHolder* d = runtimeRacersInformation[racer].aiDriverHandle.Get();
      Engine::GameObject* model = d ? d->instance.Get() : nullptr;
      const RuntimeRacer& r = runtimeRacersInformation[racer];
      if (model && r.vehicleHandler) {
        model->GetTransform().SetParent(&r.vehicleHandler->GetTransform(), true);
        // The model takes its seat and limbs from the car's driver seat.
        if (auto* seated = model->GetComponent<IRaceDriverModel>())
          seated->SetVehicleEntity(r.vehicleHandler->GetGameObject().GetComponent<Varkendel::IVehicleEntity>());
      }
    }
  }
  // Set last, after both loads, so that LoadRacers cannot start the race while a driver is still
  // on its way.
  runtimeRacersInformation[racer].isReady = true;
  runtimeRacersInformation[racer].processing = false;
  processing = false;
}

// Hands the loaded field to the race framework. The cars remain without controls here; they are
// freed when the statistics raise onRaceStart, which Awake's manager lookup and OnEnable's
// subscription make reach OnRaceStart.
void RaceEvent::StartRace() {
  RaceStatistics* statistics = Statistics();
  if (!statistics) return;
  // Lowered before StartTheRace so that CanRace does not answer true from a value left over from
  // earlier.
  statistics->canRace = false;
  if (RaceStandings* standings = RaceStandings::Instance()) standings->Init();
  if (RaceInformationHud* hud = RaceInformationHud::Instance()) hud->ShowRaceInfoHud(true, this);
  statistics->startRaceManually = false;
  statistics->StartTheRace();
  EventSteps::ChangeCamera(CameraMode::Cinematic);
  if (Economy::EconomyManager* economy = Economy::EconomyManager::Instance())
    economy->Events().LevelStartEvent(eventData ? eventData->eventLevel : 0, "race");
  if (Map::MapManager* map = Map::MapManager::Instance())
    map->SetActiveRacingEvent(true, eventData ? eventData->entityIndex : 0);
  // Traffic may have come close again while the opponents were loading, so the area is cleared a
  // second time.
  EventSteps::ClearTraffic(kTrafficClearRadius);
}

void RaceEvent::OnRaceStart() {
  if (!IsCurrentRace()) return;
  EventSteps::ChangeCamera(CameraMode::Tps);
  for (const RuntimeRacer& racer : runtimeRacersInformation)
    if (Vehicles::VehicleHandler* car = racer.vehicleHandler.Get()) car->EnableVehicleControl(true, true, false);
}

// The place and time passed in are not used; PlayerStanding reads both from the player's AI
// controller when the result is settled after the delay.
void RaceEvent::PlayerCompletedRace(int32_t /*racePosition*/, float /*finishTime*/) {
  if (!IsCurrentRace()) return;
  EventStartCredit::Of(GetWorld()).Finished();  // a restart from here is a new run, paid again
  EventSteps::BlockInput(true);
  EventSteps::ChangeCamera(CameraMode::Cinematic);
  if (RaceInformationHud* hud = RaceInformationHud::Instance()) hud->ShowEventComplete();
  if (Vehicles::VehicleHandler* car = playerData.vehicleHandler.Get()) car->EnableVehicleControl(false, false, true);
  StartCoroutine(ShowRaceCompleteEnum());
}

Engine::Routine RaceEvent::ShowRaceCompleteEnum() {
  co_await Engine::WaitForSeconds(kResultDelay);
  // Either a reset of this race or the loss of the current race during the delay cancels
  // settlement and result view.
  if (reset_ || !IsCurrentRace()) co_return;
  ShowRaceComplete();
}

// Finds the player's own entry by its flag rather than by position. If that entry or its AI
// controller is missing, the default standing is returned.
EventStanding RaceEvent::PlayerStanding() const {
  EventStanding standing;
  for (const RuntimeRacer& racer : runtimeRacersInformation)
    if (racer.isPlayer && racer.vehicleAi) standing = {racer.vehicleAi->racePosition, racer.vehicleAi->totalTime};
  return standing;
}

void RaceEvent::ShowRaceComplete() {
  const std::optional<EventResult> result = EventSettlement::SettleCurrent(EventKind::Race, PlayerStanding());
  if (Interface::VehicleEventScreen* screen = Interface::VehicleEventScreen::Instance())
    screen->ShowVehicleEventComplete(result);
}

void RaceEvent::Unsubscribe() {
  if (RaceStatistics* statistics = Statistics(); statistics && raceStartListener_ != 0)
    statistics->onRaceStart.Remove(raceStartListener_);
  // Back to 0, so a later OnEnable can subscribe afresh.
  raceStartListener_ = 0;
}

// Takes the race down from any stage, including before setup, when the racer list is empty. The
// routines are stopped before the holders they load into are released, and the removal of this
// object comes at the end because the steps before it still use its members.
void RaceEvent::Reset() {
  reset_ = true;
  StopAllCoroutines();
  EventSteps::BlockInput(false);
  if (RaceStandings* standings = RaceStandings::Instance()) standings->Reset();
  for (const RuntimeRacer& racer : runtimeRacersInformation) {
    // The player's car outlives the race, so it is skipped here and restored further down.
    if (racer.isPlayer) continue;
    if (Loaders::ResourcesHolder* h = racer.aiDriverHandle.Get()) h->ReleaseInstance();
    // The wheels are reset while the car still exists, ahead of the release of its holder.
    if (Vehicles::VehicleHandler* car = racer.vehicleHandler.Get())
      if (Vehicles::VehicleCustomization* looks = car->vehicleCustomization.Get()) looks->ResetWheels();
    if (Loaders::ResourcesHolder* h = racer.vehicleHandle.Get()) h->ReleaseInstance();
  }
  if (RaceInformationHud* hud = RaceInformationHud::Instance()) hud->ShowRaceInfoHud(false, this);
  EventSteps::ClearTraffic(kTrafficClearRadius);
  EventSteps::ChangeCamera(CameraMode::Tps);
  if (Vehicles::VehicleHandler* car =
          playerData.vehicleHandler ? playerData.vehicleHandler.Get() : EventSteps::PlayerCar()) {
    car->EnableAi(false);
    car->EnableVehicleControl(true, false, false);
    car->ResetVehicleMotion();
  }
  if (Map::MapManager* map = Map::MapManager::Instance())
    map->SetActiveRacingEvent(false, eventData ? eventData->entityIndex : 0);
  Unsubscribe();
  EventSteps::SetTrafficDensity(static_cast<float>(_trafficDensity));
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  Loaders::ResourcesHolder* handle = locations ? locations->raceHandle.Get() : nullptr;
  // When the locations manager's holder created this object, the release goes through that holder
  // so it does not keep a reference to a destroyed race. A race placed by other means is destroyed
  // directly.
  if (handle && handle->instance.Get() == &GetGameObject()) handle->ReleaseInstance();
  else Engine::Destroy(&GetGameObject());
}

void RaceEvent::ClickToSpawnSpawnPoint(float x, float y, float z) {
  const Engine::Vector3 at{x, y, z};
  // Numbers start at 1: with three slots present the new one is SpawnPoint_4. It is appended to
  // the list, so it becomes the last grid slot.
  const std::string name = "SpawnPoint_" + std::to_string(spawnPoints.size() + 1);
  const Engine::GameObject* prefab = Engine::Resources::Load(GetWorld(), "RacingEvents/SpawnPoint");
  Engine::GameObject* point = prefab ? Engine::Instantiate(*prefab, at, Engine::Quaternion::identity)
                                     : Engine::GameObject::Create(GetWorld(), name);
  // The fallback object is created without a position, so the position is set here for both cases.
  point->GetTransform().SetPosition(at);
  point->GetTransform().SetParent(&GetTransform(), true);
  point->SetName(name);
  spawnPoints.push_back({name, Engine::Ref<Engine::Transform>(&point->GetTransform())});
}

void RaceEvent::ClickToSpawnRaceStartTrigger(float x, float y, float z) {
  const Engine::Vector3 at{x, y, z};
  const Engine::GameObject* prefab = Engine::Resources::Load(GetWorld(), "RacingEvents/RacingEvent_Trigger");
  const std::string name = "RacingEvent_Trigger_" + std::to_string(eventData ? eventData->entityIndex : 0);
  Engine::GameObject* trigger = prefab ? Engine::Instantiate(*prefab, at, Engine::Quaternion::identity)
                                       : Engine::GameObject::Create(GetWorld(), name);
  trigger->GetTransform().SetPosition(at);
  // The trigger is attached beside the race, not below it, so it is not removed along with the
  // race object.
  trigger->GetTransform().SetParent(GetTransform().Parent(), true);
  trigger->SetName(name);
}

}  // namespace GameAssets::Scripts::Racing
