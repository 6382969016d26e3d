// The car scene service's timed work: the hold after a transport, the recorder check and the
// terrain data gathered at start.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/vehicle/VehicleController.h"
#include "systems/vehicles/VehicleSceneManager.h"

namespace GameAssets::Scripts::Vehicles {

// With no player car set, the null check in the other overload ends the call.
void VehicleSceneManager::Transport(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
  Transport(activePlayerVehicle.Get(), position, rotation);
}

// Puts a car at a pose at rest, in gear 0 with the brake applied, and starts a hold of
// kHoldSeconds that HoldRoutine then counts down.
void VehicleSceneManager::Transport(Engine::VehicleController* vehicle, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation) {
  if (!vehicle) return;
  Engine::Rigidbody* body = vehicle->GetComponent<Engine::Rigidbody>();
  if (body) {
    // Both velocities are cleared before the move, or the car would carry its old speed and spin
    // into the new pose.
    body->SetVelocity(Engine::Vector3::zero);
    body->SetAngularVelocity(Engine::Vector3::zero);
  }
  vehicle->GetTransform().SetPositionAndRotation(position, rotation);
  Engine::Drivetrain& d = vehicle->drivetrain;
  d.ShiftTo(0, true);
  d.rpm = d.minEngineRpm;
  d.driveTorque = 0;  // no wheel is driven until the next step asks again
  vehicle->applied.throttle = 0;
  vehicle->applied.brake = 1;
  // A car moved again while held keeps the control it had before the first move.
  auto held = std::find_if(holds_.begin(), holds_.end(), [vehicle](const Hold& h) { return h.car.Get() == vehicle; });
  // Only the timer restarts: the routine already running looks the entry up again every frame and
  // sees the new value. A second entry would store the canControl the hold has switched off, and
  // the car would end without control.
  if (held != holds_.end()) {
    held->timer = kHoldSeconds;
    return;
  }
  // The entry has to exist before the routine starts, because HoldRoutine ends as soon as it finds
  // none for its car.
  holds_.push_back({vehicle, kHoldSeconds, vehicle->canControl});
  StartCoroutine(HoldRoutine(vehicle));
}

bool VehicleSceneManager::IsHolding(const Engine::VehicleController& car) const {
  return std::any_of(holds_.begin(), holds_.end(), [&car](const Hold& h) { return h.car.Get() == &car; });
}

// Keeps one car still until its entry runs out, then gives back the control it had. With frames of
// 0.25 s the timer goes 1, 0.75, 0.5, 0.25, 0: four passes hold the car and the fifth releases it.
Engine::Routine VehicleSceneManager::HoldRoutine(Engine::Ref<Engine::VehicleController> car) {
  // Searched anew on each pass, since holds_ can grow or shrink while the routine waits and a kept
  // iterator would then be invalid.
  auto find = [this, &car] {
    return std::find_if(holds_.begin(), holds_.end(), [&car](const Hold& h) { return h.car == car; });
  };
  // Bounded by the hold's length in frames of any positive length; a car that is gone ends it.
  for (;;) {
    auto hold = find();
    Engine::VehicleController* c = car.Get();
    if (hold == holds_.end()) co_return;
    if (!c) {
      holds_.erase(hold);
      co_return;
    }
    if (!(hold->timer > 0)) {
      c->canControl = hold->hadControl;
      holds_.erase(hold);
      co_return;
    }
    hold->timer -= Engine::Time::DeltaTime();
    // Set on every pass, so control switched on elsewhere during the hold is taken away again.
    c->canControl = false;
    if (Engine::Rigidbody* body = c->GetComponent<Engine::Rigidbody>()) {
      // The vertical speed is kept so that the car can still drop onto the ground; only sideways
      // motion is removed.
      body->SetVelocity({0, body->Velocity().y, 0});
      body->SetAngularVelocity(Engine::Vector3::zero);
    }
    co_await Engine::WaitForNextFrame{};
  }
}

// Destroys the recorders that have no car, then rebuilds the list one fixed step later, after
// those destroys were requested.
Engine::Routine VehicleSceneManager::CheckRecorders() {
  co_await Engine::WaitForFixedUpdate{};
  RebuildRecorders();
  for (const Engine::Ref<Engine::VehicleRecorder>& r : allRecorders)
    if (r && !r->carController) Engine::Destroy(r.Get());
  co_await Engine::WaitForFixedUpdate{};
  RebuildRecorders();
}

Engine::Routine VehicleSceneManager::GetAllTerrains() {
  co_await Engine::WaitForFixedUpdate{};
  allTerrains.clear();
  for (Engine::Terrain* t : Engine::Terrain::ActiveTerrains(GetWorld())) allTerrains.emplace_back(t);
  co_await Engine::WaitForFixedUpdate{};
  // Sized before the loops, so terrains[i] belongs to allTerrains[i], even where the entry stays
  // empty.
  terrains.assign(allTerrains.size(), Terrains{});
  for (size_t i = 0; i < allTerrains.size(); ++i) {
    Engine::Terrain* t = allTerrains[i].Get();
    if (t && t->terrainData) continue;
    Engine::Log::Error("Terrain data of the " + (t ? t->GetGameObject().Name() : std::string("(gone)")) +
                       " is missing! Check the terrain data...");
    // Each missing terrain costs a frame here, during which others may go, so the next loop checks
    // every reference again.
    co_await Engine::WaitForNextFrame{};
  }
  // A terrain without data keeps an empty entry: there is nothing to read from it.
  for (size_t i = 0; i < allTerrains.size(); ++i) {
    Engine::Terrain* t = allTerrains[i].Get();
    Terrains& entry = terrains[i];
    entry.terrain = t;
    if (!t || !t->terrainData) continue;
    const Engine::TerrainData& data = *t->terrainData;
    entry.mTerrainData = t->terrainData;
    entry.terrainCollider = t->GetGameObject().GetComponent<Engine::TerrainCollider>();
    entry.alphamapWidth = data.alphamapWidth;
    entry.alphamapHeight = data.alphamapHeight;
    entry.mSplatmapData = data.GetAlphamaps(0, 0, data.alphamapWidth, data.alphamapHeight);
    // Widened to 64 bits before multiplying, so a large map cannot overflow. A 4 by 4 map with 48
    // values has 16 cells and gives 3 textures; a map without cells gives 0 instead of dividing by
    // zero.
    const int64_t cells = static_cast<int64_t>(data.alphamapWidth) * data.alphamapHeight;
    entry.mNumTextures = cells > 0 ? static_cast<float>(entry.mSplatmapData.size()) / static_cast<float>(cells) : 0;
  }
  // Set last, after every entry has been filled.
  terrainsInitialized = true;
}

}  // namespace GameAssets::Scripts::Vehicles
