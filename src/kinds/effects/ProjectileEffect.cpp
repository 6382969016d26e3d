/*
 * Flies a pooled effect forward each frame and returns it after the time its distance should take.
 * Setup schedules the return, while the pool hooks start and stop the visuals and sounds.
 */
#include "kinds/effects/ProjectileEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Varkendel {

Engine::Transform& ProjectileEffect::CacheTransform() const { return GetTransform(); }

FxCollection& ProjectileEffect::Fx() {
  if (!fxCollection_) fxCollection_ = std::make_unique<FxCollection>(GetGameObject());
  return *fxCollection_;
}

void ProjectileEffect::Setup(float distance, float projectileSpeed) {
  speed = projectileSpeed;
  // A still projectile has nowhere to travel: it goes back at once rather than never.
  lifeTime = speed > 0 ? distance / speed : 0;
  // Distance 30 at speed 60 gives 0.5 seconds. Only time ends the flight, so changing speed
  // afterwards changes the distance covered.
  PushBack(lifeTime);
}

void ProjectileEffect::PlayFx() { Fx().Play(); }

void ProjectileEffect::StopFx() { Fx().Stop(); }

void ProjectileEffect::InitPrefab() {
  if (GetGameObject().IsDestroyed()) {
    Engine::Log::Warning("The Projectile Effect is null, this should not happens " + GetGameObject().Name());
    return;
  }
  Fx().InitPrefab();
  PoolDescriptor::InitPrefab();
}

void ProjectileEffect::OnGetInstance() {
  PlayFx();
  PoolDescriptor::OnGetInstance();
}

void ProjectileEffect::OnPushBack() {
  StopFx();
  PoolDescriptor::OnPushBack();
}

void ProjectileEffect::Update() {
  Engine::Transform& t = CacheTransform();
  // Uses the current forward direction, so turning the object also bends its path.
  t.SetPosition(t.Position() + t.Forward() * (speed * Engine::Time::DeltaTime()));
}

}  // namespace Varkendel
