/*
 * Places two camera rigs in LateUpdate: one jumps between spots ahead of its target and keeps
 * looking at it, the other sits on its target and yaws at a steady rate. Each registers with its
 * world while enabled, and Instance looks it up in the current world.
 */
#include "engine/vehicle/VehicleCameras.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

VehicleFixedCamera* VehicleFixedCamera::Instance() {
  World* w = World::CurrentOrNull();
  return w ? w->Single<VehicleFixedCamera>() : nullptr;
}

void VehicleFixedCamera::OnEnable() { GetWorld().RegisterSingle(this); }
void VehicleFixedCamera::OnDisable() { GetWorld().UnregisterSingle(this); }

void VehicleFixedCamera::LateUpdate() {
  Transform* t = target.Get();
  if (!canTrackNow || !t) return;
  Transform& me = GetTransform();
  // With the defaults the jump lands 25 m ahead, 4 m right and 2 m up, about 25.4 m from the
  // target, well inside the 50 m limit, so the rig then stands still.
  if (Vector3::Distance(me.Position(), t->Position()) > maxDistance) {
    // Ahead of the target and to its side, so it drives past the camera.
    const Vector3 ahead = t->Position() + t->Forward() * (maxDistance * 0.5f) + t->Right() * 4.0f;
    me.SetPosition(ahead + Vector3::up * height);
  }
  me.LookAt(t->Position());
}

VehicleCinematicCamera* VehicleCinematicCamera::Instance() {
  World* w = World::CurrentOrNull();
  return w ? w->Single<VehicleCinematicCamera>() : nullptr;
}

void VehicleCinematicCamera::OnEnable() { GetWorld().RegisterSingle(this); }
void VehicleCinematicCamera::OnDisable() { GetWorld().UnregisterSingle(this); }

void VehicleCinematicCamera::LateUpdate() {
  Transform* t = target.Get();
  if (!t) return;
  Transform& me = GetTransform();
  me.SetPosition(t->Position());
  // Only the target's position is copied above, so the yaw adds up: 0.2 degrees for a 0.02 s frame
  // by default.
  me.Rotate(Vector3(0, orbitSpeed * GetWorld().GetTime().deltaTime, 0), true);
}

}  // namespace Engine
