// Character movement: 200 characters walking in circles on a host in ServerAuthoritative mode.
// The baseline moves 200 bare capsule controllers by the same per-frame deltas in a world of the
// same ground; the mover's frame reports its time as a ratio to it (the goal: within 2x). A run
// with an owning client and an observer reports the sync bytes per character per frame, and the
// observer's share as a ratio to a raw pose sent every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "BenchTiming.h"
#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "support/HostOwnerObserverWorlds.h"
#include "support/MovementCharacter.h"
#include "support/MovementGround.h"
#include "support/OfflineMovementWorld.h"

namespace {

constexpr int kCharacters = 200;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kSpeed = 5.0f;

Engine::Vector3 StartOf(int i) {
  return {static_cast<float>(i % 20) * 3.0f - 30.0f, 0, static_cast<float>(i / 20) * 3.0f};
}
// Each character walks its own circle: the heading turns a little every frame.
Engine::Vector3 HeadingOf(int i, int frame) {
  const float a = 0.02f * static_cast<float>(frame) + static_cast<float>(i);
  return {std::sin(a), 0, std::cos(a)};
}

using BenchTiming::TimeLoop;

double baselineNsPerFrame = 0;

// A bare capsule as the mover would leave it: controller, capsule and kinematic body.
struct BareCapsule : Engine::Behaviour {
  Engine::CharacterController* controller = nullptr;
  int index = 0;
  int frame = 0;
  float fall = 0;
  void Update() override {
    const Engine::Vector3 heading = HeadingOf(index, frame++);
    fall = controller->IsGrounded() ? 0 : fall - 9.81f * kDt;
    controller->Move((heading * kSpeed + Engine::Vector3{0, fall, 0}) * kDt);
  }
};

void BM_CapsuleControllerMove(benchmark::State& state) {
  Engine::World world;
  TestSupport::MovementGround::Build(world, false);
  {
    Engine::World::Scope scope(world);
    for (int i = 0; i < kCharacters; ++i) {
      Engine::GameObject* go = Engine::GameObject::Create(world, "Capsule");
      go->SetLayer(14);
      go->GetTransform().SetPosition(StartOf(i) + Engine::Vector3{0, 0.16f, 0});
      auto* body = go->AddComponent<Engine::Rigidbody>();
      body->SetIsKinematic(true);
      body->SetUseGravity(false);
      TestSupport::AddCharacterCapsule(*go);
      auto* controller = go->AddComponent<Engine::CharacterController>();
      controller->SetRadiusHeightCenter(0.4f, 2.0f, {0, 1, 0}, false, false);
      auto* bare = go->AddComponent<BareCapsule>();
      bare->controller = controller;
      bare->index = i;
    }
  }
  Engine::World::Scope scope(world);
  world.Step(kDt);
  baselineNsPerFrame = TimeLoop(state, [&] { world.Step(kDt); });
  state.counters["ns_per_frame"] = baselineNsPerFrame;
}
BENCHMARK(BM_CapsuleControllerMove)->Unit(benchmark::kMicrosecond);

void BM_MoverStepServerAuthoritative(benchmark::State& state) {
  TestSupport::OfflineMovementWorld world(false);
  TestSupport::MoverOptions options;
  options.mode = Varkendel::MovementSecure::ServerAuthoritative;
  options.withModel = false;
  const auto t = TestSupport::MovementCharacterTemplate("BenchCharacter", options);
  std::vector<TestSupport::MovementTestCharacter*> characters;
  for (int i = 0; i < kCharacters; ++i)
    characters.push_back(world.Spawn<TestSupport::MovementTestCharacter>(t, StartOf(i)));
  int frame = 0;
  auto step = [&] {
    Engine::World::Scope scope(world.World());
    for (int i = 0; i < kCharacters; ++i)
      characters[static_cast<size_t>(i)]->KeyMovement(HeadingOf(i, frame), Varkendel::MovementState::Forward);
    ++frame;
    world.World().Step(kDt);
  };
  step();
  const double ns = TimeLoop(state, step);
  state.counters["ns_per_frame"] = ns;
  if (baselineNsPerFrame > 0) state.counters["ratio_to_controller_move"] = ns / baselineNsPerFrame;
}
BENCHMARK(BM_MoverStepServerAuthoritative)->Unit(benchmark::kMicrosecond);

// Bytes on the wire per character and frame: what the owner sends (its inputs) and what the host
// sends one observer (poses and movement values), over 120 frames of walking.
void BM_SyncBytesPerCharacterFrame(benchmark::State& state) {
  double inputBytes = 0;
  double observerBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TestSupport::HostOwnerObserverWorlds worlds;
    for (TestSupport::GamePeer* p : {&worlds.host, &worlds.owner, &worlds.observer})
      TestSupport::MovementGround::Build(p->world, false);
    TestSupport::MoverOptions options;
    options.mode = Varkendel::MovementSecure::ServerAuthoritative;
    options.withModel = false;
    const auto t = TestSupport::MovementCharacterTemplate("SyncBenchCharacter", options);
    worlds.Register(t);
    if (!worlds.Start()) {
      state.SkipWithError("could not join");
      return;
    }
    std::vector<TestSupport::MovementTestCharacter*> owned;
    for (int i = 0; i < kCharacters; ++i) {
      uint32_t id = 0;
      if (!worlds.Spawn<TestSupport::MovementTestCharacter>(t, worlds.ownerConnection, id, StartOf(i))) {
        state.SkipWithError("spawn failed");
        return;
      }
      owned.push_back(worlds.owner.Find<TestSupport::MovementTestCharacter>(id));
    }
    worlds.clock.StepFrames(10);
    worlds.ClearRecords();
    constexpr int kFrames = 120;
    state.ResumeTiming();
    for (int f = 0; f < kFrames; ++f) {
      {
        Engine::World::Scope scope(worlds.owner.world);
        for (int i = 0; i < kCharacters; ++i)
          owned[static_cast<size_t>(i)]->KeyMovement(HeadingOf(i, f), Varkendel::MovementState::Forward);
      }
      worlds.clock.Step(kDt);
    }
    state.PauseTiming();
    auto total = [](const TestSupport::RecordingTransport& r) {
      double bytes = 0;
      for (const auto& note : r.sent) bytes += static_cast<double>(note.bytes);
      return bytes;
    };
    inputBytes = total(*worlds.ownerSends) / (kCharacters * kFrames);
    observerBytes = total(*worlds.hostToObserver) / (kCharacters * kFrames);
    state.ResumeTiming();
  }
  state.counters["owner_bytes_per_character_frame"] = inputBytes;
  state.counters["observer_bytes_per_character_frame"] = observerBytes;
  // Against a raw pose per frame: a position and a rotation of 32-bit floats.
  constexpr double kRawPoseBytes = 7 * 4;
  state.counters["observer_ratio_to_raw_pose"] = observerBytes / kRawPoseBytes;
}
BENCHMARK(BM_SyncBytesPerCharacterFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
