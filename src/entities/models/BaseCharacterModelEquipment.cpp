// What a character model attaches for the look state pushed to it: weapon and armour models at
// their containers, buff effects at their sockets.

#include <algorithm>

#include "base/utils/GenericUtils.h"
#include "definitions/items/IArmorItem.h"
#include "definitions/items/IShieldItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/stats/Buff.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "entities/models/BaseCharacterModel.h"

namespace Varkendel {
namespace {

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

// A null `equipWeapons` leaves both hands unwanted, so whatever they held is removed. Stale hands
// are cleared first, then the current items are attached. Pushing an unchanged item is cheap,
// because `InstantiateEquipModel` recognises its data id.
void BaseCharacterModel::SetEquipWeapons(EquipWeaponsPtr equipWeapons) {
  equipWeapons_ = std::move(equipWeapons);
  const CharacterItem* right = equipWeapons_ ? equipWeapons_->rightHand.get() : nullptr;
  const CharacterItem* left = equipWeapons_ ? equipWeapons_->leftHand.get() : nullptr;
  IEquipmentItem* rightItem = right ? right->GetEquipmentItem() : nullptr;
  IEquipmentItem* leftItem = left ? left->GetEquipmentItem() : nullptr;

  wantedKeys_.clear();
  if (rightItem) wantedKeys_.emplace_back(kRightHand);
  if (leftItem) wantedKeys_.emplace_back(kLeftHand);
  cachedKeys_.clear();
  // The positions are copied out so that the removal loop does not walk `cacheModels_` while
  // `DestroyCacheModel` works on that cache.
  for (const auto& [position, models] : cacheModels_) cachedKeys_.push_back(position);
  for (const std::string& position : cachedKeys_) {
    // Armour positions share this cache but belong to `SetEquipItems`, so only the two hand keys
    // may be dropped here.
    const bool hand = position == kRightHand || position == kLeftHand;
    if (hand && !Contains(wantedKeys_, position)) DestroyCacheModel(position);
  }

  if (auto* weapon = dynamic_cast<IWeaponItem*>(rightItem)) {
    rightHandEquipmentEntity_ =
        InstantiateEquipModel(kRightHand, right->dataId, right->level, weapon->GetEquipmentModels());
  }
  // A weapon in the left hand shows its off-hand model list, while a shield shows its ordinary
  // one. The casts yield null for an empty hand, so neither branch runs then.
  if (auto* weapon = dynamic_cast<IWeaponItem*>(leftItem)) {
    leftHandEquipmentEntity_ =
        InstantiateEquipModel(kLeftHand, left->dataId, left->level, weapon->GetOffHandEquipmentModels());
  } else if (auto* shield = dynamic_cast<IShieldItem*>(leftItem)) {
    leftHandEquipmentEntity_ =
        InstantiateEquipModel(kLeftHand, left->dataId, left->level, shield->GetEquipmentModels());
  }
}

// Does for armour what `SetEquipWeapons` does for the hands. Null entries and items that are not
// armour are passed over. If items 5 and 9 both name one position, 5 is attached first and 9 then
// replaces it, so the last in the list is shown.
void BaseCharacterModel::SetEquipItems(const std::vector<CharacterItemPtr>& equipItems) {
  equipItems_ = equipItems;
  wantedKeys_.clear();
  for (const CharacterItemPtr& item : equipItems_)
    if (item)
      if (IArmorItem* armor = item->GetArmorItem()) wantedKeys_.push_back(armor->GetEquipPosition());
  cachedKeys_.clear();
  for (const auto& [position, models] : cacheModels_) cachedKeys_.push_back(position);
  for (const std::string& position : cachedKeys_) {
    // Hand positions never appear as wanted armour, so without this test each armour push would
    // strip the weapons.
    if (position == kRightHand || position == kLeftHand || Contains(wantedKeys_, position)) continue;
    DestroyCacheModel(position);
  }
  for (const CharacterItemPtr& item : equipItems_) {
    if (!item) continue;
    IArmorItem* armor = item->GetArmorItem();
    if (!armor) continue;
    InstantiateEquipModel(armor->GetEquipPosition(), item->dataId, item->level, armor->GetEquipmentModels());
  }
}

// Compares the pushed keys with the cached ones, so a buff that stays keeps its running effects.
// With a and b cached and b and c pushed, c is started, b is left alone and a is destroyed.
void BaseCharacterModel::SetBuffs(const std::vector<CharacterBuffPtr>& buffs) {
  buffs_ = buffs;
  cachedKeys_.clear();
  for (const auto& [key, effects] : cacheEffects_) cachedKeys_.push_back(key);
  wantedKeys_.clear();
  for (const CharacterBuffPtr& buff : buffs_) {
    if (!buff) continue;
    const std::string key = buff->GetKey();
    if (!Contains(cachedKeys_, key)) {
      const std::vector<GameEffect*>& templates = buff->GetBuff().effects;
      // `cachedKeys_` was filled before this push, so the second test on the live map stops a key
      // that occurs twice in `buffs` from starting its effects twice.
      if (!templates.empty() && cacheEffects_.count(key) == 0) {
        std::vector<Engine::Ref<GameEffect>>& kept = cacheEffects_[key];
        for (GameEffect* started : InstantiateEffect(templates)) kept.emplace_back(started);
      }
    }
    wantedKeys_.push_back(key);
  }
  // The loop owns its list, so a refill of the shared scratch list during a destroy could not
  // invalidate it.
  const std::vector<std::string> cached = cachedKeys_;
  for (const std::string& key : cached)
    if (!Contains(wantedKeys_, key)) DestroyCacheEffect(key);
}

// Whether to rebuild is decided by data id alone: the same id at a position only gets its level
// refreshed, and a different id replaces all models there. The result is null when no attached
// model carries an equipment entity.
BaseEquipmentEntity* BaseCharacterModel::InstantiateEquipModel(const std::string& equipPosition, int32_t itemDataId,
                                                               int32_t itemLevel,
                                                               const std::vector<EquipmentModel>& equipmentModels) {
  std::vector<Engine::Ref<BaseEquipmentEntity>>& entities = equipmentEntities_[equipPosition];
  auto shownId = itemIds_.find(equipPosition);
  if (shownId != itemIds_.end() && shownId->second == itemDataId) {
    // The same item again: only its level may have changed.
    BaseEquipmentEntity* first = nullptr;
    for (const Engine::Ref<BaseEquipmentEntity>& ref : entities)
      if (BaseEquipmentEntity* entity = ref.Get()) {
        entity->SetLevel(itemLevel);
        if (!first) first = entity;
      }
    return first;
  }
  DestroyCacheModel(equipPosition);
  // Recorded even if nothing gets attached below, so a repeated push of a model-less item ends at
  // the check above.
  itemIds_[equipPosition] = itemDataId;
  entities.clear();
  if (equipmentModels.empty()) return nullptr;

  const auto& containers = CacheEquipmentModelContainers();
  BaseEquipmentEntity* firstEntity = nullptr;
  PositionModels models;
  for (const EquipmentModel& equipmentModel : equipmentModels) {
    if (equipmentModel.equipSocket.empty()) continue;
    auto found = containers.find(equipmentModel.equipSocket);
    if (found == containers.end()) continue;
    // `models` holds one entry per socket, so a second copy would overwrite the first and leave it
    // untracked. An earlier model that attached nothing has no entry and does not block a later
    // one.
    if (models.count(equipmentModel.equipSocket) != 0) {
      Engine::Log::Warning("Item " + std::to_string(itemDataId) + " names the equipment container \"" +
                           equipmentModel.equipSocket + "\" twice; its later model there is skipped");
      continue;
    }
    Engine::GameObject* shown = nullptr;
    AttachModel(equipmentModel, found->second, models, shown);
    if (!shown) continue;
    BaseEquipmentEntity* entity = shown->GetComponent<BaseEquipmentEntity>();
    // A model without an equipment entity stays attached and cached; it just receives no level and
    // is not listed in `entities`.
    if (!entity) continue;
    entity->SetLevel(itemLevel);
    entities.emplace_back(entity);
    if (!firstEntity) firstEntity = entity;
  }
  // Stored even when empty, because the removal loops find occupied positions through the keys of
  // `cacheModels_`.
  cacheModels_[equipPosition] = std::move(models);
  return firstEntity;
}

// Either switches on an object already placed in the container or makes a copy of the template.
// `shown` stays null when neither happens, and the container's default model is then not hidden.
void BaseCharacterModel::AttachModel(const EquipmentModel& equipmentModel, const EquipmentContainer& container,
                                     PositionModels& models, Engine::GameObject*& shown) {
  if (equipmentModel.useInstantiatedObject) {
    if (!container.ActivateInstantiatedObject(equipmentModel.instantiatedObjectIndex)) return;
    container.SetActiveDefaultModel(false);
    // The index is used only after `ActivateInstantiatedObject` has accepted it.
    shown = container.instantiatedObjects[static_cast<size_t>(equipmentModel.instantiatedObjectIndex)];
    // The null entry still marks the socket as taken for the duplicate check in
    // `InstantiateEquipModel`.
    models[container.equipSocket] = nullptr;
    return;
  }
  if (!equipmentModel.model) return;
  container.DeactivateInstantiatedObjects();
  container.SetActiveDefaultModel(false);
  Engine::GameObject* copy = Engine::Instantiate(*equipmentModel.model, container.transform);
  Engine::Transform& transform = copy->GetTransform();
  // Clears any offset, turn or scale saved in the template, so the copy sits exactly on the
  // container's transform.
  transform.SetLocalPosition(Engine::Vector3::zero);
  transform.SetLocalRotation(Engine::Quaternion::identity);
  transform.SetLocalScale(Engine::Vector3::one);
  copy->SetActive(true);
  GenericUtils::SetLayerRecursively(copy, CharacterLayer(), true);
  // Worn equipment should not collide on its own. Immediate removal means these colliders are gone
  // before `AddingNewModel` sees the copy.
  for (Engine::Collider* collider : copy->GetComponentsInChildren<Engine::Collider>(false))
    GetWorld().DestroyImmediate(collider);
  // The hook runs before the copy is recorded, so an override must use its arguments;
  // `CacheModels()` does not list the copy yet.
  AddingNewModel(copy, container);
  models[container.equipSocket] = copy;
  shown = copy;
}

}  // namespace Varkendel
