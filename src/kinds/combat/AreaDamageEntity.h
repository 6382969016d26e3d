#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kinds/combat/BaseDamageEntity.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Varkendel {

// Hurts what stands in it once per apply interval of real time, for the area's duration: one
// entry per entity, through the first of its hit boxes that came in. Its attacker is never hurt.
class AreaDamageEntity : public BaseDamageEntity {
 public:
  Engine::Event<> onDestroy;
  float applyDuration = 0;
  double lastAppliedTime = 0;
  std::map<uint32_t, Engine::Ref<DamageableHitBox>> receivingDamageHitBoxes;

  template <class V>
  void Fields(V& v) {
    PoolDescriptor::Fields(v);
  }

  using BaseDamageEntity::Setup;
  // Returns to the pool after `areaDuration` seconds of game time; the first damage comes one
  // interval after this call. What stands inside already is found by an overlap of the area's
  // own trigger shape.
  virtual void Setup(IGameEntity* attacker, const ::CharacterItem* weapon, const DamageAmounts& damageAmounts,
                     const ::BaseSkill* skill, int16_t skillLevel, float areaDuration, float applyDuration);

  void TriggerEnter(Engine::GameObject& other);
  void TriggerExit(Engine::GameObject& other);

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  void OnTriggerExit2D(Engine::Collider2D& other) override;
  void OnPushBack() override;

 private:
  bool IsAttackerObject(const Engine::GameObject& other) const;
};

}  // namespace Varkendel
