// Frames per second of the open world in the game's window (run under scripts/xvfb-test, Mesa's
// software renderer): the game started as the windowed client starts it, taken along the start-up
// road (boot, intro, menu, profile) into the open world until play starts, with 20 cars of the content driven round a
// circuit in front of the player and the world's traffic on (a loop lane round the start, the traffic's own cars made
// from the content's car templates), each frame one fixed step. The baseline is the same world stepped with rendering
// switched off, in the same run; the ratio is printed as frame_per_simulation (and drawing's share of a frame as
// drawing_share), with both frame times, whether every
// frame stayed at one fixed step, how many of the 20 cars were moving at the end and how many traffic cars there were.
// Times are wall time: the software renderer draws on threads of its own, which a thread clock would not count.
//
// The same run also draws the world as it looked before the generated models ("before_" counters): every mesh
// an OBJ file gives (cars, buildings, trees, props) drawn as the unit box stretched over that mesh's bounds,
// and every skinned figure as the capsule stretched over its rest mesh's bounds, unposed. After and before
// alternate in blocks of 30 drawn and 30 stepped-only frames; `frame_after_per_before` is the ratio of the
// two drawn frame times and `drawing_after_per_before` that of drawing's part of them.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/render/SkinnedMeshFile.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StorageService.h"
#include "engine/vehicle/TrafficLane.h"
#include "engine/vehicle/TrafficSystem.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/window/ContentFiles.h"
#include "engine/window/GameWindow.h"
#include "engine/window/ObjMeshLoader.h"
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

// `shape` stretched over the box from `lo` to `hi` (a flat side given a centimetre), its normals
// turned as the stretch turns them.
std::shared_ptr<const Engine::Mesh> StretchedOver(const Engine::Mesh& shape, Engine::Vector3 lo, Engine::Vector3 hi) {
  Engine::Vector3 slo = shape.vertices.front(), shi = slo;
  for (const Engine::Vector3& v : shape.vertices) {
    slo = {std::min(slo.x, v.x), std::min(slo.y, v.y), std::min(slo.z, v.z)};
    shi = {std::max(shi.x, v.x), std::max(shi.y, v.y), std::max(shi.z, v.z)};
  }
  const auto scale = [](float from, float to, float sfrom, float sto) {
    return std::max(to - from, 0.01f) / (sto - sfrom);
  };
  const Engine::Vector3 k{scale(lo.x, hi.x, slo.x, shi.x), scale(lo.y, hi.y, slo.y, shi.y),
                          scale(lo.z, hi.z, slo.z, shi.z)};
  auto out = std::make_shared<Engine::Mesh>(shape);
  for (Engine::Vector3& v : out->vertices)
    v = {lo.x + (v.x - slo.x) * k.x, lo.y + (v.y - slo.y) * k.y, lo.z + (v.z - slo.z) * k.z};
  for (Engine::Vector3& n : out->normals) {
    const Engine::Vector3 turned{n.x / k.x, n.y / k.y, n.z / k.z};
    const float length = std::sqrt(turned.x * turned.x + turned.y * turned.y + turned.z * turned.z);
    if (length > 0) n = {turned.x / length, turned.y / length, turned.z / length};
  }
  return out;
}

// `shape` stretched over the bounds of `mesh`; null for a mesh without vertices.
std::shared_ptr<const Engine::Mesh> StandIn(const Engine::Mesh& shape, const Engine::Mesh& mesh) {
  if (mesh.vertices.empty()) return nullptr;
  Engine::Vector3 lo = mesh.vertices.front(), hi = lo;
  for (const Engine::Vector3& v : mesh.vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  return StretchedOver(shape, lo, hi);
}

// The world's look before the generated models, put on and taken off between measured frames. A
// mesh filter naming an OBJ file is given the unit box over that file's bounds as its shared mesh
// (which it draws before the named one); a skinned renderer loses its mesh name and a mesh filter
// on its object draws the capsule over the skin's rest bounds. Primitives, the terrain and the
// meshes the game builds itself (shared meshes) are left as they are. Restore puts every object
// back as it was; Apply again also reaches the objects made since.
class PrimitiveLook {
 public:
  explicit PrimitiveLook(const std::filesystem::path& content) : files_(content) {}

  void Apply(Engine::World& world) {
    for (Engine::MeshFilter* filter : world.FindObjectsOfType<Engine::MeshFilter>(true)) {
      if (filter->sharedMesh || filter->mesh.empty()) continue;
      const StandInOf& box = BoxFor(filter->mesh);
      if (box.mesh) {
        filter->sharedMesh = box.mesh;
        filters_.emplace_back(filter);
        Count(box);
      }
    }
    for (Engine::SkinnedMeshRenderer* renderer : world.FindObjectsOfType<Engine::SkinnedMeshRenderer>(true)) {
      if (renderer->mesh.empty()) continue;
      const StandInOf& capsule = CapsuleFor(renderer->mesh);
      if (!capsule.mesh) continue;
      Count(capsule);
      Engine::GameObject& object = renderer->GetGameObject();
      auto* filter = object.GetComponent<Engine::MeshFilter>();
      if (!filter) filter = object.AddComponent<Engine::MeshFilter>();
      skins_.push_back({Engine::Ref<Engine::SkinnedMeshRenderer>(renderer), renderer->mesh,
                        Engine::Ref<Engine::MeshFilter>(filter), filter->sharedMesh});
      filter->sharedMesh = capsule.mesh;
      renderer->mesh.clear();
    }
  }

  void Restore() {
    trianglesOwn_ = trianglesStandIn_ = 0;
    for (const auto& filter : filters_)
      if (Engine::MeshFilter* f = filter.Get()) f->sharedMesh = nullptr;
    filters_.clear();
    for (const Skin& skin : skins_) {
      if (Engine::SkinnedMeshRenderer* r = skin.renderer.Get()) r->mesh = skin.mesh;
      if (Engine::MeshFilter* f = skin.filter.Get()) f->sharedMesh = skin.shared;
    }
    skins_.clear();
  }

  // How many OBJ files and skinned meshes have a stand-in.
  size_t Kinds() const {
    size_t kinds = 0;
    for (const auto* stands : {&boxes_, &capsules_})
      for (const auto& [name, standIn] : *stands) kinds += standIn.mesh ? 1 : 0;
    return kinds;
  }
  // Renderers given a stand-in and their triangles, theirs and the stand-ins', since the last Restore.
  size_t Swapped() const { return filters_.size() + skins_.size(); }
  size_t TrianglesOwn() const { return trianglesOwn_; }
  size_t TrianglesStandIn() const { return trianglesStandIn_; }

 private:
  struct StandInOf {
    std::shared_ptr<const Engine::Mesh> mesh;
    size_t ownTriangles = 0;
  };
  struct Skin {
    Engine::Ref<Engine::SkinnedMeshRenderer> renderer;
    std::string mesh;
    Engine::Ref<Engine::MeshFilter> filter;
    std::shared_ptr<const Engine::Mesh> shared;
  };

  std::optional<std::string> Text(const std::string& name) const {
    const auto bytes = files_.Read(name);
    if (!bytes) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  }

  // Null for a primitive's name (already the old look) or a file that does not parse.
  void Count(const StandInOf& standIn) {
    trianglesOwn_ += standIn.ownTriangles;
    trianglesStandIn_ += standIn.mesh->triangles.size() / 3;
  }

  const StandInOf& BoxFor(const std::string& name) {
    auto [at, added] = boxes_.try_emplace(name);
    if (added && !Engine::PrimitiveMesh::Named(name)) {
      std::string error;
      const std::optional<std::string> text = Text(name);
      if (const std::shared_ptr<Engine::Mesh> mesh = text ? Engine::ObjMeshLoader::Parse(*text, error) : nullptr)
        at->second = {StandIn(*Engine::PrimitiveMesh::Cube(), *mesh), mesh->triangles.size() / 3};
    }
    return at->second;
  }

  const StandInOf& CapsuleFor(const std::string& name) {
    auto [at, added] = capsules_.try_emplace(name);
    if (added) {
      std::string error;
      const std::optional<std::string> text = Text(name);
      if (const auto skin = text ? Engine::SkinnedMeshFile::Parse(*text, error) : nullptr)
        at->second = {StandIn(*Engine::PrimitiveMesh::Capsule(), skin->rest), skin->rest.triangles.size() / 3};
    }
    return at->second;
  }

  Engine::ContentFiles files_;
  std::map<std::string, StandInOf> boxes_, capsules_;
  size_t trianglesOwn_ = 0, trianglesStandIn_ = 0;
  std::vector<Engine::Ref<Engine::MeshFilter>> filters_;
  std::vector<Skin> skins_;
};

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

// A look's drawn and stepped-only frames, added up.
struct Times {
  double drawn = 0, simulated = 0;
  int frames = 0;
};

void BM_RoadWorldFrame_Ratio(benchmark::State& state) {
  Road road;
  PrimitiveLook primitives(Engine::BuildContentDir());
  Times after, before;
  bool oneStep = true;
  int moving = 0;
  size_t traffic = 0, trafficReal = 0, trafficRealMoving = 0, cameras = 0, skinned = 0;
  size_t swapped = 0, ownTriangles = 0, standInTriangles = 0;
  const bool played = road.Play([&] {
    skinned = road.world.FindObjectsOfType<Engine::SkinnedMeshRenderer>().size();
    for (auto _ : state) {
      for (const bool old : {false, true}) {
        Times& times = old ? before : after;
        // Between looks, one frame off the clock: the static batches are merged again and the
        // meshes uploaded.
        if (old) primitives.Apply(road.world);
        bool untimed = true;
        road.Frame(true, untimed);
        for (int i = 0; i < 30; ++i) {
          if (old) primitives.Apply(road.world);  // the traffic's cars made since
          times.drawn += road.Frame(true, oneStep);
          times.simulated += road.Frame(false, oneStep);
          ++times.frames;
        }
        if (old) {
          swapped = primitives.Swapped();
          ownTriangles = primitives.TrianglesOwn();
          standInTriangles = primitives.TrianglesStandIn();
          primitives.Restore();
        }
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
  const auto report = [&state](const std::string& prefix, const Times& t) {
    state.counters[prefix + "frame_ms"] = t.drawn / t.frames * 1e3;
    state.counters[prefix + "fps"] = t.frames / t.drawn;
    state.counters[prefix + "simulation_ms"] = t.simulated / t.frames * 1e3;
    state.counters[prefix + "frame_per_simulation"] = t.drawn / t.simulated;
    // What drawing takes of a drawn frame: the part the stepped-only world does not spend.
    state.counters[prefix + "drawing_share"] = t.drawn > 0 ? std::max(0.0, t.drawn - t.simulated) / t.drawn : 0;
    state.counters[prefix + "simulation_share"] = t.drawn > 0 ? std::min(1.0, t.simulated / t.drawn) : 0;
  };
  report("", after);
  report("before_", before);
  state.counters["frame_after_per_before"] = after.drawn / before.drawn;
  const double drawingAfter = std::max(0.0, after.drawn - after.simulated);
  const double drawingBefore = std::max(0.0, before.drawn - before.simulated);
  state.counters["drawing_after_per_before"] = drawingBefore > 0 ? drawingAfter / drawingBefore : 0;
  state.counters["stand_in_kinds"] = static_cast<double>(primitives.Kinds());
  state.counters["stand_in_renderers"] = static_cast<double>(swapped);
  state.counters["their_triangles"] = static_cast<double>(ownTriangles);
  state.counters["stand_in_triangles"] = static_cast<double>(standInTriangles);
  state.counters["skinned_renderers"] = static_cast<double>(skinned);
  state.counters["fixed_step_held"] = oneStep ? 1 : 0;
  state.counters["ai_cars_moving"] = moving;
  state.counters["traffic_cars"] = static_cast<double>(traffic);
  state.counters["traffic_real"] = static_cast<double>(trafficReal);
  state.counters["traffic_real_moving"] = static_cast<double>(trafficRealMoving);
  state.counters["cameras"] = static_cast<double>(cameras);
}
BENCHMARK(BM_RoadWorldFrame_Ratio)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
