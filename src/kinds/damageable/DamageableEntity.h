#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/net/SyncField.h"
#include "kinds/damageable/DamageAmounts.h"
#include "kinds/damageable/IDamageableEntity.h"
#include "kinds/effects/GameEffect.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/CombatAmountType.h"
#include "kinds/entity/EntityEvent.h"

class BaseSkill;
class CharacterItem;

namespace Varkendel {

class DamageableHitBox;
class HarvestableEntity;

// An entity with hit points that can be hurt: characters, placed buildings and harvestables. It
// owns the synced current HP, its hit boxes (gathered once at creation) and the server's
// receive-damage pipeline (ReceivingDamage, ApplyReceiveDamage, ReceivedDamage); on clients it
// shows the combat amounts and plays hit effects once the server's verdict says damage was done.
class DamageableEntity : public BaseGameEntity, public IDamageableEntity {
 public:
  EntityEvent<const Engine::Vector3&, IGameEntity*, const DamageAmounts&, const ::CharacterItem*, const ::BaseSkill*,
              int16_t>
      onReceiveDamage;
  EntityEvent<const Engine::Vector3&, IGameEntity*, CombatAmountType, int32_t, const ::CharacterItem*,
              const ::BaseSkill*, int16_t>
      onReceivedDamage;

  // ---- template settings ----
  Engine::Transform* combatTextTransform = nullptr;   // the entity's transform when not set
  Engine::Transform* opponentAimTransform = nullptr;  // the combat text point when not set
  std::vector<GameEffect*> damageHitEffects;
  GameEffect* destroyEntityEffect = nullptr;

  template <class V>
  void Fields(V& v) {
    BaseGameEntity::Fields(v);
    v("combatTextTransform", combatTextTransform);
    v("opponentAimTransform", opponentAimTransform);
    v("damageHitEffects", damageHitEffects);
    v("destroyEntityEffect", destroyEntityEffect);
  }

  // ---- IDamageableEntity ----
  int32_t CurrentHp() const override { return currentHp.Value(); }
  void SetCurrentHp(int32_t value) override { currentHp.Set(value); }
  Engine::Transform* OpponentAimTransform() const override { return opponentAimTransform; }
  // False inside a safe area; otherwise true unless a living attacker stands in one.
  bool CanReceiveDamageFrom(IGameEntity* attacker) const override;
  // Client: the entity's own hit effects, else those of the skill, of the first element that has
  // some, or the game's defaults; played now when the verdict came first, else held for it.
  void PlayHitEffects(const std::vector<::DamageElement*>& damageElements, const ::BaseSkill* skill) override;

  virtual int32_t MaxHp() const { return 0; }
  // This entity as the harvestable it is (built above the game data); none for every other entity.
  virtual HarvestableEntity* AsHarvestableEntity() { return nullptr; }
  float HpRate() const;
  Engine::Transform* CombatTextTransform() const { return combatTextTransform; }
  const std::vector<DamageableHitBox*>& HitBoxes() const { return hitBoxes_; }
  void SetHitBoxes(std::vector<DamageableHitBox*> hitBoxes) { hitBoxes_ = std::move(hitBoxes); }
  const std::vector<GameEffect*>& DamageHitEffects() const { return damageHitEffects; }
  void SetDamageHitEffects(std::vector<GameEffect*> effects) { damageHitEffects = std::move(effects); }
  // Client: what waits for the server's verdict, and whether the verdict came first.
  const std::vector<GameEffect*>& PendingHitEffects() const { return pendingHitEffects_; }
  bool PlayHitEffectsImmediately() const { return playHitEffectsImmediately_; }

  // Server: the pipeline in its order (ReceivingDamage, ApplyReceiveDamage, ReceivedDamage).
  void ApplyDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker, const DamageAmounts& damageAmounts,
                   const ::CharacterItem* weapon, const ::BaseSkill* skill, int16_t skillLevel);
  // Server: shows the amount as a combat text on every client.
  void CallAllAppendCombatAmount(CombatAmountType combatAmountType, int32_t amount);
  // Client: the model shows the destroy effect.
  void PlayDestroyEffect();

  void RegisterRemoteCalls(Engine::RemoteCalls& calls) override;

 protected:
  void InitialRequiredComponents() override;
  // Adds the hit box of an entity whose template has none, on its own object. Families with a
  // hit box of their own kind override it.
  virtual DamageableHitBox* AddDefaultHitBox();

  // Raises onReceiveDamage.
  virtual void ReceivingDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                               const DamageAmounts& damageAmounts, const ::CharacterItem* weapon,
                               const ::BaseSkill* skill, int16_t skillLevel);
  // The family's rule: what the amounts come to. Nothing is lost by default (a miss).
  virtual void ApplyReceiveDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                                  const DamageAmounts& damageAmounts, const ::CharacterItem* weapon,
                                  const ::BaseSkill* skill, int16_t skillLevel, CombatAmountType& combatAmountType,
                                  int32_t& totalDamage);
  // Sends the combat amount to every client, then raises onReceivedDamage.
  virtual void ReceivedDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                              CombatAmountType combatAmountType, int32_t damage, const ::CharacterItem* weapon,
                              const ::BaseSkill* skill, int16_t skillLevel);
  // The hit effects used when the entity has none of its own: those of the skill, of the first
  // element that has some, or the game's defaults. None at this level; families that know the
  // game data answer.
  virtual std::vector<GameEffect*> FallbackHitEffects(const std::vector<::DamageElement*>& damageElements,
                                                      const ::BaseSkill* skill) const;
  virtual void AllAppendCombatAmount(CombatAmountType combatAmountType, int32_t amount);

  Engine::SyncField<int32_t> currentHp{this};

 private:
  void InstantiateOnModel(const std::vector<GameEffect*>& effects);

  std::vector<DamageableHitBox*> hitBoxes_;
  std::vector<GameEffect*> pendingHitEffects_;
  bool playHitEffectsImmediately_ = false;
};

}  // namespace Varkendel
