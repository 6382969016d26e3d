// Visibility by the camera: 500 models each with a box and two renderers, the controllers' per-frame
// test against a plain loop of the same box tests, both in each iteration. The counter
// controllers_x_plain is the ratio of the two (goal: within 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Renderer.h"
#include "systems/camera/CameraController.h"
#include "systems/camera/VisibilityController.h"
#include "systems/tools/Utilities.h"

namespace {

using GameAssets::Scripts::Cameras::CameraController;
using GameAssets::Scripts::Cameras::VisibilityController;

// Times two ways of testing one camera position against the same boxes, using its own clock
// readings inside each iteration. Models builds the scene once and is shared by both loops, which
// replay the same rig path from frame 0. Moving the rig is inside both timed parts, so its cost is
// in both figures and pulls their ratio slightly towards 1.
constexpr int kModels = 500;
constexpr int kFrames = 200;

// Member order matters: the initialisers run from top to bottom, so the world and its scope exist
// before the rig is created in it, and they are destroyed after the pointer lists.
struct Models {
  Engine::World world;
  Engine::World::Scope scope{world};
  CameraController* rig = Engine::GameObject::Create(world, "Rig")->AddComponent<CameraController>();
  std::vector<VisibilityController*> controllers;
  std::vector<Engine::BoxCollider*> boxes;

  Models() {
    for (int i = 0; i < kModels; ++i) {
      Engine::GameObject* go = Engine::GameObject::Create(world, "Model");
      // A grid of 25 columns by 20 rows, 4 apart: model 27 lands at x = 8, z = 4.
      go->GetTransform().SetPosition({static_cast<float>(i % 25) * 4.0f, 0, static_cast<float>(i / 25) * 4.0f});
      auto* box = go->AddComponent<Engine::BoxCollider>();
      box->SetSize({2, 2, 2});
      auto* controller = go->AddComponent<VisibilityController>();
      for (int r = 0; r < 2; ++r) controller->entityRenderers.push_back({go->AddComponent<Engine::Renderer>(), false});
      controllers.push_back(controller);
      boxes.push_back(box);
    }
    // One step before any timing, so start-up work of the new components stays out of the first
    // measured loop.
    world.Step(0.02f);
  }
  // The rig walks across the grid so that models hide and show again.
  void PlaceRig(int frame) {
    // The two remainders wrap at different frames, so the path is not one repeated diagonal. Frame
    // 4 is at the centre of model 26, frame 2 lies in the gap between boxes, and frame 100 jumps
    // to x = 0, z = 20.
    rig->CacheTransform().SetPosition({static_cast<float>(frame % 100), 0, static_cast<float>(frame % 80)});
  }
};

void BM_Visibility500(benchmark::State& state) {
  Models models;
  double controllers = 0, plain = 0;
  size_t inside = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
      models.PlaceRig(f);
      for (VisibilityController* c : models.controllers) c->Refresh(models.rig);
    }
    auto t1 = std::chrono::steady_clock::now();
    controllers += std::chrono::duration<double, std::nano>(t1 - t0).count();
    t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
      models.PlaceRig(f);
      const Engine::Vector3 camera = models.rig->CacheTransform().Position();
      for (const Engine::BoxCollider* box : models.boxes)
        inside += GameAssets::Scripts::Tools::Utilities::ContainsPoint(box->GetTransform(), box->Center(), box->Size(),
                                                                       camera);
    }
    t1 = std::chrono::steady_clock::now();
    plain += std::chrono::duration<double, std::nano>(t1 - t0).count();
    // Using the count keeps the compiler from dropping the plain loop as work without a result.
    benchmark::DoNotOptimize(inside);
  }
  state.counters["controllers_x_plain"] = plain > 0 ? controllers / plain : 0;
  // One iteration makes 200 x 500 = 100,000 refreshes, so 2 ms spent in them reads as 20 ns each.
  state.counters["ns_per_controller"] = controllers / static_cast<double>(state.iterations()) / kFrames / kModels;
  state.counters["ns_per_plain_test"] = plain / static_cast<double>(state.iterations()) / kFrames / kModels;
}
BENCHMARK(BM_Visibility500)->Unit(benchmark::kMillisecond);

}  // namespace
