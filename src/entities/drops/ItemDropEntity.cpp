/*
 * Makes, rolls, shows and removes items lying in the world. DropItem fills a new drop's state
 * before spawning it; OnSetup then leads to InitDropItems, which on the server rolls the items of
 * a spot, publishes the first item through itemDropData and schedules removal where needed.
 * Clients build the visible model when that data changes. PickedUp closes the drop for looting,
 * notifies the clients, arranges the return of a spot and destroys the network object.
 */
#include "entities/drops/ItemDropEntity.h"

#include <array>
#include <utility>

#include "base/utils/PhysicUtils.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/world/ItemDropSpawnArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RaycastHit.h"

namespace Varkendel {

namespace {
constexpr float kSideOffset = 0.7f;
constexpr float kSideJitter = 0.3f;
constexpr float kGroundNormalRise = 0.2f;
constexpr float kRemoveAtOnce = 0.001f;

// Waits in real time, rolls again and puts the scene object back under its object id.
Engine::Routine RespawnSceneDrop(Engine::Ref<ItemDropEntity> drop, Engine::NetGameManager* manager, float delay,
                                 bool dimension2D) {
  co_await Engine::WaitForSecondsRealtime{delay};
  // The drop, the manager or the server role may have gone during the wait, so all three are
  // checked again.
  if (!drop || !manager || !manager->IsServer()) co_return;
  ItemDropEntity* entity = drop.Get();
  Engine::NetworkIdentity* identity = entity->Identity();
  if (!identity) co_return;
  entity->GetGameObject().SetActive(true);
  // In 2D the rotation is kept, since a turn about the Y axis would swing the drop out of the XY
  // plane.
  if (!dimension2D) {
    Engine::Transform& t = entity->GetTransform();
    const auto degrees = static_cast<float>(Engine::Random::Range(0, 360));
    t.SetRotation(Engine::Quaternion::Euler(0, degrees, 0));
  }
  manager->SpawnSceneObject(*identity);
}
}  // namespace

bool ItemDropEntity::CanDropItems() {
  const GameInstance* instance = GameInstance::Instance();
  if (!instance || !instance->itemDropEntityPrefab) return false;
  return dynamic_cast<ItemDropEntity*>(instance->itemDropEntityPrefab) != nullptr;
}

ItemDropEntity* ItemDropEntity::DropItem(BaseGameEntity& dropper, const CharacterItem& dropItem,
                                         const std::vector<uint32_t>& looters) {
  if (!CanDropItems()) return nullptr;
  // CanDropItems has just checked the instance and the prefab's type, so neither is tested again
  // here.
  GameInstance* instance = GameInstance::Instance();
  auto* prefab = dynamic_cast<ItemDropEntity*>(instance->itemDropEntityPrefab);
  Engine::NetGameManager* manager = dropper.Manager();
  if (!manager || !manager->IsServer()) return nullptr;

  const Engine::Transform& from = dropper.GetTransform();
  const float r1 = Engine::Random::Range(-kSideJitter, kSideJitter);
  const float r2 = Engine::Random::Range(-kSideJitter, kSideJitter);
  // The sign of r1 picks the side: -0.2 puts the item 0.7 to the dropper's left. In 3D the same
  // r1, times the drop distance, also shifts it along the world X axis.
  const Engine::Vector3 side = from.Right() * (r1 >= 0 ? kSideOffset : -kSideOffset);
  const Engine::Vector3 p = from.Position() + side;
  Engine::Vector3 point;
  Engine::Quaternion rotation = Engine::Quaternion::identity;
  const float distance = instance->dropDistance;
  const int32_t groundMask = instance->GetItemDropGroundDetectionLayerMask();
  if (instance->IsDimension2D()) {
    const float a = Engine::Random::Range(-1.0f, 1.0f);
    const float b = Engine::Random::Range(-1.0f, 1.0f);
    // 2D has no ground search: the item lands within a square of dropDistance around the side
    // point and keeps its depth.
    point = {p.x + a * distance, p.y + b * distance, p.z};
  } else {
    // Starting 3 units up lets ground somewhat higher than the dropper still lie below the start
    // of the search.
    point = {p.x + r1 * distance, p.y + GROUND_DETECTION_Y_OFFSETS, p.z + r2 * distance};
    std::array<Engine::RaycastHit, FIND_GROUND_RAYCAST_HIT_SIZE> hits{};
    const Engine::Vector3 normal = PhysicUtils::FindGroundedNormal(point + Engine::Vector3::up * kGroundNormalRise,
                                                                   hits, GROUND_DETECTION_DISTANCE, groundMask);
    const float turn = Engine::Random::Range(0.0f, 360.0f);
    // The right-hand rotation acts first: it tilts the item's up axis onto the ground normal, and
    // the random turn about that normal then leaves it flat on the slope.
    rotation =
        Engine::Quaternion::AngleAxis(turn, normal) * Engine::Quaternion::FromToRotation(Engine::Vector3::up, normal);
    point = PhysicUtils::FindGroundedPosition(point, hits, GROUND_DETECTION_DISTANCE, groundMask);
  }

  Engine::GameObject* made = Engine::Instantiate(prefab->GetGameObject(), point, rotation);
  auto* drop = made ? made->GetComponent<ItemDropEntity>() : nullptr;
  if (!drop) {
    if (made) dropper.GetWorld().Destroy(made);
    return nullptr;
  }
  // The state must be complete before Spawn, because InitDropItems reads it during setup. Without
  // the placeholder flag it would roll the template's list and clear the item and its looters.
  drop->putOnPlaceholder_ = true;
  // The clone gives the drop its own record, apart from the caller's item.
  drop->dropItems_ = {dropItem.Clone()};
  drop->looters_ = std::unordered_set<uint32_t>(looters.begin(), looters.end());
  drop->isPickedUp_ = false;
  drop->dropTime_ = dropper.GetWorld().GetTime().unscaledTime;
  if (!manager->Spawn(*made, Engine::kNoConnection)) {
    dropper.GetWorld().Destroy(made);
    return nullptr;
  }
  return drop;
}

bool ItemDropEntity::IsAbleToLoot(const BaseGameEntity& character) const {
  if (isPickedUp_) return false;
  if (looters_.count(character.ObjectId()) > 0) return true;
  const GameInstance* instance = GameInstance::Instance();
  const float lock = instance ? instance->itemLootLockDuration : 0;
  // The comparison is strict: with a lock of 5 s and a drop at 100, others are refused at 105 and
  // admitted just after.
  return GetWorld().GetTime().unscaledTime - dropTime_ > lock;
}

void ItemDropEntity::PickedUp() {
  if (!IsServer() || isPickedUp_) return;
  // Set before anything else, so a second call returns early and cannot schedule another return or
  // removal.
  isPickedUp_ = true;
  Call("AllOnItemDropDestroy");
  Engine::NetGameManager* manager = Manager();
  if (auto* area = dynamic_cast<ItemDropSpawnArea*>(spawnArea_)) {
    // The delays are added because the respawn delay counts from the disappearance: 2 s and 5 s
    // ask for a return after 7 s. A drop made by DropItem has no spawn area and is no scene
    // object, so it does not return.
    area->Spawn(destroyRespawnDelay + destroyDelay);
  } else if (IsSceneObject() && manager) {
    const GameInstance* instance = GameInstance::Instance();
    // The coroutine runs on the manager because the drop itself is about to be taken down.
    manager->StartCoroutine(RespawnSceneDrop(Engine::Ref<ItemDropEntity>(this), manager,
                                             destroyDelay + destroyRespawnDelay,
                                             instance && instance->IsDimension2D()));
  }
  if (manager && Identity()) manager->NetworkDestroy(*Identity(), destroyDelay);
}

std::string ItemDropEntity::Title() const {
  const ItemDropData& data = itemDropData.Value();
  BaseItem* item = nullptr;
  if (data.putOnPlaceholder && GameInstance::Items().TryGetValue(data.dataId, item) && item) return item->EntityName();
  return itemTitle;
}

void ItemDropEntity::SetSpawnArea(GameArea& area, const Engine::Vector3& spawnPosition) {
  spawnArea_ = &area;
  spawnPosition_ = spawnPosition;
}

const std::vector<ItemDrop>& ItemDropEntity::CombinedDropList() {
  // A flag marks the list as made, so an empty result is not rebuilt each time. Later changes to
  // randomItems or the table have no effect on it.
  if (!combinedMade_) {
    combinedMade_ = true;
    combinedDropList_ = randomItems;
    if (itemDropTable)
      combinedDropList_.insert(combinedDropList_.end(), itemDropTable->randomItems.begin(),
                               itemDropTable->randomItems.end());
  }
  return combinedDropList_;
}

void ItemDropEntity::RollDropItems() {
  dropItems_.clear();
  looters_.clear();
  const std::vector<ItemDrop>& list = CombinedDropList();
  // An empty list gives no rolls, so no index is drawn from it. Three entries with a maximum of 5
  // give three rolls and at most three items.
  const size_t rolls = std::min<size_t>(list.size(), maxDropItems);
  for (size_t i = 0; i < rolls; ++i) {
    // Picks are independent, so one entry can come up twice and another not at all. A pick that
    // fails below is not replaced.
    const ItemDrop& entry = list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(list.size())))];
    if (!entry.item || entry.amount == 0) continue;
    if (Engine::Random::Value() > entry.dropRate) continue;
    dropItems_.push_back(CharacterItem::Create(*entry.item, 1, entry.amount));
  }
}

void ItemDropEntity::InitDropItems() {
  if (!IsServer()) return;
  // A scene object comes back as the same instance, so the flag of its last pick-up has to be
  // cleared.
  isPickedUp_ = false;
  if (!putOnPlaceholder_) RollDropItems();
  Engine::NetGameManager* manager = Manager();
  BaseItem* item = nullptr;
  // The first item alone decides whether the drop can be shown; later ones are not looked up here.
  const bool known =
      !dropItems_.empty() && dropItems_.front() && GameInstance::Items().TryGetValue(dropItems_.front()->dataId, item);
  if (!known) {
    // Removed at once, though not inside the spawn that is setting it up.
    if (manager && Identity()) manager->NetworkDestroy(*Identity(), kRemoveAtOnce);
    return;
  }
  const CharacterItem& first = *dropItems_.front();
  itemDropData.Set({putOnPlaceholder_, first.dataId, first.level, first.amount});
  const GameInstance* instance = GameInstance::Instance();
  // A dropped item expires after its appear duration, while a spot stays until it is picked up.
  if (putOnPlaceholder_ && manager && Identity())
    manager->NetworkDestroy(*Identity(), instance ? instance->itemAppearDuration : 0);
}

void ItemDropEntity::RegisterRemoteCalls(Engine::RemoteCalls& calls) {
  BaseItemDropEntity::RegisterRemoteCalls(calls);
  calls.ToAllClients("AllOnItemDropDestroy", &ItemDropEntity::AllOnItemDropDestroy);
}

void ItemDropEntity::OnSetup() {
  BaseItemDropEntity::OnSetup();
  // Setup can run again on the same object, and the flag keeps the handler from being added twice.
  // It is added before InitDropItems so that the value set there reaches it too.
  if (!watching_) {
    watching_ = true;
    dataChangeHandle_ = itemDropData.onChange.Add(
        [this](bool isInitial, const ItemDropData& data) { OnItemDropDataChange(isInitial, data); });
  }
  InitDropItems();
}

void ItemDropEntity::PrepareRelatesData() {
  BaseItemDropEntity::PrepareRelatesData();
  std::vector<BaseItem*> items;
  for (const ItemDrop& entry : CombinedDropList())
    if (entry.item) items.push_back(entry.item);
  // Registers every item the spot can roll, because InitDropItems removes a drop whose first item
  // is not found among the game's items.
  GameInstance::AddItems(items);
}

void ItemDropEntity::SetupNetElements() {
  BaseItemDropEntity::SetupNetElements();
  itemDropData.delivery = Engine::Delivery::ReliableOrdered;
  itemDropData.mode = Engine::SyncMode::ServerToClients;
}

void ItemDropEntity::EntityOnDestroy() {
  BaseItemDropEntity::EntityOnDestroy();
  if (watching_) itemDropData.onChange.Remove(dataChangeHandle_);
  // Cleared so that a later OnSetup adds the handler again.
  watching_ = false;
}

void ItemDropEntity::EntityAwake() {
  BaseItemDropEntity::EntityAwake();
  if (!modelContainer) modelContainer = &GetTransform();
  if (const GameInstance* instance = GameInstance::Instance()) {
    if (!instance->itemDropTag.Tag().empty()) GetGameObject().SetTag(instance->itemDropTag.Tag());
    const int32_t layer = instance->itemDropLayer.LayerIndex();
    // Layers run from 0 to 31; any other index leaves the object's layer as it is.
    if (layer >= 0 && layer < 32) GetGameObject().SetLayer(layer);
  }
}

void ItemDropEntity::AllOnItemDropDestroy() { onItemDropDestroy.Invoke(); }

void ItemDropEntity::OnItemDropDataChange(bool /*isInitial*/, const ItemDropData& data) {
  if (IsClient()) ShowDropModel(data);
}

void ItemDropEntity::ShowDropModel(const ItemDropData& data) {
  BaseItem* item = nullptr;
  if (!data.putOnPlaceholder || !modelContainer || !GameInstance::Items().TryGetValue(data.dataId, item) || !item ||
      !item->GetDropModel())
    return;
  // The old model goes only after the new item is known to have one, so data without a usable
  // model leaves the current model standing.
  if (dropModel_) GetWorld().Destroy(dropModel_);
  dropModel_ = Engine::Instantiate(*item->GetDropModel(), modelContainer);
  if (!dropModel_) return;
  if (const GameInstance* instance = GameInstance::Instance()) {
    const int32_t layer = instance->itemDropLayer.LayerIndex();
    if (layer >= 0 && layer < 32) dropModel_->SetLayerRecursively(layer);
  }
  dropModel_->SetActive(true);
  // The model's box has to be read before the loop below destroys the model's colliders. Its size
  // and center move to itemCollider, which then stands for the item's shape.
  auto* modelBox = dropModel_->GetComponent<Engine::BoxCollider>();
  if (itemCollider && modelBox) {
    itemCollider->SetSize(modelBox->Size());
    itemCollider->SetCenter(modelBox->Center());
  }
  for (Engine::Collider* collider : dropModel_->GetComponentsInChildren<Engine::Collider>(true))
    GetWorld().Destroy(collider);
  dropModel_->GetTransform().SetLocalPosition(Engine::Vector3::zero);
  dropModel_->GetTransform().SetLocalRotation(Engine::Quaternion::identity);
}

}  // namespace Varkendel
