#pragma once

#include <cstdint>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Varkendel {
class IPhysicFunctions;
}  // namespace Varkendel

class IDamageableHitBox;

// A character model as far as placing a missile's launch effect goes.
class IDamageLaunchModel {
 public:
  virtual ~IDamageLaunchModel() = default;
  virtual bool IsModelActive() const = 0;
  // Where missiles leave the model's hand; null when the model has no such point.
  virtual Engine::Transform* GetRightHandMissileDamageTransform() = 0;
  virtual Engine::Transform* GetLeftHandMissileDamageTransform() = 0;
};

// The attacking character as damage delivery sees it. Character entities implement it; the
// delivery finds targets through its attack query object and hands hits to hit boxes.
class IDamageAttacker {
 public:
  virtual ~IDamageAttacker() = default;

  // The attacker's network object id (0 when it has none).
  virtual uint32_t ObjectId() const = 0;
  // Both hold on a host and in single player.
  virtual bool IsServer() const = 0;
  virtual bool IsClient() const = 0;
  virtual Engine::Vector3 Position() const = 0;
  // Facing in a 2D world.
  virtual Engine::Vector2 Direction2D() const = 0;

  // Where melee damage is centred, and where missiles and rays start; either may be null.
  virtual Engine::Transform* MeleeDamageTransform() = 0;
  virtual Engine::Transform* MissileDamageTransform() = 0;
  // Whether the owner sees the attacker in first-person view, and the two models (null when the
  // attacker has none).
  virtual bool IsFps() const = 0;
  virtual IDamageLaunchModel* FpsModel() = 0;
  virtual IDamageLaunchModel* CharacterModel() = 0;

  // The hit box of the damageable entity the attacker has selected, or null.
  virtual IDamageableHitBox* SelectedDamageableTarget() = 0;
  // Whether `position` lies within `fov` degrees around the attacker's facing.
  virtual bool IsPositionInFov(float fov, const Engine::Vector3& position) const = 0;
  // The query object attacks run their ray and overlap queries through.
  virtual Varkendel::IPhysicFunctions& AttackPhysicFunctions() = 0;
};
