#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/stats/Harvestable.h"
#include "definitions/stats/ItemDrop.h"
#include "definitions/world/SpawnAreaEntity.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/net/NetGameManager.h"
#include "kinds/damageable/DamageableEntity.h"
#include "kinds/types/GameEntityTypes.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace Varkendel {

class CharacterEntity;
class GameArea;

// Where the yield of a harvesting hit goes.
#define HARVESTABLE_COLLECT_TYPE_VALUES(X) X(CollectToInventory, 0) X(DropToGround, 1)
enum class HarvestableCollectType : uint8_t { HARVESTABLE_COLLECT_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// A resource node (a tree, a rock): a damageable entity that turns the damage a character deals
// with a suitable weapon into items and exp. The weapon's type picks how effective the hit is and
// what it yields; the items go into the harvester's inventory when they fit (else, and always for
// DropToGround, they are dropped beside the harvester). At 0 HP the node is destroyed on every
// peer, removed after its delay and brought back by its spawn area or, placed in the scene, by a
// routine on the network manager. Every attacker may harvest, also inside safe areas.
class HarvestableEntity : public DamageableEntity, public ISpawnAreaHarvestable {
 public:
  static constexpr int32_t FIND_GROUND_RAYCAST_HIT_SIZE = 10;
  static constexpr float DESTROY_ANIMATION_STEP = 0.15f;  // seconds of real time
  static constexpr int32_t DESTROY_ANIMATION_STEPS = 6;

  HarvestableEntity();
  ~HarvestableEntity() override;

  // ---- template settings ----
  int32_t maxHp = 100;
  Harvestable* harvestable = nullptr;
  HarvestableCollectType collectType = HarvestableCollectType::CollectToInventory;
  float colliderDetectionRadius = 2.0f;
  float destroyDelay = 2.0f;
  // The states the object's animator plays on destruction and on each harvesting hit.
  Engine::AnimationClipAsset* destroyAnimationClip = nullptr;
  Engine::AnimationClipAsset* damageAnimationClip = nullptr;
  Engine::AudioClipPtr destroySoundClip;  // set in code: clips are not content
  std::vector<Engine::Transform*> positionsRestoreOnRespawn;

  template <class V>
  void Fields(V& v) {
    DamageableEntity::Fields(v);
    v("maxHp", maxHp);
    v("harvestable", harvestable);
    v("collectType", collectType);
    v("colliderDetectionRadius", colliderDetectionRadius);
    v("destroyDelay", destroyDelay);
    v("destroyAnimationClip", destroyAnimationClip);
    v("damageAnimationClip", damageAnimationClip);
    v("positionsRestoreOnRespawn", positionsRestoreOnRespawn);
  }

  // ---- the kind ----
  HarvestableEntity* AsHarvestableEntity() override { return this; }

  // ---- the record ----
  std::string Title() const override;
  void SetTitle(const std::string& /*value*/) override {}
  std::string Description() const override;
  void SetDescription(const std::string& /*value*/) override {}
  int32_t MaxHp() const override { return maxHp; }
  // Every attacker may harvest, also inside safe areas.
  bool CanReceiveDamageFrom(IGameEntity* /*attacker*/) const override { return true; }

  // Server: full HP.
  virtual void InitStats();
  // Server, before a scene node is put back: no longer destroyed, full HP.
  void Revive();

  // ---- spawn ----
  GameArea* SpawnArea() const { return spawnArea_; }
  const Engine::Vector3& SpawnPosition() const { return spawnPosition_; }
  const Engine::Quaternion& SpawnRotation() const { return spawnRotation_; }
  bool IsDestroyed() const { return isDestroyed_; }
  // The destroy animation's steps so far on this peer (0 to DESTROY_ANIMATION_STEPS).
  int32_t DestroyAnimationStep() const { return destroyAnimationStep_; }

  // ---- ISpawnAreaHarvestable ----
  ISpawnGroundSearch* ActiveGroundSearch() override { return nullptr; }
  void SetSpawnArea(GameArea& area, const Engine::Vector3& spawnPosition) override;
  float ColliderDetectionRadius() const override { return colliderDetectionRadius; }

  // True when the nearest ground below `position` (a sphere cast from 100 above over 200) lies
  // on the terrain layer.
  static bool IsOnTerrain(const Engine::Vector3& position);

  // Server: destroys the node on every peer, asks for its replacement and removes it after
  // `timer` seconds; nothing when it is already destroyed.
  void DestroyAndRespawn(float timer);
  // Server: runs AllOnHarvestableDestroy on every peer.
  void RequestOnHarvestableDestroy();

  void RegisterRemoteCalls(Engine::RemoteCalls& calls) override;

 protected:
  void EntityAwake() override;
  void OnSetup() override;
  void PrepareRelatesData() override;
  void EntityOnEnable() override;
  void EntityOnDestroy() override;
  void ApplyReceiveDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                          const DamageAmounts& damageAmounts, const ::CharacterItem* weapon, const ::BaseSkill* skill,
                          int16_t skillLevel, CombatAmountType& combatAmountType, int32_t& totalDamage) override;
  void ReceivedDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker, CombatAmountType combatAmountType,
                      int32_t damage, const ::CharacterItem* weapon, const ::BaseSkill* skill,
                      int16_t skillLevel) override;
  using DamageableEntity::ReceivedDamage;

  // Every peer: the collider off, the destroy animation and sound, the destroy-effect routine.
  virtual void AllOnHarvestableDestroy();

 private:
  // The yield of one hit for the harvester: into its inventory or beside it, and the exp.
  void GiveYield(CharacterEntity& harvester, const ::ItemDropByWeight& yield, float damage);
  void PlayAnimation(const Engine::AnimationClipAsset* clip);
  Engine::Routine DestroyAnimationRoutine();
  void StopRespawnRoutine();

  GameArea* spawnArea_ = nullptr;
  Engine::Vector3 spawnPosition_{};
  Engine::Quaternion spawnRotation_ = Engine::Quaternion::identity;
  bool isDestroyed_ = false;
  int32_t destroyAnimationStep_ = 0;
  Engine::AudioSource* audioSource_ = nullptr;
  Engine::Animator* animator_ = nullptr;
  Engine::RoutineHandle destroyAnimationRoutine_;
  // The respawn routine this node started on the network manager, stopped with the node.
  Engine::Ref<Engine::NetGameManager> respawnManager_;
  Engine::RoutineHandle respawnRoutine_;
};

}  // namespace Varkendel

ENGINE_ENUM_NAMES(Varkendel::HarvestableCollectType, HARVESTABLE_COLLECT_TYPE_VALUES);
#undef HARVESTABLE_COLLECT_TYPE_VALUES
