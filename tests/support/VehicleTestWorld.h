#pragma once

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleFactory.h"

namespace Engine::test {

// A flat track of static boxes (top faces at y = 0) from x -250 to 250 and z -375 to 3125, added
// to `world`; returns the tile under the origin. Tiles rather than one box: Bullet in single
// precision loses ray and contact accuracy on shapes kilometres across.
inline GameObject* AddFlatTrack(World& world) {
  constexpr float kTile = 250;
  GameObject* origin = nullptr;
  for (int iz = -1; iz < 13; ++iz) {
    GameObject* tile = GameObject::Create(world, "Track");
    tile->GetTransform().SetPosition({0, -0.5f, static_cast<float>(iz) * kTile});
    tile->AddComponent<BoxCollider>()->SetSize({2 * kTile, 1, kTile});
    if (iz == 0) origin = tile;
  }
  return origin;
}

// A world with the flat track.
struct VehicleTestWorld {
  World world;
  World::Scope scope{world};
  GameObject* ground = AddFlatTrack(world);  // the tile under the origin

  VehicleController* AddCar(const VehicleSetup& setup = {}, const Vector3& at = {0, 0.6f, 0},
                            const Quaternion& rot = Quaternion::identity) {
    GameObject* car = VehicleFactory::CreateCar(world, setup, at, rot);
    auto* c = car->GetComponent<VehicleController>();
    c->externalController = true;
    c->StartEngine(true);
    return c;
  }

  void Step(int steps) {
    for (int i = 0; i < steps; ++i) world.Step(0.02f);
  }
  void Seconds(float s) { Step(static_cast<int>(std::lround(s / 0.02f))); }
};

// Inputs held for an externally controlled car (nothing else writes them).
inline void Drive(VehicleController& car, float throttle, float brake = 0, float steer = 0, float handbrake = 0) {
  VehicleInputs in;
  in.throttle = throttle;
  in.brake = brake;
  in.steer = steer;
  in.handbrake = handbrake;
  car.inputs = in;
}

}  // namespace Engine::test
