#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"
#include "kinds/damageable/DamageAmounts.h"
#include "kinds/damageable/IDamageableEntity.h"
#include "kinds/entity/IGameEntity.h"

class BaseSkill;
class CharacterItem;

namespace Varkendel {

class DamageableEntity;

// A collider part of a damageable entity. Attacks find hit boxes, not entities; a box scales the
// damage it receives by its own rate and hands it to its entity, and answers every other
// question with its entity's answer. A box whose entity cannot be found takes no hits.
class DamageableHitBox : public Engine::Behaviour, public IDamageableEntity, public IGameEntity {
 public:
  DamageableEntity* entity = nullptr;  // on its own object or the nearest ancestor when not set
  float damageRate = 1;

  ~DamageableHitBox() override;

  template <class V>
  void Fields(V& v) {
    v("damageRate", damageRate);
  }

  // The owning entity, looked up on the box's object and its ancestors when not set yet.
  DamageableEntity* GetEntity();
  const DamageableEntity* GetEntity() const;

  // ---- IDamageableEntity (the entity's answers) ----
  int32_t CurrentHp() const override;
  void SetCurrentHp(int32_t value) override;
  Engine::Transform* OpponentAimTransform() const override;
  bool CanReceiveDamageFrom(IGameEntity* attacker) const override;
  void PlayHitEffects(const std::vector<::DamageElement*>& damageElements, const ::BaseSkill* skill) override;

  // ---- IGameEntity ----
  BaseGameEntity* Entity() override;
  Engine::NetworkIdentity* Identity() const override;
  void PrepareRelatesData() override {}
  bool IsSceneObject() const override;
  int32_t AssetId() const override;

  // Server: nothing unless the entity runs here, lives and accepts the attacker; then the
  // entity's ApplyDamage with a copy of the amounts scaled by the rate (the caller's are kept).
  virtual void ReceiveDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                             const DamageAmounts& damageAmounts, const ::CharacterItem* weapon,
                             const ::BaseSkill* skill, int16_t skillLevel);

 protected:
  // Finds the entity when unset and takes its object's tag and layer, so layer hit tests and
  // impact effects by tag see the entity's values.
  void Start() override;

 private:
  mutable bool searched_ = false;
};

}  // namespace Varkendel
