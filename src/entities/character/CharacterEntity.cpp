/*
 * Implements a networked character's state: it writes the synced lists, derives stats from a
 * cache, tracks the running action, and sends the look to the models. Changes arrive through the
 * handlers that OnSetup attaches to the synced fields and lists. Most list handlers only record
 * the change, and MakeCaches later marks the stat cache and raises the recorded events. Field
 * events and skill-usage events go out at once. EntityAwake must run before any look-up finds
 * something, because it creates the query objects, and EntityOnDestroy undoes the subscriptions,
 * routines, panel and cache entry.
 */
#include "entities/character/CharacterEntity.h"

#include <algorithm>
#include <unordered_set>

#include "base/physics/PhysicFunctions.h"
#include "base/physics/PhysicFunctions2D.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IArmorItem.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/Collider.h"
#include "entities/character/CharacterHitBox.h"
#include "entities/character/CharacterSkillAndBuffComponent.h"
#include "entities/character/GrowingPhysicFunctions.h"
#include "entities/character/ICharacterEntityView.h"
#include "entities/models/BaseCharacterModel.h"
#include "entities/models/CharacterModelManager.h"
#include "kinds/damageable/HitBoxLinks.h"
#include "kinds/entity/IEntityGameInstance.h"
#include "kinds/entity/IGameEntityComponent.h"
#include "kinds/net_api/IGameNetworkManager.h"

namespace Varkendel {

namespace {
// The result buffers of each query object: they start at the first length and grow, as the
// queries fill them, up to the largest.
constexpr int32_t kQueryBufferFirst = 16;
constexpr int32_t kQueryBufferSize = 512;

// Both makers share one signature, so EntityAwake can choose between them with a single
// conditional and give the same maker to both query objects.
std::unique_ptr<IPhysicFunctions> MakeBuffers3D(int32_t length) { return std::make_unique<PhysicFunctions>(length); }
std::unique_ptr<IPhysicFunctions> MakeBuffers2D(int32_t length) { return std::make_unique<PhysicFunctions2D>(length); }
}  // namespace

CharacterEntity::CharacterEntity() = default;
// Repeats what EntityOnDestroy does, for a character destroyed without that call. The flag is held
// by a shared pointer, so it can outlive the object and still be read.
CharacterEntity::~CharacterEntity() { *alive_ = false; }

// ---- list writes --------------------------------------------------------------------------------

namespace {
// The list is emptied before the copying starts, so `values` must not be the list's own storage.
// Three values cost one Clear and three Adds, each a separate operation on the list.
template <class L, class T>
void Replace(L& list, const std::vector<T>& values) {
  list.Clear();
  for (const T& v : values) list.Add(v);
}
}  // namespace

void CharacterEntity::SetSelectableWeaponSets(const std::vector<EquipWeaponsPtr>& value) {
  Replace(selectableWeaponSets, value);
}
void CharacterEntity::SetAttributes(const std::vector<CharacterAttributePtr>& value) { Replace(attributes, value); }
void CharacterEntity::SetSkills(const std::vector<CharacterSkillPtr>& value) { Replace(skills, value); }
void CharacterEntity::SetSkillUsages(const std::vector<CharacterSkillUsagePtr>& value) { Replace(skillUsages, value); }
void CharacterEntity::SetBuffs(const std::vector<CharacterBuffPtr>& value) { Replace(buffs, value); }
void CharacterEntity::SetNonEquipItems(const std::vector<CharacterItemPtr>& value) { Replace(nonEquipItems, value); }
void CharacterEntity::SetSummons(const std::vector<CharacterSummonPtr>& value) { Replace(summons, value); }

EquipWeaponsPtr CharacterEntity::EquipWeapons() {
  // A client's copy cannot grow the synced list (filling it would never end): an empty set.
  const Engine::NetworkIdentity* identity = Identity();
  // With set 2 selected and one set in the list, 1 <= 2 holds and a spawned client gets a detached
  // empty set; writing to that set does not reach the list. The server, or a character not yet
  // spawned, goes on to fill the list.
  if (selectableWeaponSets.Count() <= EquipWeaponSet() && identity && identity->IsSpawned() &&
      !BaseCharacterEntity::IsServer())
    return std::make_shared<::EquipWeapons>();
  CharacterDataExtension::FillWeaponSetsIfNeeded(*this, EquipWeaponSet());
  return selectableWeaponSets[EquipWeaponSet()];
}

void CharacterEntity::SetEquipWeapons(EquipWeaponsPtr value) {
  // The selected index has to exist before Set writes to it.
  CharacterDataExtension::FillWeaponSetsIfNeeded(*this, EquipWeaponSet());
  selectableWeaponSets.Set(EquipWeaponSet(), value);
}

// The slot index is part of the key, so "ring" gives "ring:0" and "ring:1", and two pieces of one
// type can be worn side by side.
std::string CharacterEntity::GetEquipPosition(const std::string& equipPositionId, uint8_t equipSlotIndex) {
  return equipPositionId + ":" + std::to_string(equipSlotIndex);
}

void CharacterEntity::SetEquipItems(const std::vector<CharacterItemPtr>& value) {
  // From the last element to the first: the later piece keeps its position.
  std::vector<CharacterItemPtr> kept;
  // Filled from last to first like `kept`, so it is walked backwards at the end to restore the
  // caller's order.
  std::vector<CharacterItemPtr> displaced;
  std::unordered_set<std::string> positions;
  for (auto it = value.rbegin(); it != value.rend(); ++it) {
    const CharacterItemPtr& item = *it;
    // Has to come first, since the next line reads through the item.
    if (CharacterRelatesDataExtension::IsEmptySlot(item)) continue;
    IArmorItem* armor = item->GetArmorItem();
    if (!armor) continue;
    // The insert fails when a later piece already holds the position. For [A head:0, B head:0, C
    // feet:0], C and B are kept, A is displaced, and the reversal below gives [B, C].
    if (!positions.insert(GetEquipPosition(armor->GetEquipPosition(), item->equipSlotIndex)).second) {
      displaced.push_back(item);
      continue;
    }
    kept.push_back(item);
  }
  std::reverse(kept.begin(), kept.end());
  // Displaced pieces are appended to the carried items, which are not cleared here.
  // SetNonEquipItems empties that list, so calling it after this method would drop them; set the
  // carried items first.
  Replace(equipItems, kept);
  // A piece pushed out of its position is carried instead of lost.
  for (auto it = displaced.rbegin(); it != displaced.rend(); ++it) nonEquipItems.Add(*it);
}

// ---- stats --------------------------------------------------------------------------------------

CharacterDataCache* CharacterEntity::Caches() const {
  // The handle is passed along so that it can be used on the next call; it is mutable because the
  // const stat getters come through here.
  return CharacterDataCacheManager::GetCaches(*this, cacheHandle_);
}

// This and the four maxima below read 0 when there is no cache, so callers cannot tell a missing
// cache from a true maximum of 0.
int32_t CharacterEntity::MaxHp() const {
  CharacterDataCache* c = Caches();
  return c ? c->MaxHp() : 0;
}
int32_t CharacterEntity::MaxMp() const {
  CharacterDataCache* c = Caches();
  return c ? c->MaxMp() : 0;
}
int32_t CharacterEntity::MaxStamina() const {
  CharacterDataCache* c = Caches();
  return c ? c->MaxStamina() : 0;
}
int32_t CharacterEntity::MaxFood() const {
  CharacterDataCache* c = Caches();
  return c ? c->MaxFood() : 0;
}
int32_t CharacterEntity::MaxWater() const {
  CharacterDataCache* c = Caches();
  return c ? c->MaxWater() : 0;
}

float CharacterEntity::GetMoveSpeed(Varkendel::MovementState movementState,
                                    Varkendel::ExtraMovementState extraMovementState) const {
  CharacterDataCache* c = Caches();
  float speed = c ? c->MoveSpeed() : 0;
  // The action rate is applied first and multiplies with the movement rate chosen below: a speed
  // of 5 with an action rate of 0.5 and a walk rate of 0.4 gives 1.
  if (isAttackingOrUsingSkill) speed *= moveSpeedRateWhileAttackOrUseSkill;
  const BaseGameplayRule* rule = CurrentGameplayRule();
  if (!rule) return speed;
  // Water is tested before direction, so a swimmer gets neither the strafe rate nor a sprint or
  // crouch rate.
  if (Has(movementState, Varkendel::MovementState::IsUnderWater)) return speed * rule->GetSwimMoveSpeedRate(this);
  // Anything without the Forward flag takes the strafe rate, moving backward included. The extra
  // states below therefore count only for forward movement.
  if (!Has(movementState, Varkendel::MovementState::Forward)) return speed * rule->GetStrafeMoveSpeedRate(this);
  switch (extraMovementState) {
    case Varkendel::ExtraMovementState::IsSprinting: return speed * rule->GetSprintMoveSpeedRate(this);
    case Varkendel::ExtraMovementState::IsWalking: return speed * rule->GetWalkMoveSpeedRate(this);
    case Varkendel::ExtraMovementState::IsCrouching: return speed * rule->GetCrouchMoveSpeedRate(this);
    case Varkendel::ExtraMovementState::IsCrawling: return speed * rule->GetCrawlMoveSpeedRate(this);
    case Varkendel::ExtraMovementState::IsBuilding: return speed * rule->GetBuildMoveSpeedRate(this);
    default: return speed;
  }
}

float CharacterEntity::GetMoveSpeed() const { return GetMoveSpeed(GetMovementState(), GetExtraMovementState()); }

float CharacterEntity::MoveAnimationSpeedMultiplier() const {
  CharacterDataCache* c = Caches();
  // Guards the division: without a cache or a positive base speed the animation plays at its
  // normal rate.
  if (!c || c->BaseMoveSpeed() <= 0) return 1.0f;
  // Passes None, so sprinting or crouching does not change the multiplier. Moving forward on land
  // with no action running, a cached speed of 6 over a base of 4 gives 1.5.
  return GetMoveSpeed(GetMovementState(), Varkendel::ExtraMovementState::None) / c->BaseMoveSpeed();
}

bool CharacterEntity::MuteFootstepSound() const {
  CharacterDataCache* c = Caches();
  return c && c->MuteFootstepSound();
}

// ---- re-caching ---------------------------------------------------------------------------------

bool CharacterEntity::IsRecaching() const {
  // Skill usages have no state of their own here; OnSkillUsagesOperation records them in the
  // skills state.
  return isRecaching_ || weaponSetsState_.isRecaching || attributesState_.isRecaching || skillsState_.isRecaching ||
         buffsState_.isRecaching || equipItemsState_.isRecaching || nonEquipItemsState_.isRecaching ||
         summonsState_.isRecaching;
}

void CharacterEntity::RecordListChange(SyncListRecachingState& state, Engine::SyncListOp operation, int32_t index) {
  // Overwrites an earlier record: an Add at 3 followed by a Set at 5 is reported only as the Set
  // at 5. Listeners should reread the list and not rely on the index to follow each step.
  state = SyncListRecachingState{true, operation, index};
}

void CharacterEntity::MakeCaches() {
  if (!IsRecaching()) return;
  // Marked before any event is raised, so a listener that asks for a stat gets one that reflects
  // the change.
  CharacterDataCacheManager::MarkToMakeCaches(this);
  auto raise = [](SyncListRecachingState& state, EntityEvent<Engine::SyncListOp, int32_t>& event) {
    if (!state.isRecaching) return;
    // The state is copied and emptied before the event runs. If a listener changes the same list,
    // its new record survives for the next MakeCaches instead of being erased here.
    const SyncListRecachingState raised = state;
    state = SyncListRecachingState::Empty();
    event.Invoke(raised.operation, raised.index);
  };
  raise(weaponSetsState_, onSelectableWeaponSetsOperation);
  raise(attributesState_, onAttributesOperation);
  raise(skillsState_, onSkillsOperation);
  raise(buffsState_, onBuffsOperation);
  raise(equipItemsState_, onEquipItemsOperation);
  raise(nonEquipItemsState_, onNonEquipItemsOperation);
  raise(summonsState_, onSummonsOperation);
  isRecaching_ = false;
}

void CharacterEntity::ForceMakeCaches() {
  // Sets the flag so that MakeCaches passes its early return even when no list has changed.
  isRecaching_ = true;
  MakeCaches();
}

// ---- target and action state --------------------------------------------------------------------

void CharacterEntity::SetTargetEntity(BaseGameEntity* entity) {
  Engine::NetworkIdentity* identity = entity ? entity->Identity() : nullptr;
  // An entity without a network identity cannot be named to other peers, so it counts as no
  // target, which is id 0.
  if (!identity) {
    targetEntityId.Set(0);
    return;
  }
  targetEntityId.Set(identity->ObjectId());
  targetEntityId.SendNow();
}

// Only the id is stored and the entity is looked up on every call, so no pointer to a target is
// held between calls. Callers must expect null even when an id is set.
BaseGameEntity* CharacterEntity::GetTargetEntity() const {
  const uint32_t target = targetEntityId.Value();
  Engine::NetGameManager* manager = target ? Manager() : nullptr;
  return manager ? manager->FindSpawned<BaseGameEntity>(target) : nullptr;
}

void CharacterEntity::ClearActionStates() {
  // The three setters below start with this, so nothing of an earlier action lingers, such as a
  // reload amount during an attack. The casting fields and the action speed rate are not touched;
  // GetMoveSpeed ignores that rate once the flag here is false.
  animActionType = AnimActionType::None;
  animActionDataId = 0;
  usingSkill = nullptr;
  usingSkillLevel = 0;
  reloadingAmmoAmount = 0;
  isAttackingOrUsingSkill = false;
}

void CharacterEntity::SetAttackActionStates(AnimActionType type, int32_t actionDataId) {
  ClearActionStates();
  animActionType = type;
  animActionDataId = actionDataId;
  isAttackingOrUsingSkill = true;
}

void CharacterEntity::SetUseSkillActionStates(AnimActionType type, int32_t actionDataId, const ::BaseSkill* skill,
                                              int16_t skillLevel) {
  ClearActionStates();
  animActionType = type;
  animActionDataId = actionDataId;
  usingSkill = skill;
  usingSkillLevel = skillLevel;
  isAttackingOrUsingSkill = true;
}

void CharacterEntity::SetReloadActionStates(AnimActionType type, int16_t ammoAmount) {
  ClearActionStates();
  animActionType = type;
  reloadingAmmoAmount = ammoAmount;
  // A reload sets this flag as well, so GetMoveSpeed applies the action speed rate during reloads
  // too.
  isAttackingOrUsingSkill = true;
}

// ---- server rules -------------------------------------------------------------------------------

void CharacterEntity::ValidateRecovery(ICharacterData* causer) {
  // The cast gives null when the causer is null or is not a game entity; the killer passed on is
  // then null.
  ValidateRecovery(causer, dynamic_cast<IGameEntity*>(causer));
}

void CharacterEntity::ValidateRecovery(ICharacterData* /*causer*/, IGameEntity* killer) {
  if (!BaseCharacterEntity::IsServer()) return;
  // A negative maximum counts as 0, which keeps the range valid. With a maximum of 100, 130
  // becomes 100 and -5 becomes 0.
  auto clamp = [](int32_t value, int32_t max) { return std::min(std::max(value, 0), std::max(max, 0)); };
  SetCurrentHp(clamp(CurrentHp(), MaxHp()));
  SetCurrentMp(clamp(CurrentMp(), MaxMp()));
  SetCurrentStamina(clamp(CurrentStamina(), MaxStamina()));
  SetCurrentFood(clamp(CurrentFood(), MaxFood()));
  SetCurrentWater(clamp(CurrentWater(), MaxWater()));
  // One death per life: a drain reported as a hit and the check after it both see 0 HP.
  if (CurrentHp() > 0) {
    deathHandled_ = false;
  } else if (!deathHandled_) {
    // Set before Killed runs, so a recovery check made from inside Killed does not report the same
    // death again. HP above 0 at a later check arms it once more.
    deathHandled_ = true;
    Killed(killer);
  }
}

// ---- views --------------------------------------------------------------------------------------

BaseCharacterModel* CharacterEntity::CharacterModel() const {
  return modelManager_ ? modelManager_->ActiveModel() : nullptr;
}
BaseCharacterModel* CharacterEntity::FpsModel() const { return modelManager_ ? modelManager_->FpsModel() : nullptr; }

void CharacterEntity::InstantiateUI(Engine::GameObject* uiTemplate) {
  if (!uiTemplate) return;
  // The old panel goes before its pointer is overwritten, so a repeated call leaves one panel, not
  // two.
  if (uiCharacterEntity_) GetWorld().Destroy(uiCharacterEntity_);
  uiCharacterEntity_ = Engine::Instantiate(*uiTemplate, characterUITransform);
  uiCharacterEntity_->GetTransform().SetLocalPosition(Engine::Vector3{});
  for (ICharacterEntityView* view : uiCharacterEntity_->GetComponents<ICharacterEntityView>())
    view->SetCharacterEntity(this);
}

void CharacterEntity::SetEquipWeaponsModels() {
  // The key sums up what the hands show, so unchanged looks are not pushed again. A right-hand
  // item with data id 120 at level 3 gives "0120:3". Only the id and level count; a change to
  // another item property does not refresh the models.
  std::string key;
  if (selectableWeaponSets.Count() > EquipWeaponSet()) {
    const EquipWeaponsPtr& set = selectableWeaponSets[EquipWeaponSet()];
    auto append = [&](const CharacterItemPtr& item, char hand) {
      if (!item || !item->GetEquipmentItem()) return;
      key += hand;
      key += std::to_string(item->dataId) + ":" + std::to_string(item->level);
    };
    if (set) {
      append(set->rightHand, '0');
      append(set->leftHand, '1');
    }
  }
  // Empty hands give an empty key, which differs from the starting value of the stored one, so the
  // first call pushes even when nothing is held.
  if (key == dirtyEquipWeapons_) return;
  dirtyEquipWeapons_ = key;
  // When the selected set does not exist yet, the models get an empty set and so show no weapons.
  const EquipWeaponsPtr weapons = selectableWeaponSets.Count() > EquipWeaponSet()
                                      ? selectableWeaponSets[EquipWeaponSet()]
                                      : std::make_shared<::EquipWeapons>();
  if (BaseCharacterModel* m = CharacterModel()) m->SetEquipWeapons(weapons);
  if (BaseCharacterModel* fps = FpsModel()) fps->SetEquipWeapons(weapons);
}

void CharacterEntity::SetEquipItemsModels() {
  // The list index is part of each entry, so moving a piece within the list also counts as a
  // change: id 77 at level 2 in place 1 gives "1:77:2".
  std::string key;
  for (size_t i = 0; i < equipItems.Count(); ++i) {
    const CharacterItemPtr& item = equipItems[i];
    if (!item || !item->GetArmorItem()) continue;
    key += std::to_string(i) + ":" + std::to_string(item->dataId) + ":" + std::to_string(item->level);
  }
  if (key == dirtyEquipItems_) return;
  dirtyEquipItems_ = key;
  if (BaseCharacterModel* m = CharacterModel()) m->SetEquipItems(equipItems.Items());
  if (BaseCharacterModel* fps = FpsModel()) fps->SetEquipItems(equipItems.Items());
}

// ---- creation and set-up ------------------------------------------------------------------------

void CharacterEntity::InitialRequiredComponents() {
  BaseCharacterEntity::InitialRequiredComponents();
  if (!meleeDamageTransform) meleeDamageTransform = CacheTransform();
  // Must follow the melee default, since it copies that result: a template that sets only the
  // melee transform uses it for missiles too.
  if (!missileDamageTransform) missileDamageTransform = meleeDamageTransform;
  if (!characterUITransform) characterUITransform = CacheTransform();
  if (!miniMapUITransform) miniMapUITransform = CacheTransform();
  modelManager_ = GetGameObject().GetComponent<CharacterModelManager>();
  if (!modelManager_) modelManager_ = GetGameObject().AddComponent<CharacterModelManager>();
  // Every character counts down its summons, cool-downs, item locks and buffs on the server.
  if (!GetGameObject().GetComponent<CharacterSkillAndBuffComponent>())
    GetGameObject().AddComponent<CharacterSkillAndBuffComponent>();
}

DamageableHitBox* CharacterEntity::AddDefaultHitBox() {
  auto* box = GetGameObject().AddComponent<CharacterHitBox>();
  // Ties the new box to this character, so that a hit on the box can be traced back to it.
  box->entity = this;
  return box;
}

void CharacterEntity::EntityAwake() {
  BaseCharacterEntity::EntityAwake();
  if (GameInstance* instance = CurrentGameInstance()) {
    const int32_t layer = instance->CharacterLayer();
    // Layers are bits of a 32-bit mask, so only 0 to 31 are accepted; otherwise the object keeps
    // its layer, and CharacterLayerMask answers with every layer.
    if (layer >= 0 && layer < 32) GetGameObject().SetLayer(layer);
  }
  IEntityGameInstance* entityInstance = EntityGameInstance();
  const GrowingPhysicFunctions::MakeBuffers make =
      entityInstance && entityInstance->IsDimension2D() ? MakeBuffers2D : MakeBuffers3D;
  // Attacks and look-ups get separate query objects, so a search made during an attack does not
  // overwrite the attack's hits.
  attackPhysicFunctions_ = std::make_unique<GrowingPhysicFunctions>(make, kQueryBufferFirst, kQueryBufferSize);
  findPhysicFunctions_ = std::make_unique<GrowingPhysicFunctions>(make, kQueryBufferFirst, kQueryBufferSize);
  ClearActionStates();
  // Makes the first MakeCaches do its work even if no list changed since creation.
  isRecaching_ = true;
}

int32_t CharacterEntity::OverlapAround(float distance, int32_t layerMask) {
  // The hits stay inside the query object and HitEntity reads them by index, so they hold only
  // until its next query. A second look-up inside a loop over the hits would replace them. Before
  // EntityAwake the count is 0.
  return findPhysicFunctions_
             ? findPhysicFunctions_->OverlapObjects(GetTransform().Position(), distance, layerMask, false)
             : 0;
}

DamageableEntity* CharacterEntity::HitEntity(int32_t index) const {
  if (!findPhysicFunctions_) return nullptr;
  // A 3D hit's collider carries its object's hit box; a 2D hit is looked up by its object.
  Engine::Collider* collider = findPhysicFunctions_->GetOverlapCollider(index);
  Engine::GameObject* hit = collider ? &collider->GetGameObject() : findPhysicFunctions_->GetOverlapObject(index);
  if (!hit) return nullptr;
  // A hit box decides the entity when there is one; otherwise the object's own damageable
  // component is used. Several colliders can lead to the same entity, which is why the look-up
  // templates skip duplicates.
  if (auto* box = collider ? HitBoxLinks::FirstOn(*collider) : HitBoxLinks::FirstOn(*hit)) return box->GetEntity();
  return hit->GetComponent<DamageableEntity>();
}

int32_t CharacterEntity::CharacterLayerMask() const {
  GameInstance* instance = CurrentGameInstance();
  const int32_t layer = instance ? instance->CharacterLayer() : -1;
  // Layer 8 gives 1 << 8, or 256. Without a game instance the layer is -1 and the mask is ~0, so
  // the overlap covers every layer and FindCharacters still filters the hits by type.
  return layer >= 0 && layer < 32 ? 1 << layer : ~0;
}

// The distance is widened by the buffer, so asking for 5 tests 6. The query object is the one the
// look-ups use, so do not call this while going through their hits.
bool CharacterEntity::IsGameEntityInDistance(IGameEntity* target, float distance, bool includeUnHittable) {
  return findPhysicFunctions_ &&
         PhysicFunctionsExtensions::IsGameEntityInDistance(*findPhysicFunctions_, target, GetTransform().Position(),
                                                           distance + FIND_ENTITY_DISTANCE_BUFFER, includeUnHittable);
}

void CharacterEntity::SetupNetElements() {
  BaseCharacterEntity::SetupNetElements();
  for (Engine::SyncElement* field :
       std::initializer_list<Engine::SyncElement*>{&id, &dataId, &level, &exp, &currentHp, &currentMp, &currentFood,
                                                   &currentWater, &equipWeaponSet, &targetEntityId}) {
    field->delivery = Engine::Delivery::ReliableOrdered;
    field->mode = Engine::SyncMode::ServerToClients;
  }
  // Pitch is a passing value where a newer one replaces an older one, so it does not need the
  // reliable delivery of the fields above.
  pitch.delivery = Engine::Delivery::Sequenced;
  pitch.mode = Engine::SyncMode::ServerToClients;
  // These three lists go to the owning client only, so code running on another player's client
  // must not depend on their contents.
  skillUsages.SetOwnerOnly(true);
  nonEquipItems.SetOwnerOnly(true);
  summons.SetOwnerOnly(true);
}

void CharacterEntity::OnSetup() {
  BaseCharacterEntity::OnSetup();
  // Clears earlier subscriptions first, so a repeated setup does not leave handlers that fire
  // twice.
  UnsubscribeHandlers();
  SubscribeHandlers();
}

void CharacterEntity::SubscribeHandlers() {
  // Attaches a handler and stores its removal with it, so a subscription made through these
  // helpers cannot be missed on clean-up. The stored reference is to a member of this character,
  // so the removals must run while it still exists.
  auto field = [this](auto& syncField, auto handler) {
    const auto handle = syncField.onChange.Add(handler);
    unsubscribers_.push_back([&syncField, handle] { syncField.onChange.Remove(handle); });
  };
  auto list = [this](auto& syncList, auto handler) {
    const auto handle = syncList.onOperation.Add(handler);
    unsubscribers_.push_back([&syncList, handle] { syncList.onOperation.Remove(handle); });
  };
  field(id, [this](bool, const std::string& v) { onIdChange.Invoke(v); });
  field(level, [this](bool, const int16_t& v) {
    // Level is no list and has no recaching state, so this flag is what makes the next MakeCaches
    // rebuild the stats.
    isRecaching_ = true;
    onLevelChange.Invoke(v);
  });
  field(exp, [this](bool, const int32_t& v) { onExpChange.Invoke(v); });
  field(currentHp, [this](bool, const int32_t& v) { onCurrentHpChange.Invoke(v); });
  field(currentMp, [this](bool, const int32_t& v) { onCurrentMpChange.Invoke(v); });
  field(currentFood, [this](bool, const int32_t& v) { onCurrentFoodChange.Invoke(v); });
  field(currentWater, [this](bool, const int32_t& v) { onCurrentWaterChange.Invoke(v); });
  field(equipWeaponSet, [this](bool, const uint8_t& v) {
    // The models change before the event, so listeners already find the new weapon set shown.
    SetEquipWeaponsModels();
    onEquipWeaponSetChange.Invoke(v);
  });
  field(pitch, [this](bool, const uint8_t& v) { onPitchChange.Invoke(v); });
  field(targetEntityId, [this](bool, const uint32_t& v) { onTargetEntityIdChange.Invoke(v); });
  list(selectableWeaponSets, [this](Engine::SyncListOp op, int32_t i) {
    SetEquipWeaponsModels();
    RecordListChange(weaponSetsState_, op, i);
  });
  list(attributes, [this](Engine::SyncListOp op, int32_t i) { RecordListChange(attributesState_, op, i); });
  list(skills, [this](Engine::SyncListOp op, int32_t i) { RecordListChange(skillsState_, op, i); });
  list(skillUsages, [this](Engine::SyncListOp op, int32_t i) { OnSkillUsagesOperation(op, i); });
  list(buffs, [this](Engine::SyncListOp op, int32_t i) {
    // Buffs have no stored key like the equipment has: the models receive the whole list on every
    // operation.
    if (BaseCharacterModel* m = CharacterModel()) m->SetBuffs(buffs.Items());
    if (BaseCharacterModel* fps = FpsModel()) fps->SetBuffs(buffs.Items());
    RecordListChange(buffsState_, op, i);
  });
  list(equipItems, [this](Engine::SyncListOp op, int32_t i) {
    SetEquipItemsModels();
    RecordListChange(equipItemsState_, op, i);
  });
  list(nonEquipItems, [this](Engine::SyncListOp op, int32_t i) { RecordListChange(nonEquipItemsState_, op, i); });
  list(summons, [this](Engine::SyncListOp op, int32_t i) { RecordListChange(summonsState_, op, i); });
}

void CharacterEntity::UnsubscribeHandlers() {
  for (const auto& unsubscribe : unsubscribers_) unsubscribe();
  unsubscribers_.clear();
}

void CharacterEntity::OnSkillUsagesOperation(Engine::SyncListOp operation, int32_t index) {
  onSkillUsagesOperation.Invoke(operation, index);
  using Op = Engine::SyncListOp;
  // Only operations that leave an element at the index pass; after others there is no usage there
  // to read.
  if (operation != Op::Add && operation != Op::Insert && operation != Op::Set && operation != Op::Dirty) return;
  if (index < 0 || static_cast<size_t>(index) >= skillUsages.Count() || !skillUsages[index]) return;
  const int32_t usedDataId = skillUsages[index]->dataId;
  for (size_t i = 0; i < skills.Count(); ++i) {
    if (skills[i] && skills[i]->dataId == usedDataId) {
      // Translates the usage's index into the index of its skill: a usage at 0 for data id 9, with
      // that skill at 4, is recorded as 4. The operation is still the usage list's, so a skill
      // event may report an Add although no skill was added.
      RecordListChange(skillsState_, operation, static_cast<int32_t>(i));
      return;
    }
  }
}

void CharacterEntity::EntityOnDestroy() {
  BaseCharacterEntity::EntityOnDestroy();
  // Routines still waiting end without touching the character again.
  *alive_ = false;
  // Cancelled only after the flag is down, so a routine that wakes from the cancellation already
  // sees that the character is gone and leaves its state alone.
  CancelAttack();
  CancelReload();
  CancelSkill();
  UnsubscribeHandlers();
  if (uiCharacterEntity_) {
    GetWorld().Destroy(uiCharacterEntity_);
    uiCharacterEntity_ = nullptr;
  }
  // Comes last, once the routines are cancelled and the handlers removed, so nothing above still
  // needs the cache entry.
  CharacterDataCacheManager::Forget(*this);
}

}  // namespace Varkendel
