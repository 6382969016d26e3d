// The per-frame movement push of 500 3D character models (SetMovementState on each, which sets
// every movement parameter of its state machine) against writing the same parameter values
// straight into the same 500 animators (the direct writes run first; the push reports its ratio
// to them; it should stay within 2x).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "BenchTiming.h"
#include "engine/core/Engine.h"
#include "entities/models/AnimatorParameterIds.h"
#include "support/AnimatorModelKit.h"

namespace {

constexpr int kModels = 500;

using BenchTiming::TimeLoop;

struct Crowd {
  Engine::World world;
  Engine::World::Scope scope{world};
  std::vector<TestSupport::AnimatorModelRig> rigs;
  Crowd() {
    TestSupport::AnimatorModelBuilder builder;
    rigs.reserve(kModels);
    for (int i = 0; i < kModels; ++i) rigs.push_back(builder.Build(world));
    for (auto& rig : rigs) rig.recorder.reset();  // nothing records in a timed loop
    world.Step(1.0f / 60);
  }
};

double directNs = 0;

void BM_DirectParameterWrites(benchmark::State& state) {
  Crowd crowd;
  const Varkendel::AnimatorParameterIds& p = Varkendel::AnimatorParameterIds::Get();
  const float dt = crowd.world.GetTime().deltaTime;
  directNs = TimeLoop(state, [&] {
    for (auto& rig : crowd.rigs) {
      Engine::Animator& a = *rig.animator;
      a.SetBool(p.doLeftTurn, false);
      a.SetBool(p.doRightTurn, false);
      a.SetFloat(p.moveSpeed, 2, 0.1f, dt);
      a.SetFloat(p.sideMoveSpeed, 0, 0.1f, dt);
      a.SetFloat(p.moveSpeedMultiplier, 1);
      a.SetFloat(p.hurtSpeedMultiplier, 1);
      a.SetFloat(p.deadSpeedMultiplier, 1);
      a.SetFloat(p.jumpRunSpeedMultiplier, 1);
      a.SetFloat(p.jumpSpeedMultiplier, 1);
      a.SetFloat(p.fallSpeedMultiplier, 1);
      a.SetFloat(p.landSpeedMultiplier, 1);
      a.SetFloat(p.pickupSpeedMultiplier, 1);
      a.SetBool(p.isDead, false);
      a.SetBool(p.isGrounded, true);
      a.SetBool(p.isUnderWater, false);
      a.SetInteger(p.moveType, 0);
      a.SetBool(p.doAiming, false);
    }
    benchmark::ClobberMemory();
  });
  state.counters["ns_per_frame"] = directNs;
}
BENCHMARK(BM_DirectParameterWrites)->Unit(benchmark::kMicrosecond);

void BM_MovementPush(benchmark::State& state) {
  Crowd crowd;
  const auto moving = Varkendel::MovementState::IsGrounded | Varkendel::MovementState::Forward;
  const double ns = TimeLoop(state, [&] {
    for (auto& rig : crowd.rigs)
      rig.model->SetMovementState(moving, Varkendel::ExtraMovementState::IsSprinting, Engine::Vector2{});
    benchmark::ClobberMemory();
  });
  state.counters["ns_per_frame"] = ns;
  if (directNs > 0) state.counters["ratio_to_direct_writes"] = ns / directNs;
}
BENCHMARK(BM_MovementPush)->Unit(benchmark::kMicrosecond);

}  // namespace
