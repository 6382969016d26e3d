// A race on the shipped oval: 20 AI cars of the shipped car templates (their race controllers
// driving, the obstacle sensors casting) and one player car, plus 10 traffic cars weaving on
// the infield, for 30 simulated seconds from the release. Reported as simulated seconds per
// wall second (real_time_factor, goal: 50 or more on one core) beside the same scene with the
// race controllers off and the same cars held on fixed inputs; ai_x_off is the ratio of the
// two real-time factors.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "definitions/driving/VehicleData.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleFactory.h"
#include "progress/map/LocationsManager.h"
#include "support/FakeRaceServices.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/events/RaceEvent.h"
#include "systems/racing/RaceManager.h"
#include "systems/racing/RacePlaceCars.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/input/ScriptedCarInput.h"

namespace {

namespace Racing = GameAssets::Scripts::Racing;
using GameAssets::Scripts::AutoPilot::AiCarController;
using GameAssets::Scripts::Vehicles::VehicleHandler;

constexpr int kAiCars = 20;
constexpr int kTrafficCars = 10;
constexpr float kStep = 0.02f;
constexpr int kSteps = 1500;  // 30 s

// A race event that takes its answer from the race's own `canRace` flag. It says no as long as the
// manager or its statistics are absent, as before the track is loaded.
struct BenchRace : Racing::RaceEvent {
  bool CanRace() const override {
    const Racing::RaceManager* m = pelkManager.Get();
    return m && m->pelkStatistics && m->pelkStatistics->canRace;
  }
};

// Two columns on the start straight, the player's car in front.
Engine::Vector3 GridSlot(int i) {
  // Cars 0 and 1 share the front row at z = -20, and each later pair stands 8 further back: car 5
  // gets x = 52.5, z = -36, and car 20, the last, z = -100.
  return {i % 2 == 0 ? 47.5f : 52.5f, 0.6f, -20.0f - static_cast<float>(i / 2) * 8.0f};
}

struct RaceScene {
  Engine::World world;
  // Declared between `world` and `services` on purpose: members are built in this order and
  // destroyed in reverse, so the world exists before both and outlives them. As a member, the
  // scope stays open through Run() too.
  Engine::World::Scope scope{world};
  TestSupport::FakeRaceServices services{world};

  explicit RaceScene(bool aiOn) {
    GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    Engine::GameObject* go = Engine::GameObject::Create(world, "Locations");
    auto* locations = go->AddComponent<GameAssets::Scripts::Managers::LocationsManager>();
    world.RegisterSingle(locations);
    // With no countdown, the single step at the end of the constructor releases the cars, so the
    // timed steps start with the race already on.
    locations->vehicleEventStartCounter = 0;
    auto* event = go->AddComponent<BenchRace>();
    locations->currentRacingEvent = event;
    Engine::GameObject* track = Engine::Instantiate(*Engine::Resources::Load(world, "OvalTrack"));
    auto* manager = track->GetComponent<Racing::RaceManager>();
    event->pelkManager = manager;

    const auto records = Engine::Resources::LoadAll<GameAssets::Scripts::Data::VehicleData>(world);
    // The bound is inclusive: car 0 is the player's, 1 to 20 are the AI cars.
    for (int i = 0; i <= kAiCars; ++i) {
      // Reuses the records in turn when there are fewer than cars: with 8, car 8 gets record 0
      // again. At least one must have loaded, since the modulo divides by their count.
      const auto* record = records[static_cast<size_t>(i) % records.size()];
      Engine::GameObject* car = Engine::Instantiate(*Engine::Resources::Load(world, record->entityPrefabName),
                                                    GridSlot(i), Engine::Quaternion::identity);
      auto* handler = car->GetComponent<VehicleHandler>();
      auto* ai = car->GetComponent<AiCarController>();
      handler->isPlayerVehicle = i == 0;
      handler->Initialize();
      handler->EnableVehicleControl(true, true, false);
      if (i == 0) {
        manager->pelkStatistics->playerCarController = ai;
        manager->pelkPlaceCars->AddNewPlayerCar(ai, "Player");
        handler->carController->inputs.throttle = 0.5f;
      } else {
        Racing::RacePlaceCars::AddNewAiCar(ai, record->Id());
      }
      ai->Initialize();
      // Switched off only after the car has been entered in the race and initialised, so both
      // scenes are set up alike. The player's car is left out because it holds the same fixed
      // throttle in both.
      if (!aiOn && i > 0) {
        ai->SetEnabled(false);
        handler->aiInputs.throttle = 0.6f;
      }
    }
    // Traffic on the infield, weaving.
    for (int i = 0; i < kTrafficCars; ++i) {
      // Two rows of five: car 7 stands at x = 0, z = -30.
      const Engine::Vector3 at{-20.0f + static_cast<float>(i % 5) * 10.0f, 0.6f,
                               -60.0f + static_cast<float>(i / 5) * 30.0f};
      Engine::GameObject* traffic = Engine::VehicleFactory::CreateCar(world, {}, at, Engine::Quaternion::identity);
      auto* car = traffic->GetComponent<Engine::VehicleController>();
      car->externalController = true;
      car->StartEngine(true);
      const float phase = static_cast<float>(i);
      // The script outlives this loop pass, so it captures the world's address and the phase by
      // value. Steering follows simulated time, which gives both scenes the same weaving input
      // whatever the machine's speed; the phase keeps the cars out of step with each other.
      GameAssets::Scripts::Input::ScriptedCarInput::Of(*car).script = [w = &world,
                                                                       phase](const Engine::VehicleController&) {
        Engine::VehicleInputs in;
        in.throttle = 0.3f;
        in.steer = 0.8f * std::sin(w->GetTime().time * 0.7f + phase);
        return in;
      };
    }
    manager->pelkStatistics->StartTheRace();
    world.Step(kStep);  // released: the countdown is 0
  }

  // Returns wall seconds for the 1500 steps. The scene is not put back, so a second call would go
  // on from where the first ended.
  double Run() {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) world.Step(kStep);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
};

void BM_Race20AiCarsWithTraffic(benchmark::State& state) {
  double race = 0, off = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RaceScene withAi(true);
    state.ResumeTiming();
    race += withAi.Run();
    state.PauseTiming();
    // Built only after the first run is over. Both scenes last until the end of the iteration and
    // are destroyed in reverse order, so their scopes close properly nested.
    RaceScene withoutAi(false);
    state.ResumeTiming();
    off += withoutAi.Run();
  }
  // Two iterations of 1500 steps of 0.02 s make 60 simulated seconds. If the AI runs took 1 s and
  // the others 0.8 s, the factors are 60 and 75, and `ai_x_off` is 0.8: below 1 means the
  // controllers cost time.
  const double simulated = static_cast<double>(state.iterations()) * kSteps * kStep;
  state.counters["real_time_factor"] = race > 0 ? simulated / race : 0;
  state.counters["baseline_real_time_factor"] = off > 0 ? simulated / off : 0;
  state.counters["ai_x_off"] = race > 0 && off > 0 ? (simulated / race) / (simulated / off) : 0;
}
BENCHMARK(BM_Race20AiCarsWithTraffic)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
