#pragma once

#include <cstdint>
#include <vector>

#include "definitions/stats/IDamageableHitBox.h"
#include "kinds/damageable/DamageableHitBox.h"

namespace Varkendel {

// A character's hit box, as the game data's attack delivery finds it: it answers the delivery's
// questions and passes hits on to the damageable hit box's rules.
class CharacterHitBox : public DamageableHitBox, public IDamageableHitBox {
 public:
  using DamageableHitBox::CanReceiveDamageFrom;
  using DamageableHitBox::ReceiveDamage;

  uint32_t ObjectId() const override;
  bool IsDead() const override;
  Engine::Vector3 EntityPosition() const override;
  bool CanReceiveDamageFrom(const IDamageAttacker& attacker) const override;
  void ReceiveDamage(const Engine::Vector3& fromPosition, IDamageAttacker& attacker,
                     const DamageDictionary& damageAmounts, const CharacterItem* weapon, const BaseSkill* skill,
                     int16_t skillLevel) override;
  void PlayHitEffects(const std::vector<DamageElement*>& damageElements, const BaseSkill* skill) override {
    DamageableHitBox::PlayHitEffects(damageElements, skill);
  }
  Engine::Transform* FirstEffectContainer() override { return nullptr; }
  Engine::Transform* FirstUiEffectContainer() override { return nullptr; }
};

}  // namespace Varkendel
