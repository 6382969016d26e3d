#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "kinds/combat/BaseDamageEntity.h"

namespace Engine {
class Collider;
class Collider2D;
class GameObject;
class Rigidbody;
class Rigidbody2D;
}  // namespace Engine

namespace Varkendel {

class IDamageableEntity;

// A missile flies straight for its distance at its speed (real time), then explodes. It hits
// the first hit box it meets that it may hurt: with an explosion radius it explodes there and
// the server hurts every entity in the radius; without one it hurts that target alone. It flies
// through characters, item drops and ray-ignoring objects it may not hurt, and stops at anything
// else.
class MissileDamageEntity : public BaseDamageEntity {
 public:
  float destroyDelay = 0;
  Engine::Event<> onExploded;
  Engine::Event<> onDestroy;
  float explodeDistance = 0;

  float missileDistance = 0;
  float missileSpeed = 0;
  bool isExploded = false;
  IDamageableEntity* lockingTarget = nullptr;  // read only for its object id, taken at set-up
  double launchTime = 0;
  float missileDuration = 0;
  bool destroying = false;

  template <class V>
  void Fields(V& v) {
    PoolDescriptor::Fields(v);
    v("destroyDelay", destroyDelay);
    v("explodeDistance", explodeDistance);
  }

  using BaseDamageEntity::Setup;
  // `lockingTarget` (none allowed): the only target the missile may hit. A missile that cannot
  // fly (speed 0 or below) explodes where it is at once.
  virtual void Setup(IGameEntity* attacker, const ::CharacterItem* weapon, const DamageAmounts& damageAmounts,
                     const ::BaseSkill* skill, int16_t skillLevel, float missileDistance, float missileSpeed,
                     IDamageableEntity* lockingTarget);

  void TriggerEnter(Engine::GameObject& other);
  // The hit box on `other` the missile may hurt, else false (target none).
  bool FindTargetHitBox(Engine::GameObject& other, DamageableHitBox*& target) const;
  bool FindAndApplyDamage(Engine::GameObject& other);
  void Explode();
  // Server: every entity within the radius, once each through the first of its hit boxes found.
  void ExplodeApplyDamage();

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void OnPushBack() override;

 private:
  void Finish();
  bool IsAttackerObject(const Engine::GameObject& other) const;

  Engine::Rigidbody* rigidbody_ = nullptr;
  Engine::Rigidbody2D* rigidbody2D_ = nullptr;
  uint32_t lockingTargetId_ = 0;
  bool hasLockingTarget_ = false;
};

}  // namespace Varkendel
