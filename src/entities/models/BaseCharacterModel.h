#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/items/EquipmentModel.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "entities/models/CharacterModelEnums.h"
#include "kinds/models/BaseEquipmentEntity.h"
#include "kinds/models/GameEntityModel.h"
#include "kinds/models/ModelCapabilities.h"
#include "kinds/models/ModelContainers.h"

class BaseSkill;
class WeaponType;

namespace Varkendel {

class CharacterModelManager;

// A character's visuals. Entity code pushes the look state (worn weapons and items, buffs, the
// dead flag, the movement flags) and the model keeps the attached equipment models and buff
// effects in step with it. Equipment is attached at equip positions: the armour's equip
// position texts and the two hand keys. Concrete models (3D, 2D) animate and time actions.
class BaseCharacterModel : public GameEntityModel,
                           public IMoveModel,
                           public IHitModel,
                           public IJumpModel,
                           public IPickUpModel,
                           public ISoundModel,
                           public IEquipModel,
                           public IBuildModel,
                           public IDriveModel {
 public:
  static constexpr const char* kRightHand = "<RIGHT_HAND>";
  static constexpr const char* kLeftHand = "<LEFT_HAND>";

  // Equip position -> container socket name -> the copy made there (null: a pre-placed object
  // was switched on instead).
  using PositionModels = std::map<std::string, Engine::Ref<Engine::GameObject>>;
  using CacheModelMap = std::map<std::string, PositionModels>;
  using CacheEffectMap = std::map<std::string, std::vector<Engine::Ref<GameEffect>>>;
  using EquipmentEntityMap = std::map<std::string, std::vector<Engine::Ref<BaseEquipmentEntity>>>;

  std::vector<EquipmentContainer> equipmentContainers;

  template <class V>
  void Fields(V& v) {
    GameEntityModel::Fields(v);
    v("equipmentContainers", equipmentContainers);
  }

  BaseCharacterModel* AsCharacterModel() override { return this; }

  // ---- the manager ----------------------------------------------------------------------------
  CharacterModelManager* ModelManager() const { return modelManager_; }
  void SetModelManager(CharacterModelManager* manager) { modelManager_ = manager; }
  // Without a manager a model counts as both.
  bool IsMainModel() const;
  bool IsFpsModel() const;
  bool IsMainOrFpsModel() const { return IsMainModel() || IsFpsModel(); }

  // ---- pushed look state ----------------------------------------------------------------------
  void SetIsDead(bool isDead) { isDead_ = isDead; }
  void SetMoveAnimationSpeedMultiplier(float multiplier) final { moveSpeedMultiplier_ = multiplier; }
  // Stores the state and plays it.
  void SetMovementState(MovementState movementState, ExtraMovementState extraMovementState,
                        const Engine::Vector2& direction2D) final;
  virtual void SetEquipWeapons(EquipWeaponsPtr equipWeapons);
  virtual void SetEquipItems(const std::vector<CharacterItemPtr>& equipItems);
  virtual void SetBuffs(const std::vector<CharacterBuffPtr>& buffs);
  // Not dead, multiplier 1, grounded and idle facing down.
  virtual void SetDefaultAnimations();

  const EquipWeaponsPtr& EquipWeaponsState() const { return equipWeapons_; }
  const std::vector<CharacterItemPtr>& EquipItemsState() const { return equipItems_; }
  const std::vector<CharacterBuffPtr>& BuffsState() const { return buffs_; }
  bool IsDead() const { return isDead_; }
  float MoveSpeedMultiplier() const { return moveSpeedMultiplier_; }
  MovementState GetMovementState() const { return movementState_; }
  ExtraMovementState GetExtraMovementState() const { return extraMovementState_; }
  const Engine::Vector2& Direction2D() const { return direction2D_; }

  // ---- hand-over between models ---------------------------------------------------------------
  // The attachment bookkeeping goes to `destination`, replacing its own.
  virtual void CopyCacheDataTo(BaseCharacterModel& destination) const;
  // Called on the model that becomes active (null: the first model ever shown).
  virtual void SwitchModel(BaseCharacterModel* previousModel);

  // ---- attachments ----------------------------------------------------------------------------
  // Attack types 2 and 3 play the launch effect of that hand's equipment entity; others nothing.
  void PlayWeaponLaunchEffect(AnimActionType animActionType);
  Engine::Transform* GetRightHandMissileDamageTransform() const;
  Engine::Transform* GetLeftHandMissileDamageTransform() const;
  BaseEquipmentEntity* GetRightHandEquipmentEntity() const { return rightHandEquipmentEntity_.Get(); }
  BaseEquipmentEntity* GetLeftHandEquipmentEntity() const { return leftHandEquipmentEntity_.Get(); }
  // The list of an equip position (made empty when absent).
  std::vector<Engine::Ref<BaseEquipmentEntity>>& GetEquipmentEntities(const std::string& equipPosition);
  void DestroyCacheModel(const std::string& equipPosition);
  void DestroyCacheModels();
  void DestroyCacheEffect(const std::string& buffKey);
  void DestroyCacheEffects();

  const CacheModelMap& CacheModels() const { return cacheModels_; }
  const CacheEffectMap& CacheEffects() const { return cacheEffects_; }
  const std::map<std::string, int32_t>& ItemIds() const { return itemIds_; }
  // Socket name -> container, built on first use like the effect sockets.
  const std::map<std::string, EquipmentContainer>& CacheEquipmentModelContainers();

  // ---- capabilities (empty here; concrete models animate) -------------------------------------
  void PlayHitAnimation() override {}
  float GetJumpAnimationDuration() override { return 0; }
  float GetJumpRunAnimationDuration() override { return 0; }
  void PlayJumpAnimation() override {}
  void PlayJumpRunAnimation() override {}
  void PlayPickupAnimation() override {}
  void PlayCharacterSoundEffect(int32_t /*soundId*/) override {}
  void PlayEquipAnimation() override {}
  void PlayBuildAnimation() override {}
  void SetIsDriving(bool /*isDriving*/) override {}
  void SetDriveState(int32_t /*state*/) override {}

  // ---- animation and action timing ------------------------------------------------------------
  virtual void PlayMoveAnimation() = 0;
  virtual Engine::RoutineHandle PlayActionAnimation(AnimActionType animActionType, int32_t dataId, int32_t index,
                                                    float playSpeedMultiplier) = 0;
  virtual Engine::RoutineHandle PlaySkillCastClip(int32_t dataId, float duration) = 0;
  virtual void StopActionAnimation() = 0;
  virtual void StopSkillCastAnimation() = 0;
  virtual bool GetRandomRightHandAttackAnimation(int32_t dataId, int32_t& animationIndex, float& animSpeedRate,
                                                 std::vector<float>& triggerDurations, float& totalDuration) = 0;
  virtual bool GetRandomLeftHandAttackAnimation(int32_t dataId, int32_t& animationIndex, float& animSpeedRate,
                                                std::vector<float>& triggerDurations, float& totalDuration) = 0;
  virtual bool GetRightHandAttackAnimation(int32_t dataId, int32_t animationIndex, float& animSpeedRate,
                                           std::vector<float>& triggerDurations, float& totalDuration) = 0;
  virtual bool GetLeftHandAttackAnimation(int32_t dataId, int32_t animationIndex, float& animSpeedRate,
                                          std::vector<float>& triggerDurations, float& totalDuration) = 0;
  virtual bool GetSkillActivateAnimation(int32_t dataId, float& animSpeedRate, std::vector<float>& triggerDurations,
                                         float& totalDuration) = 0;
  virtual bool GetRightHandReloadAnimation(int32_t dataId, float& animSpeedRate, std::vector<float>& triggerDurations,
                                           float& totalDuration) = 0;
  virtual bool GetLeftHandReloadAnimation(int32_t dataId, float& animSpeedRate, std::vector<float>& triggerDurations,
                                          float& totalDuration) = 0;
  virtual SkillActivateAnimationType UseSkillActivateAnimationType(int32_t dataId) = 0;

  // The same look-ups by record (a null record counts as data id 0).
  bool GetRandomRightHandAttackAnimation(const WeaponType* weaponType, int32_t& animationIndex, float& animSpeedRate,
                                         std::vector<float>& triggerDurations, float& totalDuration);
  bool GetRandomLeftHandAttackAnimation(const WeaponType* weaponType, int32_t& animationIndex, float& animSpeedRate,
                                        std::vector<float>& triggerDurations, float& totalDuration);
  bool GetRightHandReloadAnimation(const WeaponType* weaponType, float& animSpeedRate,
                                   std::vector<float>& triggerDurations, float& totalDuration);
  bool GetLeftHandReloadAnimation(const WeaponType* weaponType, float& animSpeedRate,
                                  std::vector<float>& triggerDurations, float& totalDuration);
  bool GetSkillActivateAnimation(const BaseSkill* skill, float& animSpeedRate, std::vector<float>& triggerDurations,
                                 float& totalDuration);
  SkillActivateAnimationType UseSkillActivateAnimationType(const BaseSkill* skill);

 protected:
  // Caches the transform and finds the manager on this object or up its parents.
  void Awake() override;
  // Called for every equipment copy made at a container.
  virtual void AddingNewModel(Engine::GameObject* /*newModel*/, const EquipmentContainer& /*equipmentContainer*/) {}

 private:
  // Attaches an item's models at an equip position; the first equipment entity found.
  BaseEquipmentEntity* InstantiateEquipModel(const std::string& equipPosition, int32_t itemDataId, int32_t itemLevel,
                                             const std::vector<EquipmentModel>& equipmentModels);
  void AttachModel(const EquipmentModel& equipmentModel, const EquipmentContainer& container, PositionModels& models,
                   Engine::GameObject*& shown);

  CharacterModelManager* modelManager_ = nullptr;
  std::map<std::string, EquipmentContainer> cacheEquipmentModelContainers_;
  bool equipmentContainersBuilt_ = false;
  CacheModelMap cacheModels_;
  CacheEffectMap cacheEffects_;
  Engine::Ref<BaseEquipmentEntity> rightHandEquipmentEntity_;
  Engine::Ref<BaseEquipmentEntity> leftHandEquipmentEntity_;
  EquipmentEntityMap equipmentEntities_;
  std::map<std::string, int32_t> itemIds_;

  EquipWeaponsPtr equipWeapons_;
  std::vector<CharacterItemPtr> equipItems_;
  std::vector<CharacterBuffPtr> buffs_;
  bool isDead_ = false;
  float moveSpeedMultiplier_ = 1;
  MovementState movementState_ = MovementState::None;
  ExtraMovementState extraMovementState_ = ExtraMovementState::None;
  Engine::Vector2 direction2D_;

  // Scratch lists reused by the three pushes.
  std::vector<std::string> wantedKeys_;
  std::vector<std::string> cachedKeys_;
};

}  // namespace Varkendel
