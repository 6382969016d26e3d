#pragma once

#include <cstdint>
#include <vector>

class BaseSkill;
class DamageElement;

namespace Engine {
class Transform;
}  // namespace Engine

namespace Varkendel {

class IGameEntity;

// Something that has hit points and can be hurt: a damageable entity, and each of its hit boxes
// (which answer for their entity).
class IDamageableEntity {
 public:
  virtual ~IDamageableEntity() = default;
  virtual int32_t CurrentHp() const = 0;
  virtual void SetCurrentHp(int32_t value) = 0;
  // The point attackers aim at.
  virtual Engine::Transform* OpponentAimTransform() const = 0;
  // Whether an attack from `attacker` (none allowed) may hurt.
  virtual bool CanReceiveDamageFrom(IGameEntity* attacker) const = 0;
  // Client: the hit visuals of those elements (in their order) or of the skill.
  virtual void PlayHitEffects(const std::vector<::DamageElement*>& damageElements, const ::BaseSkill* skill) = 0;
};

}  // namespace Varkendel
