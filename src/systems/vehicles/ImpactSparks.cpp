/*
 * Subscribes once to the car's damage part and, for each collision it reports, places, turns and
 * replays the assigned particle system.
 */
#include "systems/vehicles/ImpactSparks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/VehicleDamage.h"

namespace GameAssets::Scripts::Vehicles {

void ImpactSparks::Start() {
  auto* damage = GetGameObject().GetComponent<Engine::VehicleDamage>();
  if (!damage || hooked_) return;
  hooked_ = true;
  // The callback holds a Ref instead of the raw pointer, so a collision reported after this
  // component is gone does nothing.
  damage->onCollision.Add([self = Engine::Ref<ImpactSparks>(this)](const Engine::VehicleCollisionInfo& info) {
    if (ImpactSparks* s = self.Get()) s->OnImpact(info);
  });
}

void ImpactSparks::OnImpact(const Engine::VehicleCollisionInfo& info) {
  Engine::ParticleSystem* system = sparks.Get();
  if (!system) return;
  Engine::Transform& t = system->GetTransform();
  t.SetPosition(info.point);
  // The normal points into the car: the sparks fly out of it.
  if (info.normal.sqrMagnitude() > 1e-6f) t.SetForward(-info.normal);
  system->Play();
}

}  // namespace GameAssets::Scripts::Vehicles
