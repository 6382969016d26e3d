// Nav-mesh movement: 200 monsters walking the baked test mesh on a host, their nav-mesh movers
// given new destinations on a fixed schedule. The baseline is the same 200 networked monsters
// (entity, model, pose sync) with their agents given the same destinations directly on the same
// schedule, no mover between: the movers' frame reports its time as `ratio` to it, what stepping
// through the mover costs over stepping the agents (the goal: within 1.5x). A second figure steps
// 200 bare navigation agents in a world without network: `ratio_to_bare_agents` is the whole
// monster's frame (its entity frame and pose sync, not the mover) over the agents alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchTiming.h"
#include "engine/core/Engine.h"
#include "engine/net/NetworkTransform.h"
#include "engine/physics/NavMeshAgent.h"
#include "entities/movers/NavMeshEntityMovement.h"
#include "support/HostClientWorlds.h"
#include "support/MovementCharacter.h"
#include "support/NavMeshGround.h"

namespace {

constexpr int kMonsters = 200;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kSpeed = 3.5f;
// A new destination for every monster this often, in frames.
constexpr int kRetargetFrames = 120;

// Monster i walks between its start on the west side and a point on the east side (the wall
// stands between for the middle rows), one row of 20 per 3 units.
Engine::Vector3 StartOf(int i) {
  return {-16.0f + static_cast<float>(i % 20) * 0.7f, 0, -15.0f + static_cast<float>(i / 20) * 3.0f};
}
Engine::Vector3 DestinationOf(int i, int frame) {
  const Engine::Vector3 start = StartOf(i);
  return (frame / kRetargetFrames) % 2 == 0 ? Engine::Vector3{-start.x, 0, start.z} : start;
}

using BenchTiming::TimeLoop;

double baselineNsPerFrame = 0;
double networkedBaselineNsPerFrame = 0;

// A host whose monsters are spawned from `t` at their starts (null when a spawn failed).
std::vector<TestSupport::MovementTestCharacter*> SpawnMonsters(TestSupport::GamePeer& host,
                                                               const TestSupport::EntityTemplate& t) {
  std::vector<TestSupport::MovementTestCharacter*> monsters;
  Engine::World::Scope scope(host.world);
  host.manager->StartOfflineHost();
  t.RegisterWith(*host.manager);
  for (int i = 0; i < kMonsters; ++i) {
    Engine::GameObject* go = t.Build(host.world);
    go->GetTransform().SetPosition(StartOf(i));
    if (!host.manager->Spawn(*go, Engine::kNoConnection)) return {};
    monsters.push_back(go->GetComponent<TestSupport::MovementTestCharacter>());
  }
  host.world.Step(kDt);
  return monsters;
}

void BM_BareNavMeshAgents(benchmark::State& state) {
  Engine::World world;
  if (!TestSupport::NavMeshGround::Build(world)) {
    state.SkipWithError("the mesh did not bake");
    return;
  }
  std::vector<Engine::NavMeshAgent*> agents;
  {
    Engine::World::Scope scope(world);
    for (int i = 0; i < kMonsters; ++i) {
      Engine::GameObject* go = Engine::GameObject::Create(world, "Agent");
      go->GetTransform().SetPosition(StartOf(i));
      auto* agent = go->AddComponent<Engine::NavMeshAgent>();
      agent->speed = kSpeed;
      agent->stoppingDistance = 0.1f;
      agents.push_back(agent);
    }
  }
  int frame = 0;
  auto step = [&] {
    Engine::World::Scope scope(world);
    if (frame % kRetargetFrames == 0)
      for (int i = 0; i < kMonsters; ++i) agents[static_cast<size_t>(i)]->SetDestination(DestinationOf(i, frame));
    ++frame;
    world.Step(kDt);
  };
  step();
  baselineNsPerFrame = TimeLoop(state, step);
  state.counters["ns_per_frame"] = baselineNsPerFrame;
}
BENCHMARK(BM_BareNavMeshAgents)->Unit(benchmark::kMicrosecond);

void BM_NetworkedMonstersAgentsDirect(benchmark::State& state) {
  TestSupport::GamePeer host{"NavBenchDirectHost"};
  if (!TestSupport::NavMeshGround::Build(host.world)) {
    state.SkipWithError("the mesh did not bake");
    return;
  }
  const TestSupport::EntityTemplate t{"BenchAgentMonster", [](Engine::GameObject& go) {
                                        auto* agent = go.AddComponent<Engine::NavMeshAgent>();
                                        agent->speed = kSpeed;
                                        agent->stoppingDistance = 0.1f;
                                        go.AddComponent<Engine::NetworkTransform>();
                                        go.AddComponent<TestSupport::RecordingModel>();
                                        go.AddComponent<TestSupport::FakeMonsterActivity>();
                                        go.AddComponent<TestSupport::MovementTestCharacter>()->movementSecure =
                                            Varkendel::MovementSecure::ServerAuthoritative;
                                      }};
  const auto monsters = SpawnMonsters(host, t);
  if (monsters.empty()) {
    state.SkipWithError("spawn failed");
    return;
  }
  std::vector<Engine::NavMeshAgent*> agents;
  for (auto* m : monsters) agents.push_back(m->GetGameObject().GetComponent<Engine::NavMeshAgent>());
  int frame = 0;
  auto step = [&] {
    Engine::World::Scope scope(host.world);
    if (frame % kRetargetFrames == 0)
      for (int i = 0; i < kMonsters; ++i) agents[static_cast<size_t>(i)]->SetDestination(DestinationOf(i, frame));
    ++frame;
    host.world.Step(kDt);
  };
  step();
  networkedBaselineNsPerFrame = TimeLoop(state, step);
  state.counters["ns_per_frame"] = networkedBaselineNsPerFrame;
}
BENCHMARK(BM_NetworkedMonstersAgentsDirect)->Unit(benchmark::kMicrosecond);

void BM_NavMeshMoversOnTheServer(benchmark::State& state) {
  TestSupport::GamePeer host{"NavBenchHost"};
  if (!TestSupport::NavMeshGround::Build(host.world)) {
    state.SkipWithError("the mesh did not bake");
    return;
  }
  TestSupport::NavMeshMoverOptions options;
  options.mode = Varkendel::MovementSecure::ServerAuthoritative;
  options.configureEntity = [](TestSupport::MovementTestCharacter& c) { c.runSpeed = kSpeed; };
  const auto t = TestSupport::NavMeshCharacterTemplate("BenchNavMonster", options);
  const auto monsters = SpawnMonsters(host, t);
  if (monsters.empty()) {
    state.SkipWithError("spawn failed");
    return;
  }
  int frame = 0;
  auto step = [&] {
    Engine::World::Scope scope(host.world);
    if (frame % kRetargetFrames == 0)
      for (int i = 0; i < kMonsters; ++i) {
        TestSupport::MovementTestCharacter& m = *monsters[static_cast<size_t>(i)];
        m.PointClickMovement(m.GetTransform().Position(), DestinationOf(i, frame));
      }
    ++frame;
    host.world.Step(kDt);
  };
  step();
  const double ns = TimeLoop(state, step);
  state.counters["ns_per_frame"] = ns;
  if (networkedBaselineNsPerFrame > 0) state.counters["ratio"] = ns / networkedBaselineNsPerFrame;
  if (baselineNsPerFrame > 0) state.counters["ratio_to_bare_agents"] = ns / baselineNsPerFrame;
}
BENCHMARK(BM_NavMeshMoversOnTheServer)->Unit(benchmark::kMicrosecond);

}  // namespace
