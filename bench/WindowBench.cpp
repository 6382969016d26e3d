// Frame time of the windowed renderer on a virtual display (run under scripts/xvfb-test): 2,000
// static boxes and a canvas of 100 widgets, against drawing the same box triangles as one merged
// mesh in the same run. The goal is at most twice the merged mesh's frame time; the ratio is
// printed as frame_per_merged.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WindowRenderer.h"

namespace {

using namespace Engine;

constexpr int kBoxes = 2000;
constexpr int kWidgets = 100;

Vector3 BoxPosition(int i) { return {static_cast<float>(i % 50) * 2 - 50, -2, static_cast<float>(i / 50) * 2 + 5}; }

void AddCamera(World& world) {
  GameObject* cam = GameObject::Create(world, "Camera");
  cam->AddComponent<Camera>()->farClipPlane = 500;
  cam->GetTransform().SetPosition({0, 10, -10});
  cam->GetTransform().SetEulerAngles({25, 0, 0});
  GameObject* sun = GameObject::Create(world, "Sun");
  sun->AddComponent<Light>();
  sun->GetTransform().SetEulerAngles({50, 30, 0});
}

// The game's scene: each box its own static renderer, under a canvas of images and labels.
void BuildScene(World& world) {
  AddCamera(world);
  for (int i = 0; i < kBoxes; ++i) {
    GameObject* go = GameObject::Create(world, "Box");
    go->AddComponent<MeshFilter>()->mesh = "Cube";
    auto* r = go->AddComponent<Renderer>();
    r->isStatic = true;
    r->materials.emplace_back();
    r->materials[0].color = {0.8f, 0.3f, 0.2f, 1};
    go->GetTransform().SetPosition(BoxPosition(i));
  }
  GameObject* canvas = GameObject::Create(world, "Canvas");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < kWidgets; ++i) {
    GameObject* go = GameObject::Create(world, "Widget");
    go->GetTransform().SetParent(&canvas->GetTransform(), false);
    RectTransform& rt = RectTransform::Ensure(*go);
    rt.SetSizeDelta({60, 20});
    rt.SetAnchoredPosition({static_cast<float>(i % 10) * 64 - 300, static_cast<float>(i / 10) * 24 - 120});
    if (i % 2 == 0) {
      go->AddComponent<Image>()->color = {0.2f, 0.2f, 0.8f, 0.8f};
    } else {
      go->AddComponent<Text>()->text = "Item " + std::to_string(i);
    }
  }
}

// The baseline: the same box triangles, merged by hand into one mesh of one renderer.
void BuildMerged(World& world) {
  AddCamera(world);
  const auto cube = PrimitiveMesh::Cube();
  auto merged = std::make_shared<Mesh>();
  for (int i = 0; i < kBoxes; ++i) {
    const auto first = static_cast<uint32_t>(merged->vertices.size());
    for (size_t v = 0; v < cube->vertices.size(); ++v) {
      merged->vertices.push_back(cube->vertices[v] + BoxPosition(i));
      merged->normals.push_back(cube->normals[v]);
      merged->uv.push_back(cube->uv[v]);
    }
    for (uint32_t t : cube->triangles) merged->triangles.push_back(first + t);
  }
  GameObject* go = GameObject::Create(world, "Merged");
  go->AddComponent<MeshFilter>()->sharedMesh = merged;
  auto* r = go->AddComponent<Renderer>();
  r->materials.emplace_back();
  r->materials[0].color = {0.8f, 0.3f, 0.2f, 1};
}

struct Drawn {
  GameWindow window;
  World world;
  World::Scope scope{world};
  WindowRenderer renderer{Engine::BuildContentDir()};

  Drawn() : window(Options()) {}
  static WindowOptions Options() {
    WindowOptions o;
    o.title = "Roadhaven bench";
    o.vSync = false;
    return o;
  }
  double Frame() {
    const auto t0 = std::chrono::steady_clock::now();
    world.Step(1.0f / 60.0f);
    renderer.RenderFrame(world);
    WindowRenderer::ReadPixels(1, 1);  // waits for the frame to be drawn
    window.SwapBuffers();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
};

double MeanFrame(void (*build)(World&), int frames) {
  Drawn d;
  Screen::Of(d.world).SetResolution(d.window.DrawableSize().x, d.window.DrawableSize().y, false);
  build(d.world);
  d.Frame();  // uploads and the static merge happen once
  double total = 0;
  for (int i = 0; i < frames; ++i) total += d.Frame();
  return total / frames;
}

void BM_WindowFrame_Ratio(benchmark::State& state) {
  double scene = 0, merged = 0;
  int runs = 0;
  for (auto _ : state) {
    scene += MeanFrame(BuildScene, 20);
    merged += MeanFrame(BuildMerged, 20);
    ++runs;
  }
  state.counters["scene_ms"] = scene / runs * 1e3;
  state.counters["merged_ms"] = merged / runs * 1e3;
  state.counters["frame_per_merged"] = scene / merged;
}
BENCHMARK(BM_WindowFrame_Ratio)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
