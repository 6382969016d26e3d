#pragma once

#include "definitions/skills/AreaSkillEntityTypes.h"
#include "definitions/skills/BaseAreaSkill.h"

// An area that buffs those inside it.
class SimpleAreaBuffSkill : public BaseAreaSkill {
 public:
  Varkendel::AreaBuffEntity* areaBuffEntity = nullptr;
  Buff buff;

  bool IsAttack() const override { return false; }
  bool IsBuff() const override { return true; }
  bool IsDebuff() const override { return false; }
  const Buff& GetBuff() const override { return buff; }
  void ApplySkill(Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool isLeftHand,
                  const CharacterItem* weapon, int32_t hitIndex, const DamageDictionary& damageAmounts,
                  const Engine::Vector3& aimPosition) const override;

  // Base validation, then the buff's legacy armor.
  bool Validate() override;
  // The skill's registrations, then the area buff template for pooling.
  void PrepareRelatesData() override;

  template <class V>
  void Fields(V& v) {
    BaseAreaSkill::Fields(v);
    v("areaBuffEntity", areaBuffEntity);
    v("buff", buff);
  }
};
