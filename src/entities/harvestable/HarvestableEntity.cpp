/*
 * Sets up a resource node, works out what each hit costs it and gives the attacker, and starts its
 * destruction when no HP is left. ApplyReceiveDamage draws the damage and the yield, pays the
 * harvester through GiveYield and lowers the HP; ReceivedDamage then tests that HP and calls
 * DestroyAndRespawn, so it has to run second. The isDestroyed_ flag links both ends: once it is
 * set, later hits become misses that yield nothing.
 */
#include "entities/harvestable/HarvestableEntity.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/physics/LayerManager.h"
#include "base/utils/PhysicUtils.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/stats/Harvestable.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "entities/character/CharacterEntity.h"
#include "entities/drops/ItemDropEntity.h"
#include "kinds/net_api/IGameNetworkManager.h"

namespace Varkendel {

namespace {

using Inventory = CharacterInventoryExtension;

// Starting 100 up and travelling 200, the cast reaches about as far below a position as above it,
// so a node placed somewhat under the surface still finds its ground.
constexpr float kGroundCheckRadius = 0.5f;
constexpr float kGroundCheckHeight = 100.0f;
constexpr float kGroundCheckDistance = 200.0f;

// The layers that count as ground: the scene's layer manager's, else the terrain alone.
int32_t GroundDetectionMask() {
  const GameInstance* instance = GameInstance::Instance();
  const LayerManager* layers =
      instance && instance->layerManager ? instance->layerManager->GetComponent<LayerManager>() : nullptr;
  // A mask of 0 would match no layer and make every position count as off the terrain, so it is
  // treated like a missing layer manager. The shift turns the layer's index into a mask with that
  // single bit set.
  return layers && layers->groundDetectionMask != 0 ? layers->groundDetectionMask : 1 << LayerManager::TerrainLayer;
}

// The sum of one draw from every element's range: the damage a hit carries by itself.
float DrawnDamage(const DamageAmounts& damageAmounts) {
  float sum = 0;
  // Each element is drawn on its own, and an empty map gives 0.
  for (const auto& [element, range] : damageAmounts) sum += range.Random();
  return sum;
}

}  // namespace

HarvestableEntity::HarvestableEntity() = default;
HarvestableEntity::~HarvestableEntity() = default;

std::string HarvestableEntity::Title() const { return harvestable ? harvestable->EntityName() : std::string(); }

std::string HarvestableEntity::Description() const {
  return harvestable ? harvestable->EntityDescription() : std::string();
}

void HarvestableEntity::InitStats() {
  // HP is filled by the server alone; on other peers the call does nothing.
  if (!IsServer()) return;
  SetCurrentHp(maxHp);
}

void HarvestableEntity::SetSpawnArea(GameArea& area, const Engine::Vector3& spawnPosition) {
  // Only the address is kept, so the area has to outlive the node's use of it. A non-null area
  // also tells OnSetup to keep this position instead of reading the transform.
  spawnArea_ = &area;
  spawnPosition_ = spawnPosition;
}

bool HarvestableEntity::IsOnTerrain(const Engine::Vector3& position) {
  std::array<Engine::RaycastHit, FIND_GROUND_RAYCAST_HIT_SIZE> hits{};
  const int32_t count = PhysicUtils::SortedSphereCastNonAlloc3D(position + Engine::Vector3(0, kGroundCheckHeight, 0),
                                                                kGroundCheckRadius, Engine::Vector3(0, -1, 0), hits,
                                                                kGroundCheckDistance, GroundDetectionMask());
  // The hits come sorted, so the first is the nearest. No hit at all counts as not on terrain.
  if (count <= 0 || !hits[0].collider) return false;
  // Another ground layer lying above the terrain makes this false, even though the terrain is
  // further down.
  return hits[0].collider->GetGameObject().Layer() == LayerManager::TerrainLayer;
}

void HarvestableEntity::RegisterRemoteCalls(Engine::RemoteCalls& calls) {
  DamageableEntity::RegisterRemoteCalls(calls);
  // The name must match the one RequestOnHarvestableDestroy passes to Call.
  calls.ToAllClients("AllOnHarvestableDestroy", &HarvestableEntity::AllOnHarvestableDestroy);
}

void HarvestableEntity::EntityAwake() {
  DamageableEntity::EntityAwake();
  audioSource_ = GetGameObject().GetComponent<Engine::AudioSource>();
  animator_ = GetGameObject().GetComponent<Engine::Animator>();
  if (const GameInstance* instance = GameInstance::Instance()) {
    // An empty tag or a layer index of 0 means the setting is unused, and the object keeps its
    // own.
    if (!instance->harvestableTag.Tag().empty()) GetGameObject().SetTag(instance->harvestableTag.Tag());
    if (instance->harvestableLayer.LayerIndex() != 0) GetGameObject().SetLayer(instance->harvestableLayer.LayerIndex());
  }
  isDestroyed_ = false;
}

void HarvestableEntity::OnSetup() {
  DamageableEntity::OnSetup();
  InitStats();
  // A node without an area remembers where it stands, since its respawn routine puts it back
  // there. For an area's node the position given to SetSpawnArea must not be overwritten.
  if (!spawnArea_) {
    spawnPosition_ = GetTransform().Position();
    spawnRotation_ = GetTransform().Rotation();
  }
}

void HarvestableEntity::PrepareRelatesData() {
  DamageableEntity::PrepareRelatesData();
  if (harvestable) GameInstance::AddHarvestables(std::vector<Harvestable*>{harvestable});
  // A node that stands on no terrain is removed at once and brought back by its area or routine.
  if (!IsOnTerrain(GetTransform().Position())) DestroyAndRespawn(0);
}

void HarvestableEntity::EntityOnEnable() {
  DamageableEntity::EntityOnEnable();
  // The destruction turned the collider off; a node that is back can be harvested again.
  if (auto* collider = GetGameObject().GetComponent<Engine::Collider>()) collider->SetEnabled(true);
  for (Engine::Transform* part : positionsRestoreOnRespawn) {
    if (!part) continue;
    // Parts return to their parent's origin, not to a recorded pose, so list only parts whose rest
    // pose is zero offset and no rotation.
    part->SetLocalPosition(Engine::Vector3(0, 0, 0));
    part->SetLocalRotation(Engine::Quaternion::identity);
  }
}

void HarvestableEntity::ApplyReceiveDamage(const Engine::Vector3& /*fromPosition*/, IGameEntity* attacker,
                                           const DamageAmounts& damageAmounts, const ::CharacterItem* weapon,
                                           const ::BaseSkill* /*skill*/, int16_t /*skillLevel*/,
                                           CombatAmountType& combatAmountType, int32_t& totalDamage) {
  // A destroyed node waiting for its removal has nothing left to give.
  if (isDestroyed_) {
    combatAmountType = CombatAmountType::Miss;
    totalDamage = 0;
    return;
  }
  // Stays null for no attacker or one that is not a character; such a hit still damages the node
  // but earns nothing.
  auto* harvester = dynamic_cast<CharacterEntity*>(attacker ? attacker->Entity() : nullptr);
  float damage = 0;
  std::optional<::ItemDropByWeight> yield;
  IWeaponItem* weaponItem = weapon ? weapon->GetWeaponItem() : nullptr;
  if (!weaponItem) {
    // No weapon record to judge the hit by: it deals the damage it carries and yields nothing.
    damage = DrawnDamage(damageAmounts);
  } else if (harvestable) {
    WeaponType* weaponType = weaponItem->GetWeaponType();
    const auto& effectivenesses = harvestable->CacheHarvestEffectivenesses();
    const auto& randomizers = harvestable->CacheHarvestItems();
    const auto effectiveness = effectivenesses.find(weaponType);
    const auto randomizer = randomizers.find(weaponType);
    // The weapon type needs an entry in both tables. With either one missing the damage stays 0
    // and nothing is yielded, though the hit still counts as normal damage.
    if (effectiveness != effectivenesses.end() && randomizer != randomizers.end()) {
      // With a weapon record the damage amounts passed in are ignored: a harvest draw of 20 at its
      // level with an effectiveness of 1.5 deals 30.
      damage = weaponItem->GetHarvestDamageAmount().GetAmount(weapon->level).Random() *
               effectiveness->second.damageEffectiveness;
      yield = randomizer->second.TakeOne();
    }
  }
  // Only a character has an inventory to fill and a place to drop the rest beside.
  if (harvester && yield) GiveYield(*harvester, *yield, damage);
  PlayAnimation(damageAnimationClip);
  combatAmountType = CombatAmountType::NormalDamage;
  // The fraction is cut off here only, after GiveYield has used the full value: 29.5 costs 29 HP.
  // The yield is not limited by the HP left, so the last hit pays for all its damage.
  totalDamage = static_cast<int32_t>(damage);
  SetCurrentHp(CurrentHp() - totalDamage);
}

void HarvestableEntity::GiveYield(CharacterEntity& harvester, const ::ItemDropByWeight& yield, float damage) {
  // Rounds down to whole items: at 0.25 per damage, 30 damage gives 7.5 and so 7, while 3 damage
  // gives 0.75 and so none.
  const auto amount = static_cast<int16_t>(static_cast<int32_t>(damage * yield.amountPerDamage));
  if (yield.item && amount > 0) {
    const int32_t dataId = yield.item->DataId();
    // The room is checked before anything is added, so the stack goes in whole or is dropped
    // whole, never split. Only the inventory path sends the reward notice.
    if (collectType == HarvestableCollectType::CollectToInventory &&
        !Inventory::IncreasingItemsWillOverwhelming(harvester, dataId, amount)) {
      if (IGameNetworkManager* manager = CurrentGameManager())
        manager->SendNotifyRewardItem(harvester.OwnerConnectionId(), dataId, amount);
      Inventory::IncreaseItems(harvester, *CharacterItem::Create(dataId, 1, amount));
      Inventory::FillEmptySlots(harvester, true);
    } else {
      ItemDropEntity::DropItem(harvester, *CharacterItem::Create(dataId, 1, amount), {});
    }
  }
  // Exp is worked out even when the item amount came to 0: 7.5 damage at 2 exp each gives 15.
  const int32_t exp = harvestable ? static_cast<int32_t>(damage * static_cast<float>(harvestable->expPerDamage)) : 0;
  harvester.RewardExp(Reward{exp, 0}, 1.0f, RewardGivenType::Harvestable);
}

void HarvestableEntity::ReceivedDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                                       CombatAmountType combatAmountType, int32_t damage, const ::CharacterItem* weapon,
                                       const ::BaseSkill* skill, int16_t skillLevel) {
  DamageableEntity::ReceivedDamage(fromPosition, attacker, combatAmountType, damage, weapon, skill, skillLevel);
  if (auto* character = dynamic_cast<ICharacterData*>(attacker ? attacker->Entity() : nullptr)) {
    const GameInstance* instance = GameInstance::Instance();
    // The rule hears of hits by characters only, misses included, and before a possible
    // destruction below.
    if (const BaseGameplayRule* rule = instance ? instance->GameplayRule() : nullptr)
      rule->OnHarvestableReceivedDamage(character, this, combatAmountType, damage, weapon, skill, skillLevel);
  }
  // A miss took no HP, and a node already destroyed reports its hits as misses, so there is
  // nothing to test.
  if (combatAmountType == CombatAmountType::Miss) return;
  if (CurrentHp() <= 0) DestroyAndRespawn(destroyDelay);
}

void HarvestableEntity::PlayAnimation(const Engine::AnimationClipAsset* clip) {
  // The clip's name is used as the state's name, so the animator needs a state called the same.
  // Without a clip or an animator nothing plays.
  if (clip && animator_) animator_->Play(clip->Name());
}

}  // namespace Varkendel
