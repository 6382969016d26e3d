/*
 * Keeps what every character model shares: the pushed movement state, the created equipment models
 * and effects, and the hand-over when one model replaces another. A state push is stored first and
 * then shown through PlayMoveAnimation. Created objects are kept by equip position or buff key,
 * and the destroy methods remove object and entry together. SwitchModel either takes over the
 * previous model's records or, without one, starts from the default look and pushes the stored
 * equipment and buffs again.
 */
#include "entities/models/BaseCharacterModel.h"

#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "entities/models/CharacterModelManager.h"

namespace Varkendel {

void BaseCharacterModel::Awake() {
  GameEntityModel::Awake();
  // A manager that is already set is kept; the search up the parents is only for a model without
  // one.
  if (!modelManager_) modelManager_ = GetGameObject().GetComponentInParent<CharacterModelManager>(true);
}

// A model without a manager counts as both the main and the FPS model, so SwitchModel never treats
// it as a seat model.
bool BaseCharacterModel::IsMainModel() const { return !modelManager_ || modelManager_->MainModel() == this; }

bool BaseCharacterModel::IsFpsModel() const { return !modelManager_ || modelManager_->FpsModel() == this; }

void BaseCharacterModel::SetMovementState(MovementState movementState, ExtraMovementState extraMovementState,
                                          const Engine::Vector2& direction2D) {
  // All three values are stored before the call, because PlayMoveAnimation takes no arguments and
  // reads them from the model.
  movementState_ = movementState;
  extraMovementState_ = extraMovementState;
  direction2D_ = direction2D;
  PlayMoveAnimation();
}

void BaseCharacterModel::SetDefaultAnimations() {
  // Death and speed are reset before the push below, so the move animation it starts already shows
  // a living character at normal speed.
  isDead_ = false;
  moveSpeedMultiplier_ = 1;
  // On the ground, not moving and facing down, as (0, -1) points along negative y.
  SetMovementState(MovementState::IsGrounded, ExtraMovementState::None, Engine::Vector2{0, -1});
}

// Copies the records, not the created objects: afterwards both models refer to the same equipment
// and effects.
void BaseCharacterModel::CopyCacheDataTo(BaseCharacterModel& destination) const {
  destination.cacheModels_ = cacheModels_;
  destination.cacheEffects_ = cacheEffects_;
  destination.rightHandEquipmentEntity_ = rightHandEquipmentEntity_;
  destination.leftHandEquipmentEntity_ = leftHandEquipmentEntity_;
  destination.equipmentEntities_ = equipmentEntities_;
  destination.itemIds_ = itemIds_;
}

void BaseCharacterModel::SwitchModel(BaseCharacterModel* previousModel) {
  if (modelManager_ && !IsMainModel() && !IsFpsModel()) {
    // A seat model: attachments stay where the main model keeps them.
    if (BaseCharacterModel* main = modelManager_->MainModel()) {
      hiddingObjects = main->hiddingObjects;
      hiddingRenderers = main->hiddingRenderers;
      effectContainers = main->effectContainers;
      equipmentContainers = main->equipmentContainers;
    }
  }
  if (previousModel) {
    // The existing objects are taken over, so nothing is destroyed or created again on this path.
    previousModel->CopyCacheDataTo(*this);
    // Set before the push, so a character that died on the previous model is shown dead on this
    // one from the first move animation.
    isDead_ = previousModel->isDead_;
    moveSpeedMultiplier_ = previousModel->moveSpeedMultiplier_;
    SetMovementState(previousModel->movementState_, previousModel->extraMovementState_, direction2D_);
    return;
  }
  // With no model to take over from, the default look comes first and the stored weapons, items
  // and buffs are then put on top of it.
  SetDefaultAnimations();
  // Copies: a push replaces the stored lists it is handed.
  const EquipWeaponsPtr weapons = equipWeapons_;
  const std::vector<CharacterItemPtr> items = equipItems_;
  const std::vector<CharacterBuffPtr> buffs = buffs_;
  SetEquipWeapons(weapons);
  SetEquipItems(items);
  SetBuffs(buffs);
}

// ---- attachments ------------------------------------------------------------------------------

void BaseCharacterModel::PlayWeaponLaunchEffect(AnimActionType animActionType) {
  BaseEquipmentEntity* entity = nullptr;
  if (animActionType == AnimActionType::AttackRightHand) entity = rightHandEquipmentEntity_.Get();
  else if (animActionType == AnimActionType::AttackLeftHand) entity = leftHandEquipmentEntity_.Get();
  // Action types other than the two hand attacks leave the entity null and launch nothing, as does
  // an empty hand.
  if (entity) entity->PlayWeaponLaunchEffect();
}

Engine::Transform* BaseCharacterModel::GetRightHandMissileDamageTransform() const {
  BaseEquipmentEntity* entity = rightHandEquipmentEntity_.Get();
  return entity ? entity->missileDamageTransform : nullptr;
}

Engine::Transform* BaseCharacterModel::GetLeftHandMissileDamageTransform() const {
  BaseEquipmentEntity* entity = leftHandEquipmentEntity_.Get();
  return entity ? entity->missileDamageTransform : nullptr;
}

std::vector<Engine::Ref<BaseEquipmentEntity>>& BaseCharacterModel::GetEquipmentEntities(
    const std::string& equipPosition) {
  // A position asked for the first time gets an empty list. The caller receives the stored list
  // itself, so its changes stay in the model.
  return equipmentEntities_[equipPosition];
}

const std::map<std::string, EquipmentContainer>& BaseCharacterModel::CacheEquipmentModelContainers() {
  // Built on the first call only, so equipmentContainers must be complete by then; later additions
  // to it are not seen.
  if (!equipmentContainersBuilt_) {
    equipmentContainersBuilt_ = true;
    for (const EquipmentContainer& container : equipmentContainers)
      if (container.transform) cacheEquipmentModelContainers_.emplace(container.equipSocket, container);
  }
  return cacheEquipmentModelContainers_;
}

// Removes what was created for one equip position and gives its sockets back their default models.
// An empty position is ignored.
void BaseCharacterModel::DestroyCacheModel(const std::string& equipPosition) {
  if (equipPosition.empty()) return;
  auto it = cacheModels_.find(equipPosition);
  if (it != cacheModels_.end()) {
    const auto& containers = CacheEquipmentModelContainers();
    for (const auto& [socket, created] : it->second) {
      // The object may already be gone; its container is still restored below.
      if (Engine::GameObject* object = created.Get()) Engine::Destroy(object);
      auto container = containers.find(socket);
      if (container != containers.end()) {
        container->second.DeactivateInstantiatedObjects();
        container->second.SetActiveDefaultModel(true);
      }
    }
    // Erased only after the loop, which walks the list stored in this entry.
    cacheModels_.erase(it);
    // A hand whose models are gone has no equipment entity from now on.
    if (equipPosition == kRightHand) rightHandEquipmentEntity_ = nullptr;
    if (equipPosition == kLeftHand) leftHandEquipmentEntity_ = nullptr;
  }
  // Outside the test, so the item id is forgotten even when the position had no created models.
  itemIds_.erase(equipPosition);
}

void BaseCharacterModel::DestroyCacheModels() {
  // DestroyCacheModel erases from cacheModels_, which would break a loop running over that map, so
  // the keys are gathered first.
  cachedKeys_.clear();
  for (const auto& [position, models] : cacheModels_) cachedKeys_.push_back(position);
  // The loop runs over a local copy, so a nested call that refills cachedKeys_ cannot disturb it.
  const std::vector<std::string> positions = cachedKeys_;
  for (const std::string& position : positions) DestroyCacheModel(position);
}

void BaseCharacterModel::DestroyCacheEffect(const std::string& buffKey) {
  if (buffKey.empty()) return;
  auto it = cacheEffects_.find(buffKey);
  if (it == cacheEffects_.end()) return;
  // Effects that have already ended give null here and are passed over; the entry goes either way.
  for (const Engine::Ref<GameEffect>& effect : it->second)
    if (GameEffect* instance = effect.Get()) instance->DestroyEffect();
  cacheEffects_.erase(it);
}

void BaseCharacterModel::DestroyCacheEffects() {
  // Keys first and then a local copy, for the same reasons as in DestroyCacheModels.
  cachedKeys_.clear();
  for (const auto& [key, effects] : cacheEffects_) cachedKeys_.push_back(key);
  const std::vector<std::string> keys = cachedKeys_;
  for (const std::string& key : keys) DestroyCacheEffect(key);
}

// ---- look-ups by record -----------------------------------------------------------------------

namespace {
// A null record becomes id 0, so the look-ups below pass it on as that id instead of failing.
int32_t IdOf(const BaseGameData* data) { return data ? data->DataId() : 0; }
}  // namespace

bool BaseCharacterModel::GetRandomRightHandAttackAnimation(const WeaponType* weaponType, int32_t& animationIndex,
                                                           float& animSpeedRate, std::vector<float>& triggerDurations,
                                                           float& totalDuration) {
  // The int32_t argument selects the overload by data id, which does the actual look-up and fills
  // the output parameters. The other record overloads below work the same way.
  return GetRandomRightHandAttackAnimation(IdOf(weaponType), animationIndex, animSpeedRate, triggerDurations,
                                           totalDuration);
}

bool BaseCharacterModel::GetRandomLeftHandAttackAnimation(const WeaponType* weaponType, int32_t& animationIndex,
                                                          float& animSpeedRate, std::vector<float>& triggerDurations,
                                                          float& totalDuration) {
  return GetRandomLeftHandAttackAnimation(IdOf(weaponType), animationIndex, animSpeedRate, triggerDurations,
                                          totalDuration);
}

bool BaseCharacterModel::GetRightHandReloadAnimation(const WeaponType* weaponType, float& animSpeedRate,
                                                     std::vector<float>& triggerDurations, float& totalDuration) {
  return GetRightHandReloadAnimation(IdOf(weaponType), animSpeedRate, triggerDurations, totalDuration);
}

bool BaseCharacterModel::GetLeftHandReloadAnimation(const WeaponType* weaponType, float& animSpeedRate,
                                                    std::vector<float>& triggerDurations, float& totalDuration) {
  return GetLeftHandReloadAnimation(IdOf(weaponType), animSpeedRate, triggerDurations, totalDuration);
}

bool BaseCharacterModel::GetSkillActivateAnimation(const BaseSkill* skill, float& animSpeedRate,
                                                   std::vector<float>& triggerDurations, float& totalDuration) {
  return GetSkillActivateAnimation(IdOf(skill), animSpeedRate, triggerDurations, totalDuration);
}

SkillActivateAnimationType BaseCharacterModel::UseSkillActivateAnimationType(const BaseSkill* skill) {
  return UseSkillActivateAnimationType(IdOf(skill));
}

}  // namespace Varkendel
