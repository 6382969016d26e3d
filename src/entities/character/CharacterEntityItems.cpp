// Picking up and dropping items, dismissing pets, mounting, and the owner's own notices.
#include <vector>

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/net/NetGameManager.h"
#include "entities/character/CharacterEntity.h"
#include "entities/drops/ItemDropEntity.h"
#include "kinds/damageable/DamageableEntityExtension.h"
#include "kinds/entity/IVehicleEntity.h"
#include "kinds/models/GameEntityModel.h"
#include "kinds/net_api/IGameNetworkManager.h"

namespace Varkendel {

namespace {
using Inventory = CharacterInventoryExtension;

bool InRange(int32_t index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

// Adds one unit of slack to the configured distance: a setting of 2 accepts drops up to 3 away.
// Without a game instance only the slack remains.
float PickUpDistance() {
  const GameInstance* instance = GameInstance::Instance();
  return (instance ? instance->pickUpItemDistance : 0) + 1.0f;
}
}  // namespace

void CharacterEntity::SendServerGameMessage(GameMessage::Type code) {
  if (IGameNetworkManager* manager = CurrentGameManager()) manager->SendServerGameMessage(OwnerConnectionId(), code);
}

// ---- wrappers -----------------------------------------------------------------------------------

bool CharacterEntity::CallServerPickupItem(uint32_t objectId) {
  if (!CanDoActions()) return false;
  if (!Call("ServerPickupItem", objectId)) return false;
  CallAllPlayPickupAnimation();
  return true;
}

bool CharacterEntity::CallServerPickupNearbyItems() {
  if (!CanDoActions()) return false;
  if (!Call("ServerPickupNearbyItems")) return false;
  CallAllPlayPickupAnimation();
  return true;
}

// Checks only the gate and the index before sending; the amount is validated in ServerDropItem.
bool CharacterEntity::CallServerDropItem(int16_t nonEquipIndex, int16_t amount) {
  if (!CanDoActions() || !InRange(nonEquipIndex, NonEquipItems().Count())) return false;
  return Call("ServerDropItem", nonEquipIndex, amount);
}

bool CharacterEntity::CallServerUnSummon(uint32_t objectId) {
  Call("ServerUnSummon", objectId);
  return true;
}

// ---- server handlers --------------------------------------------------------------------------------

void CharacterEntity::ServerPickupItem(uint32_t objectId) {
  if (!CanDoActions() || !Manager()) return;
  auto* drop = Manager()->FindSpawned<ItemDropEntity>(objectId);
  if (!drop) return;
  // Starts as the distance refusal, which stands unless the range test passes and a later check
  // replaces it.
  GameMessage::Type refusal = GameMessage::Type::CharacterIsTooFar;
  if (IsGameEntityInDistance(drop, PickUpDistance(), true)) {
    std::vector<CharacterItemPtr> items;
    for (const CharacterItemPtr& item : drop->DropItems())
      if (item && item->dataId != 0 && item->amount > 0) items.push_back(item);
    if (!drop->IsAbleToLoot(*this)) {
      refusal = GameMessage::Type::NotAbleToLoot;
    } else if (Inventory::IncreasingItemsWillOverwhelming(*this, &items)) {
      refusal = GameMessage::Type::CannotCarryAnymore;
    } else {
      IGameNetworkManager* manager = CurrentGameManager();
      for (const CharacterItemPtr& item : items) {
        Inventory::IncreaseItems(*this, *CharacterItem::Create(item->dataId, item->level, item->amount));
        if (manager) manager->SendNotifyRewardItem(OwnerConnectionId(), item->dataId, item->amount);
      }
      // Runs once after the loop, when the list has taken its final shape; PickedUp then closes
      // the drop, and the return skips the refusal message.
      Inventory::FillEmptySlots(*this, true);
      drop->PickedUp();
      return;
    }
  }
  SendServerGameMessage(refusal);
}

// Sends each drop found through ServerPickupItem, so each passes the same checks and may cause its
// own refusal message.
void CharacterEntity::ServerPickupNearbyItems() {
  if (!CanDoActions()) return;
  const GameInstance* instance = GameInstance::Instance();
  // Without a game instance the mask is -1, which has all bits set and so excludes no layer.
  const int32_t mask = instance ? instance->itemDropLayer.Mask() : -1;
  for (ItemDropEntity* drop : FindGameEntitiesInDistance<ItemDropEntity>(PickUpDistance(), mask))
    if (drop) ServerPickupItem(drop->ObjectId());
}

// Puts the drop on the ground first and takes the items second, undoing the drop if the taking
// fails. Dropping 3 of a stack of 10 spawns a 3 and then removes 3, leaving 7.
void CharacterEntity::ServerDropItem(int16_t index, int16_t amount) {
  if (!CanDoActions() || !InRange(index, NonEquipItems().Count())) return;
  const CharacterItemPtr item = NonEquipItems()[index];
  if (!item || item->dataId == 0 || item->amount <= 0 || amount < 1 || amount > item->amount) return;
  // Without a drop on the ground the item would be lost: nothing is taken unless it lies there.
  if (!ItemDropEntity::CanDropItems()) return;
  // Works on a clone, because setting the amount on the shared item would change the stack still
  // in the inventory.
  CharacterItemPtr dropped = item->Clone();
  dropped->amount = amount;
  ItemDropEntity* drop = ItemDropEntity::DropItem(*this, *dropped, {ObjectId()});
  if (!drop) return;
  // If the inventory refuses, the spawned drop is destroyed again; otherwise the items would exist
  // twice.
  if (!Inventory::DecreaseItemsByIndex(*this, index, amount)) {
    if (Manager() && drop->Identity()) Manager()->NetworkDestroy(*drop->Identity());
    return;
  }
  Inventory::FillEmptySlots(*this, true);
}

void CharacterEntity::ServerUnSummon(uint32_t objectId) {
  const int32_t index = CharacterDataExtension::IndexOfSummon(*this, objectId);
  if (index < 0) return;
  // Holds its own shared pointer, which keeps the summon alive after RemoveAt has taken it out of
  // the list. Only pets can be dismissed this way.
  const CharacterSummonPtr summon = Summons()[index];
  if (!summon || summon->type != SummonType::Pet) return;
  Summons().RemoveAt(static_cast<size_t>(index));
  summon->UnSummon(this);
}

// Runs on the server only: spawns the mount for this owner and seats the character in it, leaving
// any current vehicle first.
void CharacterEntity::Mount(VehicleEntity* mountTemplate) {
  if (!mountTemplate || !IsServer() || !Manager()) return;
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  if (now - lastMountTime_ < MOUNT_DELAY) return;
  // Stamped before the mount is created, so a failed attempt also starts the delay.
  lastMountTime_ = now;
  Engine::Vector3 position = GetTransform().Position();
  if (IVehicleEntity* riding = PassengingVehicleEntity()) {
    // Read before ExitVehicle, so that the new mount appears where the old vehicle stands.
    position = riding->Entity()->GetTransform().Position();
    ExitVehicle();
  }
  // Keeps only the heading; pitch and roll are dropped, so the mount starts upright.
  const Engine::Quaternion rotation = Engine::Quaternion::Euler(0, GetTransform().EulerAngles().y, 0);
  Engine::GameObject* made = Engine::Instantiate(mountTemplate->GetGameObject(), position, rotation);
  if (!made) return;
  // An object the network manager would not spawn has to be destroyed here, or it would stay in
  // this world without peers knowing of it.
  if (!Manager()->Spawn(*made, OwnerConnectionId())) {
    GetWorld().Destroy(made);
    return;
  }
  if (auto* vehicle = made->GetComponent<IVehicleEntity>()) EnterVehicle(vehicle, 0);
}

// ---- owner notices ------------------------------------------------------------------------------------

void CharacterEntity::TargetOnDead() {
  CancelReload();
  CancelAttack();
  CancelSkill();
  ClearActionStates();
  onDead.Invoke();
}

void CharacterEntity::TargetOnRespawn() {
  ClearActionStates();
  onRespawn.Invoke();
}

// The effect is optional and needs an active model, but the event fires either way.
void CharacterEntity::TargetOnLevelUp() {
  const GameInstance* instance = GameInstance::Instance();
  if (instance && instance->levelUpEffect) {
    if (GameEntityModel* active = Model()) active->InstantiateEffect({instance->levelUpEffect});
  }
  onLevelUp.Invoke();
}

}  // namespace Varkendel
