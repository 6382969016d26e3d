// The player's building, door, campfire, workbench and warp requests: placing and destroying
// pieces, their lock, doors, campfires, crafting at workbenches and entering warp portals.
#include <string>

#include "base/utils/GenericUtils.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IBuildingItem.h"
#include "definitions/save/BuildingSaveData.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "entities/building/BuildingLockAttempts.h"
#include "entities/building/BuildingPlacement.h"
#include "entities/building/CampFireEntity.h"
#include "entities/building/DoorEntity.h"
#include "entities/building/GameBuildingEntity.h"
#include "entities/building/IBuildingNetwork.h"
#include "entities/building/WorkbenchEntity.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "entities/player/IPlayerWarpPortal.h"

namespace Varkendel {

namespace {
using Inventory = CharacterInventoryExtension;

// Sends the owner's requests about buildings, doors, campfires, workbenches, storages and warps to
// the server and answers them there. A wrapper sends a call by name, the registration binds that
// name to a handler, and the handler finds its object through RequestTarget, which checks that the
// player can act, that the object is spawned and that it is near enough. Constructing has no
// target yet, so it checks the carried item, the reach and the overlap itself. Destroying a piece
// or changing its lock needs its creator, while opening a door or storage goes through the lock
// check.
float ConversationDistance(const GameInstance* instance) { return instance ? instance->conversationDistance : 0; }
// Doors get their own reach, the sum of two settings: with an interactable distance of 2 and a
// correction of 0.5 a door answers up to 2.5. Without a game instance the reach is 0.
float DoorDistance(const GameInstance* instance) {
  return instance ? instance->interactableDistance + instance->correctionDistance : 0;
}

// Whether the piece lets this player in with the password: not lockable, not locked or the exact
// code. Wrong codes count per player and piece; after too many the player's tries are ignored a
// while (real time), so a code of six characters cannot be guessed by trying them all.
bool PassesLock(GameBuildingEntity& piece, const std::string& characterId, const std::string& password, double now) {
  if (!piece.Lockable() || !piece.IsLocked()) return true;
  BuildingLockAttempts& attempts = piece.LockAttempts();
  // The lockout is tested before the code is compared, so during it even the right code is
  // refused, and such a try is not recorded as another wrong one.
  if (attempts.IsLockedOut(characterId, now)) return false;
  // A password of unfit length is never compared, but it falls through to RecordWrong and counts
  // as a wrong try like any other.
  if (BuildingLockAttempts::FitsLength(password) && password == piece.LockPassword()) {
    attempts.RecordRight(characterId);
    return true;
  }
  attempts.RecordWrong(characterId, now);
  return false;
}
}  // namespace

// The strings here must match those the wrappers pass to Call, since the name is what ties a sent
// request to its handler. ToServer entries run on the server for the owner's request, and the
// ToOwner entry goes the other way.
void BasePlayerCharacterEntity::RegisterBuildingRemoteCalls(Engine::RemoteCalls& calls) {
  using Self = BasePlayerCharacterEntity;
  calls.ToServer("ServerConstructBuilding", &Self::ServerConstructBuilding);
  calls.ToServer("ServerDestroyBuilding", &Self::ServerDestroyBuilding);
  calls.ToServer("ServerSetBuildingPassword", &Self::ServerSetBuildingPassword);
  calls.ToServer("ServerLockBuilding", &Self::ServerLockBuilding);
  calls.ToServer("ServerUnlockBuilding", &Self::ServerUnlockBuilding);
  calls.ToServer("ServerOpenDoor", &Self::ServerOpenDoor);
  calls.ToServer("ServerCloseDoor", &Self::ServerCloseDoor);
  calls.ToServer("ServerTurnOnCampFire", &Self::ServerTurnOnCampFire);
  calls.ToServer("ServerTurnOffCampFire", &Self::ServerTurnOffCampFire);
  calls.ToServer("ServerCraftItemByWorkbench", &Self::ServerCraftItemByWorkbench);
  calls.ToServer("ServerOpenStorage", &Self::ServerOpenStorage);
  calls.ToServer("ServerCloseStorage", &Self::ServerCloseStorage);
  calls.ToServer("ServerMoveItemToStorage", &Self::ServerMoveItemToStorage);
  calls.ToServer("ServerMoveItemFromStorage", &Self::ServerMoveItemFromStorage);
  calls.ToServer("ServerSwapOrMergeStorageItem", &Self::ServerSwapOrMergeStorageItem);
  calls.ToServer("ServerDepositGold", &Self::ServerDepositGold);
  calls.ToServer("ServerWithdrawGold", &Self::ServerWithdrawGold);
  calls.ToServer("ServerEnterWarp", &Self::ServerEnterWarp);
  calls.ToOwner("TargetShowStorage", &Self::TargetShowStorage);
}

// ---- wrappers -----------------------------------------------------------------------------------

bool BasePlayerCharacterEntity::CallServerConstructBuilding(int16_t itemIndex, const Engine::Vector3& position,
                                                            const Engine::Quaternion& rotation,
                                                            uint32_t parentObjectId) {
  // CanDoActions is asked here to spare a pointless message; the handler asks it again, because
  // the server decides on its own state and not on the client's.
  return CanDoActions() && Call("ServerConstructBuilding", itemIndex, position, rotation, parentObjectId);
}
bool BasePlayerCharacterEntity::CallServerDestroyBuilding(uint32_t objectId) {
  return CanDoActions() && Call("ServerDestroyBuilding", objectId);
}
bool BasePlayerCharacterEntity::CallServerSetBuildingPassword(uint32_t objectId, const std::string& password) {
  // The result tells only whether the call went out. The server drops an unfit password or a
  // player who is not the creator without an answer.
  return Call("ServerSetBuildingPassword", objectId, password);
}
bool BasePlayerCharacterEntity::CallServerLockBuilding(uint32_t objectId) {
  return Call("ServerLockBuilding", objectId);
}
bool BasePlayerCharacterEntity::CallServerUnlockBuilding(uint32_t objectId) {
  return Call("ServerUnlockBuilding", objectId);
}
bool BasePlayerCharacterEntity::CallServerOpenDoor(uint32_t objectId, const std::string& password) {
  return Call("ServerOpenDoor", objectId, password);
}
bool BasePlayerCharacterEntity::CallServerCloseDoor(uint32_t objectId) { return Call("ServerCloseDoor", objectId); }
bool BasePlayerCharacterEntity::CallServerTurnOnCampFire(uint32_t objectId) {
  return Call("ServerTurnOnCampFire", objectId);
}
bool BasePlayerCharacterEntity::CallServerTurnOffCampFire(uint32_t objectId) {
  return Call("ServerTurnOffCampFire", objectId);
}
bool BasePlayerCharacterEntity::CallServerCraftItemByWorkbench(uint32_t objectId, int32_t dataId) {
  return Call("ServerCraftItemByWorkbench", objectId, dataId);
}
bool BasePlayerCharacterEntity::CallServerEnterWarp(uint32_t objectId) {
  return CanDoActions() && Call("ServerEnterWarp", objectId);
}

// ---- the shared opening -----------------------------------------------------------------------

template <class T>
T* BasePlayerCharacterEntity::RequestTarget(uint32_t objectId, float distance) {
  // The order matters for what the player hears: one who cannot act, or an object that is not
  // found, ends in silence, and only a found object out of reach sends a message. Callers treat
  // null as already handled and simply return.
  if (!CanDoActions()) return nullptr;
  Engine::NetGameManager* manager = Manager();
  T* target = manager ? manager->FindSpawned<T>(objectId) : nullptr;
  if (!target) return nullptr;
  if (!IsGameEntityInDistance(target, distance, true)) {
    SendServerGameMessage(GameMessage::Type::CharacterIsTooFar);
    return nullptr;
  }
  return target;
}

// ---- placing and destroying -------------------------------------------------------------------

void BasePlayerCharacterEntity::ServerConstructBuilding(int16_t itemIndex, Engine::Vector3 position,
                                                        Engine::Quaternion rotation, uint32_t parentObjectId) {
  // The index comes from the client, so it is bounded on both sides before it is used; a negative
  // one is refused before the cast to an unsigned type.
  if (!CanDoActions() || itemIndex < 0 || static_cast<size_t>(itemIndex) >= NonEquipItems().Count()) return;
  const CharacterItemPtr& item = NonEquipItems()[itemIndex];
  if (!item || item->dataId == 0 || item->amount <= 0) return;
  const IBuildingItem* buildingItem = item->GetBuildingItem();
  const BuildingEntity* named = buildingItem ? buildingItem->GetBuildingEntity() : nullptr;
  if (!named) return;
  // The item only names a building entity. The piece used for the checks and the record is the one
  // registered under that id, and it must be a GameBuildingEntity, or the request ends here with
  // the item still in the bag.
  auto* piece = dynamic_cast<GameBuildingEntity*>(GameInstance::BuildingEntities().Find(named->EntityId()));
  if (!piece) return;
  // The client's building mode placed it; the server still holds it to the same reach and the
  // same overlap rule, so a forged request builds nothing.
  if (Engine::Vector3::Distance(GetTransform().Position(), position) > piece->buildDistance) return;
  if (!BuildingPlacement::CanBuildAt(*piece, position, rotation)) return;
  // The network is fetched before the item is taken, so a world without one costs the player
  // nothing.
  IBuildingNetwork* network = BuildingNetwork::Of(GetWorld());
  if (!network) return;
  // One item is paid before the piece is created, and a failed decrease stops the request, so no
  // piece is built unpaid. The item reference above points into the list being changed here and
  // must not be read after this line.
  if (!Inventory::DecreaseItemsByIndex(*this, itemIndex, 1)) return;
  Inventory::FillEmptySlots(*this, true);
  BuildingSaveData record;
  record.id = GenericUtils::GetUniqueId(8);
  Engine::NetGameManager* manager = Manager();
  // The parent is optional: if no building is spawned under that object id, parentId is left as
  // the new record has it and the piece is still built.
  if (auto* parent = manager ? manager->FindSpawned<GameBuildingEntity>(parentObjectId) : nullptr)
    record.parentId = parent->Id();
  record.entityId = piece->EntityId();
  // Hit points and lifetime come from the registered piece, not from the client, so a new piece
  // starts at its full values.
  record.currentHp = piece->maxHp;
  record.remainsLifeTime = piece->lifeTime;
  // A new piece starts unlocked; its creator locks it later by setting a password or with the lock
  // request.
  record.isLocked = false;
  record.position = position;
  record.rotation = rotation;
  record.creatorId = Id();
  record.creatorName = CharacterName();
  network->CreateBuildingEntity(record);
}

void BasePlayerCharacterEntity::ServerDestroyBuilding(uint32_t objectId) {
  auto* piece = RequestTarget<GameBuildingEntity>(objectId, ConversationDistance(CurrentGameInstance()));
  // Anyone but the creator is refused without a message.
  if (!piece || !piece->IsCreator(Id())) return;
  if (IBuildingNetwork* network = BuildingNetwork::Of(GetWorld())) network->DestroyBuildingEntity(piece->Id());
}

// ---- lock ---------------------------------------------------------------------------------------

void BasePlayerCharacterEntity::ServerSetBuildingPassword(uint32_t objectId, std::string password) {
  auto* piece = RequestTarget<GameBuildingEntity>(objectId, ConversationDistance(CurrentGameInstance()));
  if (!piece || !piece->IsCreator(Id()) || !piece->Lockable()) return;
  // The PIN dialog takes six characters; a longer code is no code the owner could type again.
  if (!BuildingLockAttempts::FitsLength(password)) return;
  // The code is stored before the lock closes, so the piece is not locked for a moment under its
  // former code. The old code is not asked for, since being the creator is enough.
  piece->SetLockPassword(password);
  piece->SetIsLocked(true);
}

void BasePlayerCharacterEntity::ServerLockBuilding(uint32_t objectId) {
  auto* piece = RequestTarget<GameBuildingEntity>(objectId, ConversationDistance(CurrentGameInstance()));
  if (!piece || !piece->IsCreator(Id()) || !piece->Lockable()) return;
  // Only the flag changes, so the password set earlier is the one that PassesLock will compare.
  piece->SetIsLocked(true);
}

void BasePlayerCharacterEntity::ServerUnlockBuilding(uint32_t objectId) {
  auto* piece = RequestTarget<GameBuildingEntity>(objectId, ConversationDistance(CurrentGameInstance()));
  if (!piece || !piece->IsCreator(Id()) || !piece->Lockable()) return;
  // The password is left in place, so the creator can lock again later without setting a new one.
  piece->SetIsLocked(false);
}

// ---- doors, campfires and workbenches -----------------------------------------------------------

void BasePlayerCharacterEntity::ServerOpenDoor(uint32_t objectId, std::string password) {
  auto* door = RequestTarget<DoorEntity>(objectId, DoorDistance(CurrentGameInstance()));
  // The door is also the piece that keeps the record of wrong tries, and Id() is the key for this
  // player. The clock is the real time since startup, the same one the storage request uses, so
  // lockouts are measured alike for both.
  if (!door || !PassesLock(*door, Id(), password, GetWorld().GetTime().realtimeSinceStartup)) return;
  door->SetIsOpen(true);
}

void BasePlayerCharacterEntity::ServerCloseDoor(uint32_t objectId) {
  // Closing asks for no password; reach and the ability to act are enough.
  if (auto* door = RequestTarget<DoorEntity>(objectId, DoorDistance(CurrentGameInstance()))) door->SetIsOpen(false);
}

void BasePlayerCharacterEntity::ServerTurnOnCampFire(uint32_t objectId) {
  if (auto* fire = RequestTarget<CampFireEntity>(objectId, ConversationDistance(CurrentGameInstance()))) fire->TurnOn();
}

void BasePlayerCharacterEntity::ServerTurnOffCampFire(uint32_t objectId) {
  if (auto* fire = RequestTarget<CampFireEntity>(objectId, ConversationDistance(CurrentGameInstance())))
    fire->TurnOff();
}

void BasePlayerCharacterEntity::ServerCraftItemByWorkbench(uint32_t objectId, int32_t dataId) {
  // The workbench does the crafting and its checks of dataId; this handler only vouches for the
  // player's reach.
  if (auto* bench = RequestTarget<WorkbenchEntity>(objectId, ConversationDistance(CurrentGameInstance())))
    bench->CraftItem(*this, dataId);
}

void BasePlayerCharacterEntity::ServerEnterWarp(uint32_t objectId) {
  auto* portal = RequestTarget<WarpPortalEntity>(objectId, ConversationDistance(CurrentGameInstance()));
  // The cast gives null both for a failed request and for a portal that does not take players this
  // way, so one test covers the two cases.
  if (auto* entrance = dynamic_cast<IPlayerWarpPortal*>(portal)) entrance->EnterWarp(*this);
}

// ---- storages (BasePlayerCharacterEntityStorage.cpp) --------------------------------------------

void BasePlayerCharacterEntity::ServerOpenStorage(uint32_t objectId, std::string password) {
  auto* storage = RequestTarget<StorageEntity>(objectId, ConversationDistance(CurrentGameInstance()));
  // A storage uses the same lock rules as a door but the conversation distance as its reach.
  // OpenStorage is called only once the lock has been passed.
  if (!storage || !PassesLock(*storage, Id(), password, GetWorld().GetTime().realtimeSinceStartup)) return;
  OpenStorage(StorageType::Building, storage);
}

}  // namespace Varkendel
