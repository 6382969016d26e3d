/*
 * Builds a small networked scene and lets a test drive it frame by frame. The constructor prepares
 * the host's ground, asset registry and grid before starting the host, then pairs each client with
 * it and steps until the connections are up. After that a test spawns and moves cars on the host,
 * steps, and reads who subscribes to them or which peer holds a copy. One success flag runs
 * through the whole setup, so Ok() has to be checked before the clients are indexed.
 */
#pragma once

// A host (a server with its own client) and clients joined over in-process loopback transports,
// each peer its own world stepped by hand. The host's network manager carries the registry and
// a grid manager, and its scene a ground whose renderer spans [0, groundSize] on every axis.

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/LoopbackTransport.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/render/Renderer.h"
#include "net/interest/GridManager.h"
#include "net/interest/GridVisibleChecker.h"
#include "support/FakeNetworkAssets.h"

namespace TestSupport {

struct GridCarSettings {
  int32_t range = 10;
  float updateInterval = 1;
};

// A networked car: its identity, a grid checker and a body renderer on a child.
inline Engine::GameObject* MakeGridCar(Engine::World& world, const GridCarSettings& settings) {
  Engine::GameObject* go = Engine::GameObject::Create(world, "GridCar");
  // The same id is the key under which InterestPeer registers its template, which ties a car
  // spawned on the host to the function that builds it on a client.
  go->AddComponent<Engine::NetworkIdentity>()->SetAssetId("GridCar");
  auto* checker = go->AddComponent<Porvane::GridVisibleChecker>();
  checker->range = settings.range;
  checker->updateInterval = settings.updateInterval;
  Engine::GameObject* body = Engine::GameObject::Create(world, "Body");
  body->GetTransform().SetParent(&go->GetTransform(), false);
  body->AddComponent<Engine::Renderer>();
  return go;
}

struct InterestPeer {
  Engine::World world;
  Engine::NetGameManager* manager = nullptr;

  InterestPeer(const std::string& name, const GridCarSettings& settings) {
    Engine::World::Scope scope(world);
    manager = Engine::GameObject::Create(world, name)->AddComponent<Engine::NetGameManager>();
    manager->serverBindAddress = "127.0.0.1";
    // Port 0 leaves the choice of a free port to the system, so no fixed number can clash with
    // another process.
    manager->networkPort = 0;
    // The settings are captured by value because the template runs later, when the constructor's
    // reference may no longer be valid.
    manager->RegisterTemplate("GridCar", [settings](Engine::World& w) { return MakeGridCar(w, settings); });
  }
  bool Has(uint32_t objectId) const { return manager->FindSpawned(objectId) != nullptr; }
};

class GridInterestNetwork {
 public:
  struct Options {
    GridCarSettings car;
    float groundSize = 1000;
    Porvane::EAxisMode axis = Porvane::EAxisMode::XZ;
    int clients = 2;
    bool clientsReady = true;  // clients say they are ready as soon as they are welcomed
  };

  explicit GridInterestNetwork(const Options& options) : options_(options), host("Host", options.car) {
    {
      Engine::World::Scope scope(host.world);
      Engine::GameObject* ground = Engine::GameObject::Create(host.world, "Ground");
      auto* renderer = ground->AddComponent<Engine::Renderer>();
      // The bounds take a centre and a size: a groundSize of 1000 gives centre 500 and size 1000
      // on each axis, so the ground runs from 0 to 1000 and not from -500 to 500.
      const float half = options.groundSize / 2;
      renderer->localBounds =
          Engine::Bounds({half, half, half}, {options.groundSize, options.groundSize, options.groundSize});
      Engine::GameObject& managerObject = host.manager->GetGameObject();
      assets = managerObject.AddComponent<FakeNetworkAssets>();
      assets->InitializeOnServerStart(*host.manager);
      gridManager = managerObject.AddComponent<Porvane::GridManager>();
      gridManager->axisMode = options.axis;
    }
    ok_ = host.manager->StartHost();
    // The first failure ends the loop, so `clients` can hold fewer peers than options.clients.
    for (int i = 0; ok_ && i < options.clients; ++i) {
      clients.push_back(std::make_unique<InterestPeer>("Client" + std::to_string(i), options.car));
      InterestPeer& client = *clients.back();
      client.manager->clientReadyOnConnect = options.clientsReady;
      auto [serverEnd, clientEnd] = Engine::LoopbackTransport::CreatePair();
      ok_ = host.manager->AddServerTransport(std::move(serverEnd)) && client.manager->StartClient(std::move(clientEnd));
    }
    // Needs every client connected and the host's own client ready; with no clients only the
    // latter counts.
    ok_ = ok_ && StepUntil([&] {
            for (auto& c : clients)
              if (!c->manager->IsClientConnected()) return false;
            return host.manager->IsReady(host.manager->ClientConnectionId());
          });
    if (options.clientsReady)
      for (int i = 0; ok_ && i < static_cast<int>(clients.size()); ++i) ok_ = StepUntil([&] { return IsReady(i); });
  }

  // Everything above came up.
  bool Ok() const { return ok_; }

  Engine::ConnectionId HostConnection() const { return host.manager->ClientConnectionId(); }
  // The id comes from the client's manager but IsReady hands it to the host's, so both ends must
  // number the connection alike.
  Engine::ConnectionId Connection(int client) const { return clients[client]->manager->ClientConnectionId(); }
  bool IsReady(int client) const { return host.manager->IsReady(Connection(client)); }
  void MakeReady(int client) {
    clients[client]->manager->SendClientReady();
    StepUntil([&] { return IsReady(client); });
  }

  // Spawns a car on the host at `position`, owned by `owner`.
  Porvane::GridVisibleChecker* Spawn(const Engine::Vector3& position, Engine::ConnectionId owner) {
    Engine::World::Scope scope(host.world);
    Engine::GameObject* go = MakeGridCar(host.world, options_.car);
    // Placed before Spawn, so the car is already at its position when the server takes it on.
    go->GetTransform().SetPosition(position);
    if (!host.manager->Spawn(*go, owner)) return nullptr;
    return go->GetComponent<Porvane::GridVisibleChecker>();
  }
  // Changes only the transform. No frame runs here, so step afterwards before reading subscribers.
  static void Move(Porvane::GridVisibleChecker& car, const Engine::Vector3& position) {
    car.GetTransform().SetPosition(position);
  }
  static const std::unordered_set<Engine::ConnectionId>& Subscribers(const Porvane::GridVisibleChecker& car) {
    return car.Identity()->Subscribers();
  }
  static bool RenderingOff(const Porvane::GridVisibleChecker& car) {
    return car.GetGameObject().GetComponentInChildren<Engine::Renderer>()->forceRenderingOff;
  }
  Porvane::ObjectGrid* Grid() const { return Porvane::GridManager::Grid(host.world); }

  // The host steps first, so each client runs its frame after the host has finished the same one.
  void StepAll(float dt = 1.0f / 60.0f) {
    host.world.Step(dt);
    for (auto& c : clients) c->world.Step(dt);
  }
  // Steps every peer frames of 1/60 s until `seconds` of real time have passed.
  void StepSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames, which becomes 20 where plain
    // truncation would give 19.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) StepAll();
  }
  // Tests the condition before each step, so one that already holds costs no frame. The default
  // limit of 600 frames is 10 simulated seconds, and the last check covers the final step.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      StepAll();
    }
    return done();
  }

 private:
  Options options_;
  bool ok_ = false;

 public:
  InterestPeer host;
  // Declared after `host`, so the clients are destroyed before it. Holding them by pointer keeps
  // each peer's address fixed while the vector grows.
  std::vector<std::unique_ptr<InterestPeer>> clients;
  FakeNetworkAssets* assets = nullptr;
  Porvane::GridManager* gridManager = nullptr;
};

}  // namespace TestSupport
