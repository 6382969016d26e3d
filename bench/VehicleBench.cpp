// Car physics: 50 cars driving (throttle, weaving) for 60 simulated seconds at the fixed step,
// reported as simulated seconds per wall second (real-time factor; the goal is 50 or more on
// one core). The baseline is the same world with 50 plain boxes sliding on the track, so the
// ratio shows what the vehicle model costs over bare rigid bodies.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleFactory.h"
#include "ui/input/ScriptedCarInput.h"

namespace {

// Each benchmark builds a new world per iteration with the timer paused, on the same track and
// start slots, and differs only in what it places on those slots. RunSeconds then advances that
// world by the fixed step count and returns the elapsed wall time. These times are summed apart
// from the library's own timing, so the counter leaves out world teardown, which falls after
// timing resumes.
constexpr int kCars = 50;
constexpr float kStep = 0.02f;
constexpr int kSteps = 3000;  // 60 s

void AddTrack(Engine::World& world) {
  Engine::GameObject* ground = Engine::GameObject::Create(world, "Track");
  // With a height of 1, a centre at -0.5 puts the track's top face at y = 0, just under the slots'
  // 0.6.
  ground->GetTransform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<Engine::BoxCollider>()->SetSize({6000, 1, 6000});
}

// Ten columns 12 apart, centred on x = 0, with rows 15 apart by integer division: i = 23 is column
// 3, row 2, so x = 36 - 54 = -18 and z = 30.
Engine::Vector3 Slot(int i) {
  return {static_cast<float>(i % 10) * 12.0f - 54.0f, 0.6f, static_cast<float>(i / 10) * 15.0f};
}

double RunSeconds(Engine::World& world) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kSteps; ++i) world.Step(kStep);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_Vehicles50(benchmark::State& state) {
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Engine::World world;
    Engine::World::Scope scope(world);
    AddTrack(world);
    Engine::VehicleSetup setup;
    setup.withWheelModels = true;
    for (int i = 0; i < kCars; ++i) {
      Engine::GameObject* go = Engine::VehicleFactory::CreateCar(world, setup, Slot(i), Engine::Quaternion::identity);
      auto* car = go->GetComponent<Engine::VehicleController>();
      car->externalController = true;
      car->StartEngine(true);
      const float phase = static_cast<float>(i);
      // The phase is copied because it ends with this loop pass; the world is held by reference
      // and must outlive the script.
      GameAssets::Scripts::Input::ScriptedCarInput::Of(*car).script = [&world,
                                                                       phase](const Engine::VehicleController&) {
        Engine::VehicleInputs in;
        in.throttle = 0.8f;
        // Simulated time drives the weave, so it does not depend on machine speed. One cycle takes
        // about 12.6 s, and neighbouring cars are one radian apart.
        in.steer = 0.4f * std::sin(world.GetTime().time * 0.5f + phase);
        return in;
      };
    }
    state.ResumeTiming();
    wall += RunSeconds(world);
    simulated += kSteps * kStep;
  }
  state.counters["real_time_factor"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_Vehicles50)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_Boxes50Baseline(benchmark::State& state) {
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Engine::World world;
    Engine::World::Scope scope(world);
    AddTrack(world);
    for (int i = 0; i < kCars; ++i) {
      Engine::GameObject* go = Engine::GameObject::Create(world, "Box");
      go->GetTransform().SetPosition(Slot(i));
      go->AddComponent<Engine::BoxCollider>()->SetSize({1.8f, 0.7f, 4.2f});
      auto* body = go->AddComponent<Engine::Rigidbody>();
      body->SetMass(1400);
      // No script drives the boxes, so their sliding starts from this velocity alone.
      body->SetVelocity({0, 0, 10});
    }
    state.ResumeTiming();
    wall += RunSeconds(world);
    simulated += kSteps * kStep;
  }
  state.counters["real_time_factor"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_Boxes50Baseline)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
