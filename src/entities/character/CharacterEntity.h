#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/physics/IPhysicFunctions.h"
#include "base/records/GameMessage.h"
#include "base/records/InventoryType.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/SummonEntities.h"
#include "definitions/character/net/SyncListCharacterItems.h"
#include "definitions/character/net/SyncListCharacterRecords.h"
#include "definitions/character/net/SyncListCharacterTimers.h"
#include "definitions/items/CrosshairSetting.h"
#include "definitions/skills/IGameplayCharacterEntity.h"
#include "definitions/skills/ISkillEntityActions.h"
#include "definitions/skills/ISkillUser.h"
#include "definitions/skills/Reward.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/world/IMapCharacter.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Task.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/net/SyncField.h"
#include "entities/character/CharacterDamageAttacker.h"
#include "entities/character/SyncListRecachingState.h"
#include "entities/character/SyncListView.h"
#include "entities/models/CharacterModelEnums.h"
#include "kinds/combat/IBuffEntityTarget.h"
#include "kinds/damageable/DamageableHitBox.h"
#include "kinds/entity/EntityEvent.h"
#include "kinds/queries/PhysicFunctionsExtensions.h"
#include "kinds/types/GameEntityTypes.h"

class BaseSkill;
class CharacterDataCache;
class IWeaponItem;
struct DamageInfo;

namespace Varkendel {

class BaseCharacterModel;
class CharacterModelManager;
class DamageableHitBox;

// The live character of the world: the character kind with hit points that also answers the
// character record interface, so every character rule runs on it unchanged. The server owns the
// state; clients receive it through synced fields and lists. List changes are reported once per
// frame (after the stat cache was marked), skill-usage changes at once. Every frame it keeps its
// caches, judges falls and the map's dead height, clears a dead character's actions and takes it
// out of its vehicle, switches its movement, and pushes its look to its models.
//
// The action gates, targeting, alliances and attack geometry are in CharacterEntityGates.cpp.
//
// It also answers the gameplay rule's questions (IGameplayCharacterEntity), whose members
// MovementState and ExtraMovementState hide the movement types of the same names inside this
// class: write those types with their namespace here and in subclasses.
class CharacterEntity : public BaseCharacterEntity,
                        public virtual ICharacterData,
                        public IMapCharacter,
                        public IGameplayCharacterEntity,
                        public ISkillUser,
                        public ISkillEntityActions,
                        public IBuffEntityTarget,
                        public ISummoner {
 public:
  static constexpr float ACTION_DELAY = 0.1f;
  static constexpr float COMBATANT_MESSAGE_DELAY = 1.0f;
  static constexpr float RESPAWN_GROUNDED_CHECK_DURATION = 1.0f;
  static constexpr float MOUNT_DELAY = 1.0f;
  static constexpr float FIND_ENTITY_DISTANCE_BUFFER = 1.0f;

  CharacterEntity();
  ~CharacterEntity() override;

  // ---- template settings ----
  Engine::Transform* meleeDamageTransform = nullptr;
  Engine::Transform* missileDamageTransform = nullptr;
  Engine::Transform* characterUITransform = nullptr;
  Engine::Transform* miniMapUITransform = nullptr;
  Engine::Transform* headTransform = nullptr;

  template <class V>
  void Fields(V& v) {
    DamageableEntity::Fields(v);
    v("meleeDamageTransform", meleeDamageTransform);
    v("missileDamageTransform", missileDamageTransform);
    v("characterUITransform", characterUITransform);
    v("miniMapUITransform", miniMapUITransform);
    v("headTransform", headTransform);
  }

  // ---- events ----
  EntityEvent<> onDead, onRespawn, onLevelUp;
  EntityEvent<const std::string&> onIdChange, onCharacterNameChange;
  EntityEvent<int16_t> onLevelChange;
  EntityEvent<int32_t> onExpChange, onCurrentHpChange, onCurrentMpChange, onCurrentFoodChange, onCurrentWaterChange;
  EntityEvent<uint8_t> onEquipWeaponSetChange, onPitchChange;
  EntityEvent<uint32_t> onTargetEntityIdChange;
  // Owning client: a queued refusal code is due to be shown (at most one per second).
  EntityEvent<GameMessage::Type> onShowGameMessage;
  EntityEvent<Engine::SyncListOp, int32_t> onSelectableWeaponSetsOperation, onAttributesOperation, onSkillsOperation,
      onSkillUsagesOperation, onBuffsOperation, onEquipItemsOperation, onNonEquipItemsOperation, onSummonsOperation;

  // ---- ICharacterData ----
  std::string Id() const override { return id.Value(); }
  void SetId(const std::string& value) override { id.Set(value); }
  int32_t DataId() const override { return dataId.Value(); }
  void SetDataId(int32_t value) override { dataId.Set(value); }
  int32_t EntityId() const override { return BaseCharacterEntity::EntityId(); }
  void SetEntityId(int32_t value) override { BaseCharacterEntity::SetEntityId(value); }
  std::string CharacterName() const override { return BaseCharacterEntity::Title(); }
  void SetCharacterName(const std::string& value) override { BaseCharacterEntity::SetTitle(value); }
  std::string Title() const override { return BaseCharacterEntity::Title(); }
  void SetTitle(const std::string& value) override { BaseCharacterEntity::SetTitle(value); }
  int16_t Level() const override { return level.Value(); }
  void SetLevel(int16_t value) override { level.Set(value); }
  int32_t Exp() const override { return exp.Value(); }
  void SetExp(int32_t value) override { exp.Set(value); }
  int32_t CurrentHp() const override { return currentHp.Value(); }
  void SetCurrentHp(int32_t value) override { currentHp.Set(value); }
  int32_t CurrentMp() const override { return currentMp.Value(); }
  void SetCurrentMp(int32_t value) override { currentMp.Set(value); }
  int32_t CurrentStamina() const override { return currentStamina.Value(); }
  void SetCurrentStamina(int32_t value) override { currentStamina.Set(value); }
  int32_t CurrentFood() const override { return currentFood.Value(); }
  void SetCurrentFood(int32_t value) override { currentFood.Set(value); }
  int32_t CurrentWater() const override { return currentWater.Value(); }
  void SetCurrentWater(int32_t value) override { currentWater.Set(value); }
  uint8_t EquipWeaponSet() const override { return equipWeaponSet.Value(); }
  void SetEquipWeaponSet(uint8_t value) override { equipWeaponSet.Set(value); }
  IList<EquipWeaponsPtr>& SelectableWeaponSets() override { return selectableWeaponSetsView_; }
  const IList<EquipWeaponsPtr>& SelectableWeaponSets() const override { return selectableWeaponSetsView_; }
  void SetSelectableWeaponSets(const std::vector<EquipWeaponsPtr>& value) override;
  EquipWeaponsPtr EquipWeapons() override;
  void SetEquipWeapons(EquipWeaponsPtr value) override;
  IList<CharacterAttributePtr>& Attributes() override { return attributesView_; }
  const IList<CharacterAttributePtr>& Attributes() const override { return attributesView_; }
  void SetAttributes(const std::vector<CharacterAttributePtr>& value) override;
  IList<CharacterSkillPtr>& Skills() override { return skillsView_; }
  const IList<CharacterSkillPtr>& Skills() const override { return skillsView_; }
  void SetSkills(const std::vector<CharacterSkillPtr>& value) override;
  IList<CharacterSkillUsagePtr>& SkillUsages() override { return skillUsagesView_; }
  const IList<CharacterSkillUsagePtr>& SkillUsages() const override { return skillUsagesView_; }
  void SetSkillUsages(const std::vector<CharacterSkillUsagePtr>& value) override;
  IList<CharacterBuffPtr>& Buffs() override { return buffsView_; }
  const IList<CharacterBuffPtr>& Buffs() const override { return buffsView_; }
  void SetBuffs(const std::vector<CharacterBuffPtr>& value) override;
  IList<CharacterItemPtr>& EquipItems() override { return equipItemsView_; }
  const IList<CharacterItemPtr>& EquipItems() const override { return equipItemsView_; }
  // Keeps one armour piece per equip position (the later one); empty slots and other items are
  // left out, and a displaced piece goes to the carried items. The caller's list is not changed.
  void SetEquipItems(const std::vector<CharacterItemPtr>& value) override;
  IList<CharacterItemPtr>& NonEquipItems() override { return nonEquipItemsView_; }
  const IList<CharacterItemPtr>& NonEquipItems() const override { return nonEquipItemsView_; }
  void SetNonEquipItems(const std::vector<CharacterItemPtr>& value) override;
  IList<CharacterSummonPtr>& Summons() override { return summonsView_; }
  const IList<CharacterSummonPtr>& Summons() const override { return summonsView_; }
  void SetSummons(const std::vector<CharacterSummonPtr>& value) override;

  // ---- stats ----
  // The stat cache, rebuilt first when it was marked (null without a world).
  CharacterDataCache* Caches() const;
  int32_t MaxHp() const override;
  int32_t MaxMp() const;
  int32_t MaxStamina() const;
  int32_t MaxFood() const;
  int32_t MaxWater() const;
  float GetMoveSpeed(Varkendel::MovementState movementState, Varkendel::ExtraMovementState extraMovementState) const;
  float GetMoveSpeed() const override;
  float MoveAnimationSpeedMultiplier() const override;
  bool MuteFootstepSound() const override;
  bool IsRecaching() const;
  void MakeCaches();
  void ForceMakeCaches();

  // ---- pitch and target ----
  // Hundredths of a turn in one byte: 3.6 degree steps.
  float Pitch() const { return static_cast<float>(pitch.Value()) * 0.01f * 360.0f; }
  void SetPitch(float degrees) { pitch.Set(static_cast<uint8_t>(static_cast<int32_t>(degrees / 360.0f * 100.0f))); }
  uint32_t TargetEntityId() const { return targetEntityId.Value(); }
  void SetTargetEntity(BaseGameEntity* entity);
  BaseGameEntity* GetTargetEntity() const;

  // ---- action state ----
  AnimActionType animActionType = AnimActionType::None;
  int32_t animActionDataId = 0;
  const ::BaseSkill* usingSkill = nullptr;
  int16_t usingSkillLevel = 0;
  int16_t reloadingAmmoAmount = 0;
  bool isAttackingOrUsingSkill = false;
  float moveSpeedRateWhileAttackOrUseSkill = 1;
  bool isCastingSkillCanBeInterrupted = false;
  bool isCastingSkillInterrupted = false;
  float castingSkillDuration = 0;
  float castingSkillCountDown = 0;
  float respawnGroundedCheckCountDown = 0;
  virtual void SetAttackActionStates(AnimActionType type, int32_t actionDataId);
  virtual void SetUseSkillActionStates(AnimActionType type, int32_t actionDataId, const ::BaseSkill* skill,
                                       int16_t skillLevel);
  virtual void SetReloadActionStates(AnimActionType type, int16_t ammoAmount);
  virtual void ClearActionStates();

  // ---- IGameplayCharacterEntity ----
  bool IsMonster() const override { return GetMapCharacterKind() == MapCharacterKind::Monster; }
  SummonType GetSummonType() const override { return SummonType::None; }
  uint32_t MovementState() const override { return static_cast<uint32_t>(GetMovementState()); }
  uint32_t ExtraMovementState() const override { return static_cast<uint32_t>(GetExtraMovementState()); }
  Engine::Vector3 GetPosition() const override { return GetTransform().Position(); }
  // The damageable entity's report of a hit: the combat amount to every client, then the event.
  void ReceivedDamage(const Engine::Vector3& fromPosition, ICharacterData* attacker, CombatAmountType combatAmountType,
                      int32_t damage, const ::CharacterItem* weapon, const ::BaseSkill* skill,
                      int16_t skillLevel) override;
  // Server: clamps HP, MP, stamina, food and water into 0..max; a character at 0 HP is killed.
  void ValidateRecovery(ICharacterData* causer) override;
  // The same with the entity that caused it as the killer (a car, say, which is no character).
  void ValidateRecovery(ICharacterData* causer, IGameEntity* killer);
  // Server: HP lost to something other than a hit (drain, damage over time), reported as a
  // received normal hit from `causer` at the character's own position.
  void ReceivedDrainDamage(IGameEntity* causer, int32_t damage);
  // The overlay's damage flash belongs to the player's screens; a character alone shows none.
  void ShowDamageFlash() override {}

  // ---- server rules ----
  // The death itself (rewards, respawn and the rest are the combat rules'): raises onDead.
  virtual void Killed(IGameEntity* lastAttacker);
  // Owning client: queues a refusal code, shown one per second; a code equal to the one shown
  // next is dropped.
  void QueueGameMessage(GameMessage::Type type);
  size_t QueuedGameMessages() const { return pushingGameMessages_.size(); }

  // ---- views ----
  CharacterModelManager* ModelManager() const { return modelManager_; }
  BaseCharacterModel* CharacterModel() const;
  BaseCharacterModel* FpsModel() const;
  Engine::GameObject* UICharacterEntity() const { return uiCharacterEntity_; }
  // Replaces the floating panel with a copy of the template under the UI anchor (nothing without
  // a template).
  virtual void InstantiateUI(Engine::GameObject* uiTemplate);

  // ---- action gates (CharacterEntityGates.cpp) ----
  bool IsPlayingAttackOrUseSkillAnimation() const;
  bool IsPlayingActionAnimation() const;
  virtual bool CanDoActions() const;
  bool CanAttack() const;
  bool CanUseSkill() const;
  bool CanUseItem() const;
  bool CanMove() const override;
  bool CanSprint() const override;
  bool CanCrouch() const override;
  bool CanCrawl() const override;
  bool IsHide() const override;
  // The weapon of that hand, else of the other hand, else the game's default weapon.
  const IWeaponItem* GetAttackWeapon(bool isLeftHand) const;
  virtual float GetAttackDistance(bool isLeftHand) const;
  virtual float GetAttackFov(bool isLeftHand) const;
  virtual CrosshairSetting GetCrosshairSetting() const;
  virtual float GetMoveSpeedRateWhileAttackOrUseSkill(AnimActionType type, const ::BaseSkill* skill) const;
  bool IsPositionInFov(float fov, const Engine::Vector3& position) const;
  bool IsPositionInFov(float fov, const Engine::Vector3& position, const Engine::Vector3& forward) const;
  bool IsPositionInFov2D(float fov, const Engine::Vector3& position) const;
  bool IsPositionInFov3D(float fov, const Engine::Vector3& position, const Engine::Vector3& forward) const;
  bool IsCharacterWhichLookingFor(const CharacterEntity* character, bool findForAlive, bool findForAlly,
                                  bool findForEnemy, bool findForNeutral, bool findInFov, float fov) const;
  bool IsNeutral(const CharacterEntity* character) const;
  virtual void NotifyEnemySpottedToAllies(CharacterEntity* enemy);
  // A summon hears that its summoner met an enemy (monsters act on it).
  virtual void NotifyEnemySpotted(CharacterEntity* /*ally*/, CharacterEntity* /*enemy*/) {}
  // Where a monster this character summons appears (ISummoner).
  Engine::Vector3 GetSummonPosition() const override;
  Engine::Quaternion GetSummonRotation() const override;
  static std::string GetEquipPosition(const std::string& equipPositionId, uint8_t equipSlotIndex);
  bool hasAimPosition = false;
  Engine::Vector3 aimPosition{};

  // ---- look-ups (an unsorted overlap around the character through FindPhysicFunctions) ----
  IPhysicFunctions* AttackPhysicFunctions() const { return attackPhysicFunctions_.get(); }
  IPhysicFunctions* FindPhysicFunctions() const { return findPhysicFunctions_.get(); }
  // Characters on the character layer within `distance` that the relation flags accept, in hit order.
  template <class T = CharacterEntity>
  std::vector<T*> FindCharacters(float distance, bool findForAlive, bool findForAlly, bool findForEnemy,
                                 bool findForNeutral, bool findInFov, float fov) {
    std::vector<T*> result;
    const int32_t count = OverlapAround(distance, CharacterLayerMask());
    for (int32_t i = 0; i < count; ++i) {
      T* found = dynamic_cast<T*>(HitEntity(i));
      if (!found || std::find(result.begin(), result.end(), found) != result.end()) continue;
      if (IsCharacterWhichLookingFor(found, findForAlive, findForAlly, findForEnemy, findForNeutral, findInFov, fov))
        result.push_back(found);
    }
    return result;
  }
  template <class T = CharacterEntity>
  std::vector<T*> FindAliveCharacters(float distance, bool findForAlly, bool findForEnemy, bool findForNeutral,
                                      bool findInFov, float fov) {
    return FindCharacters<T>(distance, true, findForAlly, findForEnemy, findForNeutral, findInFov, fov);
  }
  // The accepted character nearest to this one (the first hit among equals); none when none.
  template <class T = CharacterEntity>
  T* FindNearestCharacter(float distance, bool findForAliveOnly, bool findForAlly, bool findForEnemy,
                          bool findForNeutral, bool findInFov, float fov) {
    T* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (T* c :
         FindCharacters<T>(distance, findForAliveOnly, findForAlly, findForEnemy, findForNeutral, findInFov, fov)) {
      const float d = Engine::Vector3::Distance(c->GetTransform().Position(), GetTransform().Position());
      if (d < best) {
        best = d;
        nearest = c;
      }
    }
    return nearest;
  }
  template <class T = CharacterEntity>
  T* FindNearestAliveCharacter(float distance, bool findForAlly, bool findForEnemy, bool findForNeutral, bool findInFov,
                               float fov) {
    return FindNearestCharacter<T>(distance, true, findForAlly, findForEnemy, findForNeutral, findInFov, fov);
  }
  template <class T = DamageableEntity>
  std::vector<T*> FindDamageableEntities(float distance, int32_t layerMask, bool findForAlive, bool findInFov,
                                         float fov) {
    std::vector<T*> result;
    const int32_t count = OverlapAround(distance, layerMask);
    for (int32_t i = 0; i < count; ++i) {
      T* found = dynamic_cast<T*>(HitEntity(i));
      if (!found || (findForAlive && found->CurrentHp() <= 0) ||
          (findInFov && !IsPositionInFov(fov, found->GetTransform().Position())) ||
          std::find(result.begin(), result.end(), found) != result.end())
        continue;
      result.push_back(found);
    }
    return result;
  }
  template <class T = DamageableEntity>
  std::vector<T*> FindAliveDamageableEntities(float distance, int32_t layerMask, bool findInFov, float fov) {
    return FindDamageableEntities<T>(distance, layerMask, true, findInFov, fov);
  }
  template <class T = BaseGameEntity>
  std::vector<T*> FindGameEntitiesInDistance(float distance, int32_t layerMask) {
    if (!findPhysicFunctions_) return {};
    return PhysicFunctionsExtensions::FindGameEntitiesInDistance<T>(*findPhysicFunctions_, GetTransform().Position(),
                                                                    distance + FIND_ENTITY_DISTANCE_BUFFER, layerMask);
  }
  bool IsGameEntityInDistance(IGameEntity* target, float distance, bool includeUnHittable);
  template <class T>
  bool TryGetTargetEntity(T*& entity) const {
    entity = dynamic_cast<T*>(GetTargetEntity());
    return entity != nullptr;
  }

  // ---- equipment and item requests (CharacterEntityEquipment.cpp, CharacterEntityItems.cpp) ----
  // Owner wrappers: each checks its guard and sends; true when sent.
  bool CallServerPickupItem(uint32_t objectId);
  bool CallServerPickupNearbyItems();
  bool CallServerDropItem(int16_t nonEquipIndex, int16_t amount);
  bool CallServerEquipWeapon(int16_t nonEquipIndex, uint8_t equipWeaponSet, bool isLeftHand);
  bool CallServerEquipArmor(int16_t nonEquipIndex, uint8_t equipSlotIndex);
  bool CallServerUnEquipWeapon(uint8_t equipWeaponSet, bool isLeftHand);
  bool CallServerUnEquipArmor(int16_t equipItemIndex);
  bool CallServerSwitchEquipWeaponSet(uint8_t equipWeaponSet);
  bool CallServerUnSummon(uint32_t objectId);
  // Chooses the hand (a shield or a second dual weapon goes left) or the armour slot (the first
  // free one of its type, else the last).
  bool RequestEquipItem(int16_t nonEquipIndex);
  bool RequestEquipItem(int16_t nonEquipIndex, InventoryType inventoryType, uint8_t equipSlotIndex);
  bool RequestUnEquipItem(InventoryType inventoryType, int16_t equipItemIndex, uint8_t equipWeaponSet);
  // Server handlers, the targets of the wrappers' calls.
  virtual void ServerPickupItem(uint32_t objectId);
  virtual void ServerPickupNearbyItems();
  virtual void ServerDropItem(int16_t index, int16_t amount);
  virtual void ServerEquipWeapon(int16_t nonEquipIndex, uint8_t equipWeaponSet, bool isLeftHand);
  virtual void ServerEquipArmor(int16_t nonEquipIndex, uint8_t equipSlotIndex);
  virtual void ServerUnEquipWeapon(uint8_t equipWeaponSet, bool isLeftHand);
  virtual void ServerUnEquipArmor(int16_t index);
  virtual void ServerSwitchEquipWeaponSet(uint8_t equipWeaponSet);
  virtual void ServerUnSummon(uint32_t objectId);
  // The hand rules: which hands must be cleared for the item to go into that hand.
  bool CanEquipWeapon(const CharacterItem& item, uint8_t equipWeaponSet, bool isLeftHand, GameMessage::Type& code,
                      bool& shouldUnequipRightHand, bool& shouldUnequipLeftHand);
  // Armour only; reports the worn piece of the same position and slot (-1 for none).
  bool CanEquipItem(const CharacterItem& item, uint8_t equipSlotIndex, GameMessage::Type& code,
                    int32_t& unEquippingIndex);
  // Takes the hand's item back into the carried items (its index reported, -1 for none).
  bool UnEquipWeapon(uint8_t equipWeaponSet, bool isLeftHand, bool doNotValidate, GameMessage::Type& code,
                     int32_t& unEquippedIndex);
  bool UnEquipArmor(int32_t index, bool doNotValidate, GameMessage::Type& code, int32_t& unEquippedIndex);
  // Server: spawns the vehicle template beside the character, owned by its connection, and
  // boards it at seat 0 (leaving a ridden vehicle first); at most once per MOUNT_DELAY.
  void Mount(VehicleEntity* mountTemplate) override;
  // Server: a refusal code to the owning client's connection.
  virtual void SendServerGameMessage(GameMessage::Type code);
  // The owner's notices of its own death, respawn and level-up.
  virtual void TargetOnDead();
  virtual void TargetOnRespawn();
  virtual void TargetOnLevelUp();
  // ---- combat: attack and reload (CharacterEntityAttack.cpp, CharacterEntityReload.cpp) ----
  using AttackRoutineDelegate =
      std::function<void(bool isLeftHand, const ::CharacterItem* weapon, int32_t hitIndex,
                         const DamageAmounts& damageAmounts, const Engine::Vector3& aimPosition)>;
  using UseSkillRoutineDelegate =
      std::function<void(const ::BaseSkill* skill, int16_t level, bool isLeftHand, const ::CharacterItem* weapon,
                         int32_t hitIndex, const DamageAmounts& damageAmounts, const Engine::Vector3& aimPosition)>;
  using ApplyBuffDelegate = std::function<void(int32_t dataId, BuffType type, int16_t level)>;
  AttackRoutineDelegate onAttackRoutine;
  UseSkillRoutineDelegate onUseSkillRoutine;
  ApplyBuffDelegate onApplyBuff;
  // Real time of the last request that passed the owning client's rate limit.
  double lastActionTime = -1.0e9;

  // Owning client: checks and sends the request; whether it was sent.
  bool CallServerAttack(bool isLeftHand);
  bool CallServerReload(bool isLeftHand);
  bool ValidateRequestAttack(bool isLeftHand);
  // Server: tells every peer to play the action; whether the character is alive.
  bool CallAllPlayAttackAnimation(bool isLeftHand, uint8_t animationIndex);
  bool CallAllPlayReloadAnimation(bool isLeftHand, int16_t reloadingAmmoAmount);
  virtual void GetReloadingData(bool& isLeftHand, AnimActionType& animActionType, int32_t& animationDataId,
                                CharacterItemPtr& weapon);
  virtual void GetAttackingData(bool& isLeftHand, AnimActionType& animActionType, int32_t& animationDataId,
                                CharacterItemPtr& weapon);
  virtual void ServerReload(bool isLeftHand);
  virtual void ServerAttack(bool isLeftHand);
  // One hit: ammo on the server, then one damage launch per spread (each with its own stagger).
  virtual void ApplyAttack(bool isLeftHand, const CharacterItemPtr& weapon, const DamageInfo& damageInfo,
                           DamageAmounts damageAmounts, const Engine::Vector3& aimPosition);
  void GetRandomAnimationData(AnimActionType type, int32_t dataId, int32_t& animationIndex, float& animSpeedRate,
                              std::vector<float>& triggerDurations, float& totalDuration);
  void GetAnimationData(AnimActionType type, int32_t dataId, int32_t animationIndex, float& animSpeedRate,
                        std::vector<float>& triggerDurations, float& totalDuration);
  float GetAnimSpeedRate(AnimActionType type) const;
  float GetAttackSpeed() const;
  DamageAmounts GetWeaponDamages(bool& isLeftHand);
  bool ValidateAmmo(const ::CharacterItem* weapon, int16_t amount);
  // Server: spends ammo of the weapon; a carried ammo item's damage bonus goes to
  // `increaseDamages` (left empty when none). False when nothing was spent.
  bool ReduceAmmo(const CharacterItemPtr& weapon, bool isLeftHand, DamageAmounts& increaseDamages, int16_t amount);
  Engine::Vector3 GetDefaultAttackAimPosition(bool isLeftHand);
  Engine::Vector3 GetDefaultAttackAimPosition(const DamageInfo& damageInfo, bool isLeftHand);
  // The selected target as attacks may use it: on the server only one the owner's client
  // observes (a requested id of anything else counts as no target).
  BaseGameEntity* GetObservedTargetEntity() const;
  // Server: the aim moved onto the sphere of `distance` around the character when it lies beyond.
  Engine::Vector3 ClampPosition(const Engine::Vector3& position, float distance) const;
  void CancelAttack();
  void CancelReload();
  void CancelSkill();
  bool IsAttackRoutineRunning() const { return attackCancellationTokenSource_ != nullptr; }
  bool IsReloadRoutineRunning() const { return reloadCancellationTokenSource_ != nullptr; }
  bool IsSkillRoutineRunning() const { return skillCancellationTokenSource_ != nullptr; }
  // Server: whether ACTION_DELAY has passed since this character's last accepted action request
  // (attack, reload, skill or item use); a passing check starts a new gap.
  bool AcceptServerActionRequest();

  // ---- combat: skills (CharacterEntitySkill.cpp) ----
  bool CallServerUseSkill(int32_t dataId, bool isLeftHand);
  bool CallServerUseSkill(int32_t dataId, bool isLeftHand, const Engine::Vector3& aimPosition);
  bool CallServerSkillCastingInterrupt();
  bool CallAllPlaySkillAnimation(bool isLeftHand, uint8_t animationIndex, int32_t skillDataId, int16_t skillLevel);
  bool CallAllPlaySkillAnimationWithAimPosition(bool isLeftHand, uint8_t animationIndex, int32_t skillDataId,
                                                int16_t skillLevel, const Engine::Vector3& aimPosition);
  bool CallAllOnSkillCastingInterrupt();
  bool ValidateRequestUseSKill(int32_t dataId, bool isLeftHand);
  virtual void PlayUseSkillFunction(bool isLeftHand, uint8_t animationIndex, int32_t skillDataId, int16_t skillLevel,
                                    std::optional<Engine::Vector3> aimPosition);
  virtual void GetUsingSkillData(const ::BaseSkill* skill, bool& isLeftHand, AnimActionType& animActionType,
                                 int32_t& animationDataId, CharacterItemPtr& weapon);
  virtual void UseSkillFunction(int32_t dataId, bool isLeftHand, std::optional<Engine::Vector3> aimPosition);
  // Server: the animation of a use of `skill` (the hand may change); false when an attack skill
  // lacks its ammunition.
  bool PickSkillAnimation(const ::BaseSkill& skill, bool& isLeftHand, int32_t& animationIndex);
  // Server: marks the character using a skill and has every peer play it.
  void PlaySkillOnAll(const ::BaseSkill& skill, int16_t skillLevel, bool isLeftHand, int32_t animationIndex,
                      const std::optional<Engine::Vector3>& aimPosition);
  virtual void ServerSkillCastingInterrupt();
  virtual void AllOnSkillCastingInterrupt();
  // The interruption of a running cast (damage and the owner's request), only while it casts.
  void InterruptCastingSkill();

  // ---- combat: damage, death, respawn, rewards and buffs (CharacterEntityDamage.cpp) ----
  bool CanReceiveDamageFrom(IGameEntity* attacker) const override;
  virtual void Respawn();
  void RewardExp(const Reward& reward, float multiplier, RewardGivenType rewardGivenType);
  void RewardCurrencies(const Reward& reward, float multiplier, RewardGivenType rewardGivenType);
  // Server, living only: replaces a buff of the same id and type; a buff without duration takes
  // effect at once.
  void ApplyBuff(int32_t dataId, BuffType type, int16_t level, IGameEntity* buffApplier);
  bool CallOwnerOnDead();
  bool CallOwnerOnLevelUp();

  // ---- IBuffEntityTarget ----
  bool IsAllyCharacter(const BaseCharacterEntity* other) const override;
  void ApplySkillBuff(const ::BaseSkill* skill, int16_t level, BaseCharacterEntity* applier) override;

  // ---- ISkillUser and ISkillEntityActions (CharacterEntitySkillUser.cpp) ----
  ICharacterData& Character() override { return *this; }
  const ICharacterData& Character() const override { return *this; }
  IPlayerCharacterData* PlayerCharacter() override;
  bool IsServer() const override { return BaseCharacterEntity::IsServer(); }
  bool IsDead() const override { return CurrentHp() <= 0; }
  ISkillUser* TargetCharacter() override;
  float DistanceTo(const ISkillUser& other) const override;
  float StoppingDistance() const override { return BaseCharacterEntity::StoppingDistance(); }
  float AttackDistance(bool isLeftHand) const override { return GetAttackDistance(isLeftHand); }
  float AttackFov(bool isLeftHand) const override { return GetAttackFov(isLeftHand); }
  std::vector<ISkillUser*> FindAliveCharacters(float distance, bool findForAlly, bool findForEnemy,
                                               bool findForNeutral) override;
  bool ValidateAmmo(const ::CharacterItem& weapon, int16_t amount) override { return ValidateAmmo(&weapon, amount); }
  bool ReduceAmmo(const ::CharacterItem& weapon, bool isLeftHand, int16_t amount,
                  DamageDictionary& increaseDamages) override;
  void ApplyBuff(int32_t dataId, BuffType type, int16_t level, ISkillUser& buffApplier) override;
  void Summon(CharacterSummon& summon, int16_t summonLevel, float duration) override;
  void UnSummon(CharacterSummon& summon) override;
  void LaunchDamageEntity(const DamageInfo& damageInfo, bool isLeftHand, const ::CharacterItem* weapon,
                          const DamageDictionary& damageAmounts, const ::BaseSkill& skill, int16_t skillLevel,
                          const Engine::Vector3& aimPosition) override;
  void SendGameMessage(GameMessage::Type type) override;
  Engine::Transform* MovementTransform() override { return BaseCharacterEntity::MovementTransform(); }
  Engine::Transform* DamageTransform(const DamageInfo& damageInfo, bool isLeftHand) override;
  void SpawnAreaDamage(const AreaDamageSetup& setup) override;
  void SpawnAreaBuff(const AreaBuffSetup& setup) override;
  void StopMove() override { BaseCharacterEntity::StopMove(); }
  void CallOwnerOnRespawn() override;
  // The character as the game data's damage delivery sees it.
  CharacterDamageAttacker& DamageAttacker() { return damageAttacker_; }

  // ---- IMapCharacter ----
  MapCharacterKind GetMapCharacterKind() const override { return MapCharacterKind::Other; }
  int32_t PartyId() const override { return 0; }
  int32_t GuildId() const override { return 0; }
  int32_t FactionId() const override { return 0; }
  uint16_t AllyId() const override { return 0; }
  const IMapCharacter* Summoner() const override { return nullptr; }
  // False without map information; else the map's rule.
  bool IsAlly(const IMapCharacter* target) const override;
  bool IsEnemy(const IMapCharacter* target) const override;

 protected:
  using BaseCharacterEntity::ReceivedDamage;
  void InitialRequiredComponents() override;
  DamageableHitBox* AddDefaultHitBox() override;
  void EntityAwake() override;
  void SetupNetElements() override;
  void OnSetup() override;
  void EntityUpdate() override;
  void EntityOnDestroy() override;
  void OnTeleport(const Engine::Vector3& position) override;
  bool CanEnterVehicleSeat(IVehicleEntity* vehicle, uint8_t seatIndex) const override;
  std::vector<GameEffect*> FallbackHitEffects(const std::vector<::DamageElement*>& damageElements,
                                              const ::BaseSkill* skill) const override;

  // ---- combat (the routines run on every peer that hears the call to all) ----
  void RegisterRemoteCalls(Engine::RemoteCalls& calls) override;
  void ApplyReceiveDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                          const DamageAmounts& damageAmounts, const ::CharacterItem* weapon, const ::BaseSkill* skill,
                          int16_t skillLevel, CombatAmountType& combatAmountType, int32_t& totalDamage) override;
  void ReceivedDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker, CombatAmountType combatAmountType,
                      int32_t damage, const ::CharacterItem* weapon, const ::BaseSkill* skill,
                      int16_t skillLevel) override;
  void ServerAttackCall(bool isLeftHand);
  void ServerReloadCall(bool isLeftHand);
  void ServerUseSkill(int32_t dataId, bool isLeftHand);
  void ServerUseSkillWithAimPosition(int32_t dataId, bool isLeftHand, Engine::Vector3 aimPosition);
  void AllPlayAttackAnimation(bool isLeftHand, uint8_t animationIndex);
  void AllPlayReloadAnimation(bool isLeftHand, int16_t reloadingAmmoAmount);
  void AllPlayUseSkillAnimation(bool isLeftHand, uint8_t animationIndex, int32_t skillDataId, int16_t skillLevel);
  void AllPlayUseSkillAnimationWithAimPosition(bool isLeftHand, uint8_t animationIndex, int32_t skillDataId,
                                               int16_t skillLevel, Engine::Vector3 aimPosition);
  Engine::Task<> AttackRoutine(bool isLeftHand, uint8_t animationIndex);
  Engine::Task<> ReloadRoutine(bool isLeftHand, int16_t reloadingAmmoAmount);
  Engine::Task<> UseSkillRoutine(bool isLeftHand, uint8_t animationIndex, const ::BaseSkill* skill, int16_t skillLevel,
                                 std::optional<Engine::Vector3> skillAimPosition);
  // The wait of `seconds` at `speed` in whole milliseconds of real time, cancellable.
  static Engine::Delay ActionDelay(float seconds, float speed, const Engine::CancellationToken& token);
  // ---- what the routines share (CharacterEntityActions.cpp) ----
  // The steps of one action routine, given the routine's cancellation token.
  using ActionSteps = std::function<Engine::Task<>(Engine::CancellationToken token)>;
  // The frame of every action routine: it starts only while no routine of its kind holds `slot`;
  // a cancelled or failed step ends it quietly; unless the character is gone by then, its end
  // frees the slot, runs `atEnd` and clears the action states.
  Engine::Task<> RunActionRoutine(std::shared_ptr<Engine::CancellationTokenSource> CharacterEntity::*slot,
                                  ActionSteps steps, std::function<void()> atEnd = {});
  // The hits of an attack or a skill: at each trigger point of `totalDuration` (played at
  // `animSpeedRate`) the weapon launch shows and `hit` runs; then the action lasts out its length.
  Engine::Task<> PlayActionHits(float totalDuration, std::vector<float> triggerDurations, float animSpeedRate,
                                Engine::CancellationToken token, std::function<void(int32_t hitIndex)> hit);
  Engine::Task<> AttackSteps(bool isLeftHand, uint8_t animationIndex, Engine::CancellationToken token);
  Engine::Task<> ReloadSteps(bool isLeftHand, int16_t amount, Engine::CancellationToken token);
  Engine::Task<> UseSkillSteps(bool isLeftHand, uint8_t animationIndex, const ::BaseSkill* skill, int16_t skillLevel,
                               std::optional<Engine::Vector3> skillAimPosition, Engine::CancellationToken token);
  // Clients: the current action's animation on the shown models.
  void PlayActionOnModels(int32_t animationIndex, float animSpeedRate);
  // The aim of one hit: the default aim, or a requested one (on the server no farther than `reach`).
  Engine::Vector3 HitAimPosition(const DamageInfo& damageInfo, bool isLeftHand, float reach);
  // A remote call, sent once the character is spawned (before that nothing is sent); whether it was.
  template <class... A>
  bool CallWhenSpawned(std::string_view name, A&&... args) {
    if (!IsSpawnedOnNetwork()) return false;
    Call(name, std::forward<A>(args)...);
    return true;
  }
  // The same for the calls only a living character makes.
  template <class... A>
  bool CallWhileAlive(std::string_view name, A&&... args) {
    return !IsDead() && CallWhenSpawned(name, std::forward<A>(args)...);
  }
  bool IsSpawnedOnNetwork() const;

  // Records a list change for the next frame (only the last of a frame is kept).
  void RecordListChange(SyncListRecachingState& state, Engine::SyncListOp operation, int32_t index);
  virtual void OnSkillUsagesOperation(Engine::SyncListOp operation, int32_t index);
  void SetEquipWeaponsModels();
  void SetEquipItemsModels();

  Engine::SyncField<std::string> id{this};
  Engine::SyncField<int32_t> dataId{this};
  Engine::SyncField<int16_t> level{this};
  Engine::SyncField<int32_t> exp{this};
  Engine::SyncField<int32_t> currentMp{this};
  Engine::SyncField<int32_t> currentStamina{this};
  Engine::SyncField<int32_t> currentFood{this};
  Engine::SyncField<int32_t> currentWater{this};
  Engine::SyncField<uint8_t> equipWeaponSet{this};
  Engine::SyncField<uint8_t> pitch{this};
  Engine::SyncField<uint32_t> targetEntityId{this};
  SyncListEquipWeapons selectableWeaponSets{this};
  SyncListCharacterAttribute attributes{this};
  SyncListCharacterSkill skills{this};
  SyncListCharacterSkillUsage skillUsages{this};
  SyncListCharacterBuff buffs{this};
  SyncListCharacterItem equipItems{this};
  SyncListCharacterItem nonEquipItems{this};
  SyncListCharacterSummon summons{this};

 private:
  void SubscribeHandlers();
  void UnsubscribeHandlers();
  void UpdateFallDamage();
  // Whether the character may move this frame (rides nothing, not below the dead height).
  bool UpdateDeadHeight(float dt);
  void UpdateDeathCleanUp();
  void UpdateMovementSwitch(bool movementAllowed);
  void UpdateModels();
  void UpdateGameMessages(float dt);
  // The overlap behind the look-ups: hits in FindPhysicFunctions, and the damageable entity of a hit.
  int32_t OverlapAround(float distance, int32_t layerMask);
  DamageableEntity* HitEntity(int32_t index) const;
  int32_t CharacterLayerMask() const;

  SyncListView<EquipWeaponsPtr, SyncListEquipWeapons> selectableWeaponSetsView_{selectableWeaponSets};
  SyncListView<CharacterAttributePtr, SyncListCharacterAttribute> attributesView_{attributes};
  SyncListView<CharacterSkillPtr, SyncListCharacterSkill> skillsView_{skills};
  SyncListView<CharacterSkillUsagePtr, SyncListCharacterSkillUsage> skillUsagesView_{skillUsages};
  SyncListView<CharacterBuffPtr, SyncListCharacterBuff> buffsView_{buffs};
  SyncListView<CharacterItemPtr, SyncListCharacterItem> equipItemsView_{equipItems};
  SyncListView<CharacterItemPtr, SyncListCharacterItem> nonEquipItemsView_{nonEquipItems};
  SyncListView<CharacterSummonPtr, SyncListCharacterSummon> summonsView_{summons};

  std::unique_ptr<IPhysicFunctions> attackPhysicFunctions_;
  std::unique_ptr<IPhysicFunctions> findPhysicFunctions_;
  // Where Caches() finds this character's cache without a look-up while the handle holds.
  mutable CharacterDataCacheManager::Handle cacheHandle_;
  bool isRecaching_ = false;
  SyncListRecachingState weaponSetsState_, attributesState_, skillsState_, buffsState_, equipItemsState_,
      nonEquipItemsState_, summonsState_;
  std::deque<GameMessage::Type> pushingGameMessages_;
  float pushGameMessageCountDown_ = 0;
  std::string dirtyEquipWeapons_ = "\x01";  // nothing pushed yet
  std::string dirtyEquipItems_ = "\x01";
  CharacterModelManager* modelManager_ = nullptr;
  Engine::GameObject* uiCharacterEntity_ = nullptr;
  std::vector<std::function<void()>> unsubscribers_;
  // Real time of the last mount (CharacterEntityItems.cpp).
  double lastMountTime_ = -1e9;
  // Moves the carried item at `from` into `slot` and vacates `from` (CharacterEntityEquipment.cpp).
  void MoveNonEquipItem(int32_t from, int32_t slot, bool limitSlots);
  void VacateNonEquipSlot(int32_t slot, bool limitSlots);
  std::shared_ptr<Engine::CancellationTokenSource> attackCancellationTokenSource_;
  std::shared_ptr<Engine::CancellationTokenSource> reloadCancellationTokenSource_;
  std::shared_ptr<Engine::CancellationTokenSource> skillCancellationTokenSource_;
  double serverLastActionTime_ = -1.0e9;
  bool deathHandled_ = false;
  // Read by running routines after each wait: false once the character is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  CharacterDamageAttacker damageAttacker_{*this};
  // Whether the character stood on the ground (or rode) last frame, and where, for fall damage.
  bool wasGrounded_ = false;
  Engine::Vector3 groundedPosition_{};
};

}  // namespace Varkendel
