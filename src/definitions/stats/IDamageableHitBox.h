#pragma once

#include <cstdint>
#include <vector>

#include "definitions/stats/GameDataDictionaries.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Transform;
}  // namespace Engine

class BaseSkill;
class CharacterItem;
class DamageElement;
class IDamageAttacker;

// A collider part of a damageable entity: attacks find hit boxes, not entities. A component on
// the collider's scene object; entities implement it.
class IDamageableHitBox {
 public:
  virtual ~IDamageableHitBox() = default;

  // The network object id of the entity the box belongs to (0 when it has none).
  virtual uint32_t ObjectId() const = 0;
  // Whether the entity's hit points are 0 or less.
  virtual bool IsDead() const = 0;
  // The entity's position.
  virtual Engine::Vector3 EntityPosition() const = 0;
  virtual bool CanReceiveDamageFrom(const IDamageAttacker& attacker) const = 0;
  // Server: applies the hit.
  virtual void ReceiveDamage(const Engine::Vector3& fromPosition, IDamageAttacker& attacker,
                             const DamageDictionary& damageAmounts, const CharacterItem* weapon, const BaseSkill* skill,
                             int16_t skillLevel) = 0;
  // Clients: the hit visuals of those damage elements and of the skill.
  virtual void PlayHitEffects(const std::vector<DamageElement*>& damageElements, const BaseSkill* skill) = 0;
  // The first effect container and the first world-anchored UI container of the entity's model,
  // null when it has none.
  virtual Engine::Transform* FirstEffectContainer() = 0;
  virtual Engine::Transform* FirstUiEffectContainer() = 0;
};
