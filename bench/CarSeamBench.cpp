// The car seam's cost per physics step: 50 cars configured through the car handler and
// customisation (AI inputs through the handler in a running race, the preset, parts and damage
// hooked up) against the same 50 configured cars with their handlers switched off, driven with
// the same inputs straight on the engine controller; both in each iteration. The counter
// handler_x_bare is the ratio of the two (goal: within 1.2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "definitions/driving/VehicleData.h"
#include "engine/core/Engine.h"
#include "engine/vehicle/VehicleController.h"
#include "progress/map/LocationsManager.h"
#include "support/ConfiguredCar.h"
#include "support/FakeCarServices.h"
#include "support/VehicleTestWorld.h"
#include "systems/events/RaceEvent.h"

namespace {

constexpr int kCars = 50;
constexpr float kStep = 0.02f;
constexpr int kSteps = 1500;  // 30 s

struct RunningRace : GameAssets::Scripts::Racing::RaceEvent {
  bool CanRace() const override { return true; }
};

Engine::Vector3 Slot(int i) {
  return {static_cast<float>(i % 10) * 12.0f - 54.0f, 0.6f, static_cast<float>(i / 10) * 15.0f - 300.0f};
}

double Run(Engine::World& world) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kSteps; ++i) world.Step(kStep);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// 50 configured cars; with `throughHandler` false their handlers are off and the controller
// takes the same inputs directly.
double ConfiguredCars(bool throughHandler) {
  Engine::test::VehicleTestWorld track;
  TestSupport::FakeCarServices services(track.world);
  Engine::GameObject* go = Engine::GameObject::Create(track.world, "Locations");
  auto* locations = go->AddComponent<GameAssets::Scripts::Managers::LocationsManager>();
  track.world.RegisterSingle(locations);
  locations->currentRacingEvent = go->AddComponent<RunningRace>();
  GameAssets::Scripts::Data::VehicleData record = TestSupport::HatchbackRecord();
  for (int i = 0; i < kCars; ++i) {
    const TestSupport::ConfiguredCar car = TestSupport::MakeConfiguredCar(track.world, &record, false, Slot(i));
    car.handler->EnableVehicleControl(true, true, false);
    const float steer = i % 2 == 0 ? 0.2f : -0.2f;
    if (throughHandler) {
      car.handler->aiInputs.throttle = 0.8f;
      car.handler->aiInputs.steer = steer;
      continue;
    }
    car.handler->SetEnabled(false);
    car.controller->inputs.throttle = 0.8f;
    car.controller->inputs.steer = steer;
  }
  return Run(track.world);
}

void BM_CarSeam50(benchmark::State& state) {
  double handler = 0, bare = 0;
  for (auto _ : state) {
    handler += ConfiguredCars(true);
    bare += ConfiguredCars(false);
  }
  state.counters["handler_x_bare"] = bare > 0 ? handler / bare : 0;
  state.counters["handler_us_per_step"] = handler / static_cast<double>(state.iterations()) / kSteps * 1e6;
  state.counters["bare_us_per_step"] = bare / static_cast<double>(state.iterations()) / kSteps * 1e6;
}
BENCHMARK(BM_CarSeam50)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
