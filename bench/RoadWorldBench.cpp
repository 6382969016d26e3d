// Frames per second of the open world in the game's window (run under scripts/xvfb-test, Mesa's
// software renderer): the game started as the windowed client starts it, taken through the menu
// into the open world, with 20 cars of the content parked along the road, each frame one fixed
// step. The baseline is the same world stepped with rendering switched off, in the same run; the
// ratio is printed as frame_per_simulation, with both frame times and whether every frame stayed
// at one fixed step.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/HeadlessGameStart.h"
#include "app/SinglePlayerGameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StorageService.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WindowRenderer.h"
#include "progress/world/SceneLoaderManager.h"
#include "screens/menus/MainMenuScreen.h"

namespace {

using GameAssets::Scripts::Data::HeadlessGameStart;
using GameAssets::Scripts::Managers::ActiveScene;
using GameAssets::Scripts::Managers::SceneLoaderManager;

constexpr int kCars = 20;
constexpr int kStageFrames = 1800;

bool SceneIdle(ActiveScene scene) {
  const SceneLoaderManager* scenes = SceneLoaderManager::Instance();
  return scenes && scenes->currentActiveScene == scene && !scenes->processing;
}

struct Road {
  Engine::GameWindow window{Options()};
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("road-bench-" + std::to_string(::getpid()));
  Engine::World world;
  Engine::World::Scope scope{world};
  std::unique_ptr<GameAssets::Scripts::Data::SinglePlayerGameSession> session;
  Engine::WindowRenderer renderer{ROADHAVEN_CONTENT_DIR};
  bool ready = false;

  static Engine::WindowOptions Options() {
    Engine::WindowOptions o;
    o.title = "Roadhaven bench";
    o.vSync = false;
    return o;
  }

  Road() {
    std::filesystem::create_directories(data);
    if (!HeadlessGameStart::LoadContent(world, ROADHAVEN_CONTENT_DIR).Ok()) return;
    world.Service<Engine::StorageService>().SetRoot(data);
    HeadlessGameStart::CreateManagers(world);
    HeadlessGameStart::CreatePlayerManager(world);
    HeadlessGameStart::CreateControls(world);
    session = HeadlessGameStart::CreateSession(world);
    HeadlessGameStart::CreateScreens(world);
    world.Step(Engine::Time::FixedDeltaTime());
    HeadlessGameStart::LoadProfile(world, "Bench");
    Engine::SceneManager::Of(world).LoadSceneAsync("Boot", Engine::LoadSceneMode::Single);
    if (!StepUntil([] {
          return SceneIdle(ActiveScene::MainMenu) && GameAssets::Scripts::Interface::MainMenuScreen::Instance();
        }))
      return;
    GameAssets::Scripts::Interface::MainMenuScreen::Instance()->ButtonOpenWorld();
    if (!StepUntil([] { return SceneIdle(ActiveScene::GamePlay); })) return;
    ParkCars();
    ready = true;
  }
  ~Road() {
    session.reset();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }

  template <class Done>
  bool StepUntil(Done done) {
    for (int frame = 0; frame < kStageFrames; ++frame) {
      if (done()) return true;
      world.Step(Engine::Time::FixedDeltaTime());
    }
    return false;
  }

  void ParkCars() {
    const char* kinds[] = {"CarHatchback", "CarRoadster", "CarVoltCoupe", "CarVoltSedan"};
    for (int i = 0; i < kCars; ++i) {
      Engine::GameObject* prototype = Engine::Resources::Load(world, kinds[i % 4]);
      if (!prototype) continue;
      Engine::GameObject* car = Engine::Instantiate(*prototype);
      car->GetTransform().SetPosition({static_cast<float>(i % 5) * 6 - 12, 0.5f, static_cast<float>(i / 5) * 8 + 10});
    }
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
  if (!road.ready) {
    state.SkipWithError("the open world did not come up");
    return;
  }
  double drawn = 0, simulated = 0;
  int frames = 0;
  bool oneStep = true;
  for (auto _ : state) {
    for (int i = 0; i < 30; ++i) {
      drawn += road.Frame(true, oneStep);
      simulated += road.Frame(false, oneStep);
      ++frames;
    }
  }
  state.counters["frame_ms"] = drawn / frames * 1e3;
  state.counters["fps"] = frames / drawn;
  state.counters["simulation_ms"] = simulated / frames * 1e3;
  state.counters["frame_per_simulation"] = drawn / simulated;
  state.counters["fixed_step_held"] = oneStep ? 1 : 0;
}
BENCHMARK(BM_RoadWorldFrame_Ratio)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
