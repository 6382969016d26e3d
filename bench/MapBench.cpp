// The world map's after-frame work with 1,000 location icons on both views: the views' placement
// (every holder moving, so every icon follows it, and the icon scale recomputed), the big map's
// zoom, pan and closest-icon search, and both on-screen markers, against a plain loop doing the
// same transform writes, distances and projections over the same positions, both in each
// iteration. The counter map_x_plain is the ratio of the two (goal: within 3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "definitions/driving/FuelStationData.h"
#include "support/MapWorld.h"

namespace {

using GameAssets::Scripts::Map::MapController;
using GameAssets::Scripts::Map::MapIcon;
using GameAssets::Scripts::Map::ScreenMarker;

constexpr int kLocations = 1000;
constexpr int kFrames = 50;

struct Locations {
  TestSupport::MapWorld w;
  std::vector<Engine::Transform*> holders;
  std::vector<Engine::Transform*> icons;  // both views' icons, holder by holder

  Locations() {
    for (int i = 0; i < kLocations; ++i)
      w.Add<GameAssets::Scripts::Data::FuelStationData>(
          i + 1, {static_cast<float>(i % 40) * 50.0f, 0, static_cast<float>(i / 40) * 50.0f});
    w.Build();
    for (auto& ref : w.locations->runtimeLocationsData) {
      ref->dynamicPosition = true;
      holders.push_back(&ref->GetTransform());
      icons.push_back(&ref->mainMapIcon->GetTransform());
      icons.push_back(&ref->miniMapIcon->GetTransform());
    }
    w.map->OpenMiniMap();
    w.map->OpenBigMap();
    w.markers->SetScreenMarker(true, w.Holder(1));
    w.markers->SetAssistantMarker(true, w.Holder(2));
    w.Frame(1.0f / 60);
  }
  // The holders drift so that the icons move and the closest icon changes now and then.
  void Move(int frame) {
    for (size_t i = 0; i < holders.size(); ++i)
      holders[i]->SetPosition(holders[i]->Position() + Engine::Vector3((frame % 2) ? 1.0f : -1.0f, 0, 0));
  }
};

void BM_MapAfterFrame1000(benchmark::State& state) {
  Locations l;
  MapController& big = *l.w.map->mainMapController;
  MapController& mini = *l.w.map->miniMapController;
  double map = 0, plain = 0;
  float sink = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
      l.Move(f);
      big.PlaceFrame(1.0f / 60);
      mini.PlaceFrame(1.0f / 60);
      l.w.map->AfterFrame(1.0f / 60);
      l.w.markers->PlaceFrame(l.w.services);
    }
    auto t1 = std::chrono::steady_clock::now();
    map += std::chrono::duration<double, std::nano>(t1 - t0).count();
    t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
      l.Move(f);
      const Engine::Vector3 scale(big.iconScale, big.iconScale, big.iconScale);
      float nearest = 1e9f;
      for (size_t i = 0; i < l.holders.size(); ++i) {
        const Engine::Vector3 at = MapController::LocalOf(l.holders[i]->Position());
        for (Engine::Transform* icon : {l.icons[2 * i], l.icons[2 * i + 1]}) {
          icon->SetLocalPosition(at);
          icon->SetLocalEulerAngles(Engine::Vector3());
          icon->SetLocalScale(scale);
        }
        const float d = (at + big.mapFocusPosition).magnitude();
        if (d < nearest) nearest = d;
      }
      for (int m = 0; m < 2; ++m)
        if (auto placed = ScreenMarker::Place(Engine::Vector3(700, 400, 10), {1920, 1080})) sink += placed->x;
      sink += nearest;
    }
    t1 = std::chrono::steady_clock::now();
    plain += std::chrono::duration<double, std::nano>(t1 - t0).count();
    benchmark::DoNotOptimize(sink);
  }
  state.counters["map_x_plain"] = plain > 0 ? map / plain : 0;
  state.counters["us_per_map_frame"] = map / static_cast<double>(state.iterations()) / kFrames / 1000;
  state.counters["us_per_plain_frame"] = plain / static_cast<double>(state.iterations()) / kFrames / 1000;
}
BENCHMARK(BM_MapAfterFrame1000)->Unit(benchmark::kMillisecond);

}  // namespace
