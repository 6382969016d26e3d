// Frames per second of the open world in the game's window (run under scripts/xvfb-test, Mesa's
// software renderer): the game started as the windowed client starts it, taken along the start-up
// road (boot, intro, menu, profile) into the open world until play starts, with 20 cars of the content driven round a
// circuit in front of the player and the world's traffic on (a loop lane round the start, the traffic's own cars made
// from the content's car templates), each frame one fixed step. The baseline is the same world stepped with rendering
// switched off, in the same run; the ratio is printed as frame_per_simulation (and drawing's share of a frame as
// drawing_share), with both frame times, whether every
// frame stayed at one fixed step, how many of the 20 cars were moving at the end and how many traffic cars there were.
// Times are wall time: the software renderer draws on threads of its own, which a thread clock would not count.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessBoot.h"
#include "app/HeadlessGameStart.h"
#include "app/SinglePlayerGameSession.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StorageService.h"
#include "engine/vehicle/TrafficLane.h"
#include "engine/vehicle/TrafficSystem.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WindowRenderer.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/input/ScriptedCarInput.h"

namespace {

using GameAssets::Scripts::Data::HeadlessGameStart;

constexpr int kCars = 20;
constexpr int kWarmUpFrames = 300;  // the cars get going, the traffic fills
constexpr const char* kKinds[] = {"CarHatchback", "CarRoadster", "CarVoltCoupe", "CarVoltSedan"};

// The AI cars' circuit: a circle in front of the start, clear of the buildings and triggers,
// wide enough to take at its pace without rolling over.
constexpr float kCircuitX = 20, kCircuitZ = 130, kCircuitRx = 40, kCircuitRz = 40;
constexpr int kCircuitPoints = 24;
constexpr float kCircuitKmh = 30;

Engine::Vector3 CircuitPoint(int i) {
  const float a = 2.0f * 3.14159265f * static_cast<float>(i % kCircuitPoints) / kCircuitPoints;
  return {kCircuitX + kCircuitRx * std::cos(a), 0.6f, kCircuitZ + kCircuitRz * std::sin(a)};
}

// Drives a car round the circuit as a computer driver: its physics and control on, steering for
// the next point and taking the one after once within 10 m.
void DriveRound(Engine::VehicleController& controller, int start) {
  if (auto* handler = controller.GetComponent<GameAssets::Scripts::Vehicles::VehicleHandler>()) {
    // A computer's car, as a race sets up its AI racers.
    handler->isPlayerVehicle = false;
    handler->Initialize();
    handler->EnableVehicleControl(true, true, false);
  }
  controller.canControl = true;
  controller.externalController = true;
  controller.StartEngine(true);
  auto next = std::make_shared<int>(start + 1);
  GameAssets::Scripts::Input::ScriptedCarInput::Of(controller).script = [next](const Engine::VehicleController& car) {
    Engine::VehicleInputs in;
    Engine::Vector3 local = car.GetTransform().InverseTransformPoint(CircuitPoint(*next));
    if (std::hypot(local.x, local.z) < 10) {
      ++*next;
      local = car.GetTransform().InverseTransformPoint(CircuitPoint(*next));
    }
    in.steer = std::clamp(std::atan2(local.x, local.z) / 0.6f, -1.0f, 1.0f);
    in.throttle = car.Speed() >= kCircuitKmh ? 0.0f : 0.6f;
    in.brake = car.Speed() > kCircuitKmh + 10 ? 0.5f : 0.0f;
    return in;
  };
}

struct Road {
  Engine::GameWindow window{Options()};
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("road-bench-" + std::to_string(::getpid()));
  Engine::World world;
  Engine::World::Scope scope{world};
  std::unique_ptr<GameAssets::Scripts::Data::SinglePlayerGameSession> session;
  Engine::WindowRenderer renderer{Engine::BuildContentDir()};
  std::vector<Engine::Ref<Engine::VehicleController>> aiCars;
  int trafficMade = 0;
  bool made = false;

  static Engine::WindowOptions Options() {
    Engine::WindowOptions o;
    o.title = "Roadhaven bench";
    o.vSync = false;
    return o;
  }

  Road() {
    std::filesystem::create_directories(data);
    if (!HeadlessGameStart::LoadContent(world, Engine::BuildContentDir()).Ok()) return;
    world.Service<Engine::StorageService>().SetRoot(data);
    HeadlessGameStart::CreateManagers(world);
    HeadlessGameStart::CreatePlayerManager(world);
    HeadlessGameStart::CreateControls(world);
    session = HeadlessGameStart::CreateSession(world);
    HeadlessGameStart::CreateScreens(world);
    world.Step(Engine::Time::FixedDeltaTime());
    HeadlessGameStart::LoadProfile(world, "Bench");
    made = true;
  }

  // Runs the start-up road; once play has started in the open world the cars and the traffic
  // are set going, the frames warm up and `measure` runs. False when the open world never came up.
  bool Play(const std::function<void()>& measure) {
    bool measured = false;
    if (!made) return false;
    GameAssets::Scripts::Data::HeadlessBoot::Run(
        world, "Bench", [](const std::string&) {},
        [this, &measure, &measured] {
          DriveCars();
          TrafficOn();
          for (int frame = 0; frame < kWarmUpFrames; ++frame) world.Step(Engine::Time::FixedDeltaTime());
          measure();
          measured = true;
          return false;  // the road ends here
        });
    return measured;
  }
  ~Road() {
    session.reset();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }

  // The 20 cars spread round the circuit, each heading for the point after its own.
  void DriveCars() {
    for (int i = 0; i < kCars; ++i) {
      Engine::GameObject* prototype = Engine::Resources::Load(world, kKinds[i % 4]);
      if (!prototype) continue;
      const int at = i * kCircuitPoints / kCars;
      const Engine::Vector3 from = CircuitPoint(at), to = CircuitPoint(at + 1);
      // Made at its place: a car made at the origin first lands on the player's car.
      Engine::GameObject* car = Engine::Instantiate(*prototype, from, Engine::Quaternion::LookRotation(to - from));
      if (auto* controller = car->GetComponent<Engine::VehicleController>()) aiCars.emplace_back(controller);
    }
    world.Step(Engine::Time::FixedDeltaTime());  // the cars start
    for (size_t i = 0; i < aiCars.size(); ++i)
      if (Engine::VehicleController* controller = aiCars[i].Get())
        DriveRound(*controller, static_cast<int>(i) * kCircuitPoints / kCars);
  }

  // The traffic of the open world on a loop lane round the start, both ways, its real cars the
  // content's cars. It follows the gameplay camera when the open world gave it one; headless the
  // road makes none, so then it follows a point in front of the start.
  void TrafficOn() {
    auto& traffic = world.Service<Engine::TrafficSystem>();
    const std::vector<Engine::Vector3> loop{{-100, 0.5f, -100}, {100, 0.5f, -100}, {100, 0.5f, 180}, {-100, 0.5f, 180}};
    traffic.AddLane(Engine::TrafficLane(loop, 50, true));
    traffic.AddLane(Engine::TrafficLane({loop.rbegin(), loop.rend()}, 50, true));

    traffic.carFactory = [this](Engine::World& w, const Engine::Vector3& at, const Engine::Quaternion& rotation) {
      Engine::GameObject* prototype = Engine::Resources::Load(w, kKinds[trafficMade++ % 4]);
      Engine::GameObject* car = prototype ? Engine::Instantiate(*prototype, at, rotation) : nullptr;
      if (car) {
        if (auto* handler = car->GetComponent<GameAssets::Scripts::Vehicles::VehicleHandler>()) {
          handler->isPlayerVehicle = false;
          handler->Initialize();
        }
      }
      return car;
    };
    Engine::Transform* follow = traffic.Following();
    if (!follow) {
      Engine::GameObject* focus = Engine::GameObject::Create(world, "TrafficFocus");
      focus->GetTransform().SetPosition({0, 0, 40});
      follow = &focus->GetTransform();
    }
    traffic.ClearAll();
    traffic.Initialize(*follow);  // filled on the lanes at once
  }

  int MovingAiCars() const {
    int moving = 0;
    for (const auto& car : aiCars)
      if (const Engine::VehicleController* c = car.Get(); c && std::abs(c->Speed()) > 5) ++moving;
    return moving;
  }

  // One frame of one fixed step, drawn or not; its seconds, and whether the step ran exactly one
  // physics step.
  double Frame(bool draw, bool& oneStep) {
    const auto steps = world.GetTime().fixedStepCount;
    const auto t0 = std::chrono::steady_clock::now();
    world.Step(Engine::Time::FixedDeltaTime());
    if (draw) {
      renderer.RenderFrame(world);
      Engine::WindowRenderer::ReadPixels(1, 1);  // waits for the frame to be drawn
      window.SwapBuffers();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    oneStep = oneStep && world.GetTime().fixedStepCount == steps + 1;
    return seconds;
  }
};

void BM_RoadWorldFrame_Ratio(benchmark::State& state) {
  Road road;
  double drawn = 0, simulated = 0;
  int frames = 0;
  bool oneStep = true;
  int moving = 0;
  size_t traffic = 0, trafficReal = 0, trafficRealMoving = 0, cameras = 0;
  const bool played = road.Play([&] {
    for (auto _ : state) {
      for (int i = 0; i < 30; ++i) {
        drawn += road.Frame(true, oneStep);
        simulated += road.Frame(false, oneStep);
        ++frames;
      }
    }
    moving = road.MovingAiCars();
    cameras = road.world.FindObjectsOfType<Engine::Camera>().size();
    traffic = road.world.Service<Engine::TrafficSystem>().Cars().size();
    trafficReal = road.world.Service<Engine::TrafficSystem>().RealCarCount();
    for (const Engine::TrafficSystem::Car& car : road.world.Service<Engine::TrafficSystem>().Cars())
      if (const Engine::GameObject* object = car.object.Get())
        if (const auto* c = object->GetComponent<Engine::VehicleController>(); c && std::abs(c->Speed()) > 5)
          ++trafficRealMoving;
  });
  if (!played) {
    state.SkipWithError("the open world did not come up");
    return;
  }
  state.counters["frame_ms"] = drawn / frames * 1e3;
  state.counters["fps"] = frames / drawn;
  state.counters["simulation_ms"] = simulated / frames * 1e3;
  state.counters["frame_per_simulation"] = drawn / simulated;
  // What drawing takes of a drawn frame: the part the stepped-only world does not spend.
  state.counters["drawing_share"] = drawn > 0 ? std::max(0.0, drawn - simulated) / drawn : 0;
  state.counters["fixed_step_held"] = oneStep ? 1 : 0;
  state.counters["ai_cars_moving"] = moving;
  state.counters["traffic_cars"] = static_cast<double>(traffic);
  state.counters["traffic_real"] = static_cast<double>(trafficReal);
  state.counters["traffic_real_moving"] = static_cast<double>(trafficRealMoving);
  state.counters["cameras"] = static_cast<double>(cameras);
}
BENCHMARK(BM_RoadWorldFrame_Ratio)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
