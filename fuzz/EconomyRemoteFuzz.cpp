// A remote-configuration payload as the server might send it, through the economy's whole remote
// chain: whatever the payload holds, no price, cost, prize, amount or multiplier may turn negative
// or stop being a number.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/FakeRemoteConfigBackend.h"
#include "engine/services/RemoteConfig.h"
#include "engine/storage/StorageService.h"
#include "progress/map/LocationsManager.h"
#include "systems/economy/EconomyManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // With exceptions off, broken JSON gives a discarded value, which is no object, so it leaves by
  // the same return as a valid array or number.
  nlohmann::json payload = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr,
                                                 /*allow_exceptions=*/false);
  if (!payload.is_object()) return 0;
  using GameAssets::Scripts::Economy::EconomyManager;
  using GameAssets::Scripts::Economy::EconomyTuning;
  using GameAssets::Scripts::Economy::TuningKey;
  // A new world for each input, so the services and tuning of one payload do not carry into the
  // next.
  Engine::World world;
  Engine::World::Scope scope(world);
  world.Service<Engine::StorageService>().SetRoot(std::filesystem::temp_directory_path() / "roadhaven_fuzz_economy");
  auto backend = std::make_unique<Engine::FakeRemoteConfigBackend>();
  // The result is queued first because SetBackend takes ownership and leaves the local pointer
  // empty.
  backend->Push(Engine::RemoteFetchResult::Ok(std::move(payload)));
  auto& remote = world.Service<Engine::RemoteConfig>();
  remote.SetBackend(std::move(backend));
  Engine::GameObject::Create(world, "LocationsManager")
      ->AddComponent<GameAssets::Scripts::Managers::LocationsManager>();
  auto* economy = Engine::GameObject::Create(world, "EconomyManager")->AddComponent<EconomyManager>();
  // Each frame waits for the worker before stepping, up to five seconds, so the result does not
  // depend on how fast the worker thread runs.
  for (int frame = 0; frame < 8; ++frame) {
    remote.WaitForWorker(std::chrono::seconds(5));
    world.Step(1.0f / 60.0f);
  }
  for (const TuningKey& key : EconomyTuning::Keys()) {
    // A key's member pointers may be null, and a null one is skipped.
    if (key.integer && economy->Tuning().*key.integer < 0) std::abort();
    // The negated comparison catches NaN, since NaN >= 0 is false; positive infinity passes it and
    // is caught by isfinite.
    if (key.real && !(economy->Tuning().*key.real >= 0 && std::isfinite(economy->Tuning().*key.real))) std::abort();
  }
  return 0;
}
