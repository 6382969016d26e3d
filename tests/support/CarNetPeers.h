#pragma once

// Peers for car network tests: each its own world with the flat track and a network manager
// that knows the "MirroredCar" template (a plain car carrying the car state mirror). Stepped
// by hand; servers bind 127.0.0.1 on a free port.

#include <functional>
#include <string>
#include <vector>

#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/vehicle/VehicleFactory.h"
#include "support/VehicleTestWorld.h"
#include "systems/vehicles/NetworkVehicle.h"

namespace TestSupport {

inline Engine::GameObject* MakeMirroredCar(Engine::World& world) {
  Engine::VehicleSetup setup;
  setup.name = "MirroredCar";
  Engine::GameObject* car = Engine::VehicleFactory::CreateCar(world, setup, {0, 0.6f, 0}, Engine::Quaternion::identity);
  car->AddComponent<Engine::NetworkIdentity>()->SetAssetId("MirroredCar");
  car->AddComponent<GameAssets::Scripts::Vehicles::NetworkVehicle>();
  return car;
}

struct CarPeer {
  Engine::World world;
  Engine::NetGameManager* manager = nullptr;

  explicit CarPeer(const std::string& name) {
    Engine::World::Scope scope(world);
    Engine::test::AddFlatTrack(world);
    manager = Engine::GameObject::Create(world, name)->AddComponent<Engine::NetGameManager>();
    manager->serverBindAddress = "127.0.0.1";
    manager->networkPort = 0;
    manager->RegisterTemplate("MirroredCar", MakeMirroredCar);
  }
  void Step(float dt = 0.02f) {
    Engine::World::Scope scope(world);
    world.Step(dt);
  }
};

// Steps the peers in turn until `done` holds, at most `maxFrames` rounds.
inline bool StepPeersUntil(const std::vector<CarPeer*>& peers, const std::function<bool()>& done,
                           int maxFrames = 3000) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    for (CarPeer* p : peers) p->Step();
  }
  return done();
}

}  // namespace TestSupport
