#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/stats/ItemAmount.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/net/SyncField.h"
#include "entities/building/BlockType.h"
#include "entities/building/BuildingLockAttempts.h"
#include "kinds/entity/EntityEvent.h"
#include "kinds/types/GameEntityTypes.h"
#include "net/SessionEntities.h"

namespace Engine {
class Collider;
class GameObject;
class Transform;
}  // namespace Engine

namespace Varkendel {

class BuildingArea;
class PlacementDetector;

// A placed building piece on the building kind: a damageable networked entity that is also its
// own save record. The same class is the local preview a player moves before confirming a
// placement (build mode). A piece may stand on another piece (its parent), expire after its
// lifetime in game time, be locked with a password, drops its items when destroyed and loses
// hit points by the plain sum of the damage drawn, without the combat rules.
class GameBuildingEntity : public BuildingEntity, public IBuildingEntity {
 public:
  enum class State : uint8_t { Default = 0, CanBuild = 1, CannotBuild = 2 };

  // ---- template settings ----
  // The visible part, detached from the piece in build mode: the child named "MeshGroup" when
  // not set; without one the piece itself.
  static constexpr const char* kMeshGroupName = "MeshGroup";
  Engine::Transform* meshGroup = nullptr;
  BuildingBlockType blockType = BuildingBlockType::Block1X1;
  std::string buildingType;
  std::vector<std::string> buildingTypes;
  float buildDistance = 5.0f;
  float previewForwardOffset = 2.0f;
  float previewVerticalOffset = 1.0f;
  bool destroyWhenParentDestroyed = false;
  int32_t maxHp = 100;
  float lifeTime = 0;  // seconds of game time; 0 or less: never expires
  std::vector<ItemAmount> droppingItems;
  float destroyDelay = 2.0f;

  template <class V>
  void Fields(V& v) {
    BuildingEntity::Fields(v);
    v("blockType", blockType);
    v("buildingType", buildingType);
    v("buildingTypes", buildingTypes);
    v("buildDistance", buildDistance);
    v("previewForwardOffset", previewForwardOffset);
    v("previewVerticalOffset", previewVerticalOffset);
    v("destroyWhenParentDestroyed", destroyWhenParentDestroyed);
    v("maxHp", maxHp);
    v("lifeTime", lifeTime);
    v("droppingItems", droppingItems);
    v("destroyDelay", destroyDelay);
  }

  // ---- events (raised on every peer by the two calls to all clients) ----
  EntityEvent<> onBuildingDestroy, onBuildingConstruct;

  GameBuildingEntity();
  ~GameBuildingEntity() override;

  // ---- IBuildingSaveData ----
  std::string Id() const override { return id.Value(); }
  void SetId(std::string value) override { id.Set(value); }
  std::string ParentId() const override { return parentId.Value(); }
  void SetParentId(std::string value) override { parentId.Set(value); }
  int32_t EntityId() const override { return BuildingEntity::EntityId(); }
  void SetEntityId(int32_t value) override { BuildingEntity::SetEntityId(value); }
  int32_t CurrentHp() const override { return BuildingEntity::CurrentHp(); }
  void SetCurrentHp(int32_t value) override { BuildingEntity::SetCurrentHp(value); }
  float RemainsLifeTime() const override { return remainsLifeTime.Value(); }
  void SetRemainsLifeTime(float value) override { remainsLifeTime.Set(value); }
  bool IsLocked() const override { return isLocked.Value(); }
  void SetIsLocked(bool value) override { isLocked.Set(value); }
  std::string LockPassword() const override { return lockPassword_; }
  void SetLockPassword(std::string value) override { lockPassword_ = std::move(value); }
  Engine::Vector3 Position() const override;
  void SetPosition(Engine::Vector3 value) override;
  Engine::Quaternion Rotation() const override;
  void SetRotation(Engine::Quaternion value) override;
  std::string CreatorId() const override { return creatorId.Value(); }
  void SetCreatorId(std::string value) override { creatorId.Set(value); }
  std::string CreatorName() const override { return creatorName.Value(); }
  void SetCreatorName(std::string value) override { creatorName.Set(value); }
  // Empty here, and setting it does nothing; kinds with a state of their own override both.
  std::string ExtraData() const override { return {}; }
  void SetExtraData(std::string /*value*/) override {}

  // ---- IBuildingEntity ----
  void CallAllOnBuildingConstruct() override;
  void Destroy() override { Destroy(false); }
  bool IsBuildingDestroyed() const override { return CurrentHp() <= 0; }

  // ---- what the kinds answer ----
  virtual bool Activatable() const { return false; }
  virtual bool Lockable() const { return false; }
  int32_t MaxHp() const override { return maxHp; }

  // ---- build mode (local previews) ----
  // Turns a fresh local copy into a preview of `builder`, or the remover.
  void SetupAsBuildMode(BaseGameEntity* builder, bool isRemover);
  bool IsBuildMode() const { return isBuildMode_; }
  bool IsRemover() const { return isRemover_; }
  BaseGameEntity* Builder() const { return builder_.Get(); }
  bool CanBuild() const { return canBuildHere; }
  bool canBuildHere = false;  // written by the controller's placement check
  State CurrentState() const { return currentState_; }
  void SetCurrentState(State state);
  PlacementDetector* OverlapDetector() const { return overlapDetector_; }
  PlacementDetector* StabilityDetector() const { return stabilityDetector_; }
  BuildingArea* CurrentBuildingArea() const { return buildingArea_; }
  void SetBuildingArea(BuildingArea* area) { buildingArea_ = area; }
  // Whether the piece takes a surface of that kind (its own kind or one of its listed kinds).
  bool AcceptsBuildingType(const std::string& type) const;

  // ---- the piece's tree and end ----
  // Server: HP to 0; the first call tells every peer, drops the items and removes the object
  // after 0 s (immediate) or the destroy delay. A client changes nothing.
  void Destroy(bool immediate);
  bool IsDestroyedOnce() const { return isDestroyed_; }
  void AddChildren(GameBuildingEntity* piece);
  std::vector<GameBuildingEntity*> Children() const;
  bool IsParentFound() const { return parentFound_; }
  bool IsCreator(const std::string& characterId) const override { return CreatorId() == characterId; }
  void CallAllOnBuildingDestroy();
  // Wrong passwords of each player on this piece (server only).
  BuildingLockAttempts& LockAttempts() { return lockAttempts_; }

  // The detector template of a block type in the game instance's building manager; none when
  // there is no manager or it lacks one. A crafting station uses the 1x1x1 floor furniture's.
  static Engine::GameObject* DetectorTemplate(BuildingBlockType type);

 protected:
  void RegisterRemoteCalls(Engine::RemoteCalls& calls) override;
  void SetupNetElements() override;
  void OnSetup() override;
  void OnNetworkDestroy(Engine::DestroyReason reason) override;
  void EntityAwake() override;
  void EntityOnDestroy() override;
  void EntityUpdate() override;
  void EntityLateUpdate() override;
  void ApplyReceiveDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                          const DamageAmounts& damageAmounts, const ::CharacterItem* weapon, const ::BaseSkill* skill,
                          int16_t skillLevel, CombatAmountType& combatAmountType, int32_t& totalDamage) override;
  void ReceivedDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker, CombatAmountType combatAmountType,
                      int32_t damage, const ::CharacterItem* weapon, const ::BaseSkill* skill,
                      int16_t skillLevel) override;
  virtual void AllOnBuildingDestroy();
  virtual void AllOnBuildingConstruct();

  Engine::SyncField<std::string> id{this};
  Engine::SyncField<std::string> parentId{this};
  Engine::SyncField<float> remainsLifeTime{this};
  Engine::SyncField<bool> isLocked{this};
  Engine::SyncField<std::string> creatorId{this};
  Engine::SyncField<std::string> creatorName{this};

 private:
  void FindMeshGroup();

  std::string lockPassword_;
  BuildingLockAttempts lockAttempts_;
  bool isBuildMode_ = false;
  bool isRemover_ = false;
  Engine::Ref<BaseGameEntity> builder_;
  BuildingArea* buildingArea_ = nullptr;
  PlacementDetector* overlapDetector_ = nullptr;
  PlacementDetector* stabilityDetector_ = nullptr;
  std::vector<Engine::Ref<GameBuildingEntity>> children_;
  bool parentFound_ = false;
  bool isDestroyed_ = false;
  State currentState_ = State::Default;
  Engine::Collider* collider_ = nullptr;
  uint64_t parentIdHandle_ = 0;
};

}  // namespace Varkendel
