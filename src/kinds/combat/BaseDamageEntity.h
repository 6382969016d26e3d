#pragma once

#include <cstdint>
#include <memory>

#include "base/pools/PoolDescriptor.h"
#include "kinds/damageable/DamageAmounts.h"

class BaseSkill;
class CharacterItem;

namespace Engine {
class Transform;
}  // namespace Engine

namespace Varkendel {

class DamageableHitBox;
class FxCollection;
class IGameEntity;

// A pooled object that carries an attack's damage into the world after the attack itself: each
// peer that runs the attack places its own copy. Only the server's copy hurts; clients use theirs
// for hit effects. The object is not networked, so it takes the peer's roles from its attacker
// when it is set up.
class BaseDamageEntity : public PoolDescriptor {
 public:
  BaseDamageEntity();
  ~BaseDamageEntity() override;

  IGameEntity* attacker = nullptr;
  const ::CharacterItem* weapon = nullptr;
  DamageAmounts damageAmounts;
  const ::BaseSkill* skill = nullptr;
  int16_t skillLevel = 0;

  void InitPrefab() override;
  void OnGetInstance() override;

  virtual void Setup(IGameEntity* attacker, const ::CharacterItem* weapon, const DamageAmounts& damageAmounts,
                     const ::BaseSkill* skill, int16_t skillLevel);
  virtual void PlayFx();
  virtual void StopFx();
  // Nothing for no target, a dead one or one that refuses the attacker; else clients play the
  // target's hit effects and the server hands it the damage from this object's position.
  virtual void ApplyDamageTo(DamageableHitBox* target);

  // The peer's roles, read from the attacker at set-up (a test may set them).
  bool IsServer() const { return isServer_; }
  bool IsClient() const { return isClient_; }
  void SetRoles(bool isServer, bool isClient) {
    isServer_ = isServer;
    isClient_ = isClient;
  }
  Engine::Transform* CacheTransform() const { return cacheTransform_; }

 protected:
  void Awake() override;
  void OnPushBack() override;
  FxCollection& Fx();

 private:
  Engine::Transform* cacheTransform_ = nullptr;
  std::unique_ptr<FxCollection> fxCollection_;
  bool isServer_ = false;
  bool isClient_ = false;
};

}  // namespace Varkendel
