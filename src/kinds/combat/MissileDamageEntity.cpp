/*
 * Flies a pooled missile from set-up until it goes back to the pool, and decides whom it hurts on
 * the way. Setup fixes the flight time and the locked target's id; FixedUpdate then drives the
 * body, Update ends the flight when its time is up, and the trigger callbacks end it on contact.
 * FindTargetHitBox is the one test of who may be hurt, for direct hits and blasts alike. Two flags
 * steer the rest: isExploded stops the movement and allows a single blast, while destroying shuts
 * out later contacts and the timeout.
 */
#include "kinds/combat/MissileDamageEntity.h"

#include <array>
#include <set>
#include <span>

#include "base/physics/IGameplaySettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "kinds/damageable/DamageableEntity.h"
#include "kinds/damageable/DamageableHitBox.h"
#include "kinds/damageable/GameEntityExtension.h"
#include "kinds/damageable/HitBoxLinks.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/types/UnHittable.h"

namespace Varkendel {

namespace {
// IsSkippedLayer turns this layer away too, so missiles do not set each other off.
constexpr int32_t kMissileLayer = 2;
// The most colliders one blast takes in; any beyond this number are not considered.
constexpr size_t kExplosionBuffer = 512;

// May give none: flight and blast then work in 3D, and TriggerEnter has no layers to let the
// missile pass.
const IGameplaySettings* Settings(const Engine::World& world) { return world.Single<IGameplaySettings>(); }

// Layers a missile never reacts to: transparent effects, ray-ignoring objects and water.
bool IsSkippedLayer(int32_t layer) { return layer == 1 || layer == 2 || layer == 4; }
}  // namespace

void MissileDamageEntity::Awake() {
  BaseDamageEntity::Awake();
  GetGameObject().SetLayer(kMissileLayer);
  rigidbody_ = GetGameObject().GetComponent<Engine::Rigidbody>();
  rigidbody2D_ = GetGameObject().GetComponent<Engine::Rigidbody2D>();
  // It flies straight at its speed; templates cannot switch a body's gravity off.
  if (rigidbody_) rigidbody_->SetUseGravity(false);
  if (rigidbody2D_) rigidbody2D_->SetGravityScale(0);
}

void MissileDamageEntity::Setup(IGameEntity* attackerValue, const ::CharacterItem* weaponValue,
                                const DamageAmounts& damageAmountsValue, const ::BaseSkill* skillValue,
                                int16_t skillLevelValue, float missileDistanceValue, float missileSpeedValue,
                                IDamageableEntity* lockingTargetValue) {
  BaseDamageEntity::Setup(attackerValue, weaponValue, damageAmountsValue, skillValue, skillLevelValue);
  missileDistance = missileDistanceValue;
  missileSpeed = missileSpeedValue;
  lockingTarget = lockingTargetValue;
  // Kept apart from the id, because a target without a network identity also gives 0; the flag
  // alone tells "no lock" from "lock with id 0".
  hasLockingTarget_ = lockingTarget != nullptr;
  // The two interfaces are unrelated, so this is a cast across the object; a target that is no
  // IGameEntity gives null, which GetObjectId turns into 0.
  lockingTargetId_ =
      hasLockingTarget_ ? GameEntityExtension::GetObjectId(dynamic_cast<IGameEntity*>(lockingTarget)) : 0;
  // The object is reused, so the flags of its last flight must be cleared or Update and
  // TriggerEnter would ignore the new one.
  isExploded = false;
  destroying = false;
  // A missile without speed would never arrive (or hang forever with a distance left).
  if (missileSpeed <= 0) {
    Finish();
    return;
  }
  launchTime = Engine::Time::UnscaledTime();
  // A distance of 30 at speed 20 gives 30 / 20 + 0.1 = 1.6 seconds.
  missileDuration = missileDistance / missileSpeed + 0.1f;
}

// The blast comes before the return to the pool, so it happens where the missile stands.
void MissileDamageEntity::Finish() {
  Explode();
  PushBack(destroyDelay);
  destroying = true;
}

void MissileDamageEntity::Update() {
  if (destroying) return;
  if (Engine::Time::UnscaledTime() - launchTime >= missileDuration) Finish();
}

// The velocity is written anew each physics step from the current facing. After an explosion it is
// zero, which holds the missile in place while destroyDelay runs out.
void MissileDamageEntity::FixedUpdate() {
  const IGameplaySettings* settings = Settings(GetWorld());
  const bool dimension2D = settings && settings->IsDimension2D();
  if (!dimension2D && rigidbody_) {
    rigidbody_->SetVelocity(isExploded ? Engine::Vector3::zero : GetTransform().Forward() * missileSpeed);
  } else if (dimension2D && rigidbody2D_) {
    // In 2D the missile travels against its transform's up axis, hence the minus sign.
    const Engine::Vector3 up = GetTransform().Up() * -missileSpeed;
    rigidbody2D_->SetVelocity(isExploded ? Engine::Vector2{0, 0} : Engine::Vector2{up.x, up.y});
  }
}

bool MissileDamageEntity::IsAttackerObject(const Engine::GameObject& other) const {
  BaseGameEntity* entity = attacker ? attacker->Entity() : nullptr;
  return entity && &entity->GetGameObject() == &other;
}

void MissileDamageEntity::OnTriggerEnter(Engine::Collider& other) { TriggerEnter(other.GetGameObject()); }
void MissileDamageEntity::OnTriggerEnter2D(Engine::Collider2D& other) { TriggerEnter(other.GetGameObject()); }

// The first contact that counts ends the flight. With a radius the struck target gets no direct
// damage here: the blast finds it again, and applying both would hurt it twice.
void MissileDamageEntity::TriggerEnter(Engine::GameObject& other) {
  if (destroying || IsSkippedLayer(other.Layer()) || other.GetComponent<IUnHittable>() || IsAttackerObject(other))
    return;
  DamageableHitBox* target = nullptr;
  if (FindTargetHitBox(other, target)) {
    if (explodeDistance > 0) Explode();
    else ApplyDamageTo(target);
  } else {
    const IGameplaySettings* settings = Settings(GetWorld());
    const int32_t layer = other.Layer();
    // Reached for anything it may not hurt: a dead character on the character layer lets it fly
    // on, while a wall on another layer ends the flight, with a blast if there is a radius.
    const bool passes = settings && (layer == settings->CharacterLayer() || layer == settings->ItemDropLayer() ||
                                     settings->IsIgnoreRaycastLayer(layer));
    if (passes) return;
    if (explodeDistance > 0) Explode();
  }
  PushBack(destroyDelay);
  destroying = true;
}

// A false result can leave target set to the box that was refused, so go by the result and not by
// the pointer.
bool MissileDamageEntity::FindTargetHitBox(Engine::GameObject& other, DamageableHitBox*& target) const {
  target = nullptr;
  if (other.GetComponent<IUnHittable>() || IsAttackerObject(other)) return false;
  target = HitBoxLinks::FirstOn(other);
  if (!target || target->CurrentHp() <= 0 || !target->CanReceiveDamageFrom(attacker)) return false;
  // Comparing ids lets any hit box of the locked entity count. It also holds for blasts, so a
  // locked missile spares bystanders within the radius.
  if (hasLockingTarget_) return GameEntityExtension::GetObjectId(target) == lockingTargetId_;
  return true;
}

bool MissileDamageEntity::FindAndApplyDamage(Engine::GameObject& other) {
  DamageableHitBox* target = nullptr;
  if (!FindTargetHitBox(other, target)) return false;
  ApplyDamageTo(target);
  return true;
}

// The flag is set even without a radius, because FixedUpdate reads it to stop the missile. The
// event is raised on clients too; only the damage is kept to the server.
void MissileDamageEntity::Explode() {
  if (isExploded) return;
  isExploded = true;
  if (explodeDistance <= 0) return;
  onExploded.Invoke();
  if (IsServer()) ExplodeApplyDamage();
}

void MissileDamageEntity::ExplodeApplyDamage() {
  std::vector<Engine::GameObject*> objects;
  const Engine::Vector3 position = GetTransform().Position();
  const IGameplaySettings* settings = Settings(GetWorld());
  if (settings && settings->IsDimension2D()) {
    std::array<Engine::Collider2D*, kExplosionBuffer> hits{};
    const size_t count =
        Engine::Physics2D::OverlapCircleNonAlloc({position.x, position.y}, explodeDistance, std::span(hits), ~0);
    for (size_t i = 0; i < count; ++i)
      if (hits[i]) objects.push_back(&hits[i]->GetGameObject());
  } else {
    std::array<Engine::Collider*, kExplosionBuffer> hits{};
    const size_t count = Engine::Physics::OverlapSphereNonAlloc(position, explodeDistance, std::span(hits));
    for (size_t i = 0; i < count; ++i)
      if (hits[i]) objects.push_back(&hits[i]->GetGameObject());
  }
  // One hurt per entity, however many of its hit boxes lie in the radius.
  std::set<const DamageableEntity*> hurt;
  for (Engine::GameObject* object : objects) {
    DamageableHitBox* target = nullptr;
    if (!FindTargetHitBox(*object, target)) continue;
    // The entity is never null here, since a box without one reports 0 hit points and has just
    // been refused.
    if (!hurt.insert(target->GetEntity()).second) continue;
    ApplyDamageTo(target);
  }
}

void MissileDamageEntity::OnPushBack() {
  onDestroy.Invoke();
  StopFx();
}

}  // namespace Varkendel
