#include "app/HeadlessRace.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "data/game/AiData.h"
#include "data/game/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/VehicleController.h"
#include "progress/economy/EconomyManager.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "vehicles/VehicleHandler.h"
#include "vehicles/autopilot/AiCarController.h"
#include "vehicles/autopilot/AiCommands.h"
#include "vehicles/autopilot/IRaceServices.h"
#include "vehicles/autopilot/Obstacle.h"
#include "vehicles/events/RaceEvent.h"
#include "vehicles/racing/RaceManager.h"
#include "vehicles/racing/RacePlaceCars.h"
#include "vehicles/racing/RaceRecords.h"
#include "vehicles/tools/Extensions.h"

namespace GameAssets::Scripts::Data {

namespace {

using AutoPilot::AiCarController;

constexpr const char* kAiTuningRecord = "DefaultAi";
constexpr const char* kSpawnPoints = "SpawnPoints";
constexpr float kDefaultCatchUp = 30;  // m/s, the economy's default

// The race as the cars and the car handlers see it: its template, and the start signal given
// by its standings.
class HeadlessRaceEvent : public Racing::RaceEvent {
 public:
  bool CanRace() const override {
    const Racing::RaceManager* m = pelkManager.Get();
    return m && m->pelkStatistics && m->pelkStatistics->canRace;
  }
};

// The driving-AI tuning of the content and the economy's catch-up, for the race's cars.
class ContentRaceServices : public Managers::IRacePlayerManager, public Managers::IRaceEconomy {
 public:
  explicit ContentRaceServices(Engine::World& world) : world_(world) {
    if (const AiData* record = Engine::Resources::Load<AiData>(world, kAiTuningRecord)) tuning_ = *record;
    world.RegisterSingle<Managers::IRacePlayerManager>(this);
    world.RegisterSingle<Managers::IRaceEconomy>(this);
  }
  ~ContentRaceServices() override {
    world_.UnregisterSingle<Managers::IRacePlayerManager>(this);
    world_.UnregisterSingle<Managers::IRaceEconomy>(this);
  }
  ContentRaceServices(const ContentRaceServices&) = delete;
  ContentRaceServices& operator=(const ContentRaceServices&) = delete;

  const AiData& AiTuning() const override { return tuning_; }
  int32_t OnRespawnObstaclesMask() const override { return Engine::LayerMasks::AllLayers; }
  int32_t ObstacleSensorDetectionMask() const override { return 1 << AutoPilot::Obstacle::kObstacleLayer; }
  float AdjustDesiredSpeed() const override {
    const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
    return economy ? economy->AdjustDesiredSpeed() : kDefaultCatchUp;
  }

 private:
  Engine::World& world_;
  AiData tuning_;
};

struct RaceCar {
  Racing::RuntimeRacer racer;
  Engine::GameObject* object = nullptr;
  bool wasAheadOfPlayer = false;
};

// Keeps to the racing line at a modest pace: the steering its own race controller works out,
// the throttle by speed.
void ScriptPlayer(Engine::VehicleController& controller, AiCarController& ai) {
  controller.playerInput = [car = Engine::Ref<Engine::VehicleController>(&controller),
                            race = Engine::Ref<AiCarController>(&ai)] {
    Engine::VehicleInputs in;
    const Engine::VehicleController* c = car.Get();
    const AiCarController* a = race.Get();
    if (!c || !a) return in;
    in.steer =
        std::clamp(a->calculatedSteering, -AutoPilot::AiCommands::kMaxSteering, AutoPilot::AiCommands::kMaxSteering);
    in.throttle = c->Speed() < HeadlessRace::kPlayerSpeedKmh ? 0.6f : 0.0f;
    return in;
  };
}

std::vector<Racing::RaceSpawnPoint> SpawnPoints(Engine::GameObject& track) {
  std::vector<Racing::RaceSpawnPoint> slots;
  const Engine::Transform* container = track.GetTransform().Find(kSpawnPoints);
  if (!container) return slots;
  for (Engine::Transform* slot : container->Children())
    slots.push_back({slot->GetGameObject().Name(), Engine::Ref<Engine::Transform>(slot)});
  return slots;
}

// The profile's current car first, then the others in record order.
std::vector<VehicleData*> CarsInOrder(Engine::World& world) {
  std::vector<VehicleData*> cars = Engine::Resources::LoadAll<VehicleData>(world);
  const Progress::DataHolder* holder = Progress::DataHolder::Instance();
  if (holder) {
    auto current = std::find_if(cars.begin(), cars.end(),
                                [&](const VehicleData* c) { return c->entityIndex == holder->GetVehicleActive(); });
    if (current != cars.end()) std::rotate(cars.begin(), current, current + 1);
  }
  return cars;
}

}  // namespace

HeadlessRace::Result HeadlessRace::Run(Engine::World& world, const std::string& track, const std::string& playerName,
                                       float maxSeconds) {
  Engine::World::Scope scope(world);
  Result result;
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Engine::GameObject* trackTemplate = Engine::Resources::Load(world, track);
  if (!locations) result.error = "there is no locations registry";
  else if (!trackTemplate || !trackTemplate->GetComponent<Racing::RaceManager>())
    result.error = "there is no race track '" + track + "'";
  else if (locations->currentRacingEvent) result.error = "another race is running";
  if (!result.error.empty()) return result;

  ContentRaceServices services(world);
  Engine::GameObject* eventObject = Engine::GameObject::Create(world, "RaceEvent");
  auto* event = eventObject->AddComponent<HeadlessRaceEvent>();
  locations->currentRacingEvent = event;
  Engine::GameObject* trackObject = Engine::Instantiate(*trackTemplate);
  auto* manager = trackObject->GetComponent<Racing::RaceManager>();
  event->pelkManager = manager;
  Racing::RaceStatistics* statistics = manager->pelkStatistics.Get();
  Racing::RacePlaceCars* placeCars = manager->pelkPlaceCars.Get();
  const std::vector<Racing::RaceSpawnPoint> slots = SpawnPoints(*trackObject);

  std::vector<RaceCar> cars;
  const auto cleanUp = [&] {
    for (RaceCar& car : cars) Engine::Destroy(car.object);
    Engine::Destroy(trackObject);
    Engine::Destroy(eventObject);
    locations->currentRacingEvent = nullptr;
    world.Step(kStep);
  };
  if (!statistics || !placeCars || !manager->pelkwpManager || slots.empty()) {
    result.error = "the track '" + track + "' lacks its standings, car placing, waypoints or spawn points";
    cleanUp();
    return result;
  }

  const std::vector<VehicleData*> records = CarsInOrder(world);
  for (VehicleData* record : records) {
    if (cars.size() >= slots.size() || cars.size() > static_cast<size_t>(kMaxAiCars)) break;  // player + AI
    const Engine::GameObject* carTemplate = Engine::Resources::Load(world, record->entityPrefabName);
    if (!carTemplate || !carTemplate->GetComponent<AiCarController>()) continue;
    const Racing::RaceSpawnPoint& slot = slots[cars.size()];
    RaceCar car;
    car.racer.isPlayer = cars.empty();
    car.racer.racerName = car.racer.isPlayer ? playerName : record->Id();
    car.racer.assetReference = record->entityPrefabName;
    car.racer.spawnPoint = slot.transform;
    car.object = Engine::Instantiate(*carTemplate, slot.transform->Position(), slot.transform->Rotation());
    car.racer.vehicleHandler = car.object->GetComponent<Vehicles::VehicleHandler>();
    car.racer.vehicleAi = car.object->GetComponent<AiCarController>();
    car.racer.vehicleHandler->isPlayerVehicle = car.racer.isPlayer;
    car.racer.vehicleHandler->Initialize();
    car.racer.vehicleHandler->EnableVehicleControl(false, false, false);  // until the release
    car.racer.isReady = true;
    cars.push_back(std::move(car));
  }
  if (cars.size() < 2) {
    result.error = "fewer than two race cars could be placed";
    cleanUp();
    return result;
  }

  // Registered as the race event does: the player first, each car set up right after.
  AiCarController* player = cars.front().racer.vehicleAi.Get();
  statistics->playerCarController = player;
  placeCars->AddNewPlayerCar(player, playerName);
  player->Initialize();
  if (auto* controller = cars.front().racer.vehicleHandler->carController.Get()) ScriptPlayer(*controller, *player);
  for (size_t i = 1; i < cars.size(); ++i) {
    Racing::RacePlaceCars::AddNewAiCar(cars[i].racer.vehicleAi.Get(), cars[i].racer.racerName);
    cars[i].racer.vehicleAi->Initialize();
  }

  bool released = false;
  const auto startListener = statistics->onRaceStart.Add([&] {
    released = true;
    for (RaceCar& car : cars) car.racer.vehicleHandler->EnableVehicleControl(true, true, false);
  });
  statistics->canRace = false;
  statistics->startRaceManually = false;
  statistics->StartTheRace();

  const auto maxFrames = static_cast<int32_t>(std::lround(maxSeconds / kStep));
  for (; result.frames < maxFrames; ++result.frames) {
    world.Step(kStep);
    if (!released) {
      ++result.releasedAfterFrames;
      for (RaceCar& car : cars) car.wasAheadOfPlayer = car.racer.vehicleAi->racePosition < player->racePosition;
      continue;
    }
    bool allFinished = true;
    for (size_t i = 1; i < cars.size(); ++i) {
      AiCarController* ai = cars[i].racer.vehicleAi.Get();
      const bool ahead = ai->racePosition < player->racePosition;
      if (ahead && !cars[i].wasAheadOfPlayer && !player->endRace) {
        const Engine::Vector3 beside = player->GetTransform().InverseTransformPoint(ai->GetTransform().Position());
        result.overtakes.push_back({cars[i].racer.racerName, beside.x < 0, -ai->currentDistance});
      }
      cars[i].wasAheadOfPlayer = ahead;
      allFinished = allFinished && ai->endRace;
    }
    if (allFinished && player->endRace) {
      result.allFinished = true;
      ++result.frames;
      break;
    }
  }
  statistics->onRaceStart.Remove(startListener);

  for (const Engine::Ref<AiCarController>& ref : statistics->opponentsVar) {
    const AiCarController* ai = ref.Get();
    if (!ai) continue;
    Racer racer;
    for (const RaceCar& car : cars)
      if (car.racer.vehicleAi.Get() == ai) {
        racer.name = car.racer.racerName;
        racer.car = car.racer.assetReference;
        racer.player = car.racer.isPlayer;
      }
    racer.finished = ai->endRace;
    racer.totalTime = ai->totalTime;
    racer.position = ai->racePosition;
    result.standings.push_back(racer);
  }
  cleanUp();
  return result;
}

std::string HeadlessRace::Describe(const std::string& track, const Result& result) {
  std::ostringstream out;
  if (!result.error.empty()) {
    out << "Race on " << track << " not run: " << result.error;
    return out.str();
  }
  out << "Race on " << track << ": " << result.standings.size() << " cars released after " << result.releasedAfterFrames
      << " frames of countdown, " << result.frames << " frames in all";
  for (const Overtake& o : result.overtakes)
    out << "\nOvertake: " << o.by << " passed the player on the " << (o.onLeft ? "left" : "right") << ", "
        << static_cast<int32_t>(std::lround(o.atDistance)) << " m into the race";
  out << "\nFinish:";
  for (const Racer& r : result.standings) {
    out << " " << r.position << ". " << r.name << (r.player ? " (player)" : "") << " ";
    out << (r.finished ? Tools::Extensions::TimeFormat(r.totalTime) : std::string("did not finish"));
    if (&r != &result.standings.back()) out << ",";
  }
  return out.str();
}

}  // namespace GameAssets::Scripts::Data
